/*
 * Checks a catalogue for problems, draws its pictures with cairo, packs them as PNG bytes in
 * memory and puts bytes on disk only where they differ from what is there. The steps are separate
 * calls: RenderPicture yields a surface, EncodePng turns a surface into bytes, and WriteIfChanged
 * takes any bytes, so made files and pictures can share it. Problems come back as messages or
 * through the caller's error string. Inside the encoder libpng reports failure by a long jump,
 * which dictates where the buffers live.
 */
#include "package.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include <png.h>

#include "image_table.h"
#include "style.h"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

// Judges the name by its text alone, without touching the disk. Any ".." part is refused, even in
// "a/../b.png", which would stay inside the package.
bool UnsafeName(const std::string& file) {
  // Must come first: back() below is undefined on an empty string.
  if (file.empty()) return true;
  const fs::path path(file);
  if (path.is_absolute() || path.has_root_name()) return true;
  for (const fs::path& part : path) {
    if (part == "..") return true;
  }
  // A name such as "icons/" denotes a directory, so there would be no file to write.
  return file.back() == '/';
}

// Cairo calls this repeatedly with pieces of the PNG; closure is the vector that collects them.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// True only when path is a readable file holding exactly these bytes. Anything else (no
// file, a directory in the way, a read error) counts as different, so the write goes ahead
// and reports what is wrong.
bool SameBytesOnDisk(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::error_code ec;
  // The size is compared before anything is read, so a file of another length costs no read. The
  // error_code overloads keep a missing file from throwing.
  if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != bytes.size() || ec) {
    return false;
  }
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return false;
  std::vector<std::uint8_t> old(bytes.size());
  // An empty vector's data() may be null, so fread is skipped for it.
  const size_t got = old.empty() ? 0 : std::fread(old.data(), 1, old.size(), in);
  // Catches a file that has grown since its size was taken: the first bytes could match while more
  // follow.
  const bool at_end = std::fgetc(in) == EOF;
  std::fclose(in);
  return got == old.size() && at_end && old == bytes;
}

}  // namespace

namespace {
constexpr const char* kWebIconPrefix = "web_icon_";
}  // namespace

std::vector<std::string> CheckCatalogue(const Catalogue& catalogue) {
  std::vector<std::string> problems;
  std::map<std::string, std::string> owner;  // file -> group that added it first
  // Pictures and files go through this one check and share the owner map, so a picture and a made
  // file with the same name collide too. An unsafe name is reported but not entered in the map.
  auto claim = [&](const std::string& file, const std::string& group) {
    if (UnsafeName(file)) {
      problems.push_back("unsafe file name \"" + file + "\" (group " + group + ")");
      return;
    }
    // emplace keeps the first owner. If groups A, B and C all add x.png, the messages name A and
    // B, then A and C.
    auto inserted = owner.emplace(file, group);
    if (!inserted.second) {
      problems.push_back("file name " + file + " used twice (groups " +
                         inserted.first->second + " and " + group + ")");
    }
  };
  for (const PictureEntry& p : catalogue.Pictures()) {
    claim(p.file, p.group);
    // The game finds its pictures only through the image table: a picture it does not name is
    // a misspelt name that would leave the game's picture missing. The web page's icons are
    // the page's own.
    if (!UnsafeName(p.file) && ImageIdOf(p.file) < 0 && p.file.rfind(kWebIconPrefix, 0) != 0) {
      // Unsafe names do not get here, as claim has already reported them; one bad name gives one
      // message about the name.
      problems.push_back(p.file + ": not a picture of the image table (group " + p.group + ")");
    }
    if (p.width <= 0 || p.height <= 0) {
      problems.push_back(p.file + ": size " + std::to_string(p.width) + " x " +
                         std::to_string(p.height) + " is not positive");
    }
    if (!p.draw) problems.push_back(p.file + ": no drawing function");
  }
  for (const FileEntry& f : catalogue.Files()) {
    claim(f.file, f.group);
    if (!f.make) problems.push_back(f.file + ": no function making its bytes");
  }
  return problems;
}

