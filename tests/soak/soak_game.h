// The soak's view of the game: a snapshot after each frame read from the game's own records
// (as the trace reads them), the save file checked with the game's own loader, and the
// process's resident memory.
#pragma once

#include <string>
#include <vector>

#include "soak_snapshot.h"

namespace soak {

// How a frame ran, as the host saw it before stepping the game.
struct FrameConditions {
  bool background = false;
  bool exitQuestion = false;
  bool paused = false;
  bool leaving = false;
};
// The state after the frame just run.
Snapshot ReadGame(long long frame, const FrameConditions& conditions);
// The GAMEIDs whose minigames are built.
std::vector<int> BuiltGames();
// Empty when "Minigamesystem.dat" in the writable directory is a whole record whose fields are
// all in range and that holds exactly the record in memory, and the game set no file aside
// as damaged; else what is wrong.
std::string CheckSaveFile();
// Empty when the advertising state file, once written, has its full length.
std::string CheckAdvertisingFile();
// The process's resident set size, bytes (0 when it cannot be read).
long long ResidentBytes();

}  // namespace soak
