// The how-to-play pages of the 55 minigames, in English (images 471 to 525) and Korean
// (526 to 580): one row per minigame, drawn by the page layout of help/page.h.
#include <cstdio>
#include <stdexcept>
#include <string>

#include "assetgen.h"
#include "help/page.h"
#include "image_table.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

// Puts two how-to-play pages per minigame into the picture catalogue, one English and one Korean.
// A registrar at the end of the file hands AddHelpPages to the tool, and that function walks one
// table of minigames once for each entry of a table of languages. Each pass joins a row's prefix
// to the language's suffix to get the file name, compares it with the image table, and passes the
// catalogue a callback that draws the page. The illustration is not made here: it is looked up by
// GAMEID among the art that the minigame groups register, so those registrations must be in place
// before AddHelpPages runs.
constexpr int kMinigameCount = 55;
constexpr int kEnglishFirstId = 471;  // English page of GAMEID 0
// The two ranges abut: 471 + 55 = 526. A 56th row would give its English page identifier 526,
// which is already the Korean page of GAMEID 0, so the count cannot grow without moving this
// range.
constexpr int kKoreanFirstId = 526;   // Korean page of GAMEID 0

constexpr const char* kEnglishHeader = "HOW TO PLAY";
constexpr const char* kKoreanHeader = "게임 방법";

// One minigame's words in both languages. The row array is sized by kMinigameCount, so an extra
// row fails to compile, but a missing one compiles and leaves a last row with null pointers, which
// must not reach the std::string built from the prefix.
struct HelpRow {
  // Must equal the row's index in kRows. Image identifiers are computed from it, and AddHelpPages
  // reports a row where the two differ.
  int gameid;
  // The digits are GAMEID + 1 except for GAMEID 5, so they cannot be used to work out the
  // identifier. The words after the digits keep the shared 005 file names apart:
  // mg_005_calculation and mg_005_archery.
  const char* prefix;  // the minigame's picture prefix; GAMEID 5 shares 005 with GAMEID 4
  const char* english_name;
  // One or two lines in the present rows: GAMEID 33 has no '\n' in English but has one in Korean,
  // so the line count may differ between languages.
  const char* english_instruction;
  const char* korean_name;
  const char* korean_instruction;
};

