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

// One function per group; each lives in its own source file.
void AddFrontEnd(Catalogue& c);     // logo, title, main/play menus, settings, in-game menu
void AddAlbum(Catalogue& c);        // mini album backgrounds, pages, locks, popup
void AddPopups(Catalogue& c);       // game-over popups
void AddRoundFlow(Catalogue& c);    // bars, windows, hearts, READY/GO, gate, stamps, bomb timer
void AddHelpPages(Catalogue& c);    // instruction pictures 471 to 580
void AddTextData(Catalogue& c);     // the font picture and "vemo_string_data.a3d"
void AddSounds(Catalogue& c);       // the 145 sounds of the catalogue
void AddFonts(Catalogue& c);        // the caption font "Archive" and its licence
void AddMinigame000(Catalogue& c);  // duck hunting
void AddMinigame045(Catalogue& c);  // space war
void AddMinigame050(Catalogue& c);  // same card

}  // namespace assetgen
