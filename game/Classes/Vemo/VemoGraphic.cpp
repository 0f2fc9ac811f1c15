#include "Vemo/VemoGraphic.h"

#include <set>
#include <string>
#include <vector>

#include "ZrLib/ZrCocos/Debug/ZrCCLog.h"
#include "ZrLib/ZrCocos/System/ZrCCSystem.h"
#include "ZrLib/ZrCocos/ZrCCDirectoryManager.h"
#include "ZrLib/ZrCocos/ZrCCGraphicPrimitive.h"
#include "ZrLib/ZrCocos/ZrCCTexture2DManager.h"
#include "engine/director.h"
#include "engine/gl.h"
#include "engine/gl_view.h"
#include "engine/image_cache.h"

// Entry i is identifier i. Entries 0 and 581 hold no file: they keep the numbering of the
// pictures fixed at both ends and are never drawn.
const VemoGraphicImage kVemoGraphicImageTable[kVemoGraphicImageTableSize] = {
    {0, nullptr},
    {1, "logo.png"},
    {2, "trum_text_001.png"},
    {3, "trum_text_002.png"},
    {4, "labyrinth_number_mission.png"},
    {5, "labyrinth_number_map.png"},
    {6, "trum_number_003.png"},
    {7, "trum_number_004.png"},
    {8, "trum_number_005.png"},
    {9, "trum_number_006.png"},
    {10, "trum_number_007.png"},
    {11, "trum_button_animation_001.png"},
    {12, "trum_button_animation_002.png"},
    {13, "mg_title.png"},
    {14, "mg_title_ani.png"},
    {15, "trum_ver_num.png"},
    {16, "mg_main_menu_1.png"},
    {17, "mg_main_menu_2.png"},
    {18, "mg_setting.png"},
    {19, "mg_ingame_menu.png"},
    {20, "mg_setting_righthand.png"},
    {21, "mg_setting_sound_off.png"},
    {22, "mg_1p_menu_1.png"},
    {23, "mg_1p_menu_2.png"},
    {24, "mg_2p_menu.png"},
    {25, "mg_collection_bg_1.png"},
    {26, "mg_collection_bg_2.png"},
    {27, "mg_collection_game_popup_lock.png"},
    {28, "mg_collection_game_popup.png"},
    {29, "mg_collection_games_1.png"},
    {30, "mg_collection_games_2.png"},
    {31, "mg_collection_games_3.png"},
    {32, "mg_collection_games_4.png"},
    {33, "mg_collection_games_5.png"},
    {34, "mg_collection_games_6.png"},
    {35, "mg_collection_lock.png"},
    {36, "mg_collection_page.png"},
    {37, "mg_collection_page_number.png"},
    {38, "mg_popup_1p_gameover.png"},
    {39, "mg_popup_1p_highscore.png"},
    {40, "mg_popup_1p_highscore_ani.png"},
    {41, "mg_popup_2p_gameover.png"},
    {42, "mg_popup_2p_gameover_draw.png"},
    {43, "mg_bg_000.png"},
    {44, "mg_ui_window_player_single.png"},
    {45, "mg_ui_window_player_single_down.png"},
    {46, "mg_ui_window_player_single_left.png"},
    {47, "mg_ui_window_player_single_right.png"},
    {48, "mg_ui_window_player_single_top_left.png"},
    {49, "mg_ui_window_player_single_top_right.png"},
    {50, "mg_ui_window_player_single_top.png"},
    {51, "mg_ui_button_menu.png"},
    {52, "mg_ui_lifeheart.png"},
    {53, "mg_ui_round_number.png"},
    {54, "mg_ui_score.png"},
    {55, "mg_ui_highscore.png"},
    {56, "mg_ui_score_number.png"},
    {57, "mg_scene_change_frame_04_ready_00.png"},
    {58, "mg_scene_change_frame_04_ready_01.png"},
    {59, "mg_scene_change_frame_04_ready_num.png"},
    {60, "mg_scene_change_frame_04_ready_taptostart.png"},
    {61, "mg_scene_change_frame_04_ready_go_00.png"},
    {62, "mg_scene_change_frame_04_ready_go_01.png"},
    {63, "mg_scene_change_frame_04_ready_go_02.png"},
    {64, "mg_scene_change_frame_00.png"},
    {65, "mg_scene_change_frame_01.png"},
    {66, "mg_scene_change_frame_02.png"},
    {67, "mg_scene_change_frame_03_fail_1.png"},
    {68, "mg_scene_change_frame_03_fail_2.png"},
    {69, "mg_scene_change_frame_03_success_1.png"},
    {70, "mg_scene_change_frame_03_success_2.png"},
    {71, "mg_gameover_close_1.png"},
    {72, "mg_gameover_close_2.png"},
    {73, "mg_gameover_close_3.png"},
    {74, "mg_gameover_lose_1.png"},
    {75, "mg_gameover_lose_2.png"},
    {76, "mg_gameover_win_1.png"},
    {77, "mg_gameover_win_2.png"},
    {78, "mg_bomb_frame_00.png"},
    {79, "mg_bomb_frame_01.png"},
    {80, "mg_bomb_frame_02.png"},
    {81, "mg_bomb_frame_03.png"},
    {82, "mg_bomb_frame_04.png"},
    {83, "mg_bomb_frame_05.png"},
    {84, "mg_bomb_frame_06.png"},
    {85, "mg_bomb_frame_num.png"},
    {86, "mg_bomb_frame_07.png"},
    {87, "mg_bomb_frame_08.png"},
    {88, "mg_stamp.png"},
    {89, "mg_stamp_good.png"},
    {90, "mg_stamp_bad.png"},
    {91, "mg_001_birdshot_bg.png"},
    {92, "mg_001_birdshot_bird_1.png"},
    {93, "mg_001_birdshot_bird_2.png"},
    {94, "mg_001_birdshot_bird_dead.png"},
    {95, "mg_001_birdshot_bullet.png"},
    {96, "mg_001_birdshot_fire.png"},
    {97, "mg_001_birdshot_hint.png"},
    {98, "mg_001_birdshot_ufo.png"},
    {99, "mg_002_drivenail_bg.png"},
    {100, "mg_002_drivenail_hammer.png"},
    {101, "mg_002_drivenail_nail.png"},
    {102, "mg_003_homerun_bg.png"},
    {103, "mg_003_homerun_ball.png"},
    {104, "mg_003_homerun_egg.png"},
    {105, "mg_003_homerun_hit.png"},
    {106, "mg_003_homerun_hit_egg.png"},
    {107, "mg_003_homerun_player_1.png"},
    {108, "mg_003_homerun_player_2.png"},
    {109, "mg_003_homerun_player_swing.png"},
    {110, "mg_003_homerun_player_egg_1.png"},
    {111, "mg_003_homerun_player_egg_2.png"},
    {112, "mg_004_samurai_success_line.png"},
    {113, "mg_004_samurai_success_1.png"},
    {114, "mg_004_samurai_success_2.png"},
    {115, "mg_004_samurai_gauge.png"},
    {116, "mg_004_samurai_fail.png"},
    {117, "mg_004_samurai_bg.png"},
    {118, "mg_004_samurai_ani.png"},
    {119, "mg_005_calculation_bg.png"},
    {120, "mg_005_calculation_fail.png"},
    {121, "mg_005_calculation_number.png"},
    {122, "mg_005_calculation_success.png"},
    {123, "mg_005_archery_ani.png"},
    {124, "mg_005_archery_arrow.png"},
    {125, "mg_005_archery_bg.png"},
    {126, "mg_005_archery_target.png"},
    {127, "mg_005_archery_man.png"},
    {128, "mg_007_runaway_bg.png"},
    {129, "mg_007_runaway_fail.png"},
    {130, "mg_007_runaway_ghost.png"},
    {131, "mg_007_runaway_knight.png"},
    {132, "mg_007_runaway_road_1.png"},
    {133, "mg_007_runaway_road_2.png"},
    {134, "mg_007_runaway_rock.png"},
    {135, "mg_007_runaway_mole.png"},
    {136, "mg_008_racing_bg.png"},
    {137, "mg_008_racing_car_enemy.png"},
    {138, "mg_008_racing_car_fail.png"},
    {139, "mg_008_racing_car_player.png"},
    {140, "mg_008_racing_road.png"},
    {141, "mg_009_jump_bg.png"},
    {142, "mg_009_jump_enemy.png"},
    {143, "mg_009_jump_fail.png"},
    {144, "mg_009_jump_player.png"},
    {145, "mg_010_guard_arrow.png"},
    {146, "mg_010_guard_bg.png"},
    {147, "mg_010_guard_enemy_down.png"},
    {148, "mg_010_guard_enemy_left.png"},
    {149, "mg_010_guard_enemy_right.png"},
    {150, "mg_010_guard_enemy_up.png"},
    {151, "mg_010_guard_fail.png"},
    {152, "mg_010_guard_player.png"},
    {153, "mg_011_wolf_bg.png"},
    {154, "mg_011_wolf_sheep_01.png"},
    {155, "mg_011_wolf_sheep_02.png"},
    {156, "mg_011_wolf_sheep_03.png"},
    {157, "mg_011_wolf_sheep_04.png"},
    {158, "mg_011_wolf_sheep_05.png"},
    {159, "mg_011_wolf_sheep_06.png"},
    {160, "mg_011_wolf_sheep_07.png"},
    {161, "mg_011_wolf_sheep_08.png"},
    {162, "mg_011_wolf_sheep_09.png"},
    {163, "mg_011_wolf_sheep_10.png"},
    {164, "mg_011_wolf_sheep_11.png"},
    {165, "mg_011_wolf_sheep_12.png"},
    {166, "mg_011_wolf_sheep_kill.png"},
    {167, "mg_011_wolf_wolf_01.png"},
    {168, "mg_011_wolf_wolf_02.png"},
    {169, "mg_011_wolf_wolf_03.png"},
    {170, "mg_011_wolf_wolf_04.png"},
    {171, "mg_011_wolf_wolf_05.png"},
    {172, "mg_011_wolf_wolf_06.png"},
    {173, "mg_011_wolf_wolf_07.png"},
    {174, "mg_011_wolf_wolf_08.png"},
    {175, "mg_011_wolf_wolf_09.png"},
    {176, "mg_011_wolf_wolf_10.png"},
    {177, "mg_011_wolf_wolf_11.png"},
    {178, "mg_011_wolf_wolf_12.png"},
    {179, "mg_011_wolf_wolf_kill_1.png"},
    {180, "mg_011_wolf_wolf_kill_2.png"},
    {181, "mg_012_jump_rope_01.png"},
    {182, "mg_012_jump_rope_02.png"},
    {183, "mg_012_jump_rope_03.png"},
    {184, "mg_012_jump_rope_04.png"},
    {185, "mg_012_jump_rope_05.png"},
    {186, "mg_012_jump_rope_06.png"},
    {187, "mg_012_jump_rope_07.png"},
    {188, "mg_012_jump_rope_08.png"},
    {189, "mg_012_jump_rope_09.png"},
    {190, "mg_012_jump_rope_bg.png"},
    {191, "mg_012_jump_rope_player.png"},
    {192, "mg_013_stick_catch_bar_middle.png"},
    {193, "mg_013_stick_catch_bar_top.png"},
    {194, "mg_013_stick_catch_bar_under.png"},
    {195, "mg_013_stick_catch_bg.png"},
    {196, "mg_013_stick_catch_hand.png"},
    {197, "mg_014_dodge_bg.png"},
    {198, "mg_014_dodge_foot.png"},
    {199, "mg_014_dodge_player.png"},
    {200, "mg_015_cointop_bg.png"},
    {201, "mg_015_cointop_coin.png"},
    {202, "mg_015_cointop_fail_1.png"},
    {203, "mg_015_cointop_fail_2.png"},
    {204, "mg_016_hamburger_bg.png"},
    {205, "mg_016_hamburger_bread.png"},
    {206, "mg_016_hamburger_fail.png"},
    {207, "mg_016_hamburger_meat.png"},
    {208, "mg_016_hamburger_lettuce.png"},
    {209, "mg_016_hamburger_tomato.png"},
    {210, "mg_016_hamburger_success.png"},
    {211, "mg_017_daruma_bg.png"},
    {212, "mg_017_daruma_fail.png"},
    {213, "mg_017_daruma_red.png"},
    {214, "mg_017_daruma_yellow.png"},
    {215, "mg_017_daruma_blue.png"},
    {216, "mg_018_rightorwrong_ani_1.png"},
    {217, "mg_018_rightorwrong_ani_2.png"},
    {218, "mg_018_rightorwrong_ani_3.png"},
    {219, "mg_018_rightorwrong_ani_4.png"},
    {220, "mg_018_rightorwrong_ani_5.png"},
    {221, "mg_018_rightorwrong_bg.png"},
    {222, "mg_018_rightorwrong_dice_1.png"},
    {223, "mg_018_rightorwrong_dice_2.png"},
    {224, "mg_018_rightorwrong_dice_3.png"},
    {225, "mg_018_rightorwrong_dice_4.png"},
    {226, "mg_018_rightorwrong_dice_5.png"},
    {227, "mg_018_rightorwrong_dice_6.png"},
    {228, "mg_018_rightorwrong_fail.png"},
    {229, "mg_018_rightorwrong_number.png"},
    {230, "mg_018_rightorwrong_success.png"},
    {231, "mg_019_photo_bg.png"},
    {232, "mg_019_photo_fail.png"},
    {233, "mg_019_photo_finder.png"},
    {234, "mg_019_photo_result.png"},
    {235, "mg_019_photo_ufo.png"},
    {236, "mg_019_photo_food.png"},
    {237, "mg_020_molegame_bg.png"},
    {238, "mg_020_molegame_mole.png"},
    {239, "mg_020_molegame_girl.png"},
    {240, "mg_020_molegame_fail.png"},
    {241, "mg_021_water_bg.png"},
    {242, "mg_021_water_fill.png"},
    {243, "mg_021_water_flow.png"},
    {244, "mg_021_water_line.png"},
    {245, "mg_022_sniper_bg.png"},
    {246, "mg_022_sniper_enemy_dead.png"},
    {247, "mg_022_sniper_enemy.png"},
    {248, "mg_022_sniper_hostage_angry.png"},
    {249, "mg_022_sniper_hostage_dead.png"},
    {250, "mg_022_sniper_hostage.png"},
    {251, "mg_022_sniper_scope.png"},
    {252, "mg_023_bomb_bg.png"},
    {253, "mg_023_bomb_bomb.png"},
    {254, "mg_023_bomb_fail.png"},
    {255, "mg_023_bomb_player.png"},
    {256, "mg_024_parking_bg.png"},
    {257, "mg_024_parking_car.png"},
    {258, "mg_024_parking_fail.png"},
    {259, "mg_024_parking_car_enemy.png"},
    {260, "mg_024_parking_carrier.png"},
    {261, "mg_025_many_bacteria.png"},
    {262, "mg_025_many_bg.png"},
    {263, "mg_025_many_fail.png"},
    {264, "mg_025_many_success.png"},
    {265, "mg_026_bank_bg.png"},
    {266, "mg_026_bank_door_open.png"},
    {267, "mg_026_bank_fail.png"},
    {268, "mg_026_bank_gang_1.png"},
    {269, "mg_026_bank_gang_2.png"},
    {270, "mg_026_bank_gang_3.png"},
    {271, "mg_026_bank_gang_dead.png"},
    {272, "mg_026_bank_guest.png"},
    {273, "mg_027_fishcatch_fish.png"},
    {274, "mg_027_fishcatch_player.png"},
    {275, "mg_027_fishcatch_bg.png"},
    {276, "mg_027_fishcatch_good.png"},
    {277, "mg_027_fishcatch_bad.png"},
    {278, "mg_028_golf_ball.png"},
    {279, "mg_028_golf_ball_1.png"},
    {280, "mg_028_golf_ball_2.png"},
    {281, "mg_028_golf_ball_3.png"},
    {282, "mg_028_golf_bg.png"},
    {283, "mg_028_golf_club.png"},
    {284, "mg_028_golf_hole.png"},
    {285, "mg_028_golf_power.png"},
    {286, "mg_029_cook_bg.png"},
    {287, "mg_029_cook_knife.png"},
    {288, "mg_029_cook_number.png"},
    {289, "mg_029_cook_slice.png"},
    {290, "mg_029_cook_fail.png"},
    {291, "mg_030_drop_bg.png"},
    {292, "mg_030_drop_enemy.png"},
    {293, "mg_030_drop_hit.png"},
    {294, "mg_030_drop_player.png"},
    {295, "mg_030_drop_stone.png"},
    {296, "mg_030_drop_witch.png"},
    {297, "mg_031_kiss_bg.png"},
    {298, "mg_031_kiss_fail.png"},
    {299, "mg_031_kiss_man.png"},
    {300, "mg_031_kiss_success.png"},
    {301, "mg_031_kiss_woman.png"},
    {302, "mg_032_bubblewrap_bg.png"},
    {303, "mg_032_bubblewrap_burst.png"},
    {304, "mg_032_bubblewrap_tack_1.png"},
    {305, "mg_032_bubblewrap_tack_2.png"},
    {306, "mg_033_waste_basket_close.png"},
    {307, "mg_033_waste_basket_open.png"},
    {308, "mg_033_waste_bg.png"},
    {309, "mg_033_waste_waste.png"},
    {310, "mg_033_waste_left.png"},
    {311, "mg_033_waste_right.png"},
    {312, "mg_033_waste_mole.png"},
    {313, "mg_033_waste_wind.png"},
    {314, "mg_033_waste_number.png"},
    {315, "mg_034_mathsign_bg.png"},
    {316, "mg_034_mathsign_fail.png"},
    {317, "mg_034_mathsign_number.png"},
    {318, "mg_034_mathsign_success.png"},
    {319, "mg_035_relief_airplane_after.png"},
    {320, "mg_035_relief_airplane_before_bomb.png"},
    {321, "mg_035_relief_airplane_before.png"},
    {322, "mg_035_relief_airplane_before_bomb2.png"},
    {323, "mg_035_relief_bg.png"},
    {324, "mg_035_relief_bomb_fail.png"},
    {325, "mg_035_relief_bomb.png"},
    {326, "mg_035_relief_island_1.png"},
    {327, "mg_035_relief_island_2.png"},
    {328, "mg_035_relief_parachute_fail.png"},
    {329, "mg_035_relief_parachute.png"},
    {330, "mg_036_ladder_bar.png"},
    {331, "mg_036_ladder_bg.png"},
    {332, "mg_036_ladder_fail.png"},
    {333, "mg_036_ladder_skull.png"},
    {334, "mg_036_ladder_success.png"},
    {335, "mg_036_ladder_treasure.png"},
    {336, "mg_036_ladder_player.png"},
    {337, "mg_037_balloon_10.png"},
    {338, "mg_037_balloon_bg.png"},
    {339, "mg_037_balloon_burst.png"},
    {340, "mg_037_balloon_fly.png"},
    {341, "mg_037_balloon_pump.png"},
    {342, "mg_037_balloon_valve_danger_1.png"},
    {343, "mg_037_balloon_valve_danger_2.png"},
    {344, "mg_037_balloon_valve_fail.png"},
    {345, "mg_037_balloon_valve_good_1.png"},
    {346, "mg_037_balloon_valve_good_2.png"},
    {347, "mg_037_balloon_valve_normal_1.png"},
    {348, "mg_037_balloon_valve_normal_2.png"},
    {349, "mg_038_coin_5.png"},
    {350, "mg_038_coin_10.png"},
    {351, "mg_038_coin_50.png"},
    {352, "mg_038_coin_100.png"},
    {353, "mg_038_coin_500.png"},
    {354, "mg_038_coin_bg.png"},
    {355, "mg_038_coin_fail.png"},
    {356, "mg_038_coin_number.png"},
    {357, "mg_038_coin_success.png"},
    {358, "mg_039_boxing_bg.png"},
    {359, "mg_039_boxing_enemy.png"},
    {360, "mg_039_boxing_guard.png"},
    {361, "mg_039_boxing_punch.png"},
    {362, "mg_039_boxing_success.png"},
    {363, "mg_040_roof_bg.png"},
    {364, "mg_040_roof_ground.png"},
    {365, "mg_040_roof_nomal.png"},
    {366, "mg_040_roof_player.png"},
    {367, "mg_041_earth_bg.png"},
    {368, "mg_041_earth_fail_1.png"},
    {369, "mg_041_earth_fail_2.png"},
    {370, "mg_041_earth_fail_3.png"},
    {371, "mg_041_earth_fail_4.png"},
    {372, "mg_041_earth_fail_5.png"},
    {373, "mg_041_earth_man.png"},
    {374, "mg_041_earth_meteorite.png"},
    {375, "mg_042_shape_bg.png"},
    {376, "mg_042_shape_fail.png"},
    {377, "mg_042_shape_shape.png"},
    {378, "mg_042_shape_success.png"},
    {379, "mg_043_swordman_bg.png"},
    {380, "mg_043_swordman_enemy.png"},
    {381, "mg_043_swordman_player.png"},
    {382, "mg_043_swordman_princess.png"},
    {383, "mg_044_sandbag_apple.png"},
    {384, "mg_044_sandbag_bg.png"},
    {385, "mg_044_sandbag_hand.png"},
    {386, "mg_044_sandbag_hit_apple.png"},
    {387, "mg_044_sandbag_hit.png"},
    {388, "mg_044_sandbag_morningstar.png"},
    {389, "mg_044_sandbag_player.png"},
    {390, "mg_045_census_bg.png"},
    {391, "mg_045_census_fail.png"},
    {392, "mg_045_census_man_01.png"},
    {393, "mg_045_census_man_02.png"},
    {394, "mg_045_census_man_03.png"},
    {395, "mg_045_census_man_04.png"},
    {396, "mg_045_census_man_05.png"},
    {397, "mg_045_census_number.png"},
    {398, "mg_045_census_success.png"},
    {399, "mg_046_spacewar_beam.png"},
    {400, "mg_046_spacewar_bg.png"},
    {401, "mg_046_spacewar_enemy.png"},
    {402, "mg_046_spacewar_player.png"},
    {403, "mg_046_spacewar_enemy_beam.png"},
    {404, "mg_047_submarine_bg.png"},
    {405, "mg_047_submarine_fail.png"},
    {406, "mg_047_submarine_mine.png"},
    {407, "mg_047_submarine_player.png"},
    {408, "mg_048_cheergirl_bg.png"},
    {409, "mg_048_cheergirl_fail_late.png"},
    {410, "mg_048_cheergirl_fail.png"},
    {411, "mg_048_cheergirl_hand_none.png"},
    {412, "mg_048_cheergirl_hand_left.png"},
    {413, "mg_048_cheergirl_hand_right.png"},
    {414, "mg_048_cheergirl_hand_all.png"},
    {415, "mg_048_cheergirl_ready_ani.png"},
    {416, "mg_048_cheergirl_success.png"},
    {417, "mg_049_fork_bean.png"},
    {418, "mg_049_fork_bg.png"},
    {419, "mg_049_fork_fork.png"},
    {420, "mg_049_fork_tomato.png"},
    {421, "mg_049_fork_bomb_explosion.png"},
    {422, "mg_049_fork_bomb.png"},
    {423, "mg_050_rockscissorpaper_bg.png"},
    {424, "mg_050_rockscissorpaper_enemy.png"},
    {425, "mg_050_rockscissorpaper_hint.png"},
    {426, "mg_050_rockscissorpaper_player.png"},
    {427, "mg_051_samecard_01.png"},
    {428, "mg_051_samecard_02.png"},
    {429, "mg_051_samecard_03.png"},
    {430, "mg_051_samecard_04.png"},
    {431, "mg_051_samecard_05.png"},
    {432, "mg_051_samecard_06.png"},
    {433, "mg_051_samecard_07.png"},
    {434, "mg_051_samecard_08.png"},
    {435, "mg_051_samecard_09.png"},
    {436, "mg_051_samecard_10.png"},
    {437, "mg_051_samecard_11.png"},
    {438, "mg_051_samecard_12.png"},
    {439, "mg_051_samecard_13.png"},
    {440, "mg_051_samecard_14.png"},
    {441, "mg_051_samecard_15.png"},
    {442, "mg_051_samecard_bg.png"},
    {443, "mg_051_samecard_delet.png"},
    {444, "mg_051_samecard_select.png"},
    {445, "mg_052_robot_factory_belt.png"},
    {446, "mg_052_robot_factory_bg.png"},
    {447, "mg_052_robot_factory_body_blue.png"},
    {448, "mg_052_robot_factory_body_green.png"},
    {449, "mg_052_robot_factory_body_red.png"},
    {450, "mg_052_robot_factory_head_blue.png"},
    {451, "mg_052_robot_factory_head_green.png"},
    {452, "mg_052_robot_factory_head_red.png"},
    {453, "mg_052_robot_factory_tube.png"},
    {454, "mg_053_zigsaw_bg.png"},
    {455, "mg_053_zigsaw_image_1.png"},
    {456, "mg_053_zigsaw_image_2.png"},
    {457, "mg_053_zigsaw_image_3.png"},
    {458, "mg_053_zigsaw_image_4.png"},
    {459, "mg_053_zigsaw_piece.png"},
    {460, "mg_053_zigsaw_select_1.png"},
    {461, "mg_053_zigsaw_select_2.png"},
    {462, "mg_053_zigsaw_success.png"},
    {463, "mg_054_rabbit_bg.png"},
    {464, "mg_054_rabbit_car_1.png"},
    {465, "mg_054_rabbit_car_2.png"},
    {466, "mg_054_rabbit_car_3.png"},
    {467, "mg_054_rabbit_rabbit.png"},
    {468, "mg_055_flyman_bg.png"},
    {469, "mg_055_flyman_fairy.png"},
    {470, "mg_055_flyman_fly.png"},
    {471, "mg_001_birdshot_howtoplay.png"},
    {472, "mg_002_drivenail_howtoplay.png"},
    {473, "mg_003_homerun_howtoplay.png"},
    {474, "mg_004_samurai_howtoplay.png"},
    {475, "mg_005_calculation_howtoplay.png"},
    {476, "mg_005_archery_howtoplay.png"},
    {477, "mg_007_runaway_howtoplay.png"},
    {478, "mg_008_racing_howtoplay.png"},
    {479, "mg_009_jump_howtoplay.png"},
    {480, "mg_010_guard_howtoplay.png"},
    {481, "mg_011_wolf_howtoplay.png"},
    {482, "mg_012_jump_rope_howtoplay.png"},
    {483, "mg_013_stick_catch_howtoplay.png"},
    {484, "mg_014_dodge_howtoplay.png"},
    {485, "mg_015_cointop_howtoplay.png"},
    {486, "mg_016_hamburger_howtoplay.png"},
    {487, "mg_017_daruma_howtoplay.png"},
    {488, "mg_018_rightorwrong_howtoplay.png"},
    {489, "mg_019_photo_howtoplay.png"},
    {490, "mg_020_molegame_howtoplay.png"},
    {491, "mg_021_water_howtoplay.png"},
    {492, "mg_022_sniper_howtoplay.png"},
    {493, "mg_023_bomb_howtoplay.png"},
    {494, "mg_024_parking_howtoplay.png"},
    {495, "mg_025_many_howtoplay.png"},
    {496, "mg_026_bank_howtoplay.png"},
    {497, "mg_027_fishcatch_howtoplay.png"},
    {498, "mg_028_golf_howtoplay.png"},
    {499, "mg_029_cook_howtoplay.png"},
    {500, "mg_030_drop_howtoplay.png"},
    {501, "mg_031_kiss_howtoplay.png"},
    {502, "mg_032_bubblewrap_howtoplay.png"},
    {503, "mg_033_waste_howtoplay.png"},
    {504, "mg_034_mathsign_howtoplay.png"},
    {505, "mg_035_relief_howtoplay.png"},
    {506, "mg_036_ladder_howtoplay.png"},
    {507, "mg_037_balloon_howtoplay.png"},
    {508, "mg_038_coin_howtoplay.png"},
    {509, "mg_039_boxing_howtoplay.png"},
    {510, "mg_040_roof_howtoplay.png"},
    {511, "mg_041_earth_howtoplay.png"},
    {512, "mg_042_shape_howtoplay.png"},
    {513, "mg_043_swordman_howtoplay.png"},
    {514, "mg_044_sandbag_howtoplay.png"},
    {515, "mg_045_census_howtoplay.png"},
    {516, "mg_046_spacewar_howtoplay.png"},
    {517, "mg_047_submarine_howtoplay.png"},
    {518, "mg_048_cheergirl_howtoplay.png"},
    {519, "mg_049_fork_howtoplay.png"},
    {520, "mg_050_rockscissorpaper_howtoplay.png"},
    {521, "mg_051_samecard_howtoplay.png"},
    {522, "mg_052_robot_factory_howtoplay.png"},
    {523, "mg_053_zigsaw_howtoplay.png"},
    {524, "mg_054_rabbit_howtoplay.png"},
    {525, "mg_055_flyman_howtoplay.png"},
    {526, "mg_001_birdshot_howtoplay_k.png"},
    {527, "mg_002_drivenail_howtoplay_k.png"},
    {528, "mg_003_homerun_howtoplay_k.png"},
    {529, "mg_004_samurai_howtoplay_k.png"},
    {530, "mg_005_calculation_howtoplay_k.png"},
    {531, "mg_005_archery_howtoplay_k.png"},
    {532, "mg_007_runaway_howtoplay_k.png"},
    {533, "mg_008_racing_howtoplay_k.png"},
    {534, "mg_009_jump_howtoplay_k.png"},
    {535, "mg_010_guard_howtoplay_k.png"},
    {536, "mg_011_wolf_howtoplay_k.png"},
    {537, "mg_012_jump_rope_howtoplay_k.png"},
    {538, "mg_013_stick_catch_howtoplay_k.png"},
    {539, "mg_014_dodge_howtoplay_k.png"},
    {540, "mg_015_cointop_howtoplay_k.png"},
    {541, "mg_016_hamburger_howtoplay_k.png"},
    {542, "mg_017_daruma_howtoplay_k.png"},
    {543, "mg_018_rightorwrong_howtoplay_k.png"},
    {544, "mg_019_photo_howtoplay_k.png"},
    {545, "mg_020_molegame_howtoplay_k.png"},
    {546, "mg_021_water_howtoplay_k.png"},
    {547, "mg_022_sniper_howtoplay_k.png"},
    {548, "mg_023_bomb_howtoplay_k.png"},
    {549, "mg_024_parking_howtoplay_k.png"},
    {550, "mg_025_many_howtoplay_k.png"},
    {551, "mg_026_bank_howtoplay_k.png"},
    {552, "mg_027_fishcatch_howtoplay_k.png"},
    {553, "mg_028_golf_howtoplay_k.png"},
    {554, "mg_029_cook_howtoplay_k.png"},
    {555, "mg_030_drop_howtoplay_k.png"},
    {556, "mg_031_kiss_howtoplay_k.png"},
    {557, "mg_032_bubblewrap_howtoplay_k.png"},
    {558, "mg_033_waste_howtoplay_k.png"},
    {559, "mg_034_mathsign_howtoplay_k.png"},
    {560, "mg_035_relief_howtoplay_k.png"},
    {561, "mg_036_ladder_howtoplay_k.png"},
    {562, "mg_037_balloon_howtoplay_k.png"},
    {563, "mg_038_coin_howtoplay_k.png"},
    {564, "mg_039_boxing_howtoplay_k.png"},
    {565, "mg_040_roof_howtoplay_k.png"},
    {566, "mg_041_earth_howtoplay_k.png"},
    {567, "mg_042_shape_howtoplay_k.png"},
    {568, "mg_043_swordman_howtoplay_k.png"},
    {569, "mg_044_sandbag_howtoplay_k.png"},
    {570, "mg_045_census_howtoplay_k.png"},
    {571, "mg_046_spacewar_howtoplay_k.png"},
    {572, "mg_047_submarine_howtoplay_k.png"},
    {573, "mg_048_cheergirl_howtoplay_k.png"},
    {574, "mg_049_fork_howtoplay_k.png"},
    {575, "mg_050_rockscissorpaper_howtoplay_k.png"},
    {576, "mg_051_samecard_howtoplay_k.png"},
    {577, "mg_052_robot_factory_howtoplay_k.png"},
    {578, "mg_053_zigsaw_howtoplay_k.png"},
    {579, "mg_054_rabbit_howtoplay_k.png"},
    {580, "mg_055_flyman_howtoplay_k.png"},
    {581, nullptr},
};

