// Where the game's files are: names of packaged resources become full paths, and the
// writable directory holds what the game saves.
#pragma once

#include "ZrLib/ZrCommon/ZrString.h"

class ZrCCDirectoryManager {
 public:
  // The full path of a packaged resource (an absolute path stays as it is).
  static ZrString FullPathFromRelativePath(const char* name);
  // The writable directory, ending with a path separator so a file name can be appended.
  static ZrString WriteablePath();
};
