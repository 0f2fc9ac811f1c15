// The game's sounds: every file of the sound catalogue as Ogg Vorbis, made from recipes.
// Effects are short layered tones and noises; the six music files are chip tunes that loop
// without a seam. Every sound is levelled to one loudness before encoding.
#include <cstdint>
#include <string>
#include <vector>

#include "assetgen.h"
#include "sound/effect.h"
#include "sound/mastering.h"
#include "sound/music.h"
#include "sound/ogg_vorbis.h"
#include "sound/synth.h"

namespace assetgen {
namespace {

using sound::Blast;
using sound::Channel;
using sound::Chip;
using sound::Click;
using sound::Grit;
using sound::Layer;
using sound::Noise;
using sound::NoteHz;
using sound::Part;
using sound::Ring;
using sound::Thud;
using sound::Tone;
using sound::Tune;
using sound::Wave;

constexpr const char* kSoundExtension = ".ogg";

struct EffectRecipe {
  const char* name;  // catalogue name, without the extension
  std::vector<Layer> layers;
};

// ---- Effects --------------------------------------------------------------------------

const std::vector<EffectRecipe>& Effects() {
  static const std::vector<EffectRecipe> table = {
      // Front end and round flow.
      {"mg_sound_002_hammer",  // a hammer on a nail; also the album's stamp
       {Click(0.0, 3200.0, 0.006).Gain(0.9), Ring(0.0, 1850.0, 0.07).Gain(0.5),
        Ring(0.0, 2790.0, 0.045).Gain(0.3), Ring(0.0, 4420.0, 0.025).Gain(0.2),
        Thud(0.0, 200.0, 90.0, 0.03).Gain(0.6)}},
      {"mg_sound_answer_right",  // a bright two-note chime, up a fourth
       {Chip(0.0, 0.2, "B5", 0.25).Gain(0.6).Seq(0.09, {0, 5}),
        Tone(Wave::kSine, 0.0, 0.3, NoteHz("B6")).Env(0.002, 0.12).Gain(0.3).Seq(0.09, {0, 5})}},
      {"mg_sound_answer_wrong",  // a low double buzz
       {Tone(Wave::kSquare, 0.0, 0.15, 196.0, 185.0)
            .Env(0.004, 0.0)
            .Release(0.03)
            .LowPass(2200.0, 1500.0)
            .Gain(0.5),
        Tone(Wave::kSquare, 0.17, 0.32, 147.0, 131.0)
            .Env(0.004, 0.0)
            .Release(0.08)
            .LowPass(2000.0, 900.0)
            .Gain(0.5),
        Tone(Wave::kSaw, 0.17, 0.32, 148.5, 132.0)
            .Env(0.004, 0.0)
            .Release(0.08)
            .LowPass(1500.0, 700.0)
            .Gain(0.3)}},
      {"mg_sound_ready_success",  // the round's success jingle: an arpeggio to the octave
       {Chip(0.0, 0.1, "C5", 0.25).Gain(0.5).Seq(0.075, {0, 4, 7}),
        Tone(Wave::kSquare, 0.225, 0.5, NoteHz("C6"))
            .Duty(0.25)
            .Env(0.002, 0.25, 0.2)
            .Vibrato(6.0, 0.15)
            .Release(0.1)
            .Gain(0.5),
        Tone(Wave::kTriangle, 0.225, 0.5, NoteHz("C4")).Env(0.002, 0.2, 0.3).Release(0.1).Gain(0.5),
        Tone(Wave::kSine, 0.26, 0.35, NoteHz("G7"))
            .Env(0.001, 0.06)
            .Gain(0.15)
            .Seq(0.05, {0, 5, 9})}},
      {"mg_sound_ready_fail",  // the round's failure: a sagging trombone "wah-wah-wah-waah"
       {Tone(Wave::kSaw, 0.0, 0.2, NoteHz("G4"))
            .Env(0.01, 0.0)
            .Release(0.04)
            .LowPass(1800.0, 1100.0)
            .Gain(0.5)
            .Seq(0.22, {0, -1, -2}),
        Tone(Wave::kSaw, 0.66, 0.75, NoteHz("E4"), NoteHz("D4"))
            .Env(0.01, 0.0)
            .Vibrato(5.5, 0.35)
            .Release(0.25)
            .LowPass(1600.0, 600.0)
            .Gain(0.5)}},
      {"mg_sound_ready_count",  // the READY clock: tick-tock until play starts
       {Ring(0.0, 1250.0, 0.03).Gain(0.6).Seq(1.0, {0, 0, 0, 0}),
        Ring(0.5, 940.0, 0.035).Gain(0.6).Seq(1.0, {0, 0, 0, 0}),
        Click(0.0, 2500.0, 0.003).Gain(0.3).Seq(0.5, {0, -5, 0, -5, 0, -5, 0, -5})}},
      {"mg_sound_ready_wait",  // a soft two-note chime while waiting
       {Tone(Wave::kTriangle, 0.0, 0.45, NoteHz("E5")).Env(0.01, 0.18).Gain(0.6).Seq(0.25, {0, -4}),
        Tone(Wave::kSine, 0.0, 0.45, NoteHz("E6")).Env(0.01, 0.1).Gain(0.15).Seq(0.25, {0, -4})}},
      {"mg_sound_gameover_close",  // the gate sliding shut and slamming
       {Noise(0.0, 0.35)
            .LowPass(2500.0, 400.0)
            .Env(0.08, 0.0)
            .Release(0.05)
            .Tremolo(22.0, 0.5)
            .Gain(0.35),
        Thud(0.32, 130.0, 38.0, 0.12), Blast(0.32, 0.35, 2500.0).Gain(0.5),
        Ring(0.32, 620.0, 0.08).Gain(0.15)}},

      // Minigames.
      {"mg_sound_gun",  // a crack, a low punch and a gritty tail
       {Blast(0.0, 0.3, 8000.0).Gain(0.9), Thud(0.0, 150.0, 45.0, 0.06).Gain(0.9),
        Grit(0.0, 0.25, 900.0, 200.0).Env(0.001, 0.06).Gain(0.35)}},
      {"mg_sound_035_success",  // a cheerful rising pling
       {Chip(0.0, 0.12, "G5", 0.125).Gain(0.5).Seq(0.055, {0, 7, 12}),
        Tone(Wave::kSine, 0.11, 0.3, NoteHz("G6")).Env(0.001, 0.1).Gain(0.35)}},
      {"mg_sound_swing",  // a bat or sword cutting air
       {Noise(0.0, 0.32).BandPass(500.0, 2600.0, 1.6).Env(0.13, 0.06).Release(0.1)}},
      {"mg_sound_003_homerun_egg",  // an egg cracking and splatting
       {Noise(0.0, 0.02).HighPass(2200.0, 2200.0).Env(0.0003, 0.005).Scatter(8, 0.08, 5.0, 31),
        Noise(0.02, 0.22).LowPass(1400.0, 350.0).Env(0.004, 0.06).Gain(0.6)}},
      {"mg_sound_003_homerun",  // the crack of the bat and the ball whistling away
       {Click(0.0, 2600.0, 0.01), Ring(0.0, 900.0, 0.02).Gain(0.6),
        Thud(0.0, 300.0, 120.0, 0.03).Gain(0.5),
        Tone(Wave::kSine, 0.08, 0.7, 700.0, 2100.0)
            .Env(0.1, 0.0)
            .Release(0.25)
            .Vibrato(7.0, 0.2)
            .Gain(0.12)}},
      {"mg_sound_004_samurai",  // a slash and the blade's ring
       {Noise(0.0, 0.2).BandPass(1500.0, 5500.0, 2.0).Env(0.05, 0.03),
        Tone(Wave::kSine, 0.06, 0.6, 3150.0).Env(0.001, 0.15).Vibrato(9.0, 0.05).Gain(0.35),
        Tone(Wave::kSine, 0.06, 0.5, 4730.0).Env(0.001, 0.09).Gain(0.2)}},
      {"mg_sound_006_arrow",  // the bow string's twang and the arrow's hiss
       {Tone(Wave::kTriangle, 0.0, 0.2, 230.0, 190.0).Env(0.001, 0.05).Vibrato(28.0, 0.3).Gain(0.7),
        Noise(0.0, 0.28).BandPass(3200.0, 1200.0, 2.0).Env(0.03, 0.07).Gain(0.5)}},
      {"mg_sound_hit",  // a solid hit on a target or block
       {Thud(0.0, 220.0, 70.0, 0.05), Blast(0.0, 0.07, 2500.0).Gain(0.6),
        Ring(0.0, 620.0, 0.02).Gain(0.4)}},
      {"mg_sound_jump",  // a springy rising blip
       {Tone(Wave::kSquare, 0.0, 0.17, 300.0, 900.0)
            .Duty(0.25)
            .Curve(0.7)
            .Env(0.002, 0.1, 0.4)
            .Gain(0.6)}},
      {"mg_sound_007_gameover",  // caught: a wobbling fall
       {Tone(Wave::kSquare, 0.0, 0.55, 620.0, 150.0)
            .Vibrato(9.0, 0.6)
            .Env(0.005, 0.3, 0.3)
            .Release(0.1)
            .LowPass(3500.0, 1500.0)
            .Gain(0.5),
        Tone(Wave::kTriangle, 0.0, 0.55, 310.0, 75.0).Env(0.005, 0.3, 0.3).Release(0.1).Gain(0.5)}},
      {"mg_sound_carcrash",  // a crunch, a boom and scattering metal
       {Blast(0.0, 0.7, 6000.0), Grit(0.0, 0.5, 420.0, 100.0).Env(0.001, 0.12).Gain(0.6),
        Thud(0.0, 110.0, 40.0, 0.1).Gain(0.8),
        Ring(0.02, 2500.0, 0.02).Gain(0.3).Scatter(10, 0.45, 6.0, 77)}},
      {"mg_sound_009_jump",  // a boing
       {Tone(Wave::kSine, 0.0, 0.38, 220.0, 660.0).Vibrato(14.0, 1.5).Env(0.002, 0.2).Gain(0.8),
        Tone(Wave::kSquare, 0.0, 0.2, 220.0, 660.0)
            .Duty(0.5)
            .Vibrato(14.0, 1.5)
            .Env(0.002, 0.06)
            .LowPass(1500.0, 1500.0)
            .Gain(0.3)}},
      {"mg_sound_scream",  // a cartoon "aaah": a wavering voice through two vowel formants
       {Tone(Wave::kSaw, 0.0, 0.8, 760.0, 470.0)
            .Curve(1.3)
            .Vibrato(6.5, 0.5)
            .Env(0.04, 0.0)
            .Release(0.3)
            .BandPass(1000.0, 850.0, 1.4),
        Tone(Wave::kSaw, 0.0, 0.8, 760.0, 470.0)
            .Curve(1.3)
            .Vibrato(6.5, 0.5)
            .Env(0.04, 0.0)
            .Release(0.3)
            .BandPass(2500.0, 2300.0, 2.0)
            .Gain(0.5)}},
      {"mg_sound_010_guard",  // an arrow clanging off the shield
       {Click(0.0, 4000.0, 0.005), Ring(0.0, 1210.0, 0.15).Gain(0.5),
        Ring(0.0, 1760.0, 0.1).Gain(0.35), Ring(0.0, 2930.0, 0.06).Gain(0.25),
        Thud(0.0, 170.0, 90.0, 0.03).Gain(0.5)}},
      {"mg_sound_011_wrong",  // a startled sheep's bleat
       {Tone(Wave::kSaw, 0.0, 0.55, 340.0, 300.0)
            .Vibrato(7.5, 0.8)
            .Tremolo(7.5, 0.5)
            .Env(0.02, 0.0)
            .Release(0.15)
            .BandPass(950.0, 900.0, 1.5),
        Tone(Wave::kSaw, 0.0, 0.55, 340.0, 300.0)
            .Vibrato(7.5, 0.8)
            .Tremolo(7.5, 0.5)
            .Env(0.02, 0.0)
            .Release(0.15)
            .BandPass(2300.0, 2300.0, 2.5)
            .Gain(0.4)}},
      {"mg_sound_fall",  // a falling whistle
       {Tone(Wave::kSine, 0.0, 0.75, 1600.0, 480.0)
            .Vibrato(5.0, 0.1)
            .Env(0.03, 0.0)
            .Release(0.12)
            .Gain(0.7),
        Tone(Wave::kTriangle, 0.0, 0.75, 1600.0, 480.0).Env(0.03, 0.0).Release(0.12).Gain(0.15)}},
      {"mg_sound_013_catch",  // a snappy grab
       {Tone(Wave::kSquare, 0.0, 0.08, 400.0, 1300.0).Duty(0.25).Env(0.001, 0.04).Gain(0.5),
        Click(0.0, 2000.0, 0.006).Gain(0.6), Ring(0.03, 1400.0, 0.04).Gain(0.3)}},
      {"mg_sound_014_foot",  // a giant foot landing: boom and rumble
       {Thud(0.0, 95.0, 35.0, 0.15), Blast(0.0, 0.45, 1000.0).Gain(0.7),
        Grit(0.0, 0.4, 130.0, 60.0).Env(0.002, 0.12).Gain(0.3)}},
      {"mg_sound_015_fail_1",  // a coin clunking down on the floor
       {Thud(0.0, 320.0, 200.0, 0.04), Blast(0.0, 0.05, 1600.0).Gain(0.5),
        Ring(0.0, 2250.0, 0.05).Gain(0.2)}},
      {"mg_sound_015_fail_2",  // metal clinks: a coin on the rim, the dice shaken
       {Ring(0.0, 3100.0, 0.03).Gain(0.5).Scatter(7, 0.45, 3.0, 19),
        Ring(0.0, 4650.0, 0.02).Gain(0.25).Scatter(7, 0.45, 3.0, 19),
        Click(0.0, 5000.0, 0.002).Gain(0.4).Scatter(7, 0.45, 3.0, 19)}},
      {"mg_sound_016_button",  // a short button blip; also the rabbit's hop
       {Tone(Wave::kSquare, 0.0, 0.06, 1000.0).Env(0.0005, 0.02).Gain(0.5),
        Ring(0.0, 2000.0, 0.01).Gain(0.3)}},
      {"mg_sound_019_camera",  // the shutter: click, whirr, click
       {Click(0.0, 3500.0, 0.005),
        Noise(0.005, 0.07).BandPass(1500.0, 1500.0, 1.0).Env(0.002, 0.02).Gain(0.4),
        Click(0.075, 2600.0, 0.006).Gain(0.8),
        Tone(Wave::kSquare, 0.0, 0.02, 620.0).Env(0.0005, 0.005).Gain(0.3)}},
      {"mg_sound_020_hit",  // a bonk on the head
       {Thud(0.0, 540.0, 260.0, 0.06),
        Tone(Wave::kTriangle, 0.0, 0.15, 820.0, 400.0).Env(0.0005, 0.04).Gain(0.4),
        Blast(0.0, 0.03, 3000.0).Gain(0.5)}},
      {"mg_sound_020_fail",  // a mole getting away: three falling boops
       {Tone(Wave::kSquare, 0.0, 0.13, 520.0, 460.0)
            .Env(0.003, 0.08, 0.5)
            .LowPass(2500.0, 2500.0)
            .Gain(0.5)
            .Seq(0.14, {0, -5, -9})}},
      {"mg_sound_021_water",  // water pouring into the glass, with bubbles
       {Noise(0.0, 4.0)
            .BandPass(900.0, 1100.0, 0.8)
            .Tremolo(9.0, 0.4)
            .Env(0.15, 0.0)
            .Release(0.3)
            .Gain(0.5),
        Noise(0.0, 4.0).LowPass(400.0, 500.0).Env(0.15, 0.0).Release(0.3).Gain(0.4),
        Tone(Wave::kSine, 0.0, 0.05, 600.0, 1400.0)
            .Env(0.002, 0.02)
            .Gain(0.5)
            .Scatter(60, 3.7, 7.0, 5)}},
      {"mg_sound_023_fail",  // an explosion
       {Blast(0.0, 0.8, 4000.0), Grit(0.0, 0.7, 200.0, 40.0).Env(0.002, 0.2).Gain(0.8),
        Thud(0.0, 80.0, 30.0, 0.12).Gain(0.8)}},
      {"mg_sound_024_start",  // the car revving off the carrier
       {Tone(Wave::kSaw, 0.0, 0.65, 80.0, 240.0)
            .Curve(0.7)
            .Tremolo(30.0, 0.3)
            .LowPass(1200.0, 2600.0)
            .Env(0.02, 0.0)
            .Release(0.15)
            .Gain(0.5),
        Tone(Wave::kSquare, 0.0, 0.65, 40.0, 120.0)
            .Curve(0.7)
            .LowPass(600.0, 900.0)
            .Env(0.02, 0.0)
            .Release(0.15)
            .Gain(0.4),
        Noise(0.0, 0.35).BandPass(2800.0, 2800.0, 3.0).Env(0.01, 0.12).Gain(0.2)}},
      {"mg_sound_024_break",  // the brakes squealing
       {Tone(Wave::kSaw, 0.0, 0.6, 2300.0, 1900.0)
            .Vibrato(17.0, 0.25)
            .BandPass(2400.0, 2100.0, 3.0)
            .Env(0.02, 0.0)
            .Release(0.15),
        Noise(0.0, 0.6).BandPass(3000.0, 2600.0, 2.0).Env(0.02, 0.0).Release(0.15).Gain(0.4)}},
      {"mg_sound_026_gameover",  // the robber's shot, then a groan of defeat
       {Blast(0.0, 0.35, 5000.0), Thud(0.0, 120.0, 40.0, 0.07).Gain(0.9),
        Tone(Wave::kSquare, 0.18, 0.55, 440.0, 200.0)
            .Vibrato(6.0, 0.4)
            .Env(0.01, 0.3, 0.3)
            .Release(0.12)
            .LowPass(2500.0, 1000.0)
            .Gain(0.4)}},
      {"mg_sound_027_eat",  // a quick "nom"
       {Noise(0.0, 0.05)
            .BandPass(1200.0, 900.0, 1.0)
            .Env(0.001, 0.015)
            .Gain(0.7)
            .Seq(0.09, {0, -2}),
        Tone(Wave::kSine, 0.0, 0.06, 260.0, 150.0).Env(0.001, 0.02).Gain(0.6).Seq(0.09, {0, -2})}},
      {"mg_sound_028_shot",  // a gentle putt
       {Ring(0.0, 1300.0, 0.015),
        Tone(Wave::kTriangle, 0.0, 0.1, 650.0).Env(0.0005, 0.02).Gain(0.5),
        Click(0.0, 3000.0, 0.003).Gain(0.5)}},
      {"mg_sound_028_holein",  // the ball rattling into the cup, and a little fanfare
       {Ring(0.0, 700.0, 0.025).Gain(0.6).Seq(0.08, {0, -3, -5}),
        Click(0.0, 2000.0, 0.004).Gain(0.4).Seq(0.08, {0, -3, -5}),
        Chip(0.3, 0.12, "G5", 0.125).Gain(0.45).Seq(0.06, {0, 5, 9, 12})}},
      {"mg_sound_029_slice",  // a knife through the carrot, onto the board
       {Noise(0.0, 0.1).BandPass(3000.0, 6000.0, 2.0).Env(0.01, 0.03).Gain(0.7),
        Thud(0.06, 260.0, 140.0, 0.015), Click(0.06, 1800.0, 0.004).Gain(0.6)}},
      {"mg_sound_drop",  // something let go: a short falling whoop
       {Tone(Wave::kSine, 0.0, 0.3, 900.0, 300.0).Env(0.005, 0.15).Gain(0.8),
        Tone(Wave::kTriangle, 0.0, 0.3, 900.0, 300.0).Env(0.005, 0.1).Gain(0.2)}},
      {"mg_sound_030_success",  // a stone bonking the enemy, then a little ditty
       {Thud(0.0, 420.0, 200.0, 0.03).Gain(0.6),
        Chip(0.05, 0.1, "C6", 0.125).Gain(0.45).Seq(0.06, {0, 4, 7, 12})}},
      {"mg_sound_031_kiss",  // a smack and a floating sparkle
       {Click(0.0, 1500.0, 0.01),
        Tone(Wave::kSine, 0.02, 0.25, 500.0, 950.0).Env(0.01, 0.1).Gain(0.6),
        Ring(0.12, 1760.0, 0.06).Gain(0.25).Seq(0.07, {0, 4, 7})}},
      {"mg_sound_032_pop",  // a bubble popping
       {Noise(0.0, 0.03).BandPass(1100.0, 1100.0, 1.0).Env(0.0003, 0.006),
        Thud(0.0, 750.0, 300.0, 0.012).Gain(0.7)}},
      {"mg_sound_032_tack",  // a sharp "tink" and an unhappy buzz
       {Ring(0.0, 3500.0, 0.02).Gain(0.4),
        Tone(Wave::kSquare, 0.03, 0.32, 110.0)
            .Duty(0.3)
            .Tremolo(16.0, 0.6)
            .LowPass(3000.0, 1500.0)
            .Env(0.003, 0.0)
            .Release(0.05)
            .Gain(0.5),
        Grit(0.03, 0.32, 1100.0).LowPass(3000.0, 2000.0).Env(0.003, 0.0).Release(0.05).Gain(0.25)}},
      {"mg_sound_033_success",  // the ball landing in the can, and a small fanfare
       {Ring(0.0, 1500.0, 0.08).Gain(0.5), Ring(0.0, 2310.0, 0.05).Gain(0.3),
        Click(0.0, 2500.0, 0.004).Gain(0.6),
        Chip(0.12, 0.12, "E6", 0.125).Gain(0.45).Seq(0.06, {0, 3, 8})}},
      {"mg_sound_037_pump",  // one stroke of the air pump
       {Noise(0.0, 0.22).BandPass(2500.0, 1500.0, 1.0).Env(0.03, 0.07),
        Thud(0.0, 180.0, 240.0, 0.03).Gain(0.3)}},
      {"mg_sound_037_success",  // the balloon bursting
       {Blast(0.0, 0.3, 8000.0), Thud(0.0, 250.0, 60.0, 0.03).Gain(0.8),
        Ring(0.08, 2093.0, 0.05).Gain(0.2).Seq(0.05, {0, 4, 7})}},
      {"mg_sound_040_roof",  // the roof creaking, then tiles sliding and rumbling down
       {Tone(Wave::kSaw, 0.0, 0.6, 180.0, 120.0)
            .Vibrato(11.0, 0.8)
            .BandPass(700.0, 600.0, 3.0)
            .Env(0.05, 0.0)
            .Release(0.1)
            .Gain(0.7),
        Noise(0.3, 1.0).LowPass(1200.0, 200.0).Tremolo(13.0, 0.5).Env(0.05, 0.35).Gain(0.6),
        Grit(0.3, 0.9, 150.0, 60.0).Env(0.05, 0.3).Gain(0.3)}},
      {"mg_sound_041_fail",  // a big impact: the earth or the ship hit
       {Blast(0.0, 1.3, 5000.0), Grit(0.0, 1.2, 300.0, 30.0).Env(0.002, 0.3).Gain(0.8),
        Thud(0.0, 60.0, 25.0, 0.25).Gain(0.8),
        Click(0.05, 1800.0, 0.01).Gain(0.3).Scatter(8, 0.6, 6.0, 41)}},
      {"mg_sound_043_kill",  // a slash landing
       {Noise(0.0, 0.12).BandPass(2000.0, 6000.0, 2.0).Env(0.01, 0.03).Gain(0.8),
        Thud(0.04, 300.0, 90.0, 0.04), Blast(0.04, 0.08, 2000.0).Gain(0.5),
        Ring(0.04, 2600.0, 0.08).Gain(0.25)}},
      {"mg_sound_046_shot",  // the ship's laser: pew
       {Tone(Wave::kSquare, 0.0, 0.18, 1800.0, 300.0)
            .Duty(0.25)
            .Curve(0.6)
            .Env(0.001, 0.08)
            .Gain(0.5),
        Tone(Wave::kSine, 0.0, 0.18, 1800.0, 300.0).Curve(0.6).Env(0.001, 0.08).Gain(0.3)}},
      {"mg_sound_047_up",  // the submarine rising: a bubbly blip
       {Tone(Wave::kSine, 0.0, 0.18, 300.0, 900.0).Env(0.005, 0.08).Gain(0.7),
        Tone(Wave::kSine, 0.0, 0.04, 800.0, 1600.0)
            .Env(0.002, 0.015)
            .Gain(0.4)
            .Scatter(6, 0.15, 4.0, 47)}},
      {"mg_sound_048_now",  // the flag signal: a referee's trilling whistle
       {Tone(Wave::kSine, 0.0, 0.32, 2550.0)
            .Vibrato(28.0, 0.5)
            .Tremolo(28.0, 0.5)
            .Env(0.005, 0.0)
            .Release(0.05),
        Noise(0.0, 0.32).BandPass(2550.0, 2550.0, 4.0).Env(0.005, 0.0).Release(0.05).Gain(0.25)}},
      {"mg_sound_049_fork",  // the fork jabbing in
       {Thud(0.0, 620.0, 250.0, 0.02), Click(0.0, 3500.0, 0.006).Gain(0.6),
        Ring(0.0, 2800.0, 0.03).Gain(0.25)}},
      {"mg_sound_049_bomb",  // a bomb on the fork going off
       {Blast(0.0, 0.9, 6000.0).Seed(49), Grit(0.0, 0.8, 180.0, 35.0).Env(0.002, 0.22).Gain(0.8),
        Thud(0.0, 70.0, 28.0, 0.15).Gain(0.8)}},
      {"mg_sound_050_draw",  // neither here nor there: two level bloops
       {Tone(Wave::kTriangle, 0.0, 0.12, NoteHz("A4"))
            .Env(0.003, 0.06, 0.3)
            .Gain(0.7)
            .Seq(0.14, {0, 0}),
        Tone(Wave::kSquare, 0.0, 0.12, NoteHz("A4"))
            .Env(0.003, 0.04, 0.2)
            .LowPass(1500.0, 1500.0)
            .Gain(0.3)
            .Seq(0.14, {0, 0})}},
      {"mg_sound_051_carddelet",  // a pair cleared: a sparkling run up
       {Ring(0.0, NoteHz("G6"), 0.1).Gain(0.5).Seq(0.045, {0, 4, 7, 12, 16}),
        Chip(0.0, 0.1, "G5", 0.125).Gain(0.25).Seq(0.045, {0, 4, 7, 12, 16})}},
      {"mg_sound_052_robot",  // a robot switching on: beep-boop
       {Tone(Wave::kSquare, 0.0, 0.075, NoteHz("A4"))
            .Env(0.002, 0.0)
            .Release(0.01)
            .Gain(0.5)
            .Seq(0.085, {0, 7, 3, 12}),
        Tone(Wave::kSine, 0.0, 0.075, NoteHz("A5"))
            .Env(0.002, 0.0)
            .Release(0.01)
            .Gain(0.2)
            .Seq(0.085, {0, 7, 3, 12})}},
      {"mg_sound_054_rabbitdead",  // a squeak, a thump and a dizzy fall
       {Tone(Wave::kSaw, 0.0, 0.2, 1400.0, 900.0)
            .Vibrato(20.0, 0.8)
            .BandPass(1500.0, 1200.0, 2.0)
            .Env(0.005, 0.1)
            .Gain(0.7),
        Thud(0.12, 140.0, 50.0, 0.06), Blast(0.12, 0.12, 1500.0).Gain(0.5),
        Tone(Wave::kTriangle, 0.25, 0.5, 800.0, 200.0)
            .Vibrato(8.0, 0.6)
            .Env(0.01, 0.25)
            .Gain(0.4)}},
      {"mg_sound_055_fairydead",  // the fairy swatted: magic sparkling away downwards
       {Ring(0.0, NoteHz("E7"), 0.08).Gain(0.35).Seq(0.05, {0, -3, -5, -8, -12, -15}),
        Tone(Wave::kTriangle, 0.0, 0.6, 1200.0, 300.0)
            .Vibrato(8.0, 0.5)
            .Env(0.01, 0.25)
            .Gain(0.5)}},
      {"mg_sound_punch",  // a punch landing
       {Blast(0.0, 0.12, 3000.0).Gain(0.8), Thud(0.0, 160.0, 55.0, 0.05)}},
  };
  return table;
}

// ---- Music ----------------------------------------------------------------------------

// The chip band: a pulse lead, a thin pulse arpeggio, a triangle bass.
Layer LeadVoice() {
  return Tone(Wave::kSquare, 0.0, 0.1, 440.0)
      .Duty(0.25)
      .Env(0.004, 0.18, 0.55)
      .Release(0.04)
      .Vibrato(5.5, 0.1)
      .Gain(0.45);
}
Layer SoftLeadVoice() {
  return Tone(Wave::kSquare, 0.0, 0.1, 440.0)
      .Duty(0.5)
      .Env(0.006, 0.2, 0.5)
      .Release(0.05)
      .Vibrato(5.0, 0.1)
      .LowPass(3200.0, 3200.0)
      .Gain(0.45);
}
Layer ArpVoice() {
  return Tone(Wave::kSquare, 0.0, 0.1, 440.0)
      .Duty(0.125)
      .Env(0.002, 0.06, 0.3)
      .Release(0.02)
      .Gain(0.18);
}
Layer BassVoice() {
  return Tone(Wave::kTriangle, 0.0, 0.1, 110.0).Env(0.003, 0.2, 0.7).Release(0.03).Gain(0.6);
}
Layer MotorBassVoice() {  // a growling bass for the race
  return Tone(Wave::kSaw, 0.0, 0.1, 110.0)
      .LowPass(900.0, 900.0, 1.2)
      .Env(0.002, 0.1, 0.6)
      .Release(0.02)
      .Gain(0.4);
}
Layer Kit(double level) { return Layer().Gain(level); }

const std::vector<Tune>& Tunes() {
  static const std::vector<Tune> table = {
      {"mg_sound_title",
       132.0,
       2,
       4,
       8,
       {{Part::kMelody, LeadVoice(),
         "E5 - G5 - C6 - B5 G5 | D5 - G5 - B5 - A5 G5 | C5 - E5 - A5 - G5 E5 | F5 - A5 - G5 F5 E5 "
         "D5 |"
         "E5 - G5 - C6 - D6 E6 | D6 - B5 - G5 - A5 B5 | C6 - A5 F5 D6 - B5 G5 | C6 - - - G5 - E5 "
         "D5"},
        {Part::kMelody, ArpVoice(),
         "C4 E4 G4 E4 C4 E4 G4 E4 | B3 D4 G4 D4 B3 D4 G4 D4 | A3 C4 E4 C4 A3 C4 E4 C4 | A3 C4 F4 "
         "C4 A3 C4 F4 C4 |"
         "C4 E4 G4 E4 C4 E4 G4 E4 | B3 D4 G4 D4 B3 D4 G4 D4 | A3 C4 F4 C4 B3 D4 G4 D4 | C4 E4 G4 "
         "E4 C4 E4 G4 C5"},
        {Part::kMelody, BassVoice(),
         "C3 . G3 . C4 . G3 . | G2 . D3 . G3 . D3 . | A2 . E3 . A3 . E3 . | F2 . C3 . F3 . C3 . |"
         "C3 . G3 . C4 . G3 . | G2 . D3 . G3 . D3 . | F2 . C3 . G2 . D3 . | C3 . G3 . C4 . C3 ."},
        {Part::kDrums, Kit(0.4), "k h s h k k s h"}}},
      {"mg_sound_mainmenu",
       116.0,
       2,
       4,
       8,
       {{Part::kMelody, SoftLeadVoice(),
         "A5 - C6 - A5 G5 F5 - | D5 - F5 - A5 - G5 - | Bb5 - A5 G5 F5 - D5 - | C5 - E5 - G5 - - - |"
         "A5 - C6 - A5 G5 F5 - | D5 - F5 - A5 - D6 - | C6 - Bb5 A5 G5 - E5 - | F5 - - - . . C5 ."},
        {Part::kMelody, ArpVoice(),
         "F4 A4 C5 A4 F4 A4 C5 A4 | D4 F4 A4 F4 D4 F4 A4 F4 | D4 F4 Bb4 F4 D4 F4 Bb4 F4 | E4 G4 C5 "
         "G4 E4 G4 C5 G4 |"
         "F4 A4 C5 A4 F4 A4 C5 A4 | D4 F4 A4 F4 D4 F4 A4 F4 | D4 F4 Bb4 F4 E4 G4 C5 G4 | F4 A4 C5 "
         "A4 F4 A4 C5 A4"},
        {Part::kMelody, BassVoice(),
         "F2 . F3 . C3 . F3 . | D3 . A3 . D3 . A2 . | Bb2 . F3 . Bb2 . F3 . | C3 . G3 . C3 . E3 . |"
         "F2 . F3 . C3 . F3 . | D3 . A3 . D3 . A2 . | Bb2 . F3 . C3 . G3 . | F2 . C3 . F3 . . ."},
        {Part::kDrums, Kit(0.35), "k h s h k h s o"}}},
      {"mg_sound_gameover_nomal",
       100.0,
       2,
       4,
       4,
       {{Part::kMelody, SoftLeadVoice(),
         "B4 - D5 - G5 - D5 - | E5 - G5 - B5 - G5 - | C5 - E5 - G5 - E5 D5 | D5 - F#5 - A5 - - -"},
        {Part::kMelody, ArpVoice(),
         "G4 B4 D5 B4 G4 B4 D5 B4 | E4 G4 B4 G4 E4 G4 B4 G4 | C4 E4 G4 E4 C4 E4 G4 E4 | D4 F#4 A4 "
         "F#4 D4 F#4 A4 F#4"},
        {Part::kMelody, BassVoice(),
         "G2 . D3 . G3 . D3 . | E2 . B2 . E3 . B2 . | C3 . G3 . C3 . G3 . | D3 . A3 . D3 . F#3 ."},
        {Part::kDrums, Kit(0.35), "k . h . s . h ."}}},
      {"mg_sound_gameover_good",
       144.0,
       2,
       4,
       8,
       {{Part::kMelody, LeadVoice(),
         "D5 - F#5 A5 D6 - A5 - | B5 - G5 - D5 - G5 B5 | A5 - E5 - C#6 - A5 - | F#5 - D5 - A4 - D5 "
         "F#5 |"
         "F#5 - D6 - B5 - F#5 - | G5 - B5 - D6 - B5 G5 | E5 - A5 - C#6 - E6 - | D6 - - - A5 - F#5 "
         "E5"},
        {Part::kMelody, ArpVoice(),
         "D4 F#4 A4 F#4 D4 F#4 A4 F#4 | D4 G4 B4 G4 D4 G4 B4 G4 | C#4 E4 A4 E4 C#4 E4 A4 E4 | D4 "
         "F#4 A4 F#4 D4 F#4 A4 F#4 |"
         "B3 D4 F#4 D4 B3 D4 F#4 D4 | B3 D4 G4 D4 B3 D4 G4 D4 | C#4 E4 A4 E4 C#4 E4 A4 E4 | D4 F#4 "
         "A4 F#4 D4 F#4 A4 D5"},
        {Part::kMelody, BassVoice(),
         "D3 D3 A2 A2 D3 D3 A2 A2 | G2 G2 D3 D3 G2 G2 D3 D3 | A2 A2 E3 E3 A2 A2 E3 E3 | D3 D3 A2 "
         "A2 D3 D3 F#3 F#3 |"
         "B2 B2 F#3 F#3 B2 B2 F#3 F#3 | G2 G2 D3 D3 G2 G2 D3 D3 | A2 A2 E3 E3 A2 A2 C#3 C#3 | D3 "
         "D3 A2 A2 D3 . A2 ."},
        {Part::kDrums, Kit(0.4), "k h s h k k s h"}}},
      {"mg_sound_gameover_bad",
       108.0,
       2,
       4,
       4,
       {{Part::kMelody, SoftLeadVoice(),
         "A4 - C5 - E5 - D5 C5 | A4 - F4 - C5 - A4 - | B4 - D5 - G5 - F5 D5 | E5 - G#4 - B4 - - -"},
        {Part::kMelody, ArpVoice(),
         "A3 C4 E4 C4 A3 C4 E4 C4 | F3 A3 C4 A3 F3 A3 C4 A3 | G3 B3 D4 B3 G3 B3 D4 B3 | G#3 B3 E4 "
         "B3 G#3 B3 E4 B3"},
        {Part::kMelody, BassVoice(),
         "A2 . E3 . A2 . E3 . | F2 . C3 . F2 . C3 . | G2 . D3 . G2 . D3 . | E2 . B2 . E2 . G#2 ."},
        {Part::kDrums, Kit(0.35), "k . s . k k s ."}}},
      {"mg_sound_008_racing",
       156.0,
       2,
       4,
       8,
       {{Part::kMelody, LeadVoice(),
         "E5 - G5 - B5 - A5 G5 | E5 - G5 - C6 - B5 A5 | F#5 - A5 - D6 - C6 A5 | B5 - - - G5 - E5 - "
         "|"
         "E5 - G5 - B5 - E6 - | C6 - B5 A5 G5 - E5 - | D5 - F#5 - A5 - D6 - | D#6 - - - B5 - F#5 "
         "D#5"},
        {Part::kMelody, MotorBassVoice(),
         "E2 E3 E2 E3 E2 E3 E2 E3 | C2 C3 C2 C3 C2 C3 C2 C3 | D2 D3 D2 D3 D2 D3 D2 D3 | E2 E3 E2 "
         "E3 E2 E3 E2 E3 |"
         "E2 E3 E2 E3 E2 E3 E2 E3 | C2 C3 C2 C3 C2 C3 C2 C3 | D2 D3 D2 D3 D2 D3 D2 D3 | B1 B2 B1 "
         "B2 B1 B2 B1 B2"},
        {Part::kMelody, ArpVoice(),
         "B3 E4 G4 E4 B3 E4 G4 E4 | C4 E4 G4 E4 C4 E4 G4 E4 | D4 F#4 A4 F#4 D4 F#4 A4 F#4 | B3 E4 "
         "G4 E4 B3 E4 G4 E4 |"
         "B3 E4 G4 E4 B3 E4 G4 E4 | C4 E4 G4 E4 C4 E4 G4 E4 | D4 F#4 A4 F#4 D4 F#4 A4 F#4 | B3 D#4 "
         "F#4 D#4 B3 D#4 F#4 A4"},
        {Part::kDrums, Kit(0.4), "kh h sh h kh kh sh h"}}},
  };
  return table;
}

// ---- Files ----------------------------------------------------------------------------

// Music is neither faded nor padded: the file is exactly its bars, and its tail runs on
// into its head.
std::vector<std::uint8_t> MakeTune(const Tune& tune, const std::string& file) {
  std::vector<float> samples = sound::RenderTune(tune);
  sound::Normalise(&samples, /*circular=*/true);
  return sound::EncodeOggVorbis(samples, sound::kSampleRateHz, sound::SerialFor(file.c_str()));
}

void AddSounds(Catalogue& c) {
  // The recipes live in function-local statics for the whole run, so the makers can hold
  // plain references; each maker only reads its own recipe.
  for (const EffectRecipe& recipe : Effects()) {
    const std::string file = std::string(recipe.name) + kSoundExtension;
    c.File(file, [&recipe, file] { return sound::MakeEffectFile(recipe.layers, file); });
  }
  for (const Tune& tune : Tunes()) {
    const std::string file = std::string(tune.name) + kSoundExtension;
    c.File(file, [&tune, file] { return MakeTune(tune, file); });
  }
}

const GroupRegistrar kGroup("sounds", &AddSounds);

}  // namespace
}  // namespace assetgen
