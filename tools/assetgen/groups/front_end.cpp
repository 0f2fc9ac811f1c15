// The front end's pictures: the publisher logo, the title and its blink frame, the main
// menu, the settings screen and in-game menu with their switch faces, the play menus, the
// touch-effect strips and the spare number strips.
#include <cmath>
#include <string>

#include "art/props.h"
#include "art/screen.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_icons.h"
#include "style.h"

namespace assetgen {
namespace {

namespace pal = palette;

// ---- layouts (screen points; the screens test these same rectangles) ----

// Main menu.
constexpr Area kOnePlayer{65, 64, 140, 140};
// Same size as kOnePlayer, so PlayersButton can use one set of offsets for both. The gap between
// them runs from x 205 to 274, and MainMenu puts its star there at x 240.
constexpr Area kTwoPlayers{274, 64, 140, 140};
constexpr Area kSettings{27, 237, 127, 65};
constexpr Area kPublisherPage{177, 237, 127, 65};
constexpr Area kGamePage{328, 237, 127, 65};

// Settings face: the caption strip that does nothing, two switches and back.
constexpr Area kSettingsCaption{197, 61, 245, 24};
constexpr Area kSoundSwitch{286, 84, 145, 45};
constexpr Area kHandSwitch{286, 173, 145, 45};
constexpr Area kMenuBack{360, 250, 106, 56};
// In-game face: the sound switch, quit and resume.
constexpr Area kGameSoundSwitch{59, 180, 145, 45};
constexpr Area kQuit{295, 97, 106, 106};
constexpr Area kResume{360, 250, 106, 56};
// Both switch faces are drawn over the base pictures at these points, so they share a size.
constexpr int kSwitchW = 145;
// The switch areas above repeat 145 and 45 as plain numbers and nothing ties them to these
// constants, so a change of size has to be made in all of them. Otherwise a small face would no
// longer cover the one in the base picture.
constexpr int kSwitchH = 45;

// Play menu.
constexpr Area kPlayBack{360, 0, 120, 50};
// Both cards must keep the same size, because PlayCard and the art inside it use fixed offsets
// from the face rather than scaling to it.
constexpr Area kAlbumCard{13, 55, 218, 253};
constexpr Area kRemixCard{247, 55, 218, 253};
constexpr Area kPlayersPlate{10, 6, 220, 44};

// Title: the engine's version caption fills the bottom band, so it stays calm and light.
constexpr double kCaptionBandH = 30;
// Title turns the word about the centre of this box, (240, 95), so the tilted letters reach a
// little above and below it at the ends.
constexpr Area kTitleWord{20, 40, 440, 110};
constexpr Area kTitleTagline{110, 150, 260, 36};
constexpr Area kTapToStart{120, 232, 240, 40};

// Touch effects: strips of four 40 × 40 frames.
constexpr int kEffectFrame = 40;
// RingBurst and StarBurst derive radius, line width and opacity from the frame index, with the
// last index, 3, in mind. At index 5 the ring's fade would be 1 - 1.1, below zero, and its outer
// line width would be 0, so more frames need new formulas.
constexpr int kEffectFrames = 4;

// Number strips of ten digits: {file, cell width, cell height, fill}.
struct DigitStripRow {
  const char* file;
  int cell_w;
  int cell_h;
  Rgba fill;
  // Passed on to DigitStrip with the fill; the ink-coloured row uses 0.0, the others 1.0 to 2.5.
  double outline;
};
// Each picture is ten cells wide and one cell high: the first row, with 16 by 22 cells, gives a
// picture of 160 by 22.
const DigitStripRow kDigitStrips[] = {
    {"labyrinth_number_mission.png", 16, 22, pal::kYellow, 1.5},
    {"labyrinth_number_map.png", 12, 16, pal::kWhite, 1.0},
    {"trum_number_003.png", 10, 14, pal::kWhite, 1.0},
    {"trum_number_004.png", 14, 19, pal::kYellow, 1.5},
    {"trum_number_005.png", 18, 24, pal::kOrange, 1.5},
    {"trum_number_006.png", 24, 32, pal::kSky, 2.0},
    {"trum_number_007.png", 32, 44, pal::kRed, 2.5},
    {"trum_ver_num.png", 8, 12, pal::kInk, 0.0},
};

constexpr const char* kGameTitle = "MINIGAMES";
constexpr const char* kPublisher = "TRUMBELOX";

// ---- pieces ----

// Rays turn a little between the two frames of an animated screen.
double RayPhase(int frame) { return frame * M_PI / 16.0; }

// (x, y) is the top left corner and s the height of the cone. The outer sound wave reaches x +
// 1.22 s, so at s = 34 the drawing is about 41 pixels wide: from x = 46 it ends just before the
// row label at 92.
void Speaker(cairo_t* cr, double x, double y, double s) {
  Polygon(cr, {{x, y + s * 0.35}, {x + s * 0.3, y + s * 0.35}, {x + s * 0.65, y},
               {x + s * 0.65, y + s}, {x + s * 0.3, y + s * 0.65}, {x, y + s * 0.65}},
          pal::kWhite, kOutline);
  for (int i = 0; i < 2; ++i) {
    // cairo_arc joins the arc to the current point with a straight line if there is one, so each
    // wave has to start from an empty path.
    cairo_new_path(cr);
    cairo_arc(cr, x + s * 0.7, y + s * 0.5, s * (0.3 + 0.22 * i), -0.8, 0.8);
    cairo_set_line_width(cr, 2.5);
    SetColor(cr, pal::kInk);
    cairo_stroke(cr);
  }
}

void Hand(cairo_t* cr, double cx, double cy, double s) {
  // An open palm: four fingers and a thumb.
  for (int i = 0; i < 4; ++i) {
    // The two outer fingers start 0.1 s lower than the middle ones. Fingers reach down to at least
    // cy - 0.2 s while the palm starts at cy - 0.3 s, so the palm, drawn after them, hides their
    // lower ends.
    RoundedRectPath(cr, cx - s * 0.42 + i * s * 0.22, cy - s * 0.75 + (i == 0 || i == 3 ? s * 0.1 : 0),
                    s * 0.18, s * 0.55, s * 0.09);
    FillAndOutline(cr, Rgba{1.0, 0.84, 0.68, 1.0}, kOutlineThin * 1.5);
  }
  RoundedRectPath(cr, cx - s * 0.45, cy - s * 0.3, s * 0.9, s * 0.7, s * 0.25);
  FillAndOutline(cr, Rgba{1.0, 0.84, 0.68, 1.0}, kOutline);
  // The thumb comes after the palm and overlaps its left edge by 0.1 s, so its outline stays
  // visible on top of the palm.
  RoundedRectPath(cr, cx - s * 0.7, cy - s * 0.25, s * 0.35, s * 0.18, s * 0.09);
  FillAndOutline(cr, Rgba{1.0, 0.84, 0.68, 1.0}, kOutlineThin * 1.5);
}

// Runs from the bottom tip up the left side to the notch at cy - 0.3 s, then back down the
// mirrored right side. The curves do not reach their control points: the heart is about 1.04 s
// wide, so s = 24 gives roughly 25 pixels.
void LifeHeart(cairo_t* cr, double cx, double cy, double s, const Rgba& fill) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.45);
  cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.1, cx - s * 0.45, cy - s * 0.75, cx, cy - s * 0.3);
  cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.75, cx + s * 0.9, cy - s * 0.1, cx, cy + s * 0.45);
  cairo_close_path(cr);
  FillAndOutline(cr, fill, kOutline);
}

