// The image table, read from the game's own table so the two can never disagree.
#include "image_table.h"

#include <unordered_map>

#include "Vemo/VemoImageTable.h"

namespace assetgen {

// Turns identifiers into file names and back from one list, copied from the game's array on first
// use.
static_assert(kImageIdFirst == kVemoGraphicFirstImageId && kImageIdLast == kVemoGraphicLastImageId,
              "the tool makes exactly the pictures the game draws");

const std::vector<ImageTableEntry>& ImageTable() {
  static const std::vector<ImageTableEntry> table = [] {
    std::vector<ImageTableEntry> entries;
    // The game's array is indexed by the identifier itself, so slot 0 is skipped.
    for (int id = kImageIdFirst; id <= kImageIdLast; ++id)
      entries.push_back({id, kVemoGraphicImageTable[id].file});
    return entries;
  }();
  return table;
}

int ImageIdOf(const std::string& file) {
  // Rendering threads may make the first call together; static initialisation lets one build the
  // map while the others wait.
  static const std::unordered_map<std::string, int> by_file = [] {
    std::unordered_map<std::string, int> map;
    // emplace keeps the first entry, so a repeated file name gives its lowest identifier.
    for (const ImageTableEntry& e : ImageTable()) map.emplace(e.file, e.id);
    return map;
  }();
  auto it = by_file.find(file);
  return it == by_file.end() ? -1 : it->second;
}

std::string ImageFileOf(int id) {
  if (id < kImageIdFirst || id > kImageIdLast) return std::string();
  // Identifier 1 sits at index 0, and 580 at 579.
  return ImageTable()[static_cast<size_t>(id - kImageIdFirst)].file;
}

}  // namespace assetgen