namespace {

constexpr double kOpaqueAlpha = 1.0;
constexpr float kOpaqueColor = 1.0f;
// A line's end point at screen y lies on the row of points from engine y = H - y - 1 up to
// H - y. It goes through the middle of that row: on the row's lower edge the rasteriser is
// free to light the row below instead.
constexpr float kLineRowOffset = 1.0f;
constexpr float kLineRowMiddle = 0.5f;

// Mirroring of the Reversion forms.
enum VemoGraphicMirror {
  VEMOGRAPHIC_MIRROR_LEFT_RIGHT = 0,
  VEMOGRAPHIC_MIRROR_TOP_BOTTOM = 1,
};

// The first instruction picture (identifiers from here to the end of the table).
constexpr int kVemoGraphicFirstHelpImageId = 471;

// Fades every image draw while below 1.0; the first screen sets it before it draws.
double g_alpha = 0.0;
// Identifiers already reported as outside the table, so each is logged once.
std::set<int> g_reportedIds;

float ScreenHeight() { return ZrCCSystem::SharedObject()->WindowSize().height; }

// Engine y (origin bottom left) of something h high whose top edge is at screen y.
float EngineY(float y, float h) { return ScreenHeight() - y - h; }

// The texture of an identifier, loaded on first use; null for an identifier without a file.
ZrCCTexture2D* Texture(int id) {
  const char* file = VemoGraphic_GetImageFileName(id);
  if (file == nullptr) {
    if (g_reportedIds.insert(id).second)
      ZrCCLog::Log("VemoGraphic no image with identifier %d", id);
    return nullptr;
  }
  return ZrCCTexture2DManager::SharedObject()->Add(file);
}

// One image draw: the source rectangle of the picture into the screen rectangle whose
// top-left corner is (x, y), faded by the current alpha for this draw only.
void DrawSource(ZrCCTexture2D* texture, float x, float y, float w, float h, float sx, float sy,
                float sw, float sh, bool flipX, bool flipY) {
  const bool faded = g_alpha < kOpaqueAlpha;
  if (faded) texture->Set_AlphaColor(static_cast<float>(g_alpha));
  texture->Draw(x, EngineY(y, h), w, h, sx, sy, sw, sh, flipX, flipY);
  if (faded) texture->Set_AlphaColor(kOpaqueColor);
}

void DrawWhole(int id, float x, float y, float zoomX, float zoomY, bool flipX, bool flipY) {
  ZrCCTexture2D* texture = Texture(id);
  if (texture == nullptr) return;
  const float w = static_cast<float>(texture->Width());
  const float h = static_cast<float>(texture->Height());
  DrawSource(texture, x, y, w * zoomX, h * zoomY, 0.0f, 0.0f, w, h, flipX, flipY);
}

void DrawPart(int id, float x, float y, float sx, float sy, float sw, float sh, float zoomX,
              float zoomY, bool flipX, bool flipY) {
  ZrCCTexture2D* texture = Texture(id);
  if (texture == nullptr) return;
  DrawSource(texture, x, y, sw * zoomX, sh * zoomY, sx, sy, sw, sh, flipX, flipY);
}

// The flips of a Reversion mode; false for a mode that draws nothing.
bool MirrorFlips(int mode, bool* flipX, bool* flipY) {
  *flipX = mode == VEMOGRAPHIC_MIRROR_LEFT_RIGHT;
  *flipY = mode == VEMOGRAPHIC_MIRROR_TOP_BOTTOM;
  return *flipX || *flipY;
}

}  // namespace

