#include "engine/file_utils.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace engine {

FileUtils* FileUtils::shared() {
  static FileUtils* utils = new FileUtils();  // lives as long as the process
  return utils;
}

void FileUtils::setPackageDirectory(const std::string& dir, unsigned pixels_per_point) {
  package_dir_ = dir;
  pixels_per_point_ = pixels_per_point > 0 ? pixels_per_point : 1;
  if (!package_dir_.empty() && package_dir_.back() != '/') package_dir_ += '/';
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty() || name.front() == '/') return name;
  return package_dir_ + name;
}

void FileUtils::setWritablePath(const std::string& dir) {
  writable_path_ = dir;
  if (!writable_path_.empty() && writable_path_.back() != '/') writable_path_ += '/';
}

bool FileUtils::getFileData(const std::string& path, const char* mode, std::vector<std::uint8_t>* data) const {
  data->clear();
  std::FILE* file = std::fopen(path.c_str(), mode);
  if (file == nullptr) return false;
  // Read in one go at the size the file has now; a file that grows meanwhile is read on in
  // chunks, one that shrinks ends early, so the bytes are what was there either way.
  struct stat st {};
  std::size_t expected = 0;
  if (::fstat(fileno(file), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    expected = static_cast<std::size_t>(st.st_size);
  data->resize(expected);
  std::size_t have = expected > 0 ? std::fread(data->data(), 1, expected, file) : 0;
  data->resize(have);
  bool ok = std::ferror(file) == 0;
  std::uint8_t chunk[16384];
  while (ok && (expected == 0 || have == expected)) {
    const size_t got = std::fread(chunk, 1, sizeof chunk, file);
    data->insert(data->end(), chunk, chunk + got);
    have += got;
    if (got < sizeof chunk) {
      ok = std::ferror(file) == 0;
      break;
    }
  }
  std::fclose(file);
  if (!ok) data->clear();
  return ok;
}

bool FileUtils::isFileExist(const std::string& path) const {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

unsigned PixelsPerPointForDrawable(int drawable_width, int drawable_height, float design_width,
                                   float design_height) {
  // From 1.5 times on, the 2x pictures shrunk on the screen are closer to the screen's pixels
  // than the 1x pictures enlarged.
  constexpr float kHighDensityFrom = 1.5f;
  if (design_width <= 0.0f || design_height <= 0.0f) return 1;
  const bool wide = static_cast<float>(drawable_width) >= kHighDensityFrom * design_width;
  const bool tall = static_cast<float>(drawable_height) >= kHighDensityFrom * design_height;
  return wide && tall ? kHighDensityPixelsPerPoint : 1;
}

bool MakeDirectories(const std::string& dir) {
  if (dir.empty()) return false;
  std::string partial;
  for (size_t i = 0; i < dir.size(); ++i) {
    partial += dir[i];
    if ((dir[i] == '/' && i > 0) || i + 1 == dir.size()) {
      if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
  }
  struct stat st {};
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace engine
