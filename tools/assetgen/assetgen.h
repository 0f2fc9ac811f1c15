// The asset tool's shared surface: every group of the package (front end, round flow,
// album, help pages, each minigame, sounds, text data, fonts) adds its files to one
// catalogue; the tool then writes them all into the package directory.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// Draws one picture into a cleared, transparent ARGB surface of the picture's size.
using DrawFn = std::function<void(cairo_t* cr, int width, int height)>;
// Produces the bytes of a non-picture file (a sound, the text data, a font).
using BytesFn = std::function<std::vector<std::uint8_t>()>;

struct PictureEntry {
  std::string file;  // package file name, e.g. "mg_title.png"
  int width = 0;     // pixels
  int height = 0;    // pixels
  DrawFn draw;
  std::string group;  // which group made it (for the contact sheet)
};

struct FileEntry {
  std::string file;  // package file name, e.g. "mg_sound_gun.ogg"
  BytesFn make;
  std::string group;
};

class Catalogue {
 public:
  void Picture(const std::string& file, int width, int height, DrawFn draw);
  void File(const std::string& file, BytesFn make);
  void SetGroup(const std::string& group) { group_ = group; }

  const std::vector<PictureEntry>& Pictures() const { return pictures_; }
  const std::vector<FileEntry>& Files() const { return files_; }

 private:
  std::string group_;
  std::vector<PictureEntry> pictures_;
  std::vector<FileEntry> files_;
};

// Every group registers itself from its own source file under groups/:
//   static const GroupRegistrar kGroup("front_end", &AddFrontEnd);
// The tool runs the groups in name order, so the package does not depend on link order.
using GroupFn = void (*)(Catalogue& c);
struct GroupRegistrar {
  GroupRegistrar(const char* name, GroupFn add);
};
struct Group {
  std::string name;
  GroupFn add;
};
const std::vector<Group>& Groups();  // sorted by name

}  // namespace assetgen