// Works in the order compare, create the directory, write the temporary, rename. Each failure
// after the temporary is opened removes it again and leaves the target as it was.
WriteResult WriteIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes,
                           std::string* error) {
  if (SameBytesOnDisk(path, bytes)) return WriteResult::kUnchanged;
  std::error_code ec;
  const fs::path target(path);
  // A bare name like "a.png" has no parent, and there is no directory to create.
  if (target.has_parent_path()) {
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
      *error = path + ": cannot create its directory: " + ec.message();
      return WriteResult::kFailed;
    }
  }
  // The suffix goes on the whole path, so the temporary lies in the target's own directory and the
  // rename stays within one directory.
  const std::string temp = path + ".part";
  std::FILE* out = std::fopen(temp.c_str(), "wb");
  if (!out) {
    *error = path + ": cannot write: " + std::strerror(errno);
    return WriteResult::kFailed;
  }
  const size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), out);
  const bool flushed = std::fflush(out) == 0;
  // fclose may change errno, so the reason for a failed write or flush is kept before closing.
  const int saved_errno = errno;
  // The file is closed even when writing failed, to release the handle. The result counts too,
  // since a write error may show up only at the close.
  const bool closed = std::fclose(out) == 0;
  if (written != bytes.size() || !flushed || !closed) {
    *error = path + ": write failed: " + std::strerror(saved_errno ? saved_errno : errno);
    std::remove(temp.c_str());
    return WriteResult::kFailed;
  }
  fs::rename(temp, target, ec);
  if (ec) {
    *error = path + ": cannot replace: " + ec.message();
    std::remove(temp.c_str());
    return WriteResult::kFailed;
  }
  return WriteResult::kWritten;
}

namespace {

constexpr int kPngBitDepth = 8;
constexpr int kPngBestCompression = 9;
constexpr std::uint32_t kOpaqueAlpha = 0xff;

// The io pointer is the byte vector that WritePngRows hands to png_set_write_fn.
void AppendPngBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// A vector has nothing to flush, but libpng must be given a function: with null it uses its
// default, which expects a FILE.
void NoFlush(png_structp) {}

// libpng reports a failure by jumping back to the encoder with its message.
[[noreturn]] void PngFailed(png_structp png, png_const_charp message) {
  // This is the error string given to png_create_write_struct. It must be filled before the jump,
  // which does not return.
  auto* error = static_cast<std::string*>(png_get_error_ptr(png));
  *error = std::string("PNG encoding failed: ") + message;
  png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// The rows of the surface as PNG samples: RGB, or RGBA with the colour un-premultiplied the way
// cairo's own writer does it (a clear pixel is all zero).
std::vector<png_byte> SurfaceRows(cairo_surface_t* surface, bool withAlpha) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int channels = withAlpha ? 4 : 3;
  std::vector<png_byte> rows(static_cast<std::size_t>(width) * height * channels);
  png_byte* out = rows.data();
  for (int y = 0; y < height; ++y) {
    // Rows are found by stride, which may exceed 4 * width because cairo can pad them.
    const unsigned char* row = data + static_cast<std::size_t>(y) * stride;
    for (int x = 0; x < width; ++x) {
      std::uint32_t pixel = 0;
      std::memcpy(&pixel, row + 4 * x, sizeof pixel);  // native-endian 0xAARRGGBB
      // Without alpha the top byte is ignored and 255 stands in for it, so the division below
      // returns each colour unchanged.
      const std::uint32_t alpha = withAlpha ? pixel >> 24 : kOpaqueAlpha;
      const std::uint32_t rgb[3] = {(pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff};
      // Adding alpha / 2 rounds to nearest. A stored 64 at alpha 128 gives (64 * 255 + 64) / 128 =
      // 128. Alpha 0 is handled apart to avoid dividing by zero.
      for (std::uint32_t c : rgb) *out++ = static_cast<png_byte>(alpha == 0 ? 0 : (c * 255 + alpha / 2) / alpha);
      if (withAlpha) *out++ = static_cast<png_byte>(alpha);
    }
  }
  return rows;
}

// Stops at the first pixel that is not fully opaque. Meant for ARGB surfaces, as the top byte of
// an RGB24 pixel is undefined.
bool EveryPixelOpaque(cairo_surface_t* surface) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t pixel = 0;
      std::memcpy(&pixel, data + static_cast<std::size_t>(y) * stride + 4 * x, sizeof pixel);
      if ((pixel >> 24) != kOpaqueAlpha) return false;
    }
  }
  return true;
}

