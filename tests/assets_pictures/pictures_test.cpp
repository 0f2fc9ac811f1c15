// The round flow's and the minigames' pictures as the game reads them from the package:
// each file exists with the size its drawing positions and source rectangles need, every
// cell of a strip holds its own drawing, sprites leave their corners clear for the board
// beneath, boards and backgrounds cover every pixel, and the player window's pieces are
// cut from the same window at the places they are drawn.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// One pixel per point: a board is 240 x 297 below the 23-point top bar of the 480 x 320 screen.
constexpr int kScreenW = 480;
constexpr int kScreenH = 320;
constexpr int kBoardW = 240;
constexpr int kBoardH = 297;

// Alpha at or below this counts as see-through: anti-aliasing may leave a faint trace.
constexpr int kClearAlpha = 16;
constexpr int kOpaqueAlpha = 255;
// A cell that is drawn at all has some pixel at least this solid.
constexpr int kInkAlpha = 200;

enum class Look {
  kOpaque,   // covers every pixel: backgrounds and whole-board signs
  kSprite,   // sits over a board: every cell's corners are clear
  kFrame,    // a frame around something: corners and centre of every cell clear
  kOpening,  // a gate still opening: doors at the sides, the middle clear
  kPiece,    // a window piece: checked against the whole window instead
};

struct PictureCase {
  const char* file;
  int width;
  int height;
  int cell_w;  // width of one cell of a strip; the whole width for a single picture
  Look look;
};

