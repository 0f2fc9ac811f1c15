// What the headless runner's trace shows of the game each frame. Collecting only reads stored
// values: it never draws a random number or calls anything that changes the game.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct GameTraceValues {
  double t = 0.0;  // the game clock
  // Field name and its value as JSON text, in the trace's field order; a field appears once
  // the module it shows is part of the game.
  std::vector<std::pair<std::string, std::string>> fields;
};

void GameTrace_Collect(GameTraceValues* out);

// JSON helpers for the collectors.
std::string GameTrace_JsonString(const std::string& text);
std::string GameTrace_JsonArray(const std::vector<int>& values);
std::string GameTrace_JsonStringArray(const std::vector<std::string>& values);
// Bytes as lowercase hex, two digits each.
std::string GameTrace_Hex(const std::vector<std::uint8_t>& bytes);
