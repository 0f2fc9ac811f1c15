// The table of the 55 minigames, in GAMEID order: each row the twelve operations of one
// minigame, written from its function prefix by MINIGAME_ROW. A minigame joins by including its
// header below and putting its row in place of kNotBuilt; until then nothing binds the row.
//
// Each include and each row stands on its own line between comment lines, so minigames added
// side by side never touch the same lines.
#include "Minigame/MinigameBase.h"

// 0: duck hunting
#include "Minigames/Minigame000.h"
// 1: drive nail
// 2: homerun
// 3: samurai
// 4: calc
// 5: archer
// 6: runaway knight
// 7: racing
// 8: jump
// 9: guard
// 10: wolf
// 11: jump rope
// 12: catch stick
#include "Minigames/Minigame012.h"
// 13: big foot
#include "Minigames/Minigame013.h"
// 14: coin
#include "Minigames/Minigame014.h"
// 15: hamburger
#include "Minigames/Minigame015.h"
// 16: daruma
#include "Minigames/Minigame016.h"
// 17: dice
#include "Minigames/Minigame017.h"
// 18: ufo
#include "Minigames/Minigame018.h"
// 19: mole
#include "Minigames/Minigame019.h"
// 20: water
// 21: sniper
// 22: bomb
// 23: parking
// 24: bacteria
// 25: bank
// 26: fish
// 27: golf
// 28: carrot
// 29: witch
// 30: kiss
// 31: bubble wrap
// 32: trash can
// 33: sign
// 34: supply
// 35: ladder
// 36: balloon
// 37: coin count
// 38: boxing
// 39: roof
// 40: earth
// 41: shape
// 42: swordman
// 43: sandbag
// 44: census
// 45: space war
#include "Minigames/Minigame045.h"
// 46: submarine
// 47: flag
// 48: fork
// 49: scissor
// 50: same card
#include "Minigames/Minigame050.h"
// 51: robot factory
// 52: jigsaw
// 53: rabbit
// 54: flyman

// One row from a minigame's prefix: the twelve slots in their order, written once here, so no
// row can put a function in another's slot.
#define MINIGAME_ROW(prefix)                                                                     \
  {                                                                                              \
    prefix##_Initialize, prefix##_Finalize, prefix##_Process, prefix##_Draw, prefix##_Touch,     \
        prefix##_GenerateGameData, prefix##_SetGameData, prefix##_GetGameData,                   \
        prefix##_GetGameDataSize, prefix##_GetGameDataBackup, prefix##_GetGameLevel,             \
        prefix##_GetGameTime                                                                     \
  }

namespace {

constexpr MINIGAME_OPERATIONS kNotBuilt = {};

}  // namespace

const MINIGAME_OPERATIONS minigame_table[kMinigameCount] = {
    // GAMEID 0: duck hunting.
    MINIGAME_ROW(MINIGAME_000_DUCKHUNTING),
    // GAMEID 1: drive nail.
    kNotBuilt,
    // GAMEID 2: homerun.
    kNotBuilt,
    // GAMEID 3: samurai.
    kNotBuilt,
    // GAMEID 4: calc.
    kNotBuilt,
    // GAMEID 5: archer.
    kNotBuilt,
    // GAMEID 6: runaway knight.
    kNotBuilt,
    // GAMEID 7: racing.
    kNotBuilt,
    // GAMEID 8: jump.
    kNotBuilt,
    // GAMEID 9: guard.
    kNotBuilt,
    // GAMEID 10: wolf.
    kNotBuilt,
    // GAMEID 11: jump rope.
    kNotBuilt,
    // GAMEID 12: catch stick.
    MINIGAME_ROW(MINIGAME_012),
    // GAMEID 13: big foot.
    MINIGAME_ROW(MINIGAME_013),
    // GAMEID 14: coin.
    MINIGAME_ROW(MINIGAME_014),
    // GAMEID 15: hamburger.
    MINIGAME_ROW(MINIGAME_015),
    // GAMEID 16: daruma.
    MINIGAME_ROW(MINIGAME_016),
    // GAMEID 17: dice.
    MINIGAME_ROW(MINIGAME_017),
    // GAMEID 18: ufo.
    MINIGAME_ROW(MINIGAME_018),
    // GAMEID 19: mole.
    MINIGAME_ROW(MINIGAME_019),
    // GAMEID 20: water.
    kNotBuilt,
    // GAMEID 21: sniper.
    kNotBuilt,
    // GAMEID 22: bomb.
    kNotBuilt,
    // GAMEID 23: parking.
    kNotBuilt,
    // GAMEID 24: bacteria.
    kNotBuilt,
    // GAMEID 25: bank.
    kNotBuilt,
    // GAMEID 26: fish.
    kNotBuilt,
    // GAMEID 27: golf.
    kNotBuilt,
    // GAMEID 28: carrot.
    kNotBuilt,
    // GAMEID 29: witch.
    kNotBuilt,
    // GAMEID 30: kiss.
    kNotBuilt,
    // GAMEID 31: bubble wrap.
    kNotBuilt,
    // GAMEID 32: trash can.
    kNotBuilt,
    // GAMEID 33: sign.
    kNotBuilt,
    // GAMEID 34: supply.
    kNotBuilt,
    // GAMEID 35: ladder.
    kNotBuilt,
    // GAMEID 36: balloon.
    kNotBuilt,
    // GAMEID 37: coin count.
    kNotBuilt,
    // GAMEID 38: boxing.
    kNotBuilt,
    // GAMEID 39: roof.
    kNotBuilt,
    // GAMEID 40: earth.
    kNotBuilt,
    // GAMEID 41: shape.
    kNotBuilt,
    // GAMEID 42: swordman.
    kNotBuilt,
    // GAMEID 43: sandbag.
    kNotBuilt,
    // GAMEID 44: census.
    kNotBuilt,
    // GAMEID 45: space war.
    MINIGAME_ROW(MINIGAME_045),
    // GAMEID 46: submarine.
    kNotBuilt,
    // GAMEID 47: flag.
    kNotBuilt,
    // GAMEID 48: fork.
    kNotBuilt,
    // GAMEID 49: scissor.
    kNotBuilt,
    // GAMEID 50: same card.
    MINIGAME_ROW(MINIGAME_050),
    // GAMEID 51: robot factory.
    kNotBuilt,
    // GAMEID 52: jigsaw.
    kNotBuilt,
    // GAMEID 53: rabbit.
    kNotBuilt,
    // GAMEID 54: flyman.
    kNotBuilt,
};