// The inside of a raised button drawn with Button(): where its face lies.
Area Face(const Area& b) { return Area{b.x + 1, b.y + 1, b.w - 5, b.h - 8}; }

// ---- logo ----

void Logo(cairo_t* cr) {
  Gradient(cr, 0, 0, kScreenW, kScreenH, pal::kWhite, pal::kPaper);
  // The mark: three tumbling blocks.
  const Rgba blocks[3] = {pal::kRed, pal::kYellow, pal::kBlue};
  const double bx[3] = {196, 240, 284}, by[3] = {104, 84, 104}, turn[3] = {-0.25, 0.1, 0.3};
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    // Moving the origin to the block's centre before turning makes the block spin in place. The
    // save and restore around it keep one block's turn from adding to the next.
    cairo_translate(cr, bx[i], by[i]);
    cairo_rotate(cr, turn[i]);
    Panel(cr, -22, -22, 47, 47, blocks[i], 8);
    cairo_restore(cr);
  }
  OutlinedText(cr, kPublisher, 40, 150, 400, 70, 56, pal::kOrange, 3.5);
  Text(cr, "GAMES FOR EVERYONE", 40, 220, 400, 30, 16, pal::kDarkGrey);
}

// ---- title ----

void Title(cairo_t* cr, int frame) {
  // Layers are painted back to front: sky, hills, caption band, icons, title word, then the
  // tagline and the prompt or sparkles. Both frames use the same layout and differ in the ray
  // phase, the icon heights and that last layer.
  Backdrop(cr, pal::kSky, Mix(pal::kSky, pal::kWhite, 0.6), 240, 110, RayPhase(frame));
  // Hills and the light band the version caption sits on.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 230);
  cairo_curve_to(cr, 120, 190, 200, 250, 300, 220);
  cairo_curve_to(cr, 380, 196, 440, 214, 480, 206);
  cairo_line_to(cr, 480, kScreenH);
  cairo_line_to(cr, 0, kScreenH);
  cairo_close_path(cr);
  FillAndOutline(cr, pal::kGreen, kOutlineThick);
  Gradient(cr, 0, kScreenH - kCaptionBandH, kScreenW, kCaptionBandH, Mix(pal::kGreen, pal::kWhite, 0.7),
           Mix(pal::kGreen, pal::kWhite, 0.85));
  // A few of the minigames float around the title.
  const int games[6] = {0, 18, 15, 38, 53, 36};
  // These are the top left corners of the 60-pixel icons. Adding 30 below gives the centre to turn
  // about: the first icon, at (14, 18), turns about (44, 48).
  const double gx[6] = {14, 398, 24, 404, 52, 372};
  const double gy[6] = {18, 22, 148, 142, 226, 222};
  const double bob = frame == 0 ? 0.0 : -4.0;
  for (int i = 0; i < 6; ++i) {
    cairo_save(cr);
    // Even and odd icons move in opposite directions: in the second frame bob is -4, so even ones
    // rise 4 pixels and odd ones sink 4.
    cairo_translate(cr, gx[i] + 30, gy[i] + 30 + ((i % 2) ? -bob : bob));
    cairo_rotate(cr, (i % 2 ? 0.12 : -0.12));
    DrawMinigameIcon(cr, games[i], -30, -30, 60);
    cairo_restore(cr);
  }
  cairo_save(cr);
  // With the origin at the centre of the word's box, the text is placed at minus half its width
  // and height, so the small tilt leaves the word centred.
  cairo_translate(cr, kTitleWord.x + kTitleWord.w / 2, kTitleWord.y + kTitleWord.h / 2);
  cairo_rotate(cr, -0.05);
  OutlinedText(cr, kGameTitle, -kTitleWord.w / 2, -kTitleWord.h / 2, kTitleWord.w, kTitleWord.h,
               74, pal::kYellow, 5.0);
  cairo_restore(cr);
  HeaderPlate(cr, kTitleTagline, "55 PARTY GAMES", pal::kRed, 20);
  if (frame == 0) {
    // The prompt shows for most of each second; the second frame hides it, so it blinks.
    OutlinedText(cr, "TAP TO START", kTapToStart.x, kTapToStart.y, kTapToStart.w, kTapToStart.h,
                 28, pal::kWhite, 3.0);
  } else {
    Sparkle(cr, 60, 70, 12, pal::kWhite);
    Sparkle(cr, 436, 130, 10, pal::kWhite);
    Sparkle(cr, 300, 40, 8, pal::kYellow);
  }
}

