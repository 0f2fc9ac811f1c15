#include "App/GameTrace.h"

#include <cstdio>

#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxSound.h"
#include "Vemo/VemoTime.h"

std::string GameTrace_JsonString(const std::string& text) {
  std::string out = "\"";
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
  for (size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + std::to_string(values[i]);
  return out + "]";
}

std::string GameTrace_JsonStringArray(const std::vector<std::string>& values) {
  std::string out = "[";
  for (size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + GameTrace_JsonString(values[i]);
  return out + "]";
}

void GameTrace_Collect(GameTraceValues* out) {
  out->t = VemoTime_GetCurrentTime();
  out->fields.clear();
  const trumbelox* frontEnd = TRUMBELOX_Get();
  out->fields.emplace_back("fe", std::to_string(frontEnd->state));
  out->fields.emplace_back("fe_old", std::to_string(frontEnd->oldState));
  out->fields.emplace_back("popup", std::to_string(frontEnd->popupType));
  out->fields.emplace_back("players", std::to_string(frontEnd->playMode));
  out->fields.emplace_back("sfx", GameTrace_JsonArray(GAME_SOUND_TRACE_Started()));
  out->fields.emplace_back("bgm", std::to_string(GAME_SOUND_TRACE_CurrentMusic()));
}