const PictureCase kPictures[] = {
    // Round flow.
    {"mg_bg_000.png", kScreenW, kScreenH, kScreenW, Look::kOpaque},
    {"mg_ui_window_player_single.png", kBoardW, kBoardH, kBoardW, Look::kFrame},
    {"mg_ui_window_player_single_down.png", 230, 22, 230, Look::kPiece},
    {"mg_ui_window_player_single_left.png", 5, 267, 5, Look::kPiece},
    {"mg_ui_window_player_single_right.png", 5, 267, 5, Look::kPiece},
    {"mg_ui_window_player_single_top_left.png", 8, 8, 8, Look::kPiece},
    {"mg_ui_window_player_single_top_right.png", 8, 8, 8, Look::kPiece},
    {"mg_ui_window_player_single_top.png", 224, 8, 224, Look::kPiece},
    {"mg_ui_button_menu.png", 224, 50, 224, Look::kSprite},
    {"mg_ui_lifeheart.png", 18, 17, 18, Look::kSprite},
    {"mg_ui_round_number.png", 10 * 18, 22, 18, Look::kSprite},
    {"mg_ui_score.png", 70, 16, 70, Look::kSprite},
    {"mg_ui_highscore.png", 70, 16, 70, Look::kSprite},
    {"mg_ui_score_number.png", 10 * 12, 16, 12, Look::kSprite},
    {"mg_scene_change_frame_04_ready_00.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_scene_change_frame_04_ready_01.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_scene_change_frame_04_ready_num.png", 10 * 43, 67, 43, Look::kSprite},
    {"mg_scene_change_frame_04_ready_taptostart.png", 120, 28, 120, Look::kSprite},
    {"mg_scene_change_frame_04_ready_go_00.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_scene_change_frame_04_ready_go_01.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_scene_change_frame_04_ready_go_02.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_scene_change_frame_00.png", kBoardW, kBoardH, kBoardW, Look::kOpening},
    {"mg_scene_change_frame_01.png", kBoardW, kBoardH, kBoardW, Look::kOpening},
    {"mg_scene_change_frame_02.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_scene_change_frame_03_fail_1.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_scene_change_frame_03_fail_2.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_scene_change_frame_03_success_1.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_scene_change_frame_03_success_2.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_gameover_close_1.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_gameover_close_2.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_gameover_close_3.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_gameover_lose_1.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_gameover_lose_2.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_gameover_win_1.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_gameover_win_2.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_bomb_frame_00.png", 64, 48, 64, Look::kSprite},
    {"mg_bomb_frame_01.png", 64, 48, 64, Look::kSprite},
    {"mg_bomb_frame_02.png", 64, 48, 64, Look::kSprite},
    {"mg_bomb_frame_03.png", 64, 48, 64, Look::kSprite},
    {"mg_bomb_frame_04.png", 64, 48, 64, Look::kSprite},
    {"mg_bomb_frame_05.png", 64, 48, 64, Look::kSprite},
    {"mg_bomb_frame_06.png", 64, 48, 64, Look::kSprite},
    {"mg_bomb_frame_num.png", 10 * 19, 23, 19, Look::kSprite},
    {"mg_bomb_frame_07.png", kBoardW, kBoardH, kBoardW, Look::kSprite},
    {"mg_bomb_frame_08.png", kBoardW, kBoardH, kBoardW, Look::kSprite},
    {"mg_stamp.png", 240, 158, 240, Look::kSprite},
    {"mg_stamp_good.png", 224, 110, 224, Look::kSprite},
    {"mg_stamp_bad.png", 224, 110, 224, Look::kSprite},
    // Duck hunting: flyers are the 36 x 34 box the game hit-tests.
    {"mg_001_birdshot_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_001_birdshot_bird_1.png", 36, 34, 36, Look::kSprite},
    {"mg_001_birdshot_bird_2.png", 36, 34, 36, Look::kSprite},
    {"mg_001_birdshot_bird_dead.png", 36, 34, 36, Look::kSprite},
    {"mg_001_birdshot_bullet.png", 5, 11, 5, Look::kSprite},
    {"mg_001_birdshot_fire.png", 51, 36, 51, Look::kSprite},
    {"mg_001_birdshot_hint.png", 48, 48, 48, Look::kSprite},
    {"mg_001_birdshot_ufo.png", 4 * 36, 34, 36, Look::kSprite},
    // Drive nail: the nail is its 57 x 15 hit box, the hammer the 110 points its box spans.
    {"mg_002_drivenail_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_002_drivenail_hammer.png", 110, 35, 110, Look::kSprite},
    {"mg_002_drivenail_nail.png", 57, 15, 57, Look::kSprite},
    // Homerun: ball and egg are their 17 x 17 box; the batter swings through the bat's box.
    {"mg_003_homerun_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_003_homerun_ball.png", 17, 17, 17, Look::kSprite},
    {"mg_003_homerun_egg.png", 17, 17, 17, Look::kSprite},
    {"mg_003_homerun_hit.png", 48, 48, 48, Look::kSprite},
    {"mg_003_homerun_hit_egg.png", 48, 48, 48, Look::kSprite},
    {"mg_003_homerun_player_1.png", 110, 120, 110, Look::kSprite},
    {"mg_003_homerun_player_2.png", 110, 120, 110, Look::kSprite},
    {"mg_003_homerun_player_swing.png", 110, 120, 110, Look::kSprite},
    {"mg_003_homerun_player_egg_1.png", 110, 120, 110, Look::kSprite},
    {"mg_003_homerun_player_egg_2.png", 110, 120, 110, Look::kSprite},
    // Samurai: the gauge is full at 210; the marker has the line 54 points in; the cut covers the board.
    {"mg_004_samurai_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_004_samurai_gauge.png", 210, 26, 210, Look::kSprite},
    {"mg_004_samurai_success_line.png", 108, 56, 108, Look::kSprite},
    {"mg_004_samurai_ani.png", 130, 140, 130, Look::kSprite},
    {"mg_004_samurai_fail.png", 212, 60, 212, Look::kSprite},
    {"mg_004_samurai_success_1.png", kBoardW, kBoardH, kBoardW, Look::kSprite},
    {"mg_004_samurai_success_2.png", kBoardW, kBoardH, kBoardW, Look::kSprite},
    // Calc: the sheet's 20 x 23 cells, digits then four operators; the marks frame a button.
    {"mg_005_calculation_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_005_calculation_number.png", 14 * 20, 23, 20, Look::kSprite},
    {"mg_005_calculation_success.png", 105, 54, 105, Look::kFrame},
    {"mg_005_calculation_fail.png", 105, 54, 105, Look::kFrame},
    // Archer: the arrow's shaft on its hit band; target and man are the 54-high drop.
    {"mg_005_archery_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_005_archery_ani.png", 64, 80, 64, Look::kSprite},
    {"mg_005_archery_arrow.png", 56, 8, 56, Look::kSprite},
    {"mg_005_archery_target.png", 14, 54, 14, Look::kSprite},
    {"mg_005_archery_man.png", 3 * 29, 54, 29, Look::kSprite},
    // Runaway knight: the knight's frames 45 x 80, rocks and mole frames 27 x 28.
    {"mg_007_runaway_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_007_runaway_fail.png", 86, 60, 86, Look::kSprite},
    {"mg_007_runaway_ghost.png", 60, 64, 60, Look::kSprite},
    {"mg_007_runaway_knight.png", 9 * 45, 80, 45, Look::kSprite},
    {"mg_007_runaway_road_1.png", kBoardW, 30, kBoardW, Look::kOpaque},
    {"mg_007_runaway_road_2.png", kBoardW, 30, kBoardW, Look::kOpaque},
    {"mg_007_runaway_rock.png", 27, 28, 27, Look::kSprite},
    {"mg_007_runaway_mole.png", 3 * 27, 28, 27, Look::kSprite},
    // Racing: every car is the 24 x 35 box the game tests contact with.
    {"mg_008_racing_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_008_racing_car_enemy.png", 24, 35, 24, Look::kSprite},
    {"mg_008_racing_car_fail.png", 48, 61, 48, Look::kSprite},
    {"mg_008_racing_car_player.png", 24, 35, 24, Look::kSprite},
    {"mg_008_racing_road.png", kBoardW, 173, kBoardW, Look::kSprite},
    // Jump: the kid's frames 50 x 121, the boar's sheet runner and trail.
    {"mg_009_jump_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_009_jump_enemy.png", 122, 57, 122, Look::kSprite},
    {"mg_009_jump_fail.png", 60, 60, 60, Look::kSprite},
    {"mg_009_jump_player.png", 9 * 50, 121, 50, Look::kSprite},
    // Guard: the guard's four 50 x 52 frames, the arrows' 28-point cells.
    {"mg_010_guard_arrow.png", 4 * 28, 2 * 28, 28, Look::kSprite},
    {"mg_010_guard_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_010_guard_enemy_down.png", 38, 40, 38, Look::kSprite},
    {"mg_010_guard_enemy_left.png", 44, 50, 44, Look::kSprite},
    {"mg_010_guard_enemy_right.png", 44, 50, 44, Look::kSprite},
    {"mg_010_guard_enemy_up.png", 38, 36, 38, Look::kSprite},
    {"mg_010_guard_fail.png", 50, 52, 50, Look::kSprite},
    {"mg_010_guard_player.png", 4 * 50, 52, 50, Look::kSprite},
    // Wolf: everything on the 60-point grid.
    {"mg_011_wolf_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_011_wolf_sheep_01.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_sheep_02.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_sheep_03.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_sheep_04.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_sheep_05.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_sheep_06.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_sheep_07.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_sheep_08.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_sheep_09.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_sheep_10.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_sheep_11.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_sheep_12.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_sheep_kill.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_wolf_01.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_wolf_02.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_wolf_03.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_wolf_04.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_wolf_05.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_wolf_06.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_wolf_07.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_wolf_08.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_wolf_09.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_wolf_10.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_wolf_11.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_wolf_12.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_wolf_kill_1.png", 60, 60, 60, Look::kSprite},
    {"mg_011_wolf_wolf_kill_2.png", 60, 60, 60, Look::kSprite},
    // Jump rope: the rope pictures 216 x 110 at (12, 97), the jumper's frames 20 x 50.
    {"mg_012_jump_rope_01.png", 216, 110, 216, Look::kSprite},
    {"mg_012_jump_rope_02.png", 216, 110, 216, Look::kSprite},
    {"mg_012_jump_rope_03.png", 216, 110, 216, Look::kSprite},
    {"mg_012_jump_rope_04.png", 216, 110, 216, Look::kSprite},
    {"mg_012_jump_rope_05.png", 216, 110, 216, Look::kSprite},
    {"mg_012_jump_rope_06.png", 216, 110, 216, Look::kSprite},
    {"mg_012_jump_rope_07.png", 216, 110, 216, Look::kSprite},
    {"mg_012_jump_rope_08.png", 216, 110, 216, Look::kSprite},
    {"mg_012_jump_rope_09.png", 216, 110, 216, Look::kSprite},
    {"mg_012_jump_rope_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_012_jump_rope_player.png", 13 * 20, 50, 20, Look::kSprite},
    // Earth: meteorites 65 x 58, the spaceman's poses 68 x 88, the earth being hit over its
    // middle from y 90.
    {"mg_041_earth_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_041_earth_fail_1.png", 240, 116, 240, Look::kSprite},
    {"mg_041_earth_fail_2.png", 240, 116, 240, Look::kSprite},
    {"mg_041_earth_fail_3.png", 240, 116, 240, Look::kSprite},
    {"mg_041_earth_fail_4.png", 240, 116, 240, Look::kSprite},
    {"mg_041_earth_fail_5.png", 240, 116, 240, Look::kSprite},
    {"mg_041_earth_man.png", 8 * 68, 88, 68, Look::kSprite},
    {"mg_041_earth_meteorite.png", 4 * 65, 58, 65, Look::kSprite},
    // Shape: a sheet of 51 x 51 cells, a row per shape; the marks cover a 105 x 70 button.
    {"mg_042_shape_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_042_shape_fail.png", 105, 70, 105, Look::kFrame},
    {"mg_042_shape_shape.png", 4 * 51, 10 * 51, 51, Look::kSprite},
    {"mg_042_shape_success.png", 105, 70, 105, Look::kFrame},
    // Swordman: figures on the road at y 113, the swordsman's strip at (87, 105).
    {"mg_043_swordman_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_043_swordman_enemy.png", 5 * 58, 43, 58, Look::kSprite},
    {"mg_043_swordman_player.png", 5 * 66, 51, 66, Look::kSprite},
    {"mg_043_swordman_princess.png", 5 * 24, 45, 24, Look::kSprite},
    // Sandbag: things are 25 x 25 at their position; the boxer's strip at (117, 95).
    {"mg_044_sandbag_apple.png", 25, 25, 25, Look::kSprite},
    {"mg_044_sandbag_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_044_sandbag_hand.png", 2 * 40, 48, 40, Look::kSprite},
    {"mg_044_sandbag_hit_apple.png", 25, 25, 25, Look::kSprite},
    {"mg_044_sandbag_hit.png", 25, 25, 25, Look::kSprite},
    {"mg_044_sandbag_morningstar.png", 25, 25, 25, Look::kSprite},
    {"mg_044_sandbag_player.png", 5 * 123, 114, 123, Look::kSprite},
    // Census: walkers 12 x 18 in lanes, digits 25 x 32, marks over a 72 x 54 button.
    {"mg_045_census_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_045_census_fail.png", 68, 66, 68, Look::kFrame},
    {"mg_045_census_man_01.png", 4 * 12, 18, 12, Look::kSprite},
    {"mg_045_census_man_02.png", 4 * 12, 18, 12, Look::kSprite},
    {"mg_045_census_man_03.png", 4 * 12, 18, 12, Look::kSprite},
    {"mg_045_census_man_04.png", 4 * 12, 18, 12, Look::kSprite},
    {"mg_045_census_man_05.png", 4 * 12, 18, 12, Look::kSprite},
    {"mg_045_census_number.png", 10 * 25, 32, 25, Look::kSprite},
    {"mg_045_census_success.png", 68, 66, 68, Look::kFrame},
    // Golf: the ball sheet's cells are 22 x 21; the marker is as tall as the ball.
    {"mg_028_golf_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_028_golf_ball.png", 3 * 22, 21, 22, Look::kSprite},
    {"mg_028_golf_ball_1.png", 22, 21, 22, Look::kSprite},
    {"mg_028_golf_ball_2.png", 22, 21, 22, Look::kSprite},
    {"mg_028_golf_ball_3.png", 22, 21, 22, Look::kSprite},
    {"mg_028_golf_club.png", 64, 37, 64, Look::kSprite},
    {"mg_028_golf_hole.png", 44, 34, 44, Look::kSprite},
    {"mg_028_golf_power.png", 32, 21, 32, Look::kSprite},
    // Carrot: the order's digits are 26 x 34; a cut is a 3 x 100 slit.
    {"mg_029_cook_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_029_cook_knife.png", 24, 42, 24, Look::kSprite},
    {"mg_029_cook_number.png", 10 * 26, 34, 26, Look::kSprite},
    {"mg_029_cook_slice.png", 3, 100, 3, Look::kSprite},
    {"mg_029_cook_fail.png", 62, 62, 62, Look::kSprite},
    // Witch: walkers' frames are 60 x 54 (enemy) and 50 x 57 (witch).
    {"mg_030_drop_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_030_drop_enemy.png", 4 * 60, 54, 60, Look::kSprite},
    {"mg_030_drop_hit.png", 60, 54, 60, Look::kSprite},
    {"mg_030_drop_player.png", 40, 60, 40, Look::kSprite},
    {"mg_030_drop_stone.png", 40, 36, 40, Look::kSprite},
    {"mg_030_drop_witch.png", 3 * 50, 57, 50, Look::kSprite},
    // Kiss.
    {"mg_031_kiss_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_031_kiss_fail.png", 86, 60, 86, Look::kSprite},
    {"mg_031_kiss_man.png", 130, 200, 130, Look::kSprite},
    {"mg_031_kiss_success.png", 60, 50, 60, Look::kSprite},
    {"mg_031_kiss_woman.png", 100, 200, 100, Look::kSprite},
    // Bubble wrap: each bubble picture is the sheet's 57-point spacing.
    {"mg_032_bubblewrap_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_032_bubblewrap_burst.png", 57, 57, 57, Look::kSprite},
    {"mg_032_bubblewrap_tack_1.png", 57, 57, 57, Look::kSprite},
    {"mg_032_bubblewrap_tack_2.png", 57, 57, 57, Look::kSprite},
    // Trash can: the wind digits are 11 x 13.
    {"mg_033_waste_basket_close.png", 43, 48, 43, Look::kSprite},
    {"mg_033_waste_basket_open.png", 43, 48, 43, Look::kSprite},
    {"mg_033_waste_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_033_waste_waste.png", 28, 28, 28, Look::kSprite},
    {"mg_033_waste_left.png", 34, 20, 34, Look::kSprite},
    {"mg_033_waste_right.png", 34, 20, 34, Look::kSprite},
    {"mg_033_waste_mole.png", 67, 55, 67, Look::kSprite},
    {"mg_033_waste_wind.png", 73, 46, 73, Look::kSprite},
    {"mg_033_waste_number.png", 10 * 11, 13, 11, Look::kSprite},
    // Space war.
    {"mg_046_spacewar_beam.png", 20, 20, 20, Look::kSprite},
    {"mg_046_spacewar_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_046_spacewar_enemy.png", 4 * 50, 46, 50, Look::kSprite},
    {"mg_046_spacewar_player.png", 3 * 28, 24, 28, Look::kSprite},
    {"mg_046_spacewar_enemy_beam.png", 9, 16, 9, Look::kSprite},
    // Submarine: the submarine's 53 x 53 frames, a 28 x 28 mine, the blast around the hull.
    {"mg_047_submarine_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_047_submarine_fail.png", 67, 60, 67, Look::kSprite},
    {"mg_047_submarine_mine.png", 28, 28, 28, Look::kSprite},
    {"mg_047_submarine_player.png", 3 * 53, 53, 53, Look::kSprite},
    // Same card: everything on the 60-point grid.
    {"mg_051_samecard_01.png", 60, 60, 60, Look::kSprite},
    {"mg_051_samecard_02.png", 60, 60, 60, Look::kSprite},
    {"mg_051_samecard_03.png", 60, 60, 60, Look::kSprite},
    {"mg_051_samecard_04.png", 60, 60, 60, Look::kSprite},
    {"mg_051_samecard_05.png", 60, 60, 60, Look::kSprite},
    {"mg_051_samecard_06.png", 60, 60, 60, Look::kSprite},
    {"mg_051_samecard_07.png", 60, 60, 60, Look::kSprite},
    {"mg_051_samecard_08.png", 60, 60, 60, Look::kSprite},
    {"mg_051_samecard_09.png", 60, 60, 60, Look::kSprite},
    {"mg_051_samecard_10.png", 60, 60, 60, Look::kSprite},
    {"mg_051_samecard_11.png", 60, 60, 60, Look::kSprite},
    {"mg_051_samecard_12.png", 60, 60, 60, Look::kSprite},
    {"mg_051_samecard_13.png", 60, 60, 60, Look::kSprite},
    {"mg_051_samecard_14.png", 60, 60, 60, Look::kSprite},
    {"mg_051_samecard_15.png", 60, 60, 60, Look::kSprite},
    {"mg_051_samecard_bg.png", kBoardW, kBoardH, kBoardW, Look::kOpaque},
    {"mg_051_samecard_delet.png", 4 * 60, 60, 60, Look::kSprite},
    {"mg_051_samecard_select.png", 2 * 60, 60, 60, Look::kFrame},
};

