/*
 * Turns the command line into an Options value and holds the usage and help texts. ParseOptions
 * goes through argv once from left to right, takes the argument after an option as its value where
 * one is needed, and stops at the first thing it cannot accept. Checks on combinations of options
 * wait until the whole line has been read. A failed parse returns its message in ParseResult and
 * may leave the options before the bad one already stored.
 */
#include "options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "Minigame/MinigameBase.h"

namespace host {

bool ParseInteger(const std::string& text, long long min, long long max, long long* out) {
  // Plain decimal digits only: no sign, no spaces, no 0x10 or 1e2.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so a value left by an earlier
  // call would make a good number fail the test below.
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // A number too big for long long, such as twenty nines, comes back as the largest value with
  // errno set, so it is refused whatever max is. The bounds are inclusive: with 1 to 5, both 1 and
  // 5 pass and 6 fails. *out is written only after this test, so the caller keeps its old value on
  // failure.
  if (errno != 0 || *end != '\0' || value < min || value > max) return false;
  *out = value;
  return true;
}

// Writes the options only once every check has passed, so a refused text leaves *o as it was. If
// minigame 12 is built, "12:3" gives colon 2, game 12 and level 3, while "12" alone gives level 0.
bool ParseOnly(const std::string& text, Options* o, std::string* error) {
  constexpr long long kLowestLevel = 1;
  constexpr long long kHighestLevel = 5;
  const size_t colon = text.find(':');
  long long game = 0;
  long long level = 0;
  // Without a colon, find returns npos and substr(0, npos) is the whole text, so one call reads
  // both forms.
  if (!ParseInteger(text.substr(0, colon), 0, kMinigameCount - 1, &game)) {
    *error = "--only takes GAMEID[:LEVEL] with a GAMEID from 0 to 54";
    return false;
  }
  // Once there is a colon, a level must follow: "12:" leaves an empty string and "12:3:1" leaves
  // "3:1", and ParseInteger refuses both.
  if (colon != std::string::npos && !ParseInteger(text.substr(colon + 1), kLowestLevel, kHighestLevel, &level)) {
    *error = "--only takes GAMEID[:LEVEL] with a LEVEL from 1 to 5";
    return false;
  }
  // Comes after the range check, so the table is asked only about ids from 0 to kMinigameCount -
  // 1.
  if (!MINIGAME_TABLE_IsBuilt(static_cast<int>(game))) {
    *error = "--only: minigame " + std::to_string(game) + " is not built yet";
    return false;
  }
  o->only_game = static_cast<int>(game);
  o->only_level = static_cast<int>(level);
  return true;
}

std::string UsageLine() {
  return "usage: minigames [--headless] [--frames N] [--seed N] [--language ko|en] [--data-dir DIR] "
         "[--assets DIR] [--pictures auto|1x|2x] [--script FILE] [--shot FRAME:FILE]... [--trace FILE] [--ads demo] [--benchmark FILE] [--only GAMEID[:LEVEL]] [--help] [--version]";
}

// The usage line and the list below are written by hand, so a new option in ParseOptions has to be
// added to both.
std::string HelpText() {
  return UsageLine() +
         "\n\n"
         "Plays the minigame party game in a window (960 x 640 at start; F11 toggles fullscreen,\n"
         "Escape is the back key, the mouse and touchscreen fingers are touches).\n\n"
         "  --headless         no window and no sound device; fixed 1/60 s steps, as fast as possible\n"
         "  --frames N         stop after N frames\n"
         "  --seed N           seed the random generator with N instead of the calendar time\n"
         "  --language ko|en   the device language the game sees (default: the user's locale)\n"
         "  --data-dir DIR     where the save files live (default: $XDG_DATA_HOME/minigames/)\n"
         "  --assets DIR       the built asset package (its 2x pictures: the folder DIR-2x beside it)\n"
         "  --pictures auto|1x|2x  the package's pictures (1x) or the 2x package's; auto (default): the\n"
         "                     window takes 2x when it has at least 1.5 times 480 x 320 pixels, headless 1x\n"
         "  --script FILE      headless input script: one 'FRAME EVENT ARGS' a line (see the README)\n"
         "  --shot FRAME:FILE  write a PNG of frame FRAME after it is drawn (repeatable)\n"
         "  --trace FILE       write a JSON line for every frame in which a traced value changed\n"
         "  --ads demo         show a sample advertisement when the game shows one (window only)\n"
         "  --benchmark FILE   play the benchmark session (or --script), time every frame, print a\n"
         "                     table and write the figures to FILE as JSON; in the window each frame\n"
         "                     is timed to its presented picture, at the window's own pacing\n"
         "  --only GAMEID[:LEVEL]  practise one minigame: every non-stop remix round is GAMEID (0 to 54),\n"
         "                     at LEVEL (1 to 5) or at the remix's level for the round; stores no record\n"
         "  --help             this text\n"
         "  --version          the game's version\n";
}

ParseResult ParseOptions(int argc, char** argv, Options* o) {
  auto fail = [](std::string why) { return ParseResult{false, std::move(why)}; };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::string* out) {
      // i is captured by reference, so taking a value also moves the loop past it. Only the end of
      // argv makes this fail; the next argument is taken as it stands.
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--headless") {
      o->headless = true;
    } else if (arg == "--help" || arg == "-h") {
      o->help = true;
    } else if (arg == "--version") {
      o->version = true;
    } else if (arg == "--frames") {
      long long n = 0;
      // value(&v) has to come first, because it fills the v that ParseInteger reads. 0 is accepted
      // and differs from the default of -1, which sets no limit.
      if (!value(&v) || !ParseInteger(v, 0, 1LL << 40, &n)) return fail("--frames needs a whole number of frames");
      o->frames = n;
    } else if (arg == "--seed") {
      long long n = 0;
      if (!value(&v) || !ParseInteger(v, 0, 0xFFFFFFFFLL, &n)) return fail("--seed needs a number from 0 to 4294967295");
      // Kept apart from the number because 0 is a seed like the others. The bound above is the
      // largest 32-bit unsigned value, so the cast does not change it.
      o->has_seed = true;
      o->seed = static_cast<unsigned>(n);
    } else if (arg == "--language") {
      if (!value(&v) || (v != "ko" && v != "en")) return fail("--language takes ko or en");
      o->language = v;
    } else if (arg == "--data-dir") {
      if (!value(&o->data_dir) || o->data_dir.empty()) return fail("--data-dir needs a directory");
    } else if (arg == "--assets") {
      if (!value(&o->assets_dir) || o->assets_dir.empty()) return fail("--assets needs a directory");
    } else if (arg == "--pictures") {
      if (!value(&v) || (v != "auto" && v != "1x" && v != "2x")) return fail("--pictures takes auto, 1x or 2x");
      // auto ends as 0, the same as leaving the option out.
      o->pictures = v == "1x" ? 1 : v == "2x" ? 2 : 0;
    } else if (arg == "--script") {
      if (!value(&o->script_file) || o->script_file.empty()) return fail("--script needs a file");
    } else if (arg == "--trace") {
      if (!value(&o->trace_file) || o->trace_file.empty()) return fail("--trace needs a file");
    } else if (arg == "--ads") {
      if (!value(&v) || v != "demo") return fail("--ads takes demo");
      o->ads = v;
    } else if (arg == "--benchmark") {
      if (!value(&o->benchmark_file) || o->benchmark_file.empty()) return fail("--benchmark needs a file");
    } else if (arg == "--only") {
      std::string why;
      if (!value(&v)) return fail("--only needs GAMEID or GAMEID:LEVEL");
      if (!ParseOnly(v, o, &why)) return fail(why);
    } else if (arg == "--shot") {
      // Splits at the first colon, so "10:a:b.png" means frame 10 and file "a:b.png". A missing
      // value counts as no colon, and the test below then stops before substr. In "10:" colon + 1
      // equals the size, so the empty file name is refused.
      const size_t colon = value(&v) ? v.find(':') : std::string::npos;
      long long frame = 0;
      if (colon == std::string::npos || !ParseInteger(v.substr(0, colon), 0, 1LL << 40, &frame) ||
          colon + 1 >= v.size())
        return fail("--shot takes FRAME:FILE");
      // Shots add up, whereas a repeated option with a single value replaces the earlier one:
      // --frames 5 --frames 9 leaves 9.
      o->shots.emplace_back(frame, v.substr(colon + 1));
    } else {
      return fail("unknown option " + arg);
    }
  }
  // The benchmark's session answers advertising from its script, as a headless run does.
  if (!o->benchmark_file.empty() && !o->ads.empty()) return fail("--ads demo is not for a benchmark: its session plays no advertisement");
  // Like the check above, this runs after the loop because the two options can come in either
  // order. A headless benchmark with --ads demo gets the benchmark's message, as that test is
  // first.
  if (o->headless && !o->ads.empty()) return fail("--ads demo is for the window; headless runs answer with 'ad' lines");
  return {};
}

}  // namespace host
