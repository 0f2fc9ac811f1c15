// The table of the 55 minigames, in GAMEID order: each row the twelve operations of one
// minigame, in slot order. A minigame joins by filling its row; until then the row is empty and
// nothing binds it.
#include "Minigame/MinigameBase.h"
#include "Minigames/Minigame000.h"
#include "Minigames/Minigame045.h"
#include "Minigames/Minigame050.h"

namespace {

constexpr MINIGAME_OPERATIONS kNotBuilt = {};

}  // namespace

const MINIGAME_OPERATIONS minigame_table[kMinigameCount] = {
    // GAMEID 0: duck hunting.
    {MINIGAME_000_DUCKHUNTING_Initialize, MINIGAME_000_DUCKHUNTING_Finalize, MINIGAME_000_DUCKHUNTING_Process,
     MINIGAME_000_DUCKHUNTING_Draw, MINIGAME_000_DUCKHUNTING_Touch, MINIGAME_000_DUCKHUNTING_GenerateGameData,
     MINIGAME_000_DUCKHUNTING_SetGameData, MINIGAME_000_DUCKHUNTING_GetGameData,
     MINIGAME_000_DUCKHUNTING_GetGameDataSize, MINIGAME_000_DUCKHUNTING_GetGameDataBackup,
     MINIGAME_000_DUCKHUNTING_GetGameLevel, MINIGAME_000_DUCKHUNTING_GetGameTime},
    kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt,  // 1 to 9
    kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt,  // 10 to 19
    kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt,  // 20 to 29
    kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt,  // 30 to 39
    kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt,  // 40 to 44
    // GAMEID 45: space war.
    {MINIGAME_045_Initialize, MINIGAME_045_Finalize, MINIGAME_045_Process, MINIGAME_045_Draw, MINIGAME_045_Touch,
     MINIGAME_045_GenerateGameData, MINIGAME_045_SetGameData, MINIGAME_045_GetGameData, MINIGAME_045_GetGameDataSize,
     MINIGAME_045_GetGameDataBackup, MINIGAME_045_GetGameLevel, MINIGAME_045_GetGameTime},
    kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt,  // 46 to 49
    // GAMEID 50: same card.
    {MINIGAME_050_Initialize, MINIGAME_050_Finalize, MINIGAME_050_Process, MINIGAME_050_Draw, MINIGAME_050_Touch,
     MINIGAME_050_GenerateGameData, MINIGAME_050_SetGameData, MINIGAME_050_GetGameData, MINIGAME_050_GetGameDataSize,
     MINIGAME_050_GetGameDataBackup, MINIGAME_050_GetGameLevel, MINIGAME_050_GetGameTime},
    kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt,  // 51 to 54
};
