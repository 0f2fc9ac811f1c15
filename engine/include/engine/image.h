// A decoded picture: RGBA, 8 bits per channel, rows from the top. Copies share the pixels,
// which never change once decoded, so a copy costs no pixel copy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The largest side, in pixels, of a picture the engine decodes: every picture of the game is far
// smaller, and a texture this size fits every GL ES 2 device the game runs on.
constexpr int kLargestPictureSide = 4096;

// How a picture's alpha lies, found once when it is decoded (off the frame when the image
// cache decodes it ahead), for drawing less of it.
// How many whole columns from the left and right edges, and whole rows from the top (the first
// row) and the bottom, have no pixel with alpha below 255: the doors of a gate picture whose
// middle is clear. The picture's size on every side when it is opaque.
struct OpaqueEdges {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};
// The longest run of columns, and of rows, in which every pixel has alpha 0: the clear middle of
// an open gate, the empty sky over an explosion. Blended, they leave what lies below as it was.
// A run is empty when `from` equals `to`.
struct ClearBands {
  int column_from = 0;  // columns [column_from, column_to)
  int column_to = 0;
  int row_from = 0;  // rows [row_from, row_to), row 0 the top
  int row_to = 0;
};
// A large rectangle of pixels with alpha 255 (the largest of whole 8 x 8 blocks; the whole
// picture when it is opaque), its top the first row: the face of a card with rounded corners.
// Empty when there is none.
struct OpaqueBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
// A large rectangle of pixels with alpha 0, its top the first row: the clear middle of a frame
// whose border runs all round, which no clear column or row crosses. Found among whole 8 x 8
// blocks, then grown pixel by pixel while a side's next column or row is clear along it.
// Empty when there is none.
struct ClearBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
struct AlphaShape {
  OpaqueEdges edges;
  ClearBands clear;
  OpaqueBox box;
  ClearBox hole;
};
// The shape of RGBA pixels (rows from the top), in one pass over them.
AlphaShape AlphaShapeOf(int width, int height, const std::uint8_t* rgba);

class Image {
 public:
  // Decodes a PNG file (read through the file utilities), or takes the pixels the image cache
  // kept from an earlier decode of the same bytes. False when it cannot be read or decoded, or
  // when it states a side over kLargestPictureSide (refused before decoding).
  bool initWithImageFile(const std::string& path);
  bool initWithImageData(const std::uint8_t* data, std::size_t size);
  bool initWithRawRGBA(int width, int height, std::vector<std::uint8_t> pixels);
  // A picture the platform decoded and holds itself (PlatformPictures): no pixels here, its
  // texture is uploaded by the platform.
  // `opaque`: every pixel is opaque (the file has no alpha at all).
  bool initWithPlatformPicture(int handle, int width, int height, bool opaque = false);
  // The platform's picture, 0 for pixels of our own.
  int platformPicture() const { return platform_; }
  bool platformPictureOpaque() const { return platform_opaque_; }

  int width() const { return width_; }
  int height() const { return height_; }
  const std::uint8_t* data() const { return pixels().data(); }
  // Straight (not premultiplied) alpha.
  const std::vector<std::uint8_t>& pixels() const;
  // Found with the pixels; nothing for a platform's picture.
  const AlphaShape& alphaShape() const;

 private:
  int width_ = 0;
  int height_ = 0;
  int platform_ = 0;
  bool platform_opaque_ = false;
  std::shared_ptr<const std::vector<std::uint8_t>> pixels_;
  std::shared_ptr<const AlphaShape> shape_;
};

// Pictures decoded by the platform's own image decoder, off the frame (the browser's). Where a
// platform has one, the image cache asks it first and hands the prefetch of pictures to it; a
// picture it does not hold (yet) decodes here as ever.
class PlatformPictures {
 public:
  virtual ~PlatformPictures() = default;
  // The decoded picture of the file at `path`: true with its handle and size when it is ready,
  // and whether the file has no alpha at all (every pixel opaque).
  virtual bool find(const std::string& path, int* handle, int* width, int* height, bool* opaque) = 0;
  // Uploads the picture into the GL_TEXTURE_2D bound now (RGBA, straight alpha, rows from the
  // top, as a texture of our own pixels). False when it cannot.
  virtual bool upload(int handle) = 0;
  // Starts decoding these files in the background, in order.
  virtual void prefetch(const std::vector<std::string>& paths) = 0;

  // The platform's decoder, or null (every picture decodes in the engine).
  static PlatformPictures* shared();
  static void setShared(std::unique_ptr<PlatformPictures> pictures);
};

// Writes RGBA pixels (rows from the top) as a PNG file. False on failure.
bool WritePNG(const std::string& path, int width, int height, const std::uint8_t* rgba);

}  // namespace engine