// An RGBA picture read from the package.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  int Alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
  bool SamePixels(const Picture& other, int ox, int oy, int x, int y, int w, int h) const {
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) {
        for (int c = 0; c < 4; ++c) {
          const size_t a = (static_cast<size_t>(y + j) * width + x + i) * 4 + c;
          const size_t b = (static_cast<size_t>(oy + j) * other.width + ox + i) * 4 + c;
          if (rgba[a] != other.rgba[b]) return false;
        }
      }
    }
    return true;
  }
};

bool Load(const std::string& file, Picture* out, std::string* error) {
  const std::string path = std::string(MINIGAMES_ASSET_DIR) + "/" + file;
  int w = 0, h = 0, channels = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(path.c_str(), &w, &h, &channels, 4),
                                                 stbi_image_free);
  if (!data) {
    *error = path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unreadable");
    return false;
  }
  out->width = w;
  out->height = h;
  out->rgba.assign(data.get(), data.get() + static_cast<size_t>(w) * h * 4);
  return true;
}

class PackagePicture : public ::testing::TestWithParam<PictureCase> {
 protected:
  void SetUp() override {
    std::string error;
    loaded_ = Load(GetParam().file, &picture_, &error);
    ASSERT_TRUE(loaded_) << error;
  }
  bool loaded_ = false;
  Picture picture_;
};

