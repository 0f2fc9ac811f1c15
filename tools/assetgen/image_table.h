// The game's image table: every picture the game draws by identifier, with its file name.
// The tool reads it from the game (labels on the contact sheet, file names of the pictures).
#pragma once

#include <string>
#include <vector>

namespace assetgen {

struct ImageTableEntry {
  int id;            // 1 to 580
  const char* file;  // package file name
};

constexpr int kImageIdFirst = 1;
constexpr int kImageIdLast = 580;

// All entries in identifier order.
const std::vector<ImageTableEntry>& ImageTable();
// The identifier of a file name, or -1 when the table does not name it.
int ImageIdOf(const std::string& file);
// The file name of an identifier, or an empty string outside 1 to 580.
std::string ImageFileOf(int id);

}  // namespace assetgen
