// Files by bare name: in the writable directory (the save data) and in the application package.
// Loads take the capacity of the buffer they fill and never write past it.
#pragma once

#include "ZrLib/ZrCC/ZrCCFileManager.h"

// Whether anything stands at the name in the writable directory (readable or not).
bool VemoFile_IsFileExistAtDirectory(const char* name);
// Replaces the file in the writable directory with size bytes, atomically: after a crash the
// file holds the old bytes or the new ones. False (and logged) when it could not be written;
// the old file is then untouched.
bool VemoFile_SaveFileAtDirectory(const char* name, const void* data, int size);
// The same save off the frame (ZrCCFileManager::SaveInBackground): true once handed over; a
// failure is logged later with `failureNote`.
bool VemoFile_SaveFileAtDirectoryInBackground(const char* name, const void* data, int size, const char* failureNote);
// Deletes the file from the writable directory; true when it existed and was deleted.
bool VemoFile_DeleteFileAtDirectory(const char* name);
// Renames a file of the writable directory, replacing a file of the new name; true on success.
bool VemoFile_RenameFileAtDirectory(const char* name, const char* newName);

// Copies the file of the writable directory into buffer, at most capacity bytes, reading no
// more than capacity + 1 bytes of it: a longer file is cut to the buffer and logged. Bytes of
// the buffer past what the file holds are left as they were. *loaded (when given) receives the
// number of bytes copied and *fileSize the file's length, capacity + 1 for any longer file.
// Anything but kRead leaves the buffer untouched; the read never blocks (see ZrCCFileManager).
ZrCCFileRead VemoFile_ReadFileAtDirectory(const char* name, void* buffer, unsigned capacity, unsigned* loaded = nullptr,
                                          unsigned* fileSize = nullptr);
// The same, true when the file was read.
bool VemoFile_LoadFileAtDirectory(const char* name, void* buffer, unsigned capacity, unsigned* loaded = nullptr,
                                  unsigned* fileSize = nullptr);
// Sets a damaged file of the writable directory aside (ZrCCFileManager::KeepAside); the name
// it took, empty when it could not.
ZrString VemoFile_KeepAsideAtDirectory(const char* name);

// The whole package file, at most capacity bytes of it, in a new buffer the caller frees with
// free(); *size (when given) receives the bytes held. A longer file is cut and logged. Null
// when the file cannot be read. The C form is the same load for callers that want a text.
void* VemoFile_LoadFileAtBundle(const char* name, unsigned capacity, unsigned* size = nullptr);
char* VemoFile_LoadFileAtBundleC(const char* name, unsigned capacity, unsigned* size = nullptr);
