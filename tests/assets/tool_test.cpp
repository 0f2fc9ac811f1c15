// The asset tool's own pieces: the catalogue checks, change-only writes, rendering, the
// group registry and the image table.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cairo.h>
#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "assetgen.h"
#include "image_table.h"
#include "package.h"

namespace fs = std::filesystem;
using assetgen::Catalogue;

namespace {

// Runs the asset tool's own functions on small inputs built inside the tests and compares results,
// messages and files with expected values. Catalogue rows fill a fresh catalogue through callbacks
// and pass it to the checker, while the write tests share a fixture that gives each test its own
// temporary directory. Rendering is followed from drawing callback to surface to PNG bytes, which
// are then decoded again by cairo, libpng and zlib rather than by the tool. ASSERT checks come
// before code that indexes or dereferences a result, so their order matters.
void NoDraw(cairo_t*, int, int) {}
// Serves as a maker that is present but yields nothing: the rows using it expect no complaint
// about a missing function or about empty output.
std::vector<std::uint8_t> NoBytes() { return {}; }

// ---- catalogue checks ----

struct CatalogueCase {
  // Printed when the number of problems is wrong; it is not part of the test's name.
  const char* what;
  // Runs on an empty catalogue whose current group is already "g"; a row may switch groups itself.
  std::function<void(Catalogue&)> fill;
  const char* problem;  // part of the one message expected; nullptr: sound
};

// The test demands exactly one message from an unsound row, so each row must break one rule and
// keep everything else valid, including a picture name the image table knows.
const CatalogueCase kCatalogueCases[] = {
    {"sound",
     [](Catalogue& c) {
       c.Picture("mg_title.png", 4, 4, NoDraw);
       c.File("a.ogg", NoBytes);
     },
     nullptr},
    {"same picture twice",
     [](Catalogue& c) {
       // Two groups are set so that the message has to name both. The sizes differ as well, 4 x 4
       // against 8 x 8, which shows that the name alone makes a duplicate.
       c.SetGroup("one");
       c.Picture("mg_title.png", 4, 4, NoDraw);
       c.SetGroup("two");
       c.Picture("mg_title.png", 8, 8, NoDraw);
     },
     "mg_title.png used twice (groups one and two)"},
    {"a picture and a file share a name",
     [](Catalogue& c) {
       // Pictures and files share one set of names, so a clash across the two kinds counts as a
       // duplicate too.
       c.Picture("mg_title_ani.png", 4, 4, NoDraw);
       c.File("mg_title_ani.png", NoBytes);
     },
     "mg_title_ani.png used twice"},
    {"zero width", [](Catalogue& c) { c.Picture("mg_001_birdshot_bg.png", 0, 4, NoDraw); },
     "mg_001_birdshot_bg.png: size 0 x 4 is not positive"},
    {"negative height", [](Catalogue& c) { c.Picture("mg_001_birdshot_bird_1.png", 4, -1, NoDraw); },
     "mg_001_birdshot_bird_1.png: size 4 x -1 is not positive"},
    {"climbs out of the package", [](Catalogue& c) { c.File("../evil.png", NoBytes); },
     "unsafe file name \"../evil.png\""},
    {"absolute name", [](Catalogue& c) { c.File("/etc/evil", NoBytes); },
     "unsafe file name \"/etc/evil\""},
    {"empty name", [](Catalogue& c) { c.Picture("", 4, 4, NoDraw); }, "unsafe file name \"\""},
    {"picture without drawing", [](Catalogue& c) { c.Picture("mg_001_birdshot_bird_2.png", 4, 4, nullptr); },
     "mg_001_birdshot_bird_2.png: no drawing function"},
    {"a misspelt picture name", [](Catalogue& c) { c.Picture("mg_002_drivenail_hamer.png", 4, 4, NoDraw); },
     "mg_002_drivenail_hamer.png: not a picture of the image table (group g)"},
    {"the web page's icon", [](Catalogue& c) { c.Picture("web_icon_192.png", 4, 4, NoDraw); }, nullptr},
    {"file without maker", [](Catalogue& c) { c.File("m.ogg", nullptr); },
     "m.ogg: no function making its bytes"},
};

class CatalogueCheck : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(CatalogueCheck, ReportsEachProblemByFile) {
  const CatalogueCase& c = GetParam();
  Catalogue catalogue;
  // Must come before fill, because entries take the group current when they are added; the
  // misspelt-name row expects "(group g)" in its message.
  catalogue.SetGroup("g");
  c.fill(catalogue);
  const std::vector<std::string> problems = assetgen::CheckCatalogue(catalogue);
  // A sound row ends here, before the indexing below. The streamed problems.front() is evaluated
  // only when the expectation fails, which means the list has an element.
  if (c.problem == nullptr) {
    EXPECT_TRUE(problems.empty()) << problems.front();
    return;
  }
  // Stops the test unless there is exactly one message, which keeps problems[0] valid and also
  // catches a second complaint about the same entry.
  ASSERT_EQ(problems.size(), 1u) << c.what;
  EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
}

// No name generator is passed, so the cases are numbered by their position in the table; inserting
// a row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Tool, CatalogueCheck, ::testing::ValuesIn(kCatalogueCases));

// The group is fixed at the moment of adding: the later SetGroup("second") must not change the
// picture added under "first".
TEST(Catalogue, EntriesRememberTheirGroup) {
  Catalogue c;
  c.SetGroup("first");
  c.Picture("p.png", 2, 3, NoDraw);
  c.SetGroup("second");
  c.File("f.bin", NoBytes);
  ASSERT_EQ(c.Pictures().size(), 1u);
  ASSERT_EQ(c.Files().size(), 1u);
  EXPECT_EQ(c.Pictures()[0].group, "first");
  EXPECT_EQ(c.Pictures()[0].width, 2);
  EXPECT_EQ(c.Pictures()[0].height, 3);
  EXPECT_EQ(c.Files()[0].group, "second");
}

TEST(Groups, AreInNameOrder) {
  // The groups of the tool are linked into the tool, not into this test; the registry here
  // holds what this test registers.
  static const assetgen::GroupRegistrar zebra("zebra_test", [](Catalogue&) {});
  // Registered after zebra_test although it sorts before it, so a list kept in order of
  // registration would fail. Being static, both registrars are constructed once even if the test
  // is repeated in one process.
  static const assetgen::GroupRegistrar alpha("alpha_test", [](Catalogue&) {});
  const std::vector<assetgen::Group>& groups = assetgen::Groups();
  ASSERT_GE(groups.size(), 2u);
  for (size_t i = 1; i < groups.size(); ++i) {
    // Strictly less, so two groups with the same name fail as well as two in the wrong order.
    EXPECT_LT(groups[i - 1].name, groups[i].name);
  }
}

// ---- change-only writes ----

class WriteIfChanged : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so this has to be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/assetgen_write_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // With an error code passed in, a failed removal does not throw; it is ignored and cannot fail
    // the test.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // A file that cannot be opened reads as an empty vector, so this alone cannot tell a missing
  // file from an empty one.
  static std::vector<std::uint8_t> Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
  }
  // Gives 0 when stat fails. A file replaced by renaming another over it shows a different inode
  // number, which is how the test notices a replacement.
  static ino_t Inode(const fs::path& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
  }
  fs::path dir_;
};

