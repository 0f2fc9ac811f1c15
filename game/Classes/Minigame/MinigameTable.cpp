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
#include "Minigames/Minigame001.h"
// 2: homerun
#include "Minigames/Minigame002.h"
// 3: samurai
#include "Minigames/Minigame003.h"
// 4: calc
#include "Minigames/Minigame004.h"
// 5: archer
#include "Minigames/Minigame005.h"
// 6: runaway knight
#include "Minigames/Minigame006.h"
// 7: racing
#include "Minigames/Minigame007.h"
// 8: jump
#include "Minigames/Minigame008.h"
// 9: guard
#include "Minigames/Minigame009.h"
// 10: wolf
#include "Minigames/Minigame010.h"
// 11: jump rope
#include "Minigames/Minigame011.h"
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
#include "Minigames/Minigame020.h"
// 21: sniper
#include "Minigames/Minigame021.h"
// 22: bomb
#include "Minigames/Minigame022.h"
// 23: parking
#include "Minigames/Minigame023.h"
// 24: bacteria
#include "Minigames/Minigame024.h"
// 25: bank
#include "Minigames/Minigame025.h"
// 26: fish
#include "Minigames/Minigame026.h"
// 27: golf
#include "Minigames/Minigame027.h"
// 28: carrot
#include "Minigames/Minigame028.h"
// 29: witch
#include "Minigames/Minigame029.h"
// 30: kiss
#include "Minigames/Minigame030.h"
// 31: bubble wrap
#include "Minigames/Minigame031.h"
// 32: trash can
#include "Minigames/Minigame032.h"
// 33: sign
#include "Minigames/Minigame033.h"
// 34: supply
#include "Minigames/Minigame034.h"
// 35: ladder
#include "Minigames/Minigame035.h"
// 36: balloon
#include "Minigames/Minigame036.h"
// 37: coin count
#include "Minigames/Minigame037.h"
// 38: boxing
#include "Minigames/Minigame038.h"
// 39: roof
#include "Minigames/Minigame039.h"
// 40: earth
#include "Minigames/Minigame040.h"
// 41: shape
#include "Minigames/Minigame041.h"
// 42: swordman
#include "Minigames/Minigame042.h"
// 43: sandbag
#include "Minigames/Minigame043.h"
// 44: census
#include "Minigames/Minigame044.h"
// 45: space war
#include "Minigames/Minigame045.h"
// 46: submarine
#include "Minigames/Minigame046.h"
// 47: flag
#include "Minigames/Minigame047.h"
// 48: fork
#include "Minigames/Minigame048.h"
// 49: scissor
#include "Minigames/Minigame049.h"
// 50: same card
#include "Minigames/Minigame050.h"
// 51: robot factory
#include "Minigames/Minigame051.h"
// 52: jigsaw
#include "Minigames/Minigame052.h"
// 53: rabbit
#include "Minigames/Minigame053.h"
// 54: flyman
#include "Minigames/Minigame054.h"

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
    MINIGAME_ROW(MINIGAME_001),
    // GAMEID 2: homerun.
    MINIGAME_ROW(MINIGAME_002),
    // GAMEID 3: samurai.
    MINIGAME_ROW(MINIGAME_003),
    // GAMEID 4: calc.
    MINIGAME_ROW(MINIGAME_004),
    // GAMEID 5: archer.
    MINIGAME_ROW(MINIGAME_005),
    // GAMEID 6: runaway knight.
    MINIGAME_ROW(MINIGAME_006),
    // GAMEID 7: racing.
    MINIGAME_ROW(MINIGAME_007),
    // GAMEID 8: jump.
    MINIGAME_ROW(MINIGAME_008),
    // GAMEID 9: guard.
    MINIGAME_ROW(MINIGAME_009),
    // GAMEID 10: wolf.
    MINIGAME_ROW(MINIGAME_010),
    // GAMEID 11: jump rope.
    MINIGAME_ROW(MINIGAME_011),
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
    MINIGAME_ROW(MINIGAME_020),
    // GAMEID 21: sniper.
    MINIGAME_ROW(MINIGAME_021),
    // GAMEID 22: bomb.
    MINIGAME_ROW(MINIGAME_022),
    // GAMEID 23: parking.
    MINIGAME_ROW(MINIGAME_023),
    // GAMEID 24: bacteria.
    MINIGAME_ROW(MINIGAME_024),
    // GAMEID 25: bank.
    MINIGAME_ROW(MINIGAME_025),
    // GAMEID 26: fish.
    MINIGAME_ROW(MINIGAME_026),
    // GAMEID 27: golf.
    MINIGAME_ROW(MINIGAME_027),
    // GAMEID 28: carrot.
    MINIGAME_ROW(MINIGAME_028),
    // GAMEID 29: witch.
    MINIGAME_ROW(MINIGAME_029),
    // GAMEID 30: kiss.
    MINIGAME_ROW(MINIGAME_030),
    // GAMEID 31: bubble wrap.
    MINIGAME_ROW(MINIGAME_031),
    // GAMEID 32: trash can.
    MINIGAME_ROW(MINIGAME_032),
    // GAMEID 33: sign.
    MINIGAME_ROW(MINIGAME_033),
    // GAMEID 34: supply.
    MINIGAME_ROW(MINIGAME_034),
    // GAMEID 35: ladder.
    MINIGAME_ROW(MINIGAME_035),
    // GAMEID 36: balloon.
    MINIGAME_ROW(MINIGAME_036),
    // GAMEID 37: coin count.
    MINIGAME_ROW(MINIGAME_037),
    // GAMEID 38: boxing.
    MINIGAME_ROW(MINIGAME_038),
    // GAMEID 39: roof.
    MINIGAME_ROW(MINIGAME_039),
    // GAMEID 40: earth.
    MINIGAME_ROW(MINIGAME_040),
    // GAMEID 41: shape.
    MINIGAME_ROW(MINIGAME_041),
    // GAMEID 42: swordman.
    MINIGAME_ROW(MINIGAME_042),
    // GAMEID 43: sandbag.
    MINIGAME_ROW(MINIGAME_043),
    // GAMEID 44: census.
    MINIGAME_ROW(MINIGAME_044),
    // GAMEID 45: space war.
    MINIGAME_ROW(MINIGAME_045),
    // GAMEID 46: submarine.
    MINIGAME_ROW(MINIGAME_046),
    // GAMEID 47: flag.
    MINIGAME_ROW(MINIGAME_047),
    // GAMEID 48: fork.
    MINIGAME_ROW(MINIGAME_048),
    // GAMEID 49: scissor.
    MINIGAME_ROW(MINIGAME_049),
    // GAMEID 50: same card.
    MINIGAME_ROW(MINIGAME_050),
    // GAMEID 51: robot factory.
    MINIGAME_ROW(MINIGAME_051),
    // GAMEID 52: jigsaw.
    MINIGAME_ROW(MINIGAME_052),
    // GAMEID 53: rabbit.
    MINIGAME_ROW(MINIGAME_053),
    // GAMEID 54: flyman.
    MINIGAME_ROW(MINIGAME_054),
};

namespace {

// The minigames that follow a touch beyond its beginning, by GAMEID. Every one of the 55 acts
// on a touch that has just begun and on nothing else, so the list holds only its end marker.
struct TouchRuleRow {
  int gameId;
  MinigameTouchRule rule;
};
constexpr int kNoGameId = -1;
constexpr TouchRuleRow kTouchRules[] = {
    {kNoGameId, MINIGAME_TOUCHES_BEGUN},
};

}  // namespace

MinigameTouchRule MINIGAME_TABLE_TouchRule(int gameId) {
  for (const TouchRuleRow& row : kTouchRules) {
    if (row.gameId == gameId) return row.rule;
  }
  return MINIGAME_TOUCHES_BEGUN;
}