// ---- main menu ----

void PlayersButton(cairo_t* cr, const Area& b, int players, const Rgba& colour, int frame) {
  // The button gets an empty caption because the figures take up the middle of the face; the
  // caption is drawn separately below them.
  Button(cr, b.x, b.y, b.w, b.h, "", colour, 0);
  const Area f = Face(b);
  const double hop = frame == 0 ? 0.0 : -5.0;
  if (players == 1) {
    Figure(cr, f.x + f.w / 2, f.y + 92 + hop, 62, pal::kYellow);
  } else {
    Figure(cr, f.x + f.w / 2 - 28, f.y + 92 + hop, 56, pal::kRed);
    // The second figure hops when the first one lands. In frame 0 the offsets are 92 for red and
    // 92 - 0 - 5 = 87 for green; in frame 1 they are 87 for red and 92 + 5 - 5 = 92 for green.
    Figure(cr, f.x + f.w / 2 + 28, f.y + 92 - hop - 5.0, 56, pal::kGreen);
  }
  OutlinedText(cr, players == 1 ? "1 PLAYER" : "2 PLAYERS", f.x + 4, f.y + 96, f.w - 8, 34, 20,
               pal::kWhite, 2.5);
}

void MainMenu(cairo_t* cr, int frame) {
  Backdrop(cr, pal::kOrange, pal::kYellow, 240, 140, RayPhase(frame));
  OutlinedText(cr, kGameTitle, 120, 4, 240, 54, 38, pal::kYellow, 3.0);
  PlayersButton(cr, kOnePlayer, 1, pal::kBlue, frame);
  PlayersButton(cr, kTwoPlayers, 2, pal::kPurple, frame);
  // The star shrinks from 16 to 13 in the second frame, so it pulses in step with the hopping
  // figures and turning rays.
  Star(cr, 240, 134, frame == 0 ? 16 : 13, pal::kYellow, kOutline);
  Button(cr, kSettings.x, kSettings.y, kSettings.w, kSettings.h, "SETTINGS", pal::kTeal, 18);
  Button(cr, kPublisherPage.x, kPublisherPage.y, kPublisherPage.w, kPublisherPage.h,
         "MORE\nGAMES", pal::kGreen, 17);
  Button(cr, kGamePage.x, kGamePage.y, kGamePage.w, kGamePage.h, "RATE US", pal::kRed, 18);
  // A star on the rating button twinkles.
  Star(cr, kGamePage.x + kGamePage.w - 12, kGamePage.y + 6, frame == 0 ? 10 : 8, pal::kYellow);
}

