#include "package.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include "image_table.h"
#include "style.h"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

bool UnsafeName(const std::string& file) {
  if (file.empty()) return true;
  const fs::path path(file);
  if (path.is_absolute() || path.has_root_name()) return true;
  for (const fs::path& part : path) {
    if (part == "..") return true;
  }
  return file.back() == '/';
}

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
  if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != bytes.size() || ec) {
    return false;
  }
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return false;
  std::vector<std::uint8_t> old(bytes.size());
  const size_t got = old.empty() ? 0 : std::fread(old.data(), 1, old.size(), in);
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
  auto claim = [&](const std::string& file, const std::string& group) {
    if (UnsafeName(file)) {
      problems.push_back("unsafe file name \"" + file + "\" (group " + group + ")");
      return;
    }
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

WriteResult WriteIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes,
                           std::string* error) {
  if (SameBytesOnDisk(path, bytes)) return WriteResult::kUnchanged;
  std::error_code ec;
  const fs::path target(path);
  if (target.has_parent_path()) {
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
      *error = path + ": cannot create its directory: " + ec.message();
      return WriteResult::kFailed;
    }
  }
  const std::string temp = path + ".part";
  std::FILE* out = std::fopen(temp.c_str(), "wb");
  if (!out) {
    *error = path + ": cannot write: " + std::strerror(errno);
    return WriteResult::kFailed;
  }
  const size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), out);
  const bool flushed = std::fflush(out) == 0;
  const int saved_errno = errno;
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

std::vector<std::uint8_t> EncodePng(cairo_surface_t* surface, std::string* error) {
  std::vector<std::uint8_t> bytes;
  cairo_surface_flush(surface);
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, AppendBytes, &bytes);
  if (status != CAIRO_STATUS_SUCCESS) {
    *error = std::string("PNG encoding failed: ") + cairo_status_to_string(status);
    bytes.clear();
  }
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
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width * scale,
                                                        picture.height * scale);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    *error = picture.file + ": cannot create its surface: " +
             cairo_status_to_string(cairo_surface_status(surface));
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_t* cr = cairo_create(surface);
  // At scale 1 the matrix stays the identity, so the 1x pictures are exactly what they were.
  if (scale != 1) cairo_scale(cr, scale, scale);
  SetDrawingPicture(picture.file, scale);
  picture.draw(cr, picture.width, picture.height);
  SetDrawingPicture(std::string(), 1.0);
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