const char* VemoGraphic_GetImageFileName(int id) {
  if (id < kVemoGraphicFirstImageId || id > kVemoGraphicLastImageId) return nullptr;
  return kVemoGraphicImageTable[id].file;
}

void VemoGraphic_Alpha_Set(double a) { g_alpha = a; }

void VemoGraphic_Alpha_Reset() { g_alpha = kOpaqueAlpha; }

void VemoGraphic_SetScreenClip(float x, float y, float w, float h) {
  engine::GLView* view = engine::Director::shared()->getOpenGLView();
  if (view == nullptr) return;
  glEnable(GL_SCISSOR_TEST);
  view->setScissorInPoints(x, EngineY(y, h), w, h);
}

void VemoGraphic_ResetScreenClip() { glDisable(GL_SCISSOR_TEST); }

void VemoGraphic_DrawImageID(int id, float x, float y) { DrawWhole(id, x, y, 1.0f, 1.0f, false, false); }

void VemoGraphic_DrawImageIDZoom(int id, float x, float y, float zoomX, float zoomY) {
  DrawWhole(id, x, y, zoomX, zoomY, false, false);
}

void VemoGraphic_DrawImageIDReversion(int id, float x, float y, int mode) {
  bool flipX = false;
  bool flipY = false;
  if (!MirrorFlips(mode, &flipX, &flipY)) return;
  DrawWhole(id, x, y, 1.0f, 1.0f, flipX, flipY);
}

