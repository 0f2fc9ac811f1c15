// Whole-file access for the save data, the advertising state and the picture loader. Reads
// go through the engine so a name may also be a packaged resource; writes go to the file
// system and replace a file whole, never in place.
#pragma once

#include <cstdint>
#include <vector>

#include "ZrLib/ZrCommon/ZrString.h"

class ZrBinaryStream;

// What a bounded read of a file the game keeps found.
enum class ZrCCFileRead {
  kRead,        // the bytes are in the result
  kMissing,     // nothing at the path
  kUnreadable,  // a file is there that this process may not read (left as it is)
  kNotRegular,  // a FIFO, a device, a directory or a dangling link: refused unread
};

class ZrCCFileManager {
 public:
  // True when anything is at the path (a file this process may not read, a link, a FIFO
  // too): existence is not readability.
  static bool Exist(const char* path);
  // Reads at most `limit` bytes of the file at path into *data and never blocks: the path is
  // opened non-blocking and anything but a regular file is refused unread. A format of N
  // bytes asks for N + 1, so a longer file shows as longer without being read whole.
  static ZrCCFileRead ReadBounded(const char* path, unsigned limit, std::vector<std::uint8_t>* data);
  // Sets a damaged file (or whatever stands at the path) aside: renamed to path + ".bad", or
  // ".bad.2" up to ".bad.5" while those are taken; once all are taken the oldest of them is
  // replaced, so every damaged save is kept until four more have come. Returns the name it
  // took, empty when it could not be renamed.
  static ZrString KeepAside(const char* path);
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

  // Save, off the frame: the bytes are copied and handed to one writer thread, which saves
  // them as Save does (a kill still never tears the file). For each path the latest bytes
  // win; bytes handed over while an earlier save of the path is being written follow it. A
  // failure is logged with `failureNote` (when given) beside Save's own lines. Where the build
  // has no threads (the web page) it saves at once. Returns false only for bad arguments.
  static bool SaveInBackground(const char* path, const void* data, unsigned size, const char* failureNote = nullptr);
  // Waits until every save handed over has been written (or has failed). Leaving the game
  // (the exit question's yes, a closed window, a signal, the end of a headless run) calls it,
  // and so does anything that reads back a file it just saved.
  static void FinishSaves();
};