TEST_F(WriteIfChanged, WritesNewSkipsSameReplacesDifferent) {
  using assetgen::WriteResult;
  // The directory "sub" does not exist yet, so the first write also has to create the parent
  // directory.
  const fs::path file = dir_ / "sub" / "f.bin";
  // Equal length and different only in the last byte, so comparing sizes or the first bytes would
  // not be enough to see the change.
  const std::vector<std::uint8_t> one = {1, 2, 3}, two = {1, 2, 4};
  std::string error;
  ASSERT_EQ(assetgen::WriteIfChanged(file.string(), one, &error), WriteResult::kWritten) << error;
  EXPECT_EQ(Read(file), one);
  const ino_t first = Inode(file);
  EXPECT_EQ(assetgen::WriteIfChanged(file.string(), one, &error), WriteResult::kUnchanged);
  EXPECT_EQ(Inode(file), first);  // not even rewritten in place
  EXPECT_EQ(assetgen::WriteIfChanged(file.string(), two, &error), WriteResult::kWritten);
  EXPECT_EQ(Read(file), two);
  // An empty file is a file too: written once, then left alone.
  const fs::path empty = dir_ / "empty.bin";
  EXPECT_EQ(assetgen::WriteIfChanged(empty.string(), {}, &error), WriteResult::kWritten);
  // Checked by existence, since Read would return the same empty vector if nothing had been
  // written.
  EXPECT_TRUE(fs::exists(empty));
  EXPECT_EQ(assetgen::WriteIfChanged(empty.string(), {}, &error), WriteResult::kUnchanged);
  // A longer old file with the same start is not "the same".
  EXPECT_EQ(assetgen::WriteIfChanged(file.string(), {1, 2}, &error), WriteResult::kWritten);
  EXPECT_EQ(Read(file), (std::vector<std::uint8_t>{1, 2}));
}

