// Command-line options of the game's hosts (the window and the headless runner).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace host {

struct Options {
  bool headless = false;
  long long frames = -1;  // stop after this many frames; -1: run until the game ends
  bool has_seed = false;
  unsigned seed = 0;
  std::string language;  // "ko" or "en"; empty: the user's locale
  std::string data_dir;  // empty: $XDG_DATA_HOME/minigames/
  std::string assets_dir;
  // --pictures: the picture density, 1 (the package) or 2 (the 2x package beside it); 0 (auto):
  // the window picks by its drawable, the headless runner uses 1.
  unsigned pictures = 0;
  std::string script_file;
  std::string trace_file;
  std::string ads;  // "" (none shown) or "demo"
  std::vector<std::pair<long long, std::string>> shots;  // frame, PNG file
  int only_game = -1;  // --only: every remix round is this GAMEID; -1: a real remix
  int only_level = 0;  // --only's level, 1 to 5; 0: the remix's level for the round
  std::string benchmark_file;  // measure the frames (headless, or in the window) and write the figures here
  bool benchmark_made_data_dir = false;  // the benchmark made data_dir and removes it
  bool help = false;
  bool version = false;
};

struct ParseResult {
  bool ok = true;
  std::string error;  // what is wrong, when not ok
};

ParseResult ParseOptions(int argc, char** argv, Options* options);
// Reads all of `text` as a decimal whole number from min to max; false when it is not one.
// The options and the input script read their numbers alike.
bool ParseInteger(const std::string& text, long long min, long long max, long long* out);
// Reads "GAMEID" or "GAMEID:LEVEL" (GAMEID 0 to 54 of a built minigame, LEVEL 1 to 5) into the
// options; false, with what is wrong, otherwise. The window, the headless runner and the web
// page's ?only= read it alike.
bool ParseOnly(const std::string& text, Options* options, std::string* error);
std::string UsageLine();
std::string HelpText();

}  // namespace host