void VemoGraphic_DrawImageIDClip(int id, float x, float y, float sx, float sy, float sw, float sh) {
  DrawPart(id, x, y, sx, sy, sw, sh, 1.0f, 1.0f, false, false);
}

void VemoGraphic_DrawImageIDClipZoom(int id, float x, float y, float sx, float sy, float sw, float sh,
                                     float zoomX, float zoomY) {
  DrawPart(id, x, y, sx, sy, sw, sh, zoomX, zoomY, false, false);
}

void VemoGraphic_DrawImageIDClipReversion(int id, float x, float y, float sx, float sy, float sw,
                                          float sh, int mode) {
  bool flipX = false;
  bool flipY = false;
  if (!MirrorFlips(mode, &flipX, &flipY)) return;
  DrawPart(id, x, y, sx, sy, sw, sh, 1.0f, 1.0f, flipX, flipY);
}

int VemoGraphic_GetImageWidth(int id) {
  ZrCCTexture2D* texture = Texture(id);
  return texture != nullptr ? static_cast<int>(texture->Width()) : 0;
}

int VemoGraphic_GetImageHeight(int id) {
  ZrCCTexture2D* texture = Texture(id);
  return texture != nullptr ? static_cast<int>(texture->Height()) : 0;
}

void VemoGraphic_PrefetchImages() {
  std::vector<std::string> paths;
  for (int id = kVemoGraphicFirstImageId; id < kVemoGraphicFirstHelpImageId; ++id)
    paths.push_back(ZrCCDirectoryManager::FullPathFromRelativePath(kVemoGraphicImageTable[id].file).StandardString());
  engine::ImageCache::shared()->prefetch(std::move(paths));
}

void VemoGraphic_FreeAllImgFromResourceStock() { ZrCCTexture2DManager::SharedObject()->Remove(); }

void VemoGraphic_FreeResourceStock() { ZrCCTexture2DManager::SharedObject()->Remove(); }

void VemoGraphic_SetColor(float r, float g, float b, float a) {
  ZrCCGraphicPrimitive::SharedObject()->color.Set(r, g, b, a);
}

void VemoGraphic_FillRect(float x, float y, float w, float h) {
  ZrCCGraphicPrimitive::SharedObject()->FillRect(x, EngineY(y, h), w, h);
}

void VemoGraphic_DrawLine(float x1, float y1, float x2, float y2) {
  const float height = ScreenHeight();
  ZrCCGraphicPrimitive::SharedObject()->DrawLine(
      ZrTemplatePoint2D<float>(x1, height - y1 - kLineRowOffset + kLineRowMiddle),
      ZrTemplatePoint2D<float>(x2, height - y2 - kLineRowOffset + kLineRowMiddle));
}
