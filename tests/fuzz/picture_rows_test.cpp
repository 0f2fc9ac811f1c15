// Pictures in the asset tool's own form (8-bit RGB or RGBA, every row unfiltered) are inflated
// straight into their pixels; every other file goes to the general decoder. Either way a file
// decodes to what the general decoder makes of it, or fails where it fails.
#include <gtest/gtest.h>
#include <zlib.h>

#include <dirent.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/image.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kRgb = 2, kRgba = 6;
constexpr std::uint8_t kNoFilter = 0, kSubFilter = 1;

// Highest byte first, as PNG stores its numbers: 5 becomes 0, 0, 0, 5.
void PutBigEndian32(std::uint32_t v, Bytes* out) {
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts the data alone, while the checksum covers the type and the data, so the two
// are joined before crc32 runs. Only the first four characters of type are used.
void PutChunk(const char* type, const Bytes& data, Bytes* png) {
  PutBigEndian32(static_cast<std::uint32_t>(data.size()), png);
  Bytes typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  png->insert(png->end(), typed.begin(), typed.end());
  PutBigEndian32(static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))), png);
}

// The height is the number of row_filters. The defaults describe a plain, complete picture, and
// the test table sets the fields by position, so a new field belongs at the end.
struct Picture {
  const char* name;
  std::uint8_t colour;
  std::vector<std::uint8_t> row_filters;  // one a row; the rows' bytes are the same whatever the filter says
  int width = 5;
  int picture_data_chunks = 1;  // the stream split into this many, an empty one after the first
  bool colour_key = false;
  std::size_t stream_cut = 0;  // bytes cut off the stream's end
  bool end = true;
  const char* extra_critical = nullptr;
};

Bytes MakePng(const Picture& p) {
  const int channels = p.colour == kRgba ? 4 : 3;
  const int height = static_cast<int>(p.row_filters.size());
  Bytes rows;
  for (int y = 0; y < height; ++y) {
    rows.push_back(p.row_filters[static_cast<std::size_t>(y)]);
    // The bytes are not run through the filter, so a row marked kSubFilter decodes to other pixels
    // than those written here. That is fine, as the expected pixels come from the general decoder.
    // Values wrap at 256: x = 3 in row 0 gives 111 + 200 = 311, stored as 55.
    for (int x = 0; x < p.width * channels; ++x) rows.push_back(static_cast<std::uint8_t>(x * 37 + y * 91 + (x % 4 == 3 ? 200 : 0)));
  }
  uLongf packed_size = compressBound(static_cast<uLong>(rows.size()));
  Bytes packed(packed_size);
  compress2(packed.data(), &packed_size, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION);
  // compress2 has replaced the bound in packed_size with the real length. A cut of 4 takes just
  // the checksum that ends a zlib stream, while 12 reaches into the compressed data; the min keeps
  // a larger cut from wrapping below zero.
  packed.resize(packed_size - std::min<std::size_t>(p.stream_cut, packed_size));

  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBigEndian32(static_cast<std::uint32_t>(p.width), &header);
  PutBigEndian32(static_cast<std::uint32_t>(height), &header);
  header.insert(header.end(), {8, p.colour, 0, 0, 0});
  PutChunk("IHDR", header, &png);
  // rows[0] is the filter byte, so 1 to 3 are the first pixel's channels, each widened to 16 bits
  // by a leading zero. The key thus matches at least that pixel, here 0, 37, 74. The chunk has to
  // stand before the picture data.
  if (p.colour_key) PutChunk("tRNS", {0, rows[1], 0, rows[2], 0, rows[3]}, &png);
  if (p.extra_critical != nullptr) PutChunk(p.extra_critical, {1, 2, 3}, &png);
  // The added 1 keeps the number of pieces within the one asked for: 100 bytes in 3 give pieces of
  // 34, 34 and 32.
  const std::size_t piece = packed.size() / static_cast<std::size_t>(p.picture_data_chunks) + 1;
  for (std::size_t at = 0; at < packed.size(); at += piece) {
    PutChunk("IDAT", Bytes(packed.begin() + static_cast<long>(at), packed.begin() + static_cast<long>(std::min(packed.size(), at + piece))), &png);
    if (at == 0 && p.picture_data_chunks > 1) PutChunk("IDAT", {}, &png);
  }
  if (p.end) PutChunk("IEND", {}, &png);
  return png;
}

