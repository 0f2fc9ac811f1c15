/*
 * Turns the game's current values into an ordered list of field names and JSON text.
 * GameTrace_Collect reads the clock, the front end, the minigame base, the round flow, the sounds,
 * the ads and the texture manager through their getters. It formats each value at once, so what it
 * stores needs no further quoting. The helpers below do that formatting and keep no state between
 * calls. Fields come out in the order they are appended, so moving a line in GameTrace_Collect
 * changes the trace.
 */
#include "App/GameTrace.h"

#include <cstdio>

#include "Minigame/MinigameBase.h"
#include "Minigame/MinigameRoundFlow.h"
#include "Minigame/MinigameTimeManager.h"
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxSound.h"
#include "Vemo/VemoTime.h"
#include "ZrLib/ZrCC/ZrCCTexture2DManager.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"

std::string GameTrace_JsonString(const std::string& text) {
  std::string out = "\"";
  // Read as unsigned: where char is signed, a UTF-8 byte such as 0xC3 would be negative, pass the
  // test for control characters and be escaped. This way it is copied unchanged.
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string GameTrace_JsonArray(const std::vector<int>& values) {
  std::string out = "[";
  // The comma goes before every element but the first, so {3, 0} gives [3,0] and an empty vector
  // gives [].
  for (size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + std::to_string(values[i]);
  return out + "]";
}

std::string GameTrace_JsonStringArray(const std::vector<std::string>& values) {
  std::string out = "[";
  // Elements are escaped one by one, so a quote or comma inside a string cannot break the array.
  for (size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + GameTrace_JsonString(values[i]);
  return out + "]";
}

std::string GameTrace_Hex(const std::vector<std::uint8_t>& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    // High half first: 0xA3 gives "a3", and 0x05 keeps its leading zero as "05".
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
  return out;
}

void GameTrace_Collect(GameTraceValues* out) {
  out->t = VemoTime_GetCurrentTime();
  // Clearing first lets the caller pass the same record each frame without old fields piling up.
  out->fields.clear();
  const trumbelox* frontEnd = TRUMBELOX_Get();
  out->fields.emplace_back("fe", std::to_string(frontEnd->state));
  out->fields.emplace_back("fe_old", std::to_string(frontEnd->oldState));
  out->fields.emplace_back("popup", std::to_string(frontEnd->popupType));
  out->fields.emplace_back("players", std::to_string(frontEnd->playMode));
  out->fields.emplace_back("album_active", std::to_string(frontEnd->albumRun.active));
  out->fields.emplace_back("album_round", std::to_string(frontEnd->albumRun.round));
  // Fixed at six decimals, so 1/60 is written as 0.016667.
  const auto seconds = [](double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    return std::string(text);
  };
  // Takes a getter and calls it for players 0 and 1, in one-player play too; hearts of 3 and 2
  // give [3,2].
  const auto perPlayer = [](int (*get)(int)) { return GameTrace_JsonArray({get(0), get(1)}); };
  out->fields.emplace_back("mg", std::to_string(MINIGAME_BASE_STATE_Get()));
  out->fields.emplace_back("round", std::to_string(MINIGAME_BASE_ROUND_Get()));
  out->fields.emplace_back("gameid", std::to_string(MINIGAME_BASE_GAMEID_Get()));
  out->fields.emplace_back("level", std::to_string(MINIGAME_STATE_ROUND_LEVEL_Get()));
  out->fields.emplace_back("limit", seconds(MINIGAME_STATE_ROUND_LIMIT_Get()));
  // The play clock only means something during a run; elsewhere it would change every frame.
  const bool inRun = frontEnd->state == TRUMBELOX_STATE_MINIGAME;
  out->fields.emplace_back("play_t", seconds(inRun ? MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() : 0.0));
  out->fields.emplace_back("hearts", perPlayer(MINIGAME_BASE_PLAYER_HEART_Get));
  out->fields.emplace_back("score", perPlayer(MINIGAME_BASE_PLAYER_SCORE_Get));
  out->fields.emplace_back("success", perPlayer(MINIGAME_BASE_PLAYER_SUCCESS_Get));
  out->fields.emplace_back("sfx", GameTrace_JsonArray(GAME_SOUND_TRACE_Started()));
  out->fields.emplace_back("bgm", std::to_string(GAME_SOUND_TRACE_CurrentMusic()));
  const ZrAdMob* ads = ZrAdMob::SharedObject();
  out->fields.emplace_back("ad", std::to_string(ads->BannerInterstitial_State()));
  out->fields.emplace_back("ad_t", seconds(ads->PlayTime()));
  // A round's game data, on the frames that took it.
  const MinigameGameDataTrace& data = MINIGAME_STATE_GAMEDATA_TRACE_Get();
  // The flag is read here but not cleared. On other frames both fields are absent rather than
  // empty.
  if (data.generatedFresh) {
    // Hex digits need no escaping; GameTrace_JsonString just adds the quotes.
    out->fields.emplace_back("gd", GameTrace_JsonString(GameTrace_Hex(data.generated)));
    out->fields.emplace_back("gd_draws", std::to_string(data.drawsBefore));
  }
  if (data.endedFresh) {
    out->fields.emplace_back("gd_end", GameTrace_JsonString(GameTrace_Hex(data.ended[0])));
    // The second board's block is written when more than one board ended, so gd_end can appear
    // without gd1_end.
    if (data.endedBoards > 1) out->fields.emplace_back("gd1_end", GameTrace_JsonString(GameTrace_Hex(data.ended[1])));
  }
  out->fields.emplace_back("tex", std::to_string(ZrProtocolSharedObject<ZrCCTexture2DManager>::SharedObject()->Count()));
}