// ---- settings and in-game menu ----

// The switch faces: the base pictures show the default face, the small pictures the other.
void SoundOn(cairo_t* cr, const Area& b) { Switch(cr, b, "ON", pal::kGreen, false); }
// Both menus draw SoundOn in an area of the same size, so the one sound-off picture fits over
// either of them.
void SoundOff(cairo_t* cr, const Area& b) { Switch(cr, b, "OFF", pal::kGrey, true); }
void HandLeft(cairo_t* cr, const Area& b) { Switch(cr, b, "LEFT", pal::kBlue, true); }
void HandRight(cairo_t* cr, const Area& b) { Switch(cr, b, "RIGHT", pal::kOrange, false); }

// y is the top of the row's switch. The title and note together end at y + 44, within the switch's
// height of 45, and the note's box ends at x 280, left of the switches at 286.
void RowLabel(cairo_t* cr, double y, const std::string& title, const std::string& note) {
  OutlinedText(cr, title, 92, y, 180, 28, 22, pal::kWhite, 2.5, Align::kLeft);
  Text(cr, note, 92, y + 26, 188, 18, 12, pal::kInk, Align::kLeft, false);
}

void Setting(cairo_t* cr) {
  Backdrop(cr, pal::kTeal, Mix(pal::kTeal, pal::kWhite, 0.5), 240, 160, 0.0);
  HeaderPlate(cr, Area{10, 6, 200, 44}, "SETTINGS", pal::kBlue, 24);
  Panel(cr, 28, 56, 428, 180, Mix(pal::kSky, pal::kWhite, 0.5), 16);
  // The text box is 14 narrower than the caption strip, which shifts the centred text 7 pixels to
  // the left.
  Text(cr, "Tap a switch to change it", kSettingsCaption.x, kSettingsCaption.y,
       kSettingsCaption.w - 14, kSettingsCaption.h, 12, pal::kDarkGrey, Align::kCenter, false);
  // Icons and labels take their height from the switch areas, so moving a switch moves its whole
  // row. The panel behind them has fixed numbers and does not follow.
  Speaker(cr, 46, kSoundSwitch.y + 6, 34);
  RowLabel(cr, kSoundSwitch.y, "SOUND", "Music and effects");
  Hand(cr, 64, kHandSwitch.y + 24, 34);
  RowLabel(cr, kHandSwitch.y, "PLAY SIDE", "Your board in 1 player games");
  SoundOn(cr, kSoundSwitch);
  HandLeft(cr, kHandSwitch);
  Button(cr, kMenuBack.x, kMenuBack.y, kMenuBack.w, kMenuBack.h, "BACK", pal::kRed, 20);
}

