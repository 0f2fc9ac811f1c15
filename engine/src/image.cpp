#include "engine/image.h"

#include <algorithm>
#include <cstring>

#include "engine/image_cache.h"
#include "engine/perf.h"
#include "png_format.h"

#if defined(ENGINE_HAVE_ZLIB)
#include <zlib.h>
#endif

// The decoders are compiled into this file only, with internal linkage, so any other user of
// the same single-file libraries keeps its own copy.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {
namespace {

constexpr int kRgbaBytes = 4;
constexpr int kAlphaByte = 3;
constexpr std::size_t kPngChunkHeaderBytes = 8;  // length and type
constexpr std::size_t kPngChunkTypeAt = 4;
constexpr std::size_t kPngChecksumBytes = 4;
constexpr char kPngPictureDataType[] = "IDAT";

enum class PngCheck {
  kAsIs,     // the decoder takes the file as it is
  kCleaned,  // the decoder takes the cleaned copy
  kRefused,  // the file is not decoded at all
};

bool IsPictureData(const std::uint8_t* chunk) {
  return std::memcmp(chunk + kPngChunkTypeAt, kPngPictureDataType, 4) == 0;
}

// Calls visit(at, bytes) for each chunk from the first on: its offset and its length with its
// data and its checksum (as far as the file has it). A chunk whose data the file does not hold
// ends the walk: it is visited with 0 bytes. Returns where the walk ended.
template <class Visit>
std::size_t WalkPngChunks(const std::uint8_t* data, std::size_t size, Visit visit) {
  std::size_t at = sizeof png::kSignature;
  while (size - at >= kPngChunkHeaderBytes) {
    const std::size_t length = png::ReadBigEndian32(data + at);
    const std::size_t rest = size - at - kPngChunkHeaderBytes;
    if (length > rest) {
      visit(at, std::size_t{0});
      break;
    }
    const std::size_t bytes = kPngChunkHeaderBytes + length + std::min(rest - length, kPngChecksumBytes);
    visit(at, bytes);
    at += bytes;
  }
  return at;
}

bool IsEmptyPictureData(const std::uint8_t* chunk) { return png::ReadBigEndian32(chunk) == 0 && IsPictureData(chunk); }

// The decoder trusts the sizes a file states, so before it sees a PNG file:
// - an empty picture-data chunk is left out. The decoder copies each picture-data chunk into a
//   buffer it makes for the first one that has bytes, so an empty one before that is a copy
//   into no buffer at all; the chunk carries nothing, the file without it is the same picture.
// - a picture-data chunk stating more bytes than the file has left is refused: the decoder
//   would first make room for all it states (up to 2 GiB for a file of a few bytes) and then
//   fail on the missing bytes anyway.
// Any other chunk cut short ends the walk; the rest is kept as it is, for the decoder to refuse.
PngCheck CheckPng(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>* cleaned) {
  if (size < sizeof png::kSignature || std::memcmp(data, png::kSignature, sizeof png::kSignature) != 0) {
    return PngCheck::kAsIs;
  }
  bool refused = false;
  bool emptyChunks = false;
  WalkPngChunks(data, size, [&](std::size_t at, std::size_t bytes) {
    if (bytes == 0 && IsPictureData(data + at)) refused = true;
    if (IsEmptyPictureData(data + at)) emptyChunks = true;
  });
  if (refused) return PngCheck::kRefused;
  if (!emptyChunks) return PngCheck::kAsIs;
  cleaned->assign(data, data + sizeof png::kSignature);
  const std::size_t end = WalkPngChunks(data, size, [&](std::size_t at, std::size_t bytes) {
    if (!IsEmptyPictureData(data + at)) cleaned->insert(cleaned->end(), data + at, data + at + bytes);
  });
  cleaned->insert(cleaned->end(), data + end, data + size);
  return PngCheck::kCleaned;
}

#if defined(ENGINE_HAVE_ZLIB)
// The asset tool writes every picture as 8-bit RGB or RGBA, not interlaced, every row
// unfiltered. Such a file is inflated here row by row straight into the picture's RGBA pixels:
// one buffer of the picture's size, where the general decoder makes four (the chunks joined,
// the inflated rows, the pixels, and our copy of them), each a fresh block of memory whose
// every page faults in on first touch. Anything else (another form, a filtered row, a colour
// key, a stream that does not inflate cleanly) goes to the general decoder, which decides as
// it always did.
constexpr std::size_t kHeaderDataBytes = 13;
constexpr std::uint8_t kBitDepth8 = 8;
constexpr std::uint8_t kColourRgb = 2;
constexpr std::uint8_t kColourRgba = 6;
constexpr std::uint8_t kRowUnfiltered = 0;
constexpr int kRgbBytes = 3;
constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kAncillaryBit = 0x20;  // in a chunk type's first letter: lower case

bool IsChunk(const std::uint8_t* chunk, const char (&type)[5]) {
  return std::memcmp(chunk + kPngChunkTypeAt, type, 4) == 0;
}

// Inflates the picture-data chunks of a PNG file into the bytes asked for, piece by piece.
class PictureDataStream {
 public:
  PictureDataStream(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {
    stream_.zalloc = Z_NULL;
    stream_.zfree = Z_NULL;
    stream_.opaque = Z_NULL;
    // The stream's two-byte header is read here and its closing check left unread, as the
    // general decoder does: raw inflation, with no checksum over the pixels.
    ok_ = inflateInit2(&stream_, -MAX_WBITS) == Z_OK;
    at_ = sizeof png::kSignature;
  }
  ~PictureDataStream() {
    if (ok_) inflateEnd(&stream_);
  }
  PictureDataStream(const PictureDataStream&) = delete;
  PictureDataStream& operator=(const PictureDataStream&) = delete;

  // Fills `out` with the next `bytes` inflated; false when the stream cannot give them.
  bool Read(std::uint8_t* out, std::size_t bytes) {
    if (!ok_) return false;
    stream_.next_out = out;
    stream_.avail_out = static_cast<uInt>(bytes);
    while (stream_.avail_out > 0) {
      if (stream_.avail_in == 0 && !NextChunk()) return false;
      const int result = inflate(&stream_, Z_NO_FLUSH);
      if (result == Z_STREAM_END) return stream_.avail_out == 0;
      if (result != Z_OK) return false;
    }
    return true;
  }

 private:
  // Moves the input on to the next picture-data chunk with bytes in it.
  bool NextChunk() {
    while (size_ - at_ >= kPngChunkHeaderBytes + kPngChecksumBytes) {
      const std::size_t length = png::ReadBigEndian32(data_ + at_);
      if (length > size_ - at_ - kPngChunkHeaderBytes - kPngChecksumBytes) return false;
      const std::uint8_t* chunk = data_ + at_;
      at_ += kPngChunkHeaderBytes + length + kPngChecksumBytes;
      if (IsChunk(chunk, "IEND")) return false;
      if (!IsPictureData(chunk) || length == 0) continue;
      stream_.next_in = const_cast<Bytef*>(chunk + kPngChunkHeaderBytes);
      stream_.avail_in = static_cast<uInt>(length);
      if (started_) return true;
      started_ = true;
      return SkipStreamHeader();
    }
    return false;
  }

  // A deflate stream with a window of at most 32 KiB and no preset dictionary, its header
  // whole in the first chunk: what every PNG file has.
  bool SkipStreamHeader() {
    constexpr uInt kHeaderBytes = 2;
    constexpr unsigned kDeflate = 8, kLargestWindowLog = 7, kHeaderCheck = 31, kPresetDictionary = 0x20;
    if (stream_.avail_in < kHeaderBytes) return false;
    const unsigned method = stream_.next_in[0], flags = stream_.next_in[1];
    if ((method & 0x0F) != kDeflate || (method >> 4) > kLargestWindowLog || (method * 256 + flags) % kHeaderCheck != 0 ||
        (flags & kPresetDictionary) != 0)
      return false;
    stream_.next_in += kHeaderBytes;
    stream_.avail_in -= kHeaderBytes;
    return true;
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_;
  z_stream stream_{};
  bool ok_ = false;
  bool started_ = false;  // the stream's header is read
};

// The picture of a file in the asset tool's own form, or false when the file is not in it or
// does not decode cleanly.
bool DecodeUnfilteredRows(const std::uint8_t* data, std::size_t size, int* width, int* height,
                          std::vector<std::uint8_t>* pixels) {
  const std::size_t header = sizeof png::kSignature;
  if (size < header + kPngChunkHeaderBytes + kHeaderDataBytes ||
      std::memcmp(data, png::kSignature, sizeof png::kSignature) != 0 || !IsChunk(data + header, "IHDR") ||
      png::ReadBigEndian32(data + header) != kHeaderDataBytes)
    return false;
  const std::uint8_t* fields = data + header + kPngChunkHeaderBytes;
  const std::uint32_t w = png::ReadBigEndian32(fields);
  const std::uint32_t h = png::ReadBigEndian32(fields + 4);
  const std::uint8_t depth = fields[8], colour = fields[9], compression = fields[10], filter = fields[11],
                     interlace = fields[12];
  if (w == 0 || h == 0 || w > static_cast<std::uint32_t>(kLargestPictureSide) ||
      h > static_cast<std::uint32_t>(kLargestPictureSide) || depth != kBitDepth8 ||
      (colour != kColourRgb && colour != kColourRgba) || compression != 0 || filter != 0 || interlace != 0)
    return false;
  // The file must be one the general decoder takes as it is: one header, an end, no chunk it
  // must know but the palette and the picture data, no colour key (which makes pixels of an
  // RGB picture clear) and no Apple-style chunk. Else it decides.
  int headers = 0;
  bool ended = false, plain = true;
  WalkPngChunks(data, size, [&](std::size_t at, std::size_t bytes) {
    const std::uint8_t* chunk = data + at;
    if (bytes == 0 || ended) return;
    const bool critical = (chunk[kPngChunkTypeAt] & kAncillaryBit) == 0;
    if (IsChunk(chunk, "IHDR")) ++headers;
    if (IsChunk(chunk, "IEND")) ended = true;
    if (IsChunk(chunk, "tRNS") || IsChunk(chunk, "CgBI") ||
        (critical && !IsChunk(chunk, "IHDR") && !IsChunk(chunk, "PLTE") && !IsPictureData(chunk) &&
         !IsChunk(chunk, "IEND")))
      plain = false;
  });
  if (!plain || headers != 1 || !ended) return false;
  const std::size_t row_bytes = static_cast<std::size_t>(w) * kRgbaBytes;
  pixels->resize(row_bytes * h);
  std::vector<std::uint8_t> rgb(colour == kColourRgb ? static_cast<std::size_t>(w) * kRgbBytes : 0);
  PictureDataStream stream(data, size);
  for (std::uint32_t y = 0; y < h; ++y) {
    std::uint8_t row_filter = 0;
    std::uint8_t* row = pixels->data() + row_bytes * y;
    if (!stream.Read(&row_filter, 1) || row_filter != kRowUnfiltered) return false;
    if (colour == kColourRgba) {
      if (!stream.Read(row, row_bytes)) return false;
      continue;
    }
    if (!stream.Read(rgb.data(), rgb.size())) return false;
    for (std::uint32_t x = 0; x < w; ++x) {
      std::memcpy(row + static_cast<std::size_t>(x) * kRgbaBytes, rgb.data() + static_cast<std::size_t>(x) * kRgbBytes,
                  kRgbBytes);
      row[static_cast<std::size_t>(x) * kRgbaBytes + kAlphaByte] = kOpaque;
    }
  }
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return true;
}
#endif

}  // namespace

namespace {
std::unique_ptr<PlatformPictures>& PlatformPicturesSlot() {
  static std::unique_ptr<PlatformPictures>* slot = new std::unique_ptr<PlatformPictures>();  // lives as long as the process
  return *slot;
}
constexpr std::uint8_t kOpaqueAlphaByte = 255;

// Whole blocks of this many texels a side: the opaque box is found among them, a cheap bound
// on the largest opaque rectangle that loses less than a block along each side.
constexpr int kBoxBlock = 8;

// The longest run of set flags, as [*from, *to).
void LongestRun(const std::vector<std::uint8_t>& flags, int* from, int* to) {
  *from = *to = 0;
  int start = 0;
  for (int i = 0; i <= static_cast<int>(flags.size()); ++i) {
    if (i < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(i)] != 0) continue;
    if (i - start > *to - *from) {
      *from = start;
      *to = i;
    }
    start = i + 1;
  }
}

// The largest rectangle of set cells in a grid of `columns` × `rows` (row by row), by the
// histogram of each row's set runs upward.
void LargestRectangle(const std::vector<std::uint8_t>& cells, int columns, int rows, int* x, int* y, int* width,
                      int* height) {
  *x = *y = *width = *height = 0;
  std::vector<int> up(static_cast<std::size_t>(columns), 0);
  std::vector<int> stack;
  for (int row = 0; row < rows; ++row) {
    for (int c = 0; c < columns; ++c) {
      int& u = up[static_cast<std::size_t>(c)];
      u = cells[static_cast<std::size_t>(row) * columns + c] != 0 ? u + 1 : 0;
    }
    stack.clear();
    for (int c = 0; c <= columns; ++c) {
      const int h = c < columns ? up[static_cast<std::size_t>(c)] : 0;
      while (!stack.empty() && up[static_cast<std::size_t>(stack.back())] >= h) {
        const int top = up[static_cast<std::size_t>(stack.back())];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        if (static_cast<long long>(top) * (c - left) > static_cast<long long>(*width) * *height) {
          *x = left;
          *y = row + 1 - top;
          *width = c - left;
          *height = top;
        }
      }
      stack.push_back(c);
    }
  }
}

// Whether every pixel of columns [x0, x1) by rows [y0, y1) has alpha 0.
bool AllClear(const std::uint8_t* pixels, int width, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* alpha = pixels + static_cast<std::size_t>(y) * width * kRgbaBytes + kAlphaByte;
    for (int x = x0; x < x1; ++x)
      if (alpha[static_cast<std::size_t>(x) * kRgbaBytes] != 0) return false;
  }
  return true;
}

// Grows a clear box of whole blocks by each next column or row that is clear along it.
void GrowClear(const std::uint8_t* pixels, int width, int height, ClearBox* box) {
  int x0 = box->x, y0 = box->y, x1 = box->x + box->width, y1 = box->y + box->height;
  for (bool grew = true; grew;) {
    grew = false;
    if (x0 > 0 && AllClear(pixels, width, x0 - 1, y0, x0, y1)) --x0, grew = true;
    if (x1 < width && AllClear(pixels, width, x1, y0, x1 + 1, y1)) ++x1, grew = true;
    if (y0 > 0 && AllClear(pixels, width, x0, y0 - 1, x1, y0)) --y0, grew = true;
    if (y1 < height && AllClear(pixels, width, x0, y1, x1, y1 + 1)) ++y1, grew = true;
  }
  *box = {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// The opaque columns and rows along each edge, the longest runs of clear ones, an opaque box
// and a clear one, found in one pass over the pixels (a clear box is then grown at its sides).
AlphaShape AlphaShapeOf(int width, int height, const std::uint8_t* pixels) {
  const int block_columns = width / kBoxBlock;
  const int block_rows = height / kBoxBlock;
  std::vector<std::uint8_t> column_opaque(static_cast<std::size_t>(width), 1);
  std::vector<std::uint8_t> row_opaque(static_cast<std::size_t>(height), 1);
  std::vector<std::uint8_t> column_clear(static_cast<std::size_t>(width), 1);
  std::vector<std::uint8_t> row_clear(static_cast<std::size_t>(height), 1);
  std::vector<std::uint8_t> block_opaque(static_cast<std::size_t>(block_columns) * block_rows, 1);
  std::vector<std::uint8_t> block_clear(static_cast<std::size_t>(block_columns) * block_rows, 1);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* alpha = pixels + static_cast<std::size_t>(y) * width * kRgbaBytes + kAlphaByte;
    std::uint8_t opaque_row = 1, clear_row = 1;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t a = alpha[static_cast<std::size_t>(x) * kRgbaBytes];
      // Most texels of a picture are opaque or clear in long runs: branches the processor
      // foresees.
      if (a != kOpaqueAlphaByte) {
        column_opaque[static_cast<std::size_t>(x)] = 0;
        opaque_row = 0;
      }
      if (a != 0) {
        column_clear[static_cast<std::size_t>(x)] = 0;
        clear_row = 0;
      }
    }
    row_opaque[static_cast<std::size_t>(y)] = opaque_row;
    row_clear[static_cast<std::size_t>(y)] = clear_row;
    if (y / kBoxBlock >= block_rows) continue;
    // A whole opaque (or clear) row leaves its blocks as they are, but for the other kind.
    const std::size_t block_row = static_cast<std::size_t>(y / kBoxBlock) * block_columns;
    std::uint8_t* opaque_blocks = block_opaque.data() + block_row;
    std::uint8_t* clear_blocks = block_clear.data() + block_row;
    if (opaque_row != 0 || clear_row != 0) {
      std::fill(opaque_row != 0 ? clear_blocks : opaque_blocks,
                (opaque_row != 0 ? clear_blocks : opaque_blocks) + block_columns, 0);
      continue;
    }
    for (int b = 0; b < block_columns; ++b) {
      for (int x = b * kBoxBlock; x < (b + 1) * kBoxBlock && (opaque_blocks[b] != 0 || clear_blocks[b] != 0); ++x) {
        const std::uint8_t a = alpha[static_cast<std::size_t>(x) * kRgbaBytes];
        if (a != kOpaqueAlphaByte) opaque_blocks[b] = 0;
        if (a != 0) clear_blocks[b] = 0;
      }
    }
  }
  AlphaShape shape;
  OpaqueEdges& edges = shape.edges;
  while (edges.left < width && column_opaque[static_cast<std::size_t>(edges.left)]) ++edges.left;
  while (edges.right < width && column_opaque[static_cast<std::size_t>(width - 1 - edges.right)]) ++edges.right;
  while (edges.top < height && row_opaque[static_cast<std::size_t>(edges.top)]) ++edges.top;
  while (edges.bottom < height && row_opaque[static_cast<std::size_t>(height - 1 - edges.bottom)]) ++edges.bottom;
  LongestRun(column_clear, &shape.clear.column_from, &shape.clear.column_to);
  LongestRun(row_clear, &shape.clear.row_from, &shape.clear.row_to);
  if (edges.left == width) {
    shape.box = {0, 0, width, height};
  } else {
    OpaqueBox& box = shape.box;
    LargestRectangle(block_opaque, block_columns, block_rows, &box.x, &box.y, &box.width, &box.height);
    box = {box.x * kBoxBlock, box.y * kBoxBlock, box.width * kBoxBlock, box.height * kBoxBlock};
  }
  ClearBox& hole = shape.hole;
  LargestRectangle(block_clear, block_columns, block_rows, &hole.x, &hole.y, &hole.width, &hole.height);
  if (hole.width > 0 && hole.height > 0) {
    hole = {hole.x * kBoxBlock, hole.y * kBoxBlock, hole.width * kBoxBlock, hole.height * kBoxBlock};
    GrowClear(pixels, width, height, &hole);
  }
  return shape;
}

PlatformPictures* PlatformPictures::shared() { return PlatformPicturesSlot().get(); }
void PlatformPictures::setShared(std::unique_ptr<PlatformPictures> pictures) { PlatformPicturesSlot() = std::move(pictures); }

bool Image::initWithPlatformPicture(int handle, int width, int height, bool opaque) {
  pixels_.reset();
  shape_.reset();
  platform_ = 0;
  platform_opaque_ = opaque;
  width_ = height_ = 0;
  if (handle == 0 || width <= 0 || height <= 0 || width > kLargestPictureSide || height > kLargestPictureSide)
    return false;
  platform_ = handle;
  width_ = width;
  height_ = height;
  return true;
}

const AlphaShape& Image::alphaShape() const {
  static const AlphaShape kNoShape;
  return shape_ ? *shape_ : kNoShape;
}

const std::vector<std::uint8_t>& Image::pixels() const {
  static const std::vector<std::uint8_t> kNone;
  return pixels_ ? *pixels_ : kNone;
}

bool Image::initWithImageFile(const std::string& path) {
  const double start = perf::NowSeconds();
  const ImageCache::Result result = ImageCache::shared()->load(path, this);
  perf::AddFileLoad(perf::NowSeconds() - start, result == ImageCache::Result::kDecoded);
  return result != ImageCache::Result::kFailed;
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t size) {
  width_ = height_ = 0;
  platform_ = 0;
  pixels_.reset();
  shape_.reset();
  if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) return false;
  std::vector<std::uint8_t> cleaned;
  switch (CheckPng(data, size, &cleaned)) {
    case PngCheck::kAsIs: break;
    case PngCheck::kCleaned:
      data = cleaned.data();
      size = cleaned.size();
      break;
    case PngCheck::kRefused: return false;
  }
  int w = 0, h = 0, channels = 0;
#if defined(ENGINE_HAVE_ZLIB)
  if (std::vector<std::uint8_t> rows; DecodeUnfilteredRows(data, size, &w, &h, &rows)) {
    pixels_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(rows));
    width_ = w;
    height_ = h;
    shape_ = std::make_shared<const AlphaShape>(AlphaShapeOf(w, h, pixels_->data()));
    return true;
  }
#endif
  // The sides a file states decide what the decoder allocates: a picture larger than any the
  // game draws (or any texture can hold) is refused before it is decoded.
  if (stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels) != 0 &&
      (w > kLargestPictureSide || h > kLargestPictureSide)) {
    return false;
  }
  stbi_uc* decoded = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
  if (decoded == nullptr) return false;
  pixels_ = std::make_shared<const std::vector<std::uint8_t>>(decoded, decoded + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(decoded);
  width_ = w;
  height_ = h;
  shape_ = std::make_shared<const AlphaShape>(AlphaShapeOf(w, h, pixels_->data()));
  return true;
}

bool Image::initWithRawRGBA(int width, int height, std::vector<std::uint8_t> pixels) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height * 4) return false;
  platform_ = 0;
  width_ = width;
  height_ = height;
  pixels_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(pixels));
  shape_ = std::make_shared<const AlphaShape>(AlphaShapeOf(width, height, pixels_->data()));
  return true;
}

bool WritePNG(const std::string& path, int width, int height, const std::uint8_t* rgba) {
  if (width <= 0 || height <= 0 || rgba == nullptr) return false;
  return stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4) != 0;
}

}  // namespace engine
