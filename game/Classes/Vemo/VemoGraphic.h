// The drawing interface of all game code: images by identifier at screen positions (whole,
// zoomed, mirrored, or a source rectangle of them), a fade alpha, a screen clip, filled
// rectangles and lines. Immediate mode: every call draws at once, nothing is kept between
// frames except the loaded pictures.
//
// Screen coordinates: points of the 480 x 320 design screen, origin at the top left, y
// downward; a position is the top-left corner of what is drawn. Pictures load on their first
// draw (or size query) and stay until VemoGraphic_FreeAllImgFromResourceStock.
#pragma once

#include <vector>

#include <cstdint>

#include "Vemo/VemoImageTable.h"

// The file name of an identifier; null outside 1 to 580. Minigames use it to reach a
// picture's texture (for instance to switch pixel art to crisp filtering).
const char* VemoGraphic_GetImageFileName(int id);

// Every image draw is faded by the current alpha while it is below 1.0 (it starts at 0.0; the
// first screen sets it). Reset makes images opaque again.
void VemoGraphic_Alpha_Set(double a);
void VemoGraphic_Alpha_Reset();

// Limits everything drawn afterwards to the screen rectangle; a second clip replaces the first.
void VemoGraphic_SetScreenClip(float x, float y, float w, float h);
void VemoGraphic_ResetScreenClip();

// Reversion modes: 0 mirrors left to right, 1 top to bottom; any other mode draws nothing.
// An identifier outside 1 to 580 draws nothing (logged once per identifier).
void VemoGraphic_DrawImageID(int id, float x, float y);
void VemoGraphic_DrawImageIDZoom(int id, float x, float y, float zoomX, float zoomY);
void VemoGraphic_DrawImageIDReversion(int id, float x, float y, int mode);
// The source rectangle (sx, sy, sw, sh), in picture pixels with sy from the top row, at its
// pixel size (or zoomed): sprite sheets, digits and glyphs.
void VemoGraphic_DrawImageIDClip(int id, float x, float y, float sx, float sy, float sw, float sh);
void VemoGraphic_DrawImageIDClipZoom(int id, float x, float y, float sx, float sy, float sw, float sh,
                                     float zoomX, float zoomY);
void VemoGraphic_DrawImageIDClipReversion(int id, float x, float y, float sx, float sy, float sw,
                                          float sh, int mode);

// The picture's size in pixels, loading it when needed; 0 without a picture.
int VemoGraphic_GetImageWidth(int id);
int VemoGraphic_GetImageHeight(int id);

// Hands the front end's and the round flow's pictures to the engine's background decoder, so
// that their first draw costs only the upload. A minigame's pictures come ahead of its rounds
// (VemoGraphic_PrefetchMinigameImages), with the one instruction picture its round shows. Needs
// the package directory set.
void VemoGraphic_PrefetchImages();
// A round of the minigame GAMEID is about to start: its how-to-play page `helpId` (none when
// -1) and then its board pictures are decoded in the background now, while READY shows, making
// room for them, so their first draws only upload them.
void VemoGraphic_PrefetchMinigameImages(int gameId, int helpId);
// The same for the pictures of a screen one tap away, given by image identifier: room is made
// for them, so its first frame does not decode them.
void VemoGraphic_PrefetchImageIDs(const std::vector<int>& ids);
// The same for pictures wanted after those still waiting to be decoded: queued behind them (a
// round's next steps behind its minigame's pictures).
void VemoGraphic_PrefetchImageIDsAfterPending(const std::vector<int>& ids);

// Lets go of the textures kept for reuse but those of these pictures: a screen keeps what it and
// the screens a tap away draw, so that what it decodes ahead has the room the others held.
void VemoGraphic_ReleaseKeptImagesBut(const std::vector<int>& ids);
// Makes one texture ahead, as a kept texture: of the pictures of the latest wishes above, the
// first whose pixels are decoded already and whose texture is neither drawn nor kept. For a
// frame with time to spare, so that a next screen's first frame neither decodes nor uploads.
void VemoGraphic_MakeTexturesAhead();
// While set, the textures of released pictures are kept for reuse only for these pictures; the
// others are deleted at once. VemoGraphic_KeepAnyImages ends it.
void VemoGraphic_KeepOnlyImages(const std::vector<int>& ids);
void VemoGraphic_KeepAnyImages();

// Release the textures of these pictures, or of the minigame GAMEID's board pictures (its
// how-to-play page stays), when a round or a run draws them no more: textures drawn but not
// shown would hold memory outside every budget. With `keep` they are kept for reuse within the
// kept budget, as at a screen change; without it they are deleted, leaving their room to the
// pictures wished next.
void VemoGraphic_FreeImageIDs(const std::vector<int>& ids, bool keep);
void VemoGraphic_FreeMinigameImages(int gameId, bool keep);
// Both release every loaded picture; the next draw of each loads it again.
void VemoGraphic_FreeAllImgFromResourceStock();
void VemoGraphic_FreeResourceStock();

// The fill and line colour (components 0 to 1); it does not affect images.
void VemoGraphic_SetColor(float r, float g, float b, float a);
// A solid rectangle blended over what is below.
void VemoGraphic_FillRect(float x, float y, float w, float h);
// A line whose end points lie on the pixel rows of y1 and y2.
void VemoGraphic_DrawLine(float x1, float y1, float x2, float y2);
