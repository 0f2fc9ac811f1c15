// The table of the 55 minigames, in GAMEID order: each row the twelve operations of one
// minigame, in slot order. A minigame joins by filling its row; until then the row is empty and
// nothing binds it.
#include "Minigame/MinigameBase.h"
#include "Minigames/Minigame000.h"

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
    kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt,  // 40 to 49
    kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt, kNotBuilt,  // 50 to 54
};
