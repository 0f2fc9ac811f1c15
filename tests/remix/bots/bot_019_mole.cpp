// Mole's bots: the hitter taps every mole as soon as it is up and leaves the girl alone; a
// mole left alone always escapes, so the loser does nothing.
#include "Minigames/Minigame019.h"
#include "bot.h"

namespace remix_test {
namespace {

bool HitMoles(const BotTurn& turn) {
  const auto* data = turn.GameData<MINIGAME_019_GAMEDATA>();
  if (data == nullptr || data->finished != MOLE_PLAYING) return false;
  for (int i = 0; i < data->count && i < kMoleMostPopups; ++i) {
    const MINIGAME_019_POPUP& popup = data->popups[i];
    if (popup.state != MOLE_POPUP_UP || popup.kind != MOLE_KIND_MOLE) continue;
    turn.Tap((popup.hole % kMoleColumns + 0.5) * kMoleCell, (popup.hole / kMoleColumns + 0.5) * kMoleCell);
    return true;
  }
  return false;
}

const BotRegistrar kBots(19, &HitMoles, nullptr);

}  // namespace
}  // namespace remix_test
