// Files by bare name: in the writable directory (the save data) and in the application package.
// Loads take the capacity of the buffer they fill and never write past it.
#pragma once

// Whether the file exists in the writable directory.
bool VemoFile_IsFileExistAtDirectory(const char* name);
// Replaces the file in the writable directory with size bytes, atomically: after a crash the
// file holds the old bytes or the new ones. False (and logged) when it could not be written;
// the old file is then untouched.
bool VemoFile_SaveFileAtDirectory(const char* name, const void* data, int size);
// Deletes the file from the writable directory; true when it existed and was deleted.
bool VemoFile_DeleteFileAtDirectory(const char* name);
// Renames a file of the writable directory, replacing a file of the new name; true on success.
bool VemoFile_RenameFileAtDirectory(const char* name, const char* newName);

// Copies the file of the writable directory into buffer, at most capacity bytes; a longer file
// is cut to the buffer and logged. Bytes of the buffer past what the file holds are left as
// they were. *loaded (when given) receives the number of bytes copied and *fileSize the
// file's whole length. False, with the buffer untouched, when the file cannot be read.
bool VemoFile_LoadFileAtDirectory(const char* name, void* buffer, unsigned capacity, unsigned* loaded = nullptr,
                                  unsigned* fileSize = nullptr);

// The whole package file, at most capacity bytes of it, in a new buffer the caller frees with
// free(); *size (when given) receives the bytes held. A longer file is cut and logged. Null
// when the file cannot be read. The C form is the same load for callers that want a text.
void* VemoFile_LoadFileAtBundle(const char* name, unsigned capacity, unsigned* size = nullptr);
char* VemoFile_LoadFileAtBundleC(const char* name, unsigned capacity, unsigned* size = nullptr);