// What the general decoder makes of a file: its RGBA pixels, empty when it fails.
Bytes GeneralDecode(const Bytes& png, int* width, int* height) {
  int channels = 0;
  // The final 4 asks for RGBA whatever the file holds, so RGB pictures can be compared in the same
  // form.
  stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), width, height, &channels, 4);
  if (pixels == nullptr) return Bytes();
  Bytes out(pixels, pixels + static_cast<std::size_t>(*width) * *height * 4);
  stbi_image_free(pixels);
  return out;
}

// Empty pixels stand for a failed decode, and both decoders must agree on that before anything
// else is compared. The ASSERT leaves only this function, so the callers' loops go on to the next
// picture.
void ExpectAsTheGeneralDecoderHasIt(const Bytes& png, const std::string& what) {
  int width = 0, height = 0;
  const Bytes expected = GeneralDecode(png, &width, &height);
  engine::Image image;
  const bool decoded = image.initWithImageData(png.data(), png.size());
  ASSERT_EQ(decoded, !expected.empty()) << what;
  if (!decoded) return;
  EXPECT_EQ(image.width(), width) << what;
  EXPECT_EQ(image.height(), height) << what;
  EXPECT_TRUE(image.pixels() == expected) << what << ": the pixels differ";
}

TEST(PictureRows, EachFormDecodesAsTheGeneralDecoderHasIt) {
  // No row says whether it should decode; the general decoder decides that. The first three are
  // plain, the third a single pixel, and the later ones each bring in a feature or a defect. The
  // capital first letter of "ZZZZ" marks the chunk as one a decoder may not skip.
  const std::vector<Picture> pictures = {
      {"RGB, unfiltered", kRgb, {kNoFilter, kNoFilter, kNoFilter}},
      {"RGBA, unfiltered", kRgba, {kNoFilter, kNoFilter, kNoFilter, kNoFilter}},
      {"RGBA, one row wide", kRgba, {kNoFilter}, 1},
      {"RGBA, a filtered row", kRgba, {kNoFilter, kSubFilter, kNoFilter}},
      {"RGB, the stream over three chunks and an empty one", kRgb, {kNoFilter, kNoFilter, kNoFilter}, 7, 3},
      {"RGB with a colour key", kRgb, {kNoFilter, kNoFilter}, 5, 1, true},
      {"RGBA, the stream cut short", kRgba, {kNoFilter, kNoFilter, kNoFilter}, 5, 1, false, 12},
      {"RGBA, its check cut off", kRgba, {kNoFilter, kNoFilter, kNoFilter}, 5, 1, false, 4},
      {"RGB with no end", kRgb, {kNoFilter, kNoFilter}, 5, 1, false, 0, false},
      {"RGB with a chunk no decoder knows", kRgb, {kNoFilter, kNoFilter}, 5, 1, false, 0, true, "ZZZZ"},
  };
  for (const Picture& picture : pictures) ExpectAsTheGeneralDecoderHasIt(MakePng(picture), picture.name);
}

TEST(PictureRows, EveryPictureOfThePackageDecodesAsTheGeneralDecoderHasIt) {
  const std::string dir = MINIGAMES_ASSET_DIR;
  DIR* listing = opendir(dir.c_str());
  ASSERT_NE(listing, nullptr) << dir;
  int pictures = 0;
  while (const dirent* entry = readdir(listing)) {
    const std::string name = entry->d_name;
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0) continue;
    std::ifstream in(dir + "/" + name, std::ios::binary);
    const Bytes png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ExpectAsTheGeneralDecoderHasIt(png, name);
    ++pictures;
  }
  closedir(listing);
  // Without a lower limit, a folder with no pictures in it would pass with nothing compared.
  EXPECT_GT(pictures, 500) << "the package's pictures";
}

}  // namespace