// Instructions say what to tap and what wins; '\n' is where a long one breaks in two.
const HelpRow kRows[kMinigameCount] = {
    {0, "mg_001_birdshot", "Duck Hunting", "Tap to shoot the ducks!\nDon't hit the UFO.",
     "오리 사냥", "터치해서 오리를 쏘세요!\nUFO는 쏘면 안 돼요."},
    {1, "mg_002_drivenail", "Drive the Nail", "Tap to swing the hammer\nand hit the nail!",
     "못 박기", "터치해서 망치를 휘둘러\n못을 맞히세요!"},
    {2, "mg_003_homerun", "Home Run", "Tap to hit the ball!\nLet the eggs go by.",
     "홈런", "터치해서 공을 치세요!\n달걀은 그냥 보내세요."},
    {3, "mg_004_samurai", "Samurai", "Tap when the gauge\nis over the line!",
     "사무라이", "게이지가 선을 넘었을 때\n터치하세요!"},
    {4, "mg_005_calculation", "Calc", "Work it out and\ntap the right answer!",
     "암산", "계산해서\n정답을 터치하세요!"},
    {5, "mg_005_archery", "Archer", "Tap to shoot the target!\nDon't hit the man.",
     "궁수", "터치해서 과녁을 맞히세요!\n사람은 쏘면 안 돼요."},
    {6, "mg_007_runaway", "Runaway Knight", "Tap to jump over\nthe rocks and moles!",
     "도망치는 기사", "터치해서 바위와 두더지를\n뛰어넘으세요!"},
    {7, "mg_008_racing", "Racing", "Steer left and right\nto dodge the cars!",
     "레이싱", "왼쪽, 오른쪽으로 움직여\n차를 피하세요!"},
    {8, "mg_009_jump", "Jump", "Tap to jump over\nthe enemy!",
     "점프", "터치해서 적을\n뛰어넘으세요!"},
    {9, "mg_010_guard", "Guard", "Turn the shield to\nblock every arrow!",
     "방패 막기", "방패를 돌려서\n화살을 모두 막으세요!"},
    {10, "mg_011_wolf", "Wolf", "Tap every wolf!\nDon't shoot the sheep.",
     "늑대 사냥", "늑대를 모두 터치하세요!\n양은 쏘면 안 돼요."},
    {11, "mg_012_jump_rope", "Jump Rope", "Tap to jump each time\nthe rope comes round!",
     "줄넘기", "줄이 돌아올 때마다\n터치해서 뛰세요!"},
    {12, "mg_013_stick_catch", "Catch the Stick", "Tap to grab\nthe falling stick!",
     "막대 잡기", "터치해서 떨어지는\n막대를 잡으세요!"},
    {13, "mg_014_dodge", "Big Foot", "Walk away before\nthe foot stomps!",
     "빅풋", "발이 내려오기 전에\n걸어서 피하세요!"},
    {14, "mg_015_cointop", "Coin", "Tap to drop the coin\ninto the slot!",
     "동전 넣기", "터치해서 동전을\n구멍에 넣으세요!"},
    {15, "mg_016_hamburger", "Hamburger", "Build the same burger,\nbottom first!",
     "햄버거", "아래부터 똑같은\n햄버거를 만드세요!"},
    {16, "mg_017_daruma", "Daruma", "Tap the colour of\nthe bottom block!",
     "다루마", "맨 아래 블록과\n같은 색을 누르세요!"},
    {17, "mg_018_rightorwrong", "Dice", "Is the number the sum\nof the dice? O or X!",
     "주사위", "숫자가 주사위의 합과 같나요?\nO 또는 X를 누르세요!"},
    {18, "mg_019_photo", "UFO Photo", "Tap when the UFO is\ninside the frame!",
     "UFO 사진", "UFO가 틀 안에 들어오면\n터치해서 찍으세요!"},
    {19, "mg_020_molegame", "Mole", "Hit every mole!\nDon't hit the girl.",
     "두더지 잡기", "두더지를 모두 때리세요!\n소녀는 때리면 안 돼요."},
    {20, "mg_021_water", "Water", "Tap to stop the water\nat the line!",
     "물 채우기", "물이 선에 닿으면\n터치해서 멈추세요!"},
    {21, "mg_022_sniper", "Sniper", "Shoot every enemy!\nSpare the hostages.",
     "저격수", "적을 모두 쏘세요!\n인질은 쏘면 안 돼요."},
    {22, "mg_023_bomb", "Bomb", "Tap to turn around\nand dodge the bombs!",
     "폭탄 피하기", "터치해서 방향을 바꿔\n폭탄을 피하세요!"},
    {23, "mg_024_parking", "Parking", "Tap to go, tap again\nto stop in a space!",
     "주차", "터치하면 출발, 한 번 더\n터치해서 빈칸에 세우세요!"},
    {24, "mg_025_many", "Bacteria", "Tap the dish with\nmore bacteria!",
     "세균", "세균이 더 많은\n접시를 터치하세요!"},
    {25, "mg_026_bank", "Bank", "Shoot the robbers!\nDon't shoot customers.",
     "은행", "강도를 쏘세요!\n손님은 쏘면 안 돼요."},
    {26, "mg_027_fishcatch", "Fish", "Move left and right to\ncatch every fish!",
     "물고기 받기", "좌우로 움직여서\n물고기를 모두 받으세요!"},
    {27, "mg_028_golf", "Golf", "Tap when the marker is\nlevel with the hole!",
     "골프", "표시가 홀 높이에 오면\n터치하세요!"},
    {28, "mg_029_cook", "Carrot", "Cut the carrot into\nthat many pieces!",
     "당근 썰기", "숫자만큼 조각이 나게\n당근을 써세요!"},
    {29, "mg_030_drop", "Witch", "Drop the stone on the\nenemy! Not the witch.",
     "마녀", "돌을 떨어뜨려 적을 맞히세요!\n마녀는 맞히면 안 돼요."},
    {30, "mg_031_kiss", "Kiss", "Tap to walk over\nwhen she faces you!",
     "뽀뽀", "그녀가 바라볼 때\n터치해서 다가가세요!"},
    {31, "mg_032_bubblewrap", "Bubble Wrap", "Pop every bubble!\nWatch out for tacks.",
     "뽁뽁이", "뽁뽁이를 모두 터뜨리세요!\n압정을 조심하세요."},
    {32, "mg_033_waste", "Trash Can", "Tap to throw the paper\ninto the can!",
     "쓰레기통", "터치해서 종이를\n쓰레기통에 던지세요!"},
    {33, "mg_034_mathsign", "Sign", "Tap the missing sign!",
     "기호 맞히기", "빠진 기호를\n터치하세요!"},
    {34, "mg_035_relief", "Supply", "Tap to drop the supplies\non the island!",
     "구호물자", "터치해서 물자를\n섬에 떨어뜨리세요!"},
    {35, "mg_036_ladder", "Ladder", "Pick the line that\nleads to the treasure!",
     "사다리 타기", "보물로 이어지는\n줄을 고르세요!"},
    {36, "mg_037_balloon", "Balloon", "Pump the balloon!\nTap the valve in time.",
     "풍선 불기", "풍선을 부세요!\n밸브도 제때 누르세요."},
    {37, "mg_038_coin", "Coin Count", "Add up the coins\nand tap the total!",
     "동전 세기", "동전을 모두 더해서\n합계를 누르세요!"},
    {38, "mg_039_boxing", "Boxing", "Tap to punch when\nhis guard drops!",
     "권투", "가드가 내려가면\n터치해서 치세요!"},
    {39, "mg_040_roof", "Roof", "Move under the gap\nin the roof!",
     "지붕 피하기", "지붕의 빈틈 아래로\n움직이세요!"},
    {40, "mg_041_earth", "Earth", "Tap the meteorites!\nDon't tap the men.",
     "지구 지키기", "운석을 터치하세요!\n사람은 누르면 안 돼요."},
    {41, "mg_042_shape", "Shape", "Find the same shape,\njust turned!",
     "도형 찾기", "돌려 놓은\n같은 도형을 찾으세요!"},
    {42, "mg_043_swordman", "Swordman", "Cut the enemies left and\nright! Spare the princess.",
     "검객", "좌우로 적을 베세요!\n공주는 베면 안 돼요."},
    {43, "mg_044_sandbag", "Sandbag", "Tap to punch the apples!\nNot the spiked balls.",
     "샌드백", "터치해서 사과를 치세요!\n가시 공은 치면 안 돼요."},
    {44, "mg_045_census", "Census", "Count the people\nand tap the number!",
     "인구 조사", "사람 수를 세어\n숫자를 누르세요!"},
    {45, "mg_046_spacewar", "Space War", "Move left and right\nto dodge the beams!",
     "우주 전쟁", "좌우로 움직여\n광선을 피하세요!"},
    {46, "mg_047_submarine", "Submarine", "Tap to rise!\nDodge the mines.",
     "잠수함", "터치해서 떠오르세요!\n기뢰를 피하세요."},
    {47, "mg_048_cheergirl", "Flag", "Press the button of\nthe hand she raises!",
     "깃발 들기", "그녀가 드는 손의\n버튼을 누르세요!"},
    {48, "mg_049_fork", "Fork", "Tap to stab the food!\nDon't stab the bombs.",
     "포크", "터치해서 음식을 찍으세요!\n폭탄은 찍으면 안 돼요."},
    {49, "mg_050_rockscissorpaper", "Scissor", "Tap to throw the hand\nthat wins!",
     "가위바위보", "이기는 손이 나올 때\n터치하세요!"},
    {50, "mg_051_samecard", "Same Card", "Tap two matching cards\nto clear them!",
     "같은 카드", "같은 카드 두 장을\n눌러서 없애세요!"},
    {51, "mg_052_robot_factory", "Robot Factory", "Drop the head that\nmatches the body!",
     "로봇 공장", "몸통과 같은 색\n머리를 떨어뜨리세요!"},
    {52, "mg_053_zigsaw", "Jigsaw", "Tap two strips to swap\nthem into place!",
     "직소 퍼즐", "두 줄을 눌러 바꿔서\n그림을 맞추세요!"},
    {53, "mg_054_rabbit", "Rabbit", "Hop across the road!\nDodge the cars.",
     "토끼", "깡충깡충 길을 건너세요!\n차를 피하세요."},
    {54, "mg_055_flyman", "Flyman", "Swat all the flies!\nDon't swat the fairy.",
     "파리 잡기", "파리를 모두 잡으세요!\n요정은 잡으면 안 돼요."},
};