void InGameMenu(cairo_t* cr) {
  Backdrop(cr, pal::kPurple, Mix(pal::kPurple, pal::kInk, 0.35), 240, 160, 0.0);
  HeaderPlate(cr, Area{10, 6, 200, 44}, "PAUSE", pal::kOrange, 26);
  Panel(cr, 36, 80, 390, 160, Mix(pal::kSky, pal::kWhite, 0.5), 16);
  Speaker(cr, 62, 134, 34);
  OutlinedText(cr, "SOUND", 108, 130, 110, 40, 22, pal::kWhite, 2.5, Align::kLeft);
  SoundOn(cr, kGameSoundSwitch);
  // Quit: a big red button with a door.
  Button(cr, kQuit.x, kQuit.y, kQuit.w, kQuit.h, "", pal::kRed, 0);
  // The door, knob and caption are placed from the face, not from the outer area. For kQuit that
  // is (296, 98) with size 101 by 98, so the caption's box, ending at 60 + 32 = 92, still fits.
  const Area q = Face(kQuit);
  RoundedRectPath(cr, q.x + q.w / 2 - 16, q.y + 12, 32, 46, 4);
  FillAndOutline(cr, pal::kBrown, kOutline);
  Circle(cr, q.x + q.w / 2 + 8, q.y + 36, 3, pal::kYellow, kOutlineThin);
  OutlinedText(cr, "QUIT", q.x, q.y + 60, q.w, 32, 22, pal::kWhite, 2.5);
  Text(cr, "Leave this run", kQuit.x - 10, kQuit.y + kQuit.h + 2, kQuit.w + 20, 18, 12,
       pal::kInk, Align::kCenter, false);
  Button(cr, kResume.x, kResume.y, kResume.w, kResume.h, "RESUME", pal::kGreen, 18);
}

// ---- play menu ----

void AlbumArt(cairo_t* cr, const Area& f, int frame) {
  // An open album with four stickers.
  const double cx = f.x + f.w / 2, top = f.y + 60;
  // The two pages share the edge at cx as the spine, and their outer edges hang 6 pixels lower,
  // which makes the album look open.
  Polygon(cr, {{cx - 84, top + 6}, {cx, top}, {cx, top + 118}, {cx - 84, top + 124}},
          pal::kPaper, kOutline);
  Polygon(cr, {{cx + 84, top + 6}, {cx, top}, {cx, top + 118}, {cx + 84, top + 124}},
          pal::kPaper, kOutline);
  const int games[4] = {2, 10, 26, 49};
  constexpr double kSticker = 40;
  const double lift = frame == 0 ? 0.0 : -3.0;
  for (int i = 0; i < 4; ++i) {
    // Stickers fill the left page from top to bottom, then the right: i = 2 gives page 1, row 0,
    // the top of the right page.
    const int page = i / 2, row = i % 2;
    const double page_centre = cx + (page == 0 ? -42 : 42);
    // Stickers 1 and 2, the lower left and upper right, rise 3 pixels in the second frame while
    // the other diagonal stays still.
    const double y = top + 12 + row * 54 + (i == 1 || i == 2 ? lift : 0);
    DrawMinigameIcon(cr, games[i], page_centre - kSticker / 2, y, kSticker);
  }
}

