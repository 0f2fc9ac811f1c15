// A player's board as the game lays it out, read from the game's own headers like the image
// table, so a picture drawn for the board and the game's hit tests cannot drift apart: its
// size, and the answer buttons' rectangles relative to its top-left corner.
#pragma once

#include "Minigame/MinigameBase.h"
#include "Minigame/MinigameCommon.h"
#include "art/shapes.h"

namespace assetgen {

// Board pictures are one board in size, in pixels.
constexpr int kBoardW = static_cast<int>(kMinigameBoardWidth);
constexpr int kBoardH = static_cast<int>(kMinigameBoardHeight);
static_assert(kBoardW == kMinigameBoardWidth && kBoardH == kMinigameBoardHeight,
              "board pictures cover whole pixels");

constexpr Area AreaOf(const VemoRect& r) {
  return Area{static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.width),
              static_cast<double>(r.height)};
}

// The rows of two, three and four answer buttons the game hit-tests, left to right, top to
// bottom.
constexpr Area kAnswerButtons2[2] = {AreaOf(kMinigameAnswerButtons2[0]),
                                     AreaOf(kMinigameAnswerButtons2[1])};
constexpr Area kAnswerButtons3[3] = {AreaOf(kMinigameAnswerButtons3[0]),
                                     AreaOf(kMinigameAnswerButtons3[1]),
                                     AreaOf(kMinigameAnswerButtons3[2])};
constexpr Area kAnswerButtons4[4] = {
    AreaOf(kMinigameAnswerButtons4[0]), AreaOf(kMinigameAnswerButtons4[1]),
    AreaOf(kMinigameAnswerButtons4[2]), AreaOf(kMinigameAnswerButtons4[3])};

}  // namespace assetgen
