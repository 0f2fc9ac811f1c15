/*
 * Resolves bare names to full paths and passes them to ZrCCFileManager, or to the C library for a
 * rename. The writable directory serves saves, reads, renames and deletes; the package is only
 * read. Null and empty names are turned away before a path is built, because such a path would
 * name the directory itself. Reads from the writable directory fill the caller's buffer, while
 * package loads hand over a heap block. No state is kept here between calls.
 */
#include "Vemo/VemoFile.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ZrLib/ZrCC/Debug/ZrCCLog.h"
#include "ZrLib/ZrCC/ZrCCDirectoryManager.h"
#include "ZrLib/ZrCC/ZrCCFileManager.h"

namespace {

// No separator is put in between, so the writable path has to end with one already.
ZrString DirectoryPath(const char* name) {
  ZrString path = ZrCCDirectoryManager::WriteablePath();
  path.Append(name);
  return path;
}

bool UsableName(const char* name) { return name != nullptr && name[0] != '\0'; }

}  // namespace

bool VemoFile_IsFileExistAtDirectory(const char* name) {
  return UsableName(name) && ZrCCFileManager::Exist(DirectoryPath(name).CString());
}

bool VemoFile_SaveFileAtDirectory(const char* name, const void* data, int size) {
  // A size of 0 passes; a negative one must stop here, since the cast below would turn -1 into
  // 4294967295 bytes.
  if (!UsableName(name) || size < 0) {
    ZrCCLog::Log("VemoFile: nothing to save (%s, %d bytes)", name != nullptr ? name : "", size);
    return false;
  }
  return ZrCCFileManager::Save(DirectoryPath(name).CString(), data, static_cast<unsigned>(size));
}

bool VemoFile_SaveFileAtDirectoryInBackground(const char* name, const void* data, int size, const char* failureNote) {
  if (!UsableName(name) || size < 0) {
    ZrCCLog::Log("VemoFile: nothing to save (%s, %d bytes)", name != nullptr ? name : "", size);
    return false;
  }
  return ZrCCFileManager::SaveInBackground(DirectoryPath(name).CString(), data, static_cast<unsigned>(size), failureNote);
}

bool VemoFile_DeleteFileAtDirectory(const char* name) {
  return UsableName(name) && ZrCCFileManager::Remove(DirectoryPath(name).CString());
}

bool VemoFile_RenameFileAtDirectory(const char* name, const char* newName) {
  if (!UsableName(name) || !UsableName(newName)) return false;
  // Both temporary path strings live until the whole condition is evaluated, so the two pointers
  // stay valid during the rename.
  if (std::rename(DirectoryPath(name).CString(), DirectoryPath(newName).CString()) != 0) {
    ZrCCLog::Log("VemoFile: cannot rename %s to %s", name, newName);
    return false;
  }
  return true;
}

ZrCCFileRead VemoFile_ReadFileAtDirectory(const char* name, void* buffer, unsigned capacity, unsigned* loaded,
                                          unsigned* fileSize) {
  // Cleared before the first check, so that every early return reports 0 bytes.
  if (loaded != nullptr) *loaded = 0;
  if (fileSize != nullptr) *fileSize = 0;
  // A null buffer is accepted only with capacity 0, where nothing is copied. An unusable argument
  // gives the same answer as an absent file.
  if (!UsableName(name) || (buffer == nullptr && capacity > 0)) return ZrCCFileRead::kMissing;
  ZrCCFileManager::FinishSaves();  // a save still on its way is what this read must see
  std::vector<std::uint8_t> bytes;
  // With capacity 100 the limit is 101, so a file of 250 bytes gives length 101: 100 bytes are
  // copied and *fileSize becomes 101. At UINT_MAX the addition would wrap to 0, so the limit stays
  // there.
  const unsigned limit = capacity < UINT_MAX ? capacity + 1 : capacity;  // one more tells "too long"
  const ZrCCFileRead outcome = ZrCCFileManager::ReadBounded(DirectoryPath(name).CString(), limit, &bytes);
  if (outcome != ZrCCFileRead::kRead) return outcome;
  const unsigned length = static_cast<unsigned>(bytes.size());
  const unsigned copied = std::min(length, capacity);
  // Skipped for 0 bytes because either pointer may then be null, which memcpy does not allow.
  if (copied > 0) std::memcpy(buffer, bytes.data(), copied);
  if (length > capacity) ZrCCLog::Log("VemoFile: %s has more than %u bytes; only the first %u are taken", name, capacity, capacity);
  if (loaded != nullptr) *loaded = copied;
  if (fileSize != nullptr) *fileSize = length;
  return outcome;
}

bool VemoFile_LoadFileAtDirectory(const char* name, void* buffer, unsigned capacity, unsigned* loaded,
                                  unsigned* fileSize) {
  // Folds every outcome but kRead into false; a caller that must tell them apart uses the Read
  // form.
  return VemoFile_ReadFileAtDirectory(name, buffer, capacity, loaded, fileSize) == ZrCCFileRead::kRead;
}

ZrString VemoFile_KeepAsideAtDirectory(const char* name) {
  if (!UsableName(name)) return ZrString();
  return ZrCCFileManager::KeepAside(DirectoryPath(name).CString());
}

void* VemoFile_LoadFileAtBundle(const char* name, unsigned capacity, unsigned* size) {
  if (size != nullptr) *size = 0;
  if (!UsableName(name)) return nullptr;
  const ZrString path = ZrCCDirectoryManager::FullPathFromRelativePath(name);
  void* whole = nullptr;
  unsigned length = 0;
  if (!ZrCCFileManager::Load(path.CString(), &whole, false, &length)) {
    // Load may have set the pointer before it failed; freeing null does nothing.
    std::free(whole);
    ZrCCLog::Log("VemoFile: cannot read the package file %s", name);
    return nullptr;
  }
  unsigned kept = length;
  // Capacity limits what is kept, not what is read: the whole file is in memory by now.
  if (length > capacity) {
    ZrCCLog::Log("VemoFile: the package file %s has %u bytes; only the first %u are taken", name, length, capacity);
    kept = capacity;
  }
  // One byte more for the text form's terminator (and so a zero-byte load is still a block).
  auto* out = static_cast<unsigned char*>(std::realloc(whole, static_cast<std::size_t>(kept) + 1));
  // A failed realloc leaves the old block allocated, so it has to be freed here.
  if (out == nullptr) {
    std::free(whole);
    ZrCCLog::Log("VemoFile: out of memory for the package file %s", name);
    return nullptr;
  }
  // The terminator is not counted in *size: 5 bytes kept make a block of 6 with the zero at index
  // 5.
  out[kept] = '\0';
  if (size != nullptr) *size = kept;
  return out;
}

char* VemoFile_LoadFileAtBundleC(const char* name, unsigned capacity, unsigned* size) {
  // The cast is enough because each successful load ends in a zero byte.
  return static_cast<char*>(VemoFile_LoadFileAtBundle(name, capacity, size));
}