TEST_F(WriteIfChanged, FailureNamesTheFileAndLeavesNoTemporary) {
  // A regular file stands where a parent directory is needed, so the write fails whatever
  // permissions the test runs with.
  const fs::path blocker = dir_ / "plain";
  { std::ofstream(blocker) << "x"; }
  const fs::path under_file = blocker / "f.png";
  std::string error;
  EXPECT_EQ(assetgen::WriteIfChanged(under_file.string(), {1}, &error),
            assetgen::WriteResult::kFailed);
  EXPECT_NE(error.find(under_file.string()), std::string::npos) << error;

  // A directory where the file should be: the rename cannot replace it.
  const fs::path dir_in_the_way = dir_ / "taken.png";
  fs::create_directory(dir_in_the_way);
  // Cleared so that the next check reads only the message of the second failure.
  error.clear();
  EXPECT_EQ(assetgen::WriteIfChanged(dir_in_the_way.string(), {1}, &error),
            assetgen::WriteResult::kFailed);
  EXPECT_NE(error.find("taken.png"), std::string::npos) << error;
  // The temporary is looked for beside the target, under the target's name plus ".part".
  EXPECT_FALSE(fs::exists(dir_ / "taken.png.part"));
}

// ---- rendering ----

TEST(RenderPicture, DrawsIntoATransparentSurfaceOfTheSizeAndEncodesPng) {
  assetgen::PictureEntry picture;
  picture.file = "t.png";
  picture.width = 5;
  picture.height = 3;
  picture.draw = [](cairo_t* cr, int w, int h) {
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
    cairo_set_source_rgba(cr, 1, 0, 0, 1);
    cairo_rectangle(cr, 0, 0, 2, 3);  // the left two columns red, the rest left clear
    cairo_fill(cr);
  };
  std::string error;
  cairo_surface_t* surface = assetgen::RenderPicture(picture, &error);
  ASSERT_NE(surface, nullptr) << error;
  const std::vector<std::uint8_t> png = assetgen::EncodePng(surface, &error);
  // The caller owns the rendered surface; it can go as soon as the PNG bytes exist, and before the
  // ASSERT that might leave the test.
  cairo_surface_destroy(surface);
  ASSERT_FALSE(png.empty()) << error;

  // A read position over the PNG bytes for cairo's stream callback. It only points at the vector,
  // which must outlive the read.
  struct Reader {
    const std::vector<std::uint8_t>* bytes;
    size_t at;
  } reader{&png, 0};
  cairo_surface_t* back = cairo_image_surface_create_from_png_stream(
      [](void* closure, unsigned char* data, unsigned int length) {
        auto* r = static_cast<Reader*>(closure);
        // Refuses a request past the end before copying, so a truncated PNG shows up as an error
        // status on the surface.
        if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
        std::copy(r->bytes->begin() + r->at, r->bytes->begin() + r->at + length, data);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
      },
      &reader);
  // On failure cairo returns a surface in an error state rather than null, so the status is what
  // must be tested.
  ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(back), 5);
  EXPECT_EQ(cairo_image_surface_get_height(back), 3);
  const unsigned char* px = cairo_image_surface_get_data(back);
  const int stride = cairo_image_surface_get_stride(back);
  // Reads one pixel as a native 32-bit 0xAARRGGBB value. Rows are stride bytes apart, which may be
  // more than 4 x width.
  auto argb = [&](int x, int y) {
    return *reinterpret_cast<const std::uint32_t*>(px + y * stride + 4 * x);
  };
  EXPECT_EQ(argb(0, 0), 0xffff0000u);
  EXPECT_EQ(argb(1, 2), 0xffff0000u);
  EXPECT_EQ(argb(4, 1), 0x00000000u);
  cairo_surface_destroy(back);
}