void RemixArt(cairo_t* cr, const Area& f, int frame) {
  // A fan of random games and the three hearts the run lasts for.
  const double cx = f.x + f.w / 2, cy = f.y + 112;
  const int games[3] = {21, 7, 44};
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    // Icons are 56 wide but only 44 apart, so each overlaps the one before it. The middle one sits
    // 10 pixels higher to form the fan.
    cairo_translate(cr, cx + (i - 1) * 44, cy + (i == 1 ? -10 : 0));
    // The outer icons tilt by 0.28 radians either way and open to 0.34 in the second frame; for
    // the middle one i - 1 is 0, so it stays upright.
    cairo_rotate(cr, (i - 1) * 0.28 + (frame == 0 ? 0.0 : (i - 1) * 0.06));
    DrawMinigameIcon(cr, games[i], -28, -28, 56);
    cairo_restore(cr);
  }
  for (int i = 0; i < 3; ++i) LifeHeart(cr, cx - 36 + 36 * i, f.y + 172, 24, pal::kRed);
}

void PlayCard(cairo_t* cr, const Area& b, const Rgba& colour, const std::string& title,
              const std::string& note, int frame, bool album) {
  Button(cr, b.x, b.y, b.w, b.h, "", colour, 0);
  const Area f = Face(b);
  // The title's box ends at f.y + 58, leaving room for two lines such as "NON-STOP\nREMIX" above
  // the art, whose album pages begin at f.y + 60.
  OutlinedText(cr, title, f.x + 6, f.y + 6, f.w - 12, 52, 26, pal::kWhite, 3.0);
  if (album) {
    AlbumArt(cr, f, frame);
  } else {
    RemixArt(cr, f, frame);
  }
  Text(cr, note, f.x + 8, f.y + f.h - 46, f.w - 16, 40, 14, pal::kWhite);
}

void PlayMenu(cairo_t* cr, int frame) {
  Backdrop(cr, pal::kBlue, pal::kSky, 240, 180, RayPhase(frame));
  HeaderPlate(cr, kPlayersPlate, "1 PLAYER", pal::kOrange, 24);
  // The drawn button is inset 4 pixels at the sides and 3 at top and bottom, so the touch area is
  // slightly larger than what the player sees.
  BackButton(cr, Area{kPlayBack.x + 4, kPlayBack.y + 3, kPlayBack.w - 8, kPlayBack.h - 6},
             pal::kRed);
  PlayCard(cr, kAlbumCard, pal::kPink, "MINI ALBUM", "Clear each game's\nchallenge, collect all 55",
           frame, true);
  PlayCard(cr, kRemixCard, pal::kTeal, "NON-STOP\nREMIX", "Random games until\nthe hearts run out",
           frame, false);
}

// Over the one-player menu in two-player play: only the header changes.
void TwoPlayerMark(cairo_t* cr) {
  // Must use the same plate area as PlayMenu, so that this header lands exactly over "1 PLAYER".
  HeaderPlate(cr, kPlayersPlate, "2 PLAYERS", pal::kPurple, 24);
}

// ---- touch effects ----

// Keeps a frame's drawing inside its own cell of the strip.
void ClipToFrame(cairo_t* cr, int k) {
  // A cairo clip can only shrink until the state is restored, so callers must save before and
  // restore after each frame. Without that, the second cell's clip would be cut by the first
  // cell's and nothing more would appear.
  cairo_rectangle(cr, k * kEffectFrame, 0, kEffectFrame, kEffectFrame);
  cairo_clip(cr);
}

void RingBurst(cairo_t* cr) {
  for (int k = 0; k < kEffectFrames; ++k) {
    cairo_save(cr);
    ClipToFrame(cr, k);
    const double cx = k * kEffectFrame + kEffectFrame / 2.0, cy = kEffectFrame / 2.0;
    // Radii run 6, 10, 14, 18. In the last frame the outer line is 2 wide, so the ring ends 19
    // pixels from the centre, just inside the 20 the cell allows.
    const double r = 6 + 4 * k;
    const double fade = 1.0 - 0.22 * k;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, 5.0 - k);
    SetColor(cr, Rgba{pal::kInk.r, pal::kInk.g, pal::kInk.b, 0.6 * fade});
    // The path is kept so that the narrower white ring can be stroked over the ink one, leaving a
    // thin dark edge on both sides.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3.0 - 0.5 * k);
    SetColor(cr, Rgba{1, 1, 1, fade});
    cairo_stroke(cr);
    if (k == 0) Circle(cr, cx, cy, 4, pal::kYellow, kOutlineThin);
    cairo_restore(cr);
  }
}

