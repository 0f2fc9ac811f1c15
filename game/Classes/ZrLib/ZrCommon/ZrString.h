// The library's owning string: file paths, label texts and the lines of the text data.
// Integers of every type (char and unsigned char included) append in decimal; a single
// character is appended only by AppendCharacter.
#pragma once

#include <string>

class ZrString {
 public:
  ZrString() = default;
  ZrString(const char* text);  // NOLINT: converts like a text
  ZrString(const std::string& text);  // NOLINT
  // The part of text from start, count bytes long (cut at the end of the text).
  ZrString(const char* text, int start, int count);
  ZrString(const ZrString& text, int start, int count);
  ZrString(const ZrString&) = default;
  ZrString& operator=(const ZrString&) = default;
  virtual ~ZrString() = default;

  void Set(const char* text);
  void Set(const ZrString& text);
  void Set(const std::string& text);
  void Set(int value);
  void Set(unsigned value);
  ZrString& operator=(const char* text);
  ZrString& operator=(const std::string& text);
  ZrString& operator=(int value);
  ZrString& operator=(unsigned value);

  void Append(const char* text);  // a null text appends nothing
  void Append(const ZrString& text);
  void Append(const std::string& text);
  void Append(int value);
  void Append(unsigned value);
  ZrString& operator+=(const char* text);
  ZrString& operator+=(const ZrString& text);
  ZrString& operator+=(const std::string& text);
  ZrString& operator+=(int value);
  ZrString& operator+=(unsigned value);
  ZrString& operator+=(char value);
  ZrString& operator+=(unsigned char value);
  ZrString& operator+=(short value);
  ZrString& operator+=(unsigned short value);
  void AppendCharacter(char character);

  void Reset();

  const char* CString() const { return text_.c_str(); }
  // A new heap copy for the caller to release with delete[]; null when empty.
  char* CStringCreate() const;
  std::string StandardString() const { return text_; }
  int Length() const { return static_cast<int>(text_.size()); }
  char operator[](int position) const;

  // True only when this string is not empty and the other text exists and matches byte for
  // byte: an empty string equals nothing, not even another empty string.
  bool Equal(const char* text) const;
  bool Equal(const ZrString& text) const;
  bool Equal(const std::string& text) const;
  bool operator==(const char* text) const { return Equal(text); }
  bool operator==(const ZrString& text) const { return Equal(text); }
  bool operator==(const std::string& text) const { return Equal(text); }
  bool operator!=(const char* text) const { return !Equal(text); }
  bool operator!=(const ZrString& text) const { return !Equal(text); }
  bool operator!=(const std::string& text) const { return !Equal(text); }

  // Position of the first occurrence, or -1 (also for a null text).
  int Find(const char* text) const;
  bool Contain(const char* text) const { return Find(text) != -1; }

  // The part from start, count bytes long, cut at the end; empty for a start outside the
  // string or a negative count.
  ZrString SubString(int start, int count) const;
  // The same part as a new heap copy (delete[]); null when it is empty.
  char* SubCString(int start, int count) const;

  // An optional leading '-', then decimal digits up to the first non-digit; no digits give 0.
  int Atoi() const;

  // The text before the first line feed (all of it when there is none).
  ZrString CurrentLine_SubString() const;
  // Drops everything up to and including the first line feed; nothing without one.
  void CurrentLine_Remove();

 private:
  static std::string Part(const std::string& text, int start, int count);
  static char* HeapCopy(const std::string& text);

  std::string text_;
};
