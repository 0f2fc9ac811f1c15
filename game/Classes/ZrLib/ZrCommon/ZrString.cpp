/*
 * Builds, compares, cuts and parses byte text held in one std::string. Assigning a C text, a
 * std::string or a number empties that buffer and then appends, so how a number becomes text is
 * decided in the Append overloads alone. The += operators for the narrow integer types widen to
 * int or unsigned and join the same path. Cuts share one bounds check, and the raw copies handed
 * to callers come from one allocator that gives null for empty text.
 */
#include "ZrLib/ZrCommon/ZrString.h"

#include <climits>
#include <cstring>

namespace {
constexpr char kLineFeed = '\n';
}  // namespace

ZrString::ZrString(const char* text) { Append(text); }

ZrString::ZrString(const std::string& text) : text_(text) {}

// Part takes a std::string, which must not be built from a null pointer, so a null text becomes an
// empty string here.
ZrString::ZrString(const char* text, int start, int count)
    : text_(text != nullptr ? Part(text, start, count) : std::string()) {}

ZrString::ZrString(const ZrString& text, int start, int count) : text_(Part(text.text_, start, count)) {}

// The check comes first because substr throws for a start past the end. A large count needs no
// check, since substr cuts it: start 4 and count 10 on "abcdef" give "ef".
std::string ZrString::Part(const std::string& text, int start, int count) {
  if (start < 0 || count < 0 || static_cast<std::size_t>(start) >= text.size()) return std::string();
  return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
}

char* ZrString::HeapCopy(const std::string& text) {
  if (text.empty()) return nullptr;
  char* copy = new char[text.size() + 1];
  // One byte more than size() takes the terminating zero along.
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

void ZrString::Set(const char* text) {
  Reset();
  Append(text);
}
void ZrString::Set(const ZrString& text) {
  // Setting a string to itself would otherwise clear the source before it is appended.
  if (&text == this) return;
  Reset();
  Append(text);
}
void ZrString::Set(const std::string& text) {
  Reset();
  Append(text);
}
void ZrString::Set(int value) {
  Reset();
  Append(value);
}
void ZrString::Set(unsigned value) {
  Reset();
  Append(value);
}

ZrString& ZrString::operator=(const char* text) {
  Set(text);
  return *this;
}
ZrString& ZrString::operator=(const std::string& text) {
  Set(text);
  return *this;
}
ZrString& ZrString::operator=(int value) {
  Set(value);
  return *this;
}
ZrString& ZrString::operator=(unsigned value) {
  Set(value);
  return *this;
}

void ZrString::Append(const char* text) {
  if (text != nullptr) text_ += text;
}
void ZrString::Append(const ZrString& text) { text_ += text.text_; }
void ZrString::Append(const std::string& text) { text_ += text; }
void ZrString::Append(int value) { text_ += std::to_string(value); }
void ZrString::Append(unsigned value) { text_ += std::to_string(value); }

ZrString& ZrString::operator+=(const char* text) {
  Append(text);
  return *this;
}
ZrString& ZrString::operator+=(const ZrString& text) {
  Append(text);
  return *this;
}
ZrString& ZrString::operator+=(const std::string& text) {
  Append(text);
  return *this;
}
ZrString& ZrString::operator+=(int value) {
  Append(value);
  return *this;
}
ZrString& ZrString::operator+=(unsigned value) {
  Append(value);
  return *this;
}
// Goes through int, so 'A' appends "65" and not the letter.
ZrString& ZrString::operator+=(char value) {
  Append(static_cast<int>(value));
  return *this;
}
ZrString& ZrString::operator+=(unsigned char value) {
  Append(static_cast<unsigned>(value));
  return *this;
}
ZrString& ZrString::operator+=(short value) {
  Append(static_cast<int>(value));
  return *this;
}
ZrString& ZrString::operator+=(unsigned short value) {
  Append(static_cast<unsigned>(value));
  return *this;
}

void ZrString::AppendCharacter(char character) { text_.push_back(character); }

void ZrString::Reset() { text_.clear(); }

char* ZrString::CStringCreate() const { return HeapCopy(text_); }

char ZrString::operator[](int position) const {
  if (position < 0 || position >= Length()) return '\0';
  return text_[static_cast<std::size_t>(position)];
}

// strcmp stops at the first zero byte, while the two overloads below compare the full length.
bool ZrString::Equal(const char* text) const {
  return !text_.empty() && text != nullptr && std::strcmp(text_.c_str(), text) == 0;
}
bool ZrString::Equal(const ZrString& text) const { return !text_.empty() && text_ == text.text_; }
bool ZrString::Equal(const std::string& text) const { return !text_.empty() && text_ == text; }

// An empty text is found at position 0, even in an empty string.
int ZrString::Find(const char* text) const {
  if (text == nullptr) return -1;
  const std::size_t at = text_.find(text);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

ZrString ZrString::SubString(int start, int count) const { return ZrString(*this, start, count); }

char* ZrString::SubCString(int start, int count) const { return HeapCopy(Part(text_, start, count)); }

int ZrString::Atoi() const {
  std::size_t i = 0;
  const bool negative = !text_.empty() && text_[0] == '-';
  if (negative) i = 1;
  // Accumulated one past INT_MAX at most, so the most negative int still comes out exactly.
  constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
  long long magnitude = 0;
  for (; i < text_.size() && text_[i] >= '0' && text_[i] <= '9'; ++i) {
    magnitude = magnitude * 10 + (text_[i] - '0');
    // Clamping after each digit keeps the next multiplication far inside long long, however many
    // digits follow. "99999999999" ends as INT_MAX and "-99999999999" as INT_MIN.
    if (magnitude > kLimit) magnitude = kLimit;
  }
  if (negative) return static_cast<int>(-magnitude);
  return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

ZrString ZrString::CurrentLine_SubString() const {
  const std::size_t end = text_.find(kLineFeed);
  return ZrString(end == std::string::npos ? text_ : text_.substr(0, end));
}

// Together with CurrentLine_SubString this walks a text line by line: "a\nb" yields "a", then "b"
// remains. The last line stays in place when no line feed ends it, so a loop cannot wait for the
// string to become empty.
void ZrString::CurrentLine_Remove() {
  const std::size_t end = text_.find(kLineFeed);
  if (end != std::string::npos) text_.erase(0, end + 1);
}