TEST_P(PackagePicture, HasTheSizeTheGameDrawsItAt) {
  const PictureCase& c = GetParam();
  EXPECT_EQ(picture_.width, c.width);
  EXPECT_EQ(picture_.height, c.height);
  EXPECT_EQ(c.width % c.cell_w, 0) << "cells must tile the strip";
}

TEST_P(PackagePicture, EveryCellHoldsItsOwnDrawing) {
  const PictureCase& c = GetParam();
  ASSERT_EQ(picture_.width, c.width);
  const int cells = c.width / c.cell_w;
  for (int cell = 0; cell < cells; ++cell) {
    int most = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = cell * c.cell_w; x < (cell + 1) * c.cell_w; ++x) {
        most = std::max(most, picture_.Alpha(x, y));
      }
    }
    EXPECT_GE(most, kInkAlpha) << "cell " << cell << " is empty";
    // Frames and digits of one strip are all different from each other.
    for (int other = 0; other < cell; ++other) {
      EXPECT_FALSE(picture_.SamePixels(picture_, other * c.cell_w, 0, cell * c.cell_w, 0,
                                       c.cell_w, c.height))
          << "cells " << other << " and " << cell << " are the same picture";
    }
  }
}

TEST_P(PackagePicture, TransparencyFitsWhereItIsDrawn) {
  const PictureCase& c = GetParam();
  ASSERT_EQ(picture_.width, c.width);
  ASSERT_EQ(picture_.height, c.height);
  const int cells = c.width / c.cell_w;
  for (int cell = 0; cell < cells; ++cell) {
    const int left = cell * c.cell_w, right = left + c.cell_w - 1, bottom = c.height - 1;
    const int corners[4][2] = {{left, 0}, {right, 0}, {left, bottom}, {right, bottom}};
    const int centre = picture_.Alpha(left + c.cell_w / 2, c.height / 2);
    switch (c.look) {
      case Look::kOpaque: {
        int least = kOpaqueAlpha;
        for (int y = 0; y < c.height; ++y) {
          for (int x = left; x <= right; ++x) least = std::min(least, picture_.Alpha(x, y));
        }
        EXPECT_EQ(least, kOpaqueAlpha) << "a background must cover every pixel";
        break;
      }
      case Look::kSprite:
      case Look::kFrame:
        for (const auto& p : corners) {
          EXPECT_LE(picture_.Alpha(p[0], p[1]), kClearAlpha)
              << "cell " << cell << " corner (" << p[0] << ", " << p[1] << ") hides the board";
        }
        if (c.look == Look::kFrame) {
          EXPECT_LE(centre, kClearAlpha) << "cell " << cell << " centre must show what it frames";
        }
        break;
      case Look::kOpening:
        for (const auto& p : corners) {
          EXPECT_EQ(picture_.Alpha(p[0], p[1]), kOpaqueAlpha)
              << "the doors start at the board's sides (" << p[0] << ", " << p[1] << ")";
        }
        EXPECT_LE(centre, kClearAlpha) << "an opening gate shows the board in its middle";
        break;
      case Look::kPiece:
        break;
    }
  }
}

