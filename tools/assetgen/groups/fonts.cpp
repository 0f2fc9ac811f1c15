// The font of the title screen's version caption, "Archive": a copy of a freely
// redistributable Debian font, with its licence beside it in the package.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "assetgen.h"

namespace assetgen {
namespace {

struct CopiedFile {
  const char* package_file;  // name in the game's package
  const char* system_path;   // where the Debian package installs it
};

// DejaVu Sans Bold: a clear, heavy face that stays legible at caption size.
constexpr const char* kFontDebianPackage = "fonts-dejavu-core";
constexpr CopiedFile kFontFiles[] = {
    {"Archive.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    {"Archive-LICENSE.txt", "/usr/share/doc/fonts-dejavu-core/copyright"},
};

std::vector<std::uint8_t> ReadSystemFile(const CopiedFile& file) {
  std::ifstream in(file.system_path, std::ios::binary);
  if (!in) {
    throw std::runtime_error(std::string("cannot read ") + file.system_path +
                             "; install the Debian package " + kFontDebianPackage +
                             " (apt-get install " + kFontDebianPackage + ")");
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad() || bytes.empty()) {
    throw std::runtime_error(std::string(file.system_path) + " is empty or unreadable; reinstall " +
                             kFontDebianPackage);
  }
  return bytes;
}

void AddFonts(Catalogue& c) {
  for (const CopiedFile& file : kFontFiles) {
    c.File(file.package_file, [&file] { return ReadSystemFile(file); });
  }
}

const GroupRegistrar kGroup("fonts", &AddFonts);

}  // namespace
}  // namespace assetgen