// The PNG of a surface: RGB when every pixel is opaque, else RGBA with the colour taken out of
// its premultiplied form; every row stored unfiltered (filter byte 0), the quickest to decode.
TEST(EncodePng, OpaqueIsRgbSeeThroughIsStraightRgbaAndNoRowIsFiltered) {
  struct Case {
    const char* name;
    std::uint32_t pixel;  // premultiplied 0xAARRGGBB, the whole surface
    int colourType;
    std::vector<std::uint8_t> rgba;  // the first pixel read back
  };
  // The half see-through row shows the conversion: alpha is 128 and the stored colour 64, 32, 0.
  // Multiplying by 255 / 128 gives 127.5, 63.75 and 0, rounded to 128, 64 and 0.
  const Case cases[] = {
      {"opaque", 0xff0a141eu, PNG_COLOR_TYPE_RGB, {10, 20, 30, 255}},
      {"half see-through", 0x80402000u, PNG_COLOR_TYPE_RGB_ALPHA, {128, 64, 0, 128}},
      {"clear", 0x00000000u, PNG_COLOR_TYPE_RGB_ALPHA, {0, 0, 0, 0}},
  };
  constexpr int kWidth = 7;
  constexpr int kHeight = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    // Cairo requires a flush before its pixels are touched directly and mark_dirty afterwards, so
    // that it does not work from stale contents.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        std::memcpy(data + y * cairo_image_surface_get_stride(surface) + 4 * x, &c.pixel, sizeof c.pixel);
    cairo_surface_mark_dirty(surface);
    std::string error;
    const std::vector<std::uint8_t> png = assetgen::EncodePng(surface, &error);
    cairo_surface_destroy(surface);
    // 33 bytes are the 8-byte signature and the whole IHDR chunk of 25. In it, width, height and
    // bit depth fill bytes 16 to 24, which puts the colour type at 25.
    ASSERT_GT(png.size(), 33u) << error;
    EXPECT_EQ(png[25], c.colourType);  // IHDR's colour type

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_memory(&image, png.data(), png.size()), 0) << image.message;
    // Set between the begin and finish calls, this makes libpng deliver four channels whatever the
    // file holds; an RGB file reads back with alpha 255.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0) << image.message;
    EXPECT_EQ(std::vector<std::uint8_t>(pixels.begin(), pixels.begin() + 4), c.rgba);

    // The image data, inflated: a filter byte before each row.
    std::vector<std::uint8_t> packed;
    // Walks the chunks after the signature. Each has 4 bytes of length, 4 of type, the data and 4
    // of checksum, hence the step of length + 12. The data of several IDAT chunks is joined
    // because together they form one zlib stream.
    for (std::size_t at = 8; at + 12 <= png.size();) {
      const std::size_t length = (std::size_t{png[at]} << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
      if (std::memcmp(&png[at + 4], "IDAT", 4) == 0) packed.insert(packed.end(), &png[at + 8], &png[at + 8] + length);
      at += length + 12;
    }
    // One filter byte plus the pixels: 1 + 7 x 3 = 22 bytes for RGB, 1 + 7 x 4 = 29 for RGBA, so
    // five rows inflate to 110 or 145 bytes.
    const std::size_t rowBytes = 1 + kWidth * (c.colourType == PNG_COLOR_TYPE_RGB ? 3 : 4);
    std::vector<std::uint8_t> rows(rowBytes * kHeight);
    // Goes in as the room available and comes back as the bytes produced, so the check after
    // inflating also catches too little data.
    uLongf size = rows.size();
    ASSERT_EQ(uncompress(rows.data(), &size, packed.data(), packed.size()), Z_OK);
    ASSERT_EQ(size, rows.size());
    for (int y = 0; y < kHeight; ++y) EXPECT_EQ(rows[y * rowBytes], PNG_FILTER_VALUE_NONE) << "row " << y;
  }
}