// What changes between the two passes of AddHelpPages. The last two fields are pointers to
// members, which choose a column of HelpRow, so the loop body needs no branch on the language.
struct Language {
  int first_id;
  const char* suffix;  // after the prefix
  const char* header;
  // Goes with the header, name and instruction alike. The Korean texts also contain Latin letters,
  // such as "UFO" and "O", so that family has to cover both scripts.
  const char* family;
  const char* HelpRow::*name;
  const char* HelpRow::*instruction;
};

const Language kLanguages[] = {
    {kEnglishFirstId, "_howtoplay.png", kEnglishHeader, kFontLatin, &HelpRow::english_name,
     &HelpRow::english_instruction},
    {kKoreanFirstId, "_howtoplay_k.png", kKoreanHeader, kFontKorean, &HelpRow::korean_name,
     &HelpRow::korean_instruction},
};

// Goes through the languages in the outer loop and the rows in the inner one, so pictures are
// added in ascending identifier order, 471 to 580.
void AddHelpPages(Catalogue& c) {
  for (const Language& language : kLanguages) {
    for (int i = 0; i < kMinigameCount; ++i) {
      const HelpRow& row = kRows[i];
      // For GAMEID 5 this gives mg_005_archery_howtoplay.png, expected at 471 + 5 = 476, and
      // mg_005_archery_howtoplay_k.png, expected at 526 + 5 = 531.
      const std::string file = std::string(row.prefix) + language.suffix;
      // The game finds these pages by identifier; a name that drifted from the image
      // table would leave the READY screen blank, so say so loudly.
      if (row.gameid != i || ImageIdOf(file) != language.first_id + row.gameid) {
        // Only a warning: the loop carries on and still adds the picture under this name. A row
        // out of order prints the same message, so check the row's position as well as its prefix.
        std::fprintf(stderr, "assetgen: help page %s is not image %d of the image table\n",
                     file.c_str(), language.first_id + row.gameid);
      }
      // The .* operator binds less tightly than the dot, so this reads row.*(language.name): the
      // column named by the language, taken from this row.
      const help::PageWords words{language.header, row.*language.name,
                                  row.*language.instruction, language.family};
      const MinigameArt* own = MinigameArtOf(row.gameid);
      // A minigame with no registered art and one registered with a null help function both end up
      // as null here, and the callback handles them alike.
      const help::IllustrateFn art = own != nullptr ? own->help : nullptr;
      const int gameid = row.gameid;
      // Captures by value because words, art and gameid are locals of this iteration, and
      // references to them would dangle if the callback ran later. The callback ignores the size
      // it is passed, as each page has the same fixed size. Missing art throws when the page is
      // drawn, not when it is added.
      c.Picture(file, help::kPageWidth, help::kPageHeight, [words, art, gameid](cairo_t* cr, int, int) {
        // Every game registers its own picture; a missing one is a fault, not a blank card.
        if (art == nullptr) throw std::runtime_error("no how-to-play picture for GAMEID " + std::to_string(gameid));
        help::DrawHelpPage(cr, words, art);
      });
    }
  }
}

// A namespace-scope constant, so its constructor registers the group during static initialisation,
// with no explicit call to AddHelpPages in this file.
const GroupRegistrar kGroup("help_pages", &AddHelpPages);

}  // namespace
}  // namespace assetgen
