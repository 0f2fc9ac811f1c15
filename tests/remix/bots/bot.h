// Bots: players for the minigames, one that plays to win and one that loses on purpose. Each
// minigame's pair lives in its own file here, beside nothing else, and registers itself with
// its GAMEID:
//
//   const remix_test::BotRegistrar kBots(50, &MatchPairs, &MismatchCards);
//
// A bot reads the round as the game holds it (the player's game data through the bound row,
// the play clock, the game's own header for its geometry) and answers with touches at board
// points. It is called once a frame during PLAY and returns whether it touched: every touch
// call steps the game by one frame, so a frame in which a bot did nothing is stepped by its
// caller. Whatever a bot must remember within a round goes in its memory, cleared at the start
// of each round.
#pragma once

#include <array>
#include <functional>

namespace remix_test {

// What a bot keeps between frames of one round: numbers of its own choosing, all 0 at first.
struct BotMemory {
  std::array<double, 16> value{};
  std::array<int, 16> count{};
};

// One frame of one player's turn.
class BotTurn {
 public:
  using Touch = std::function<void(double x, double y)>;
  BotTurn(int player, void* data, BotMemory* memory, Touch press, Touch move, Touch release)
      : player_(player), data_(data), memory_(memory), press_(std::move(press)), move_(std::move(move)),
        release_(std::move(release)) {}

  int Player() const { return player_; }
  // The player's game data as the bound row gives it, or null.
  template <typename Data>
  const Data* GameData() const {
    return static_cast<const Data*>(data_);
  }
  BotMemory& Memory() const { return *memory_; }

  // Touches at points relative to the player's board. Each steps the game one frame.
  void Press(double x, double y) const { press_(x, y); }
  void Move(double x, double y) const { move_(x, y); }
  void Release(double x, double y) const { release_(x, y); }
  // A touch that begins in this frame and ends in the next.
  void Tap(double x, double y) const {
    Press(x, y);
    Release(x, y);
  }

 private:
  int player_;
  void* data_;
  BotMemory* memory_;
  Touch press_;
  Touch move_;
  Touch release_;
};

// A bot's move for this frame; true when it touched.
using BotMove = bool (*)(const BotTurn& turn);

struct BotEntry {
  int gameId;
  BotMove win;
  BotMove lose;  // null: a round left untouched is lost
};

struct BotRegistrar {
  BotRegistrar(int gameId, BotMove win, BotMove lose);
};

// The bots of a GAMEID, or null when no bot knows it.
const BotEntry* BotFor(int gameId);

}  // namespace remix_test