TEST(RenderPicture, ReportsAnImpossibleSurface) {
  assetgen::PictureEntry picture;
  picture.file = "huge.png";
  picture.width = 100000;  // beyond what cairo can make
  picture.height = 100000;
  picture.draw = NoDraw;
  std::string error;
  EXPECT_EQ(assetgen::RenderPicture(picture, &error), nullptr);
  EXPECT_NE(error.find("huge.png"), std::string::npos) << error;
}

// ---- the image table ----

TEST(ImageTable, HoldsTheFiveHundredEightyIdentifiersInOrder) {
  const std::vector<assetgen::ImageTableEntry>& table = assetgen::ImageTable();
  ASSERT_EQ(table.size(), 580u);
  std::set<std::string> names;
  for (size_t i = 0; i < table.size(); ++i) {
    // Identifiers start at 1 without gaps: index 0 holds 1 and index 579 holds 580.
    EXPECT_EQ(table[i].id, static_cast<int>(i) + 1);
    const std::string file = table[i].file;
    EXPECT_EQ(file.substr(file.size() - 4), ".png") << file;
    // insert reports false for a name already in the set, which keeps the lookup from file to
    // identifier unambiguous.
    EXPECT_TRUE(names.insert(file).second) << file << " twice";
  }
}

TEST(ImageTable, LooksUpBothWays) {
  struct Row {
    int id;
    const char* file;
  };
  // First and last of several runs, where a slip in typing would show.
  const Row rows[] = {
      {1, "logo.png"},
      {15, "trum_ver_num.png"},
      {43, "mg_bg_000.png"},
      {50, "mg_ui_window_player_single_top.png"},
      {85, "mg_bomb_frame_num.png"},
      {87, "mg_bomb_frame_08.png"},
      {90, "mg_stamp_bad.png"},
      {91, "mg_001_birdshot_bg.png"},
      {123, "mg_005_archery_ani.png"},
      {180, "mg_011_wolf_wolf_kill_2.png"},
      {189, "mg_012_jump_rope_09.png"},
      {337, "mg_037_balloon_10.png"},
      {441, "mg_051_samecard_15.png"},
      {470, "mg_055_flyman_fly.png"},
      {471, "mg_001_birdshot_howtoplay.png"},
      {476, "mg_005_archery_howtoplay.png"},
      {525, "mg_055_flyman_howtoplay.png"},
      {526, "mg_001_birdshot_howtoplay_k.png"},
      {580, "mg_055_flyman_howtoplay_k.png"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(assetgen::ImageFileOf(r.id), r.file) << r.id;
    EXPECT_EQ(assetgen::ImageIdOf(r.file), r.id) << r.file;
  }
  // Just outside both ends of 1 to 580 the lookup gives an empty name, and an unknown name gives
  // -1.
  EXPECT_EQ(assetgen::ImageFileOf(0), "");
  EXPECT_EQ(assetgen::ImageFileOf(581), "");
  EXPECT_EQ(assetgen::ImageIdOf("no_such_picture.png"), -1);
}

}  // namespace
