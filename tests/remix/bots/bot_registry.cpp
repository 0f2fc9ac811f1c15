// The bots of every minigame, registered by their own files.
#include <map>

#include "bot.h"

namespace remix_test {
namespace {

std::map<int, BotEntry>& Registry() {
  static std::map<int, BotEntry> bots;
  return bots;
}

}  // namespace

BotRegistrar::BotRegistrar(int gameId, BotMove win, BotMove lose) { Registry()[gameId] = {gameId, win, lose}; }

const BotEntry* BotFor(int gameId) {
  const auto found = Registry().find(gameId);
  return found != Registry().end() ? &found->second : nullptr;
}

}  // namespace remix_test
