// The benchmark's session, as a runner script: the front end's screens, then non-stop remix
// runs of one player, each played to its game-over popup and started again from there, until
// at least twenty rounds have begun. The seed is fixed, so every run of a build plays the
// same rounds.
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
// In the runs, a tap every half second (the gun's shot interval in Duck hunting) on the
// player's board; the same point is the game-over popup's "again" button, and it lies clear
// of the menu button of the READY screen.
constexpr long long kRunsFirstTap = 760;
constexpr long long kRunsTapFrames = 30;
constexpr const char* kRunsTap = "tap 120 180";
constexpr long long kRunsEnd = 760 + 60 * 150;  // twenty rounds and more, with their popups
constexpr const char* kSessionName = "the built-in session";

}  // namespace

std::string BenchmarkSessionScript() {
  std::string script;
  for (const Step& step : kFrontEnd) script += std::to_string(step.frame) + " " + step.event + "\n";
  for (long long frame = kRunsFirstTap; frame < kRunsEnd; frame += kRunsTapFrames)
    script += std::to_string(frame) + " " + kRunsTap + "\n";
  script += std::to_string(kRunsEnd) + " quit\n";
  return script;
}

const char* BenchmarkSessionName() { return kSessionName; }

}  // namespace host
