// The benchmark's session, as a runner script: the front end's screens; one-player non-stop
// remix runs, each played to its game-over popup and started again from there, until twenty
// rounds and more have begun; then a last run left from its popup for the mini album, where
// Duck hunting's challenge is played until it ends. The seed is fixed, so every run of a build
// plays the same rounds. The taps are placed so that one that comes early or late for its
// screen lands on nothing (or on a harmless spot), and the report counts what was covered.
#include <string>

#include "benchmark.h"

namespace host {
namespace {

struct Step {
  long long frame;  // 60 per second
  const char* event;
};
// Taps at design points, origin top left. The logo takes the first 3 s.
constexpr Step kFrontEnd[] = {
    {300, "tap 240 160"},  // the title: on to the main menu
    {360, "tap 90 270"},   // settings: sound off and on, the hand switched and back, back
    {400, "tap 350 100"},
    {430, "tap 350 100"},
    {460, "tap 350 190"},
    {490, "tap 350 190"},
    {520, "tap 410 278"},
    {560, "back"},  // the back key asks before leaving: stay
    {580, "exit-no"},
    {600, "background"},  // every picture is released, and loads again on return
    {620, "foreground"},
    {660, "tap 135 134"},  // one player: the play menu
    {720, "tap 356 181"},  // the non-stop remix
};
// A tap every half second (the gun's shot interval in Duck hunting) on the player's board;
// the same point is the game-over popup's "again" button, and it lies clear of the READY
// screen's menu button.
struct Taps {
  long long first;
  long long every;
  long long until;
  const char* event;
};
constexpr long long kSecond = 60;
constexpr const char* kBoardTap = "tap 120 180";
constexpr Taps kRemixRuns = {760, 30, 760 + 135 * kSecond, kBoardTap};
// Without shots the last run is lost within three rounds; by then its popup is open, and it
// stays open until a button is pressed.
constexpr long long kLastPopupOpen = kRemixRuns.until + 40 * kSecond;
constexpr Step kToTheAlbum[] = {
    {kLastPopupOpen, "tap 316 183"},                 // leave: the play menu
    {kLastPopupOpen + 1 * kSecond, "tap 122 181"},   // the mini album
    {kLastPopupOpen + 2 * kSecond, "tap 51 113"},    // Duck hunting's icon: its popup
    {kLastPopupOpen + 3 * kSecond, "tap 183 267"},   // start the challenge
};
constexpr Taps kChallenge = {kLastPopupOpen + 4 * kSecond, 30, kLastPopupOpen + 64 * kSecond, kBoardTap};
constexpr const char* kSessionName = "the built-in session";

void Add(std::string* script, long long frame, const char* event) {
  *script += std::to_string(frame) + " " + event + "\n";
}
void Add(std::string* script, const Taps& taps) {
  for (long long frame = taps.first; frame < taps.until; frame += taps.every) Add(script, frame, taps.event);
}

}  // namespace

std::string BenchmarkSessionScript() {
  std::string script;
  for (const Step& step : kFrontEnd) Add(&script, step.frame, step.event);
  Add(&script, kRemixRuns);
  for (const Step& step : kToTheAlbum) Add(&script, step.frame, step.event);
  Add(&script, kChallenge);
  Add(&script, kChallenge.until, "quit");
  return script;
}

const char* BenchmarkSessionName() { return kSessionName; }

}  // namespace host
