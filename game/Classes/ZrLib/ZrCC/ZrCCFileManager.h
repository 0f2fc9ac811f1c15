// Whole-file access for the save data, the advertising state and the picture loader. Reads
// go through the engine so a name may also be a packaged resource; writes go to the file
// system and replace a file whole, never in place.
#pragma once

#include "ZrLib/ZrCommon/ZrString.h"

class ZrBinaryStream;

class ZrCCFileManager {
 public:
  // True when the file can be opened for reading.
  static bool Exist(const char* path);
  // Deletes an existing file; false for a missing file or a failed deletion.
  static bool Remove(const char* path);
  // The file's length in bytes; 0 when it cannot be read.
  static unsigned Size(const char* path);

  // Copies size bytes of the file, starting at offset, into *buffer. When bufferGiven is
  // false a zero-filled block of size bytes is allocated with std::malloc and stored in
  // *buffer (the caller releases it with std::free). Bytes the file does not have (past its
  // end, or all of them when it cannot be read) are zero in the result. False when the file
  // could not be read.
  static bool Load(const char* path, void** buffer, bool bufferGiven, unsigned offset, unsigned size);
  // The whole file: *size receives its length, then as above from offset 0.
  static bool Load(const char* path, void** buffer, bool bufferGiven, unsigned* size);
  // A new stream holding the whole file, positioned at 0 (empty when it cannot be read); the
  // caller deletes it.
  static ZrBinaryStream* Load(const char* path);

  // Replaces the file with size bytes of data. The bytes go to a temporary file beside it,
  // which is flushed to the device and then renamed over the old file: after a crash or a
  // power cut the path holds either the old content or the new one, never a part. A failure
  // is logged and returns false; the old file is then untouched and the caller keeps what it
  // holds in memory. The first save of a path in a process also removes the temporary files
  // that saves of it killed mid-write in earlier processes left beside it.
  static bool Save(const char* path, const void* data, unsigned size);
  // The temporary file Save writes through for path, unique to this process.
  static ZrString TemporaryPath(const char* path);
};
