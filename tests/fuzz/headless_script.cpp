// The headless runner's script parser: whatever text a script file holds, it is refused with a
// line number and a reason and no events, or accepted with events in frame order that all lie
// on the design screen.
#include <string>

#include "fuzz_support.h"
#include "script.h"

namespace {

constexpr float kScreenWidth = 480.0f;   // design points
constexpr float kScreenHeight = 320.0f;
constexpr long long kMaxFrame = (1LL << 40) + 1;  // a tap's up lands one frame after its down
constexpr int kMaxFingerId = 63;

bool OnScreen(const host::ScriptEvent& e) {
  return e.x >= 0.0f && e.x <= kScreenWidth && e.y >= 0.0f && e.y <= kScreenHeight;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const host::ScriptParse parse = host::ParseScript(text);
  if (!parse.ok) {
    FUZZ_CHECK(parse.line >= 1 && !parse.error.empty(), "a refused script says neither where nor why");
    FUZZ_CHECK(parse.events.empty(), "a refused script still gives events");
    return 0;
  }
  long long lastFrame = 0;
  int lastLine = 0;
  for (const host::ScriptEvent& e : parse.events) {
    FUZZ_CHECK(e.frame >= lastFrame, "the events are not in frame order");
    FUZZ_CHECK(e.frame <= kMaxFrame, "an event lies past the last frame a script may name");
    FUZZ_CHECK(OnScreen(e), "a touch lies off the design screen");
    FUZZ_CHECK(e.id >= 0 && e.id <= kMaxFingerId, "a finger number is out of range");
    FUZZ_CHECK(e.line >= 1, "an event has no line");
    if (e.frame == lastFrame) FUZZ_CHECK(e.line >= lastLine, "a frame's events lost their line order");
    lastFrame = e.frame;
    lastLine = e.line;
  }
  return 0;
}