void StarBurst(cairo_t* cr) {
  for (int k = 0; k < kEffectFrames; ++k) {
    cairo_save(cr);
    ClipToFrame(cr, k);
    const double cx = k * kEffectFrame + kEffectFrame / 2.0, cy = kEffectFrame / 2.0;
    // The stars fly outwards while shrinking: distance 4 with radius 5.5 at first, distance 16
    // with radius 2.5 at the end. The farthest tip is then at most 18.5 from the centre, within
    // the cell's 20.
    const double spread = 4 + 4 * k;
    for (int i = 0; i < 5; ++i) {
      // Five directions 72 degrees apart, starting straight up because y grows downwards.
      const double a = -M_PI / 2 + i * 2 * M_PI / 5;
      const double r = 5.5 - k;
      cairo_new_path(cr);
      StarPath(cr, cx + spread * std::cos(a), cy + spread * std::sin(a), r, r * 0.45, 5);
      FillAndOutline(cr, i % 2 ? pal::kYellow : pal::kOrange, kOutlineThin);
    }
    cairo_restore(cr);
  }
}

// ---- the group ----

void AddFrontEnd(Catalogue& c) {
  c.Picture("logo.png", kScreenW, kScreenH, [](cairo_t* cr, int, int) { Logo(cr); });
  for (const DigitStripRow& row : kDigitStrips) {
    // The row is captured by value, so the callback does not depend on the loop's reference when
    // it runs.
    c.Picture(row.file, 10 * row.cell_w, row.cell_h, [row](cairo_t* cr, int, int) {
      DigitStrip(cr, row.cell_w, row.cell_h, row.fill, row.outline);
    });
  }
  c.Picture("trum_button_animation_001.png", kEffectFrames * kEffectFrame, kEffectFrame,
            [](cairo_t* cr, int, int) { RingBurst(cr); });
  c.Picture("trum_button_animation_002.png", kEffectFrames * kEffectFrame, kEffectFrame,
            [](cairo_t* cr, int, int) { StarBurst(cr); });
  c.Picture("mg_title.png", kScreenW, kScreenH, [](cairo_t* cr, int, int) { Title(cr, 0); });
  c.Picture("mg_title_ani.png", kScreenW, kScreenH, [](cairo_t* cr, int, int) { Title(cr, 1); });
  for (int frame = 0; frame < 2; ++frame) {
    // File names count from 1 while the drawing functions take frame 0 or 1, hence the + 1. The
    // frame is captured by value because the loop variable changes and then goes out of scope.
    c.Picture("mg_main_menu_" + std::to_string(frame + 1) + ".png", kScreenW, kScreenH,
              [frame](cairo_t* cr, int, int) { MainMenu(cr, frame); });
    c.Picture("mg_1p_menu_" + std::to_string(frame + 1) + ".png", kScreenW, kScreenH,
              [frame](cairo_t* cr, int, int) { PlayMenu(cr, frame); });
  }
  c.Picture("mg_2p_menu.png", kScreenW, kScreenH, [](cairo_t* cr, int, int) { TwoPlayerMark(cr); });
  c.Picture("mg_setting.png", kScreenW, kScreenH, [](cairo_t* cr, int, int) { Setting(cr); });
  c.Picture("mg_ingame_menu.png", kScreenW, kScreenH, [](cairo_t* cr, int, int) { InGameMenu(cr); });
  c.Picture("mg_setting_righthand.png", kSwitchW, kSwitchH,
            [](cairo_t* cr, int w, int h) { HandRight(cr, Area{0, 0, double(w), double(h)}); });
  c.Picture("mg_setting_sound_off.png", kSwitchW, kSwitchH,
            [](cairo_t* cr, int w, int h) { SoundOff(cr, Area{0, 0, double(w), double(h)}); });
}

// Being a namespace-scope object, it hands AddFrontEnd to the registrar when it is constructed,
// with no explicit call here.
const GroupRegistrar kFrontEnd("front_end", &AddFrontEnd);

}  // namespace
}  // namespace assetgen
