// The engine's file utilities: the package directory that holds the game's pictures, sounds and
// data, the writable directory for saves, and whole-file reads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class FileUtils {
 public:
  static FileUtils* shared();

  // `pixels_per_point`: the density of the package's pictures, 1 for the package the design
  // sizes imply, 2 for the high-density package (every picture twice each side). Textures made
  // from the package's pictures take it, so they report design-point sizes either way.
  void setPackageDirectory(const std::string& dir, unsigned pixels_per_point = 1);
  const std::string& getPackageDirectory() const { return package_dir_; }
  unsigned pixelsPerPoint() const { return pixels_per_point_; }
  // The full path of a package file; an absolute path is returned as it is.
  std::string fullPathForFilename(const std::string& name) const;

  // The writable directory always ends with a path separator.
  void setWritablePath(const std::string& dir);
  const std::string& getWritablePath() const { return writable_path_; }

  // Reads a whole file; false (and no data) when it cannot be opened or read. `mode` is the
  // fopen mode ("rb").
  bool getFileData(const std::string& path, const char* mode, std::vector<std::uint8_t>* data) const;
  bool isFileExist(const std::string& path) const;

  // The host's hook for a file the game has just saved whole (the web host copies the save
  // directory into the browser's storage then). A new hook replaces the old; empty removes it.
  using FileSavedHook = std::function<void(const std::string& path)>;
  void setFileSavedHook(FileSavedHook hook) { file_saved_hook_ = std::move(hook); }
  void notifyFileSaved(const std::string& path) const {
    if (file_saved_hook_) file_saved_hook_(path);
  }

 private:
  std::string package_dir_;
  unsigned pixels_per_point_ = 1;
  std::string writable_path_;
  FileSavedHook file_saved_hook_;
};

// The picture density a host uses for a drawable of this many pixels: the 2x package when the
// drawable is at least 1.5 times the design screen along both sides, otherwise the 1x package.
constexpr unsigned kHighDensityPixelsPerPoint = 2;
unsigned PixelsPerPointForDrawable(int drawable_width, int drawable_height, float design_width, float design_height);

// Creates a directory and its parents; true when it exists afterwards.
bool MakeDirectories(const std::string& dir);

}  // namespace engine
