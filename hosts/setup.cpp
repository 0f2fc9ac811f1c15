/*
 * Checks the folders the game reads from and saves to, and hands them to the engine's FileUtils.
 * PrepareDirectories comes first: it stores the 1x package's path in PackageDirectory, sets a
 * picture density and then settles the data directory. UsePictureDensity works from that stored
 * path, so it can change folders later without being told where they are.
 */
#include "setup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/file_utils.h"

#ifndef MINIGAMES_DEFAULT_ASSET_DIR
// Used when the build defines no path; being relative, it is looked up from the working directory.
#define MINIGAMES_DEFAULT_ASSET_DIR "assets"
#endif

namespace host {
namespace {

// A file every built package has: its presence tells a package from some other folder.
constexpr const char* kPackageMarker = "vemo_string_data.a3d";

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsPackage(const std::string& dir) {
  // On a folder, R_OK is the right to list it and X_OK the right to reach the files inside.
  return IsDirectory(dir) && ::access(dir.c_str(), R_OK | X_OK) == 0 &&
         ::access((dir + "/" + kPackageMarker).c_str(), R_OK) == 0;
}

std::string& PackageDirectory() {
  // Never deleted, so the reference holds until the process ends, even while static objects are
  // being destroyed.
  static std::string* dir = new std::string();  // the 1x package, set once at start
  return *dir;
}

// Takes only absolute paths from the environment; an unset, empty or relative variable falls
// through to the next choice. XDG_DATA_HOME=/d gives /d/minigames/, HOME=/h alone gives
// /h/.local/share/minigames/.
std::string DefaultDataDirectory() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/" + kGameName + "/";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/share/" + kGameName + "/";
  return std::string("./") + kGameName + "-data/";
}

}  // namespace

bool PrepareDirectories(const Options& options, std::string* error) {
  const std::string assets = options.assets_dir.empty() ? MINIGAMES_DEFAULT_ASSET_DIR : options.assets_dir;
  if (!IsPackage(assets)) {
    *error = "no asset package at " + assets +
             " (it needs " + kPackageMarker + "); build it with: cmake --build --preset release --target assets"
             " (or run ./play), or point --assets at a built package";
    return false;
  }
  PackageDirectory() = assets;
  const std::string assets_2x = PackageDirectoryFor(assets, engine::kHighDensityPixelsPerPoint);
  // A missing 2x package has to be caught here, since UsePictureDensity would fall back to 1x
  // without a message.
  if (options.pictures == engine::kHighDensityPixelsPerPoint && !IsPackage(assets_2x)) {
    *error = "--pictures 2x: no 2x package at " + assets_2x + " (it needs " + kPackageMarker +
             "); the asset build writes it beside " + assets;
    return false;
  }
  UsePictureDensity(options.pictures == 0 ? 1 : options.pictures);

  std::string data = options.data_dir;
  if (data.empty()) {
    data = DefaultDataDirectory();
    // Only the default folder is created. One given with --data-dir must exist, so a mistyped path
    // is reported and not made.
    if (!engine::MakeDirectories(data)) {
      *error = "cannot create the data directory " + data + "; set XDG_DATA_HOME or pass --data-dir DIR";
      return false;
    }
  } else if (!IsDirectory(data)) {
    struct stat st {};
    if (::stat(data.c_str(), &st) == 0) {
      *error = "the data directory " + data + " is not a directory; give a folder for the save files";
      return false;
    }
    *error = "the data directory " + data + " does not exist; create it first (mkdir -p " + data + ")";
    return false;
  }
  if (::access(data.c_str(), R_OK | X_OK) != 0) {
    *error = "the data directory " + data + " cannot be read; check its permissions";
    return false;
  }
  engine::FileUtils::shared()->setWritablePath(data);
  return true;
}

std::string PackageDirectoryFor(const std::string& package, unsigned pixels_per_point) {
  if (pixels_per_point <= 1) return package;
  // Trailing slashes go first, or "build/assets/" would become "build/assets/-2x", a name inside
  // the package, and not "build/assets-2x". The size test keeps "/" from becoming empty.
  std::string dir = package;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir + "-" + std::to_string(pixels_per_point) + "x";
}

unsigned UsePictureDensity(unsigned pixels_per_point) {
  const std::string wanted = PackageDirectoryFor(PackageDirectory(), pixels_per_point);
  // The 1x package is not checked again, as PrepareDirectories fails without it. A density of 0
  // also ends as 1.
  const unsigned density = pixels_per_point > 1 && IsPackage(wanted) ? pixels_per_point : 1;
  // The path is worked out again from the density settled on, so the folder and the number agree
  // after a fallback too.
  engine::FileUtils::shared()->setPackageDirectory(PackageDirectoryFor(PackageDirectory(), density), density);
  return density;
}

}  // namespace host