// Writes the samples; false with *error set when libpng fails. No object with a destructor
// lives in this frame, as libpng leaves it by a long jump.
bool WritePngRows(const std::vector<png_byte>& rows, int width, int height, bool withAlpha,
                  std::vector<std::uint8_t>* bytes, std::string* error) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, error, PngFailed, PngWarning);
  if (png == nullptr) {
    *error = "PNG encoding failed: out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    *error = "PNG encoding failed: out of memory";
    png_destroy_write_struct(&png, &info);
    return false;
  }
  // png and info are both set before this point and not changed by our code afterwards, so they
  // still hold good values after the jump and can be destroyed.
  if (setjmp(png_jmpbuf(png)) != 0) {  // PngFailed has set *error
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, bytes, AppendPngBytes, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), kPngBitDepth,
               withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, kPngBestCompression);
  png_write_info(png, info);
  // Must agree with the channel count in SurfaceRows, which packs rows without padding: 10 pixels
  // take 30 bytes as RGB and 40 as RGBA.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * (withAlpha ? 4 : 3);
  for (int y = 0; y < height; ++y) png_write_row(png, rows.data() + rowBytes * y);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(cairo_surface_t* surface, std::string* error) {
  std::vector<std::uint8_t> bytes;
  // Pending drawing has to reach the pixel memory before it is read directly.
  cairo_surface_flush(surface);
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
      (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)) {
    // Any other surface, as cairo writes it.
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, AppendBytes, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) {
      *error = std::string("PNG encoding failed: ") + cairo_status_to_string(status);
      bytes.clear();
    }
    return bytes;
  }
  // The format is tested first so that the undefined top byte of an RGB24 surface is never
  // examined.
  const bool withAlpha = format == CAIRO_FORMAT_ARGB32 && !EveryPixelOpaque(surface);
  // The samples are built here, outside the frame libpng may jump out of, so their destructor runs
  // normally.
  const std::vector<png_byte> rows = SurfaceRows(surface, withAlpha);
  if (!WritePngRows(rows, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
                    withAlpha, &bytes, error))
    bytes.clear();
  return bytes;
}

bool InHighDensityPackage(const PictureEntry& picture) {
  return picture.file.rfind(kWebIconPrefix, 0) != 0;
}

cairo_surface_t* RenderPicture(const PictureEntry& picture, std::string* error, int scale) {
  if (scale < 1) {
    *error = picture.file + ": scale " + std::to_string(scale) + " is not positive";
    return nullptr;
  }
  // A 64 x 48 picture at scale 2 gets a 128 x 96 surface, while its drawing function is still told
  // 64 x 48.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width * scale,
                                                        picture.height * scale);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    *error = picture.file + ": cannot create its surface: " +
             cairo_status_to_string(cairo_surface_status(surface));
    // Cairo returns an error surface rather than null, so it is checked by status and still
    // released.
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_t* cr = cairo_create(surface);
  // At scale 1 the matrix stays the identity, so the 1x pictures are exactly what they were.
  if (scale != 1) cairo_scale(cr, scale, scale);
  // The name and scale are set for the length of the draw call and reset once it returns.
  SetDrawingPicture(picture.file, scale);
  picture.draw(cr, picture.width, picture.height);
  SetDrawingPicture(std::string(), 1.0);
  // A cairo context keeps its first error, so one check after drawing covers all the calls. It has
  // to be read before the context is destroyed.
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status != CAIRO_STATUS_SUCCESS) {
    *error = picture.file + ": drawing failed: " + cairo_status_to_string(status);
    cairo_surface_destroy(surface);
    return nullptr;
  }
  return surface;
}

}  // namespace assetgen
