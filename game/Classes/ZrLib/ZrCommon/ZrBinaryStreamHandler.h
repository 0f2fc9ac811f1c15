// The serialisation interface of the library's value types: an object that writes itself
// into a binary stream and reads itself back, carrying its own format version.
#pragma once

class ZrBinaryStream;

class ZrBinaryStreamHandler {
 public:
  virtual void WriteTo(ZrBinaryStream* stream) const = 0;
  // Reads a record written by WriteTo of this or an older version of the type; a record
  // from a newer version than the type knows is skipped field-wise (nothing is read into it).
  virtual void ReadFrom(ZrBinaryStream* stream) = 0;
  virtual ~ZrBinaryStreamHandler() = default;
};

// Empty marker base that tags a type as a member of the library's attribute family.
template <class T>
class ZrObjectAttributeListClass {};