std::string CaseName(const ::testing::TestParamInfo<PictureCase>& info) {
  std::string name = info.param.file;
  name = name.substr(0, name.rfind('.'));
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(RoundFlowAndMinigames, PackagePicture, ::testing::ValuesIn(kPictures),
                         CaseName);

// The round flow draws the window around a board piece by piece; each piece must be the
// part of the whole window at the place it is drawn, or the frame shows seams and gaps.
struct WindowPiece {
  const char* file;
  int x, y;  // board-relative position the round flow draws it at
};
const WindowPiece kWindowPieces[] = {
    {"mg_ui_window_player_single_down.png", 5, 275},
    {"mg_ui_window_player_single_left.png", 0, 8},
    {"mg_ui_window_player_single_right.png", 235, 8},
    {"mg_ui_window_player_single_top_left.png", 0, 0},
    {"mg_ui_window_player_single_top_right.png", 232, 0},
    {"mg_ui_window_player_single_top.png", 8, 0},
};

TEST(PlayerWindow, PiecesAreCutFromTheWholeWindowWhereTheyAreDrawn) {
  Picture whole;
  std::string error;
  ASSERT_TRUE(Load("mg_ui_window_player_single.png", &whole, &error)) << error;
  for (const WindowPiece& p : kWindowPieces) {
    SCOPED_TRACE(p.file);
    Picture piece;
    ASSERT_TRUE(Load(p.file, &piece, &error)) << error;
    ASSERT_LE(p.x + piece.width, whole.width);
    ASSERT_LE(p.y + piece.height, whole.height);
    EXPECT_TRUE(piece.SamePixels(whole, p.x, p.y, 0, 0, piece.width, piece.height));
  }
}

}  // namespace
