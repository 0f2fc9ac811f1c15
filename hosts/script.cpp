/*
 * Reads the text of an input script into a list of events in frame order. Each line loses its
 * comment, is split at white space and is matched by its second word against a keyword table,
 * which gives the event's kind and the form of its arguments. Parsing is all or nothing: the first
 * bad line ends it with a message and an empty event list. Lines may stand in any order in the
 * text, since the events are sorted at the end.
 */
#include "script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "options.h"

namespace host {
namespace {

// The design screen: touch coordinates must lie on it.
constexpr float kScreenWidth = 480.0f;
constexpr float kScreenHeight = 320.0f;
constexpr long long kMaxFrame = 1LL << 40;
constexpr int kMaxFingerId = 63;

// Unlike ParseInteger this takes fractions. strtod also reads words for infinity and not-a-number,
// which is why isfinite is tested. Both edges count as on the screen: with a limit of 480, 0 and
// 480 pass and 480.5 fails.
bool ParseCoordinate(const std::string& token, float limit, float* out) {
  if (token.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(token.c_str(), &end);
  if (errno != 0 || *end != '\0' || !std::isfinite(v) || v < 0.0 || v > limit) return false;
  *out = static_cast<float>(v);
  return true;
}

// args picks the branch of ParseScript's switch that reads the rest of the line, so a new word for
// an existing kind and form needs only a table row.
struct Keyword {
  const char* word;
  ScriptEvent::Kind kind;
  enum Args { kNone, kPoint, kCode, kFile } args;
};

constexpr Keyword kKeywords[] = {
    {"down", ScriptEvent::Kind::kDown, Keyword::kPoint},
    {"move", ScriptEvent::Kind::kMove, Keyword::kPoint},
    {"up", ScriptEvent::Kind::kUp, Keyword::kPoint},
    {"cancel", ScriptEvent::Kind::kCancel, Keyword::kPoint},
    {"tap", ScriptEvent::Kind::kDown, Keyword::kPoint},  // plus an up on the next frame
    {"back", ScriptEvent::Kind::kBack, Keyword::kNone},
    {"background", ScriptEvent::Kind::kBackground, Keyword::kNone},
    {"foreground", ScriptEvent::Kind::kForeground, Keyword::kNone},
    {"exit-yes", ScriptEvent::Kind::kExitYes, Keyword::kNone},
    {"exit-no", ScriptEvent::Kind::kExitNo, Keyword::kNone},
    {"ad", ScriptEvent::Kind::kAd, Keyword::kCode},
    {"shot", ScriptEvent::Kind::kShot, Keyword::kFile},
    {"quit", ScriptEvent::Kind::kQuit, Keyword::kNone},
};

}  // namespace

ScriptParse ParseScript(const std::string& text) {
  ScriptParse result;
  std::istringstream lines(text);
  std::string raw;
  int number = 0;
  // number is captured by reference, so the error carries the line being read when this is called.
  auto fail = [&](std::string why) {
    result.ok = false;
    result.line = number;
    result.error = std::move(why);
    result.events.clear();
    return result;
  };
  while (std::getline(lines, raw)) {
    // Blank and comment lines count too, so the number matches the one an editor shows.
    ++number;
    const size_t hash = raw.find('#');
    // A '#' cuts the line wherever it stands, even inside a word: "5 shot a#b.png" names the file
    // "a".
    std::istringstream words(hash == std::string::npos ? raw : raw.substr(0, hash));
    std::vector<std::string> tokens;
    for (std::string w; words >> w;) tokens.push_back(w);
    if (tokens.empty()) continue;

    ScriptEvent event;
    event.line = number;
    if (!ParseInteger(tokens[0], 0, kMaxFrame, &event.frame))
      return fail("'" + tokens[0] + "' is not a frame number");
    if (tokens.size() < 2) return fail("an event is missing after the frame number");
    const std::string& word = tokens[1];
    const Keyword* keyword = nullptr;
    for (const Keyword& k : kKeywords)
      if (word == k.word) keyword = &k;
    if (keyword == nullptr) return fail("unknown event '" + word + "'");
    event.kind = keyword->kind;
    // Cannot wrap below zero, as a line with fewer than two tokens has been refused above.
    const size_t args = tokens.size() - 2;
    switch (keyword->args) {
      case Keyword::kNone:
        if (args != 0) return fail("'" + word + "' takes no arguments");
        break;
      case Keyword::kPoint: {
        const bool tap = word == "tap";
        // The optional third argument is the finger; a tap cannot name one and uses finger 0.
        if (args != 2 && !(args == 3 && !tap))
          return fail(tap ? "'tap' takes X Y" : "'" + word + "' takes X Y [ID]");
        if (!ParseCoordinate(tokens[2], kScreenWidth, &event.x)) return fail("X must be a number from 0 to 480");
        if (!ParseCoordinate(tokens[3], kScreenHeight, &event.y)) return fail("Y must be a number from 0 to 320");
        long long id = 0;
        if (args == 3 && !ParseInteger(tokens[4], 0, kMaxFingerId, &id)) return fail("ID must be a finger number from 0 to 63");
        event.id = static_cast<int>(id);
        result.events.push_back(event);
        // "10 tap 100 50" gives a down at frame 10 and an up at frame 11, both at the same point
        // and with the same line number.
        if (tap) {
          ScriptEvent up = event;
          up.kind = ScriptEvent::Kind::kUp;
          up.frame = event.frame + 1;
          result.events.push_back(up);
        }
        // This branch has stored its events already; going on to the push_back below would add the
        // event again.
        continue;
      }
      case Keyword::kCode: {
        long long code = 0;
        if (args != 1 || !ParseInteger(tokens[2], -2147483647LL, 2147483647LL, &code))
          return fail("'ad' takes one whole-number CODE");
        event.code = static_cast<int>(code);
        break;
      }
      case Keyword::kFile:
        if (args != 1) return fail("'shot' takes one FILE (no spaces)");
        event.file = tokens[2];
        break;
    }
    result.events.push_back(event);
  }
  // SessionInput::Deliver stops at the first event of a later frame, so it relies on this order.
  // The sort must be stable, or a down and a move written for the same frame could change places.
  std::stable_sort(result.events.begin(), result.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return result;
}

}  // namespace host
