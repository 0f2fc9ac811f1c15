// Writing the package: checks over the catalogue and change-only file writes, so a second
// run leaves every file (and its time stamp) alone.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assetgen.h"

namespace assetgen {

// Every problem that would make the package ambiguous or unwritable: a file name used twice
// (pictures and files together), an empty or unsafe name (absolute, or climbing out with
// ".."), a picture size that is not positive, an entry without a drawing or maker.
// One message per problem, naming the file; empty when the catalogue is sound.
std::vector<std::string> CheckCatalogue(const Catalogue& catalogue);

enum class WriteResult { kUnchanged, kWritten, kFailed };

// Writes bytes to path unless the file already holds exactly these bytes. Writes go to a
// temporary beside the file and are renamed over it, so a failed run never leaves a
// half-written picture. On failure, *error names the file and the reason.
WriteResult WriteIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes,
                           std::string* error);

// The PNG bytes of an image surface; empty (with *error set) when encoding fails. An ARGB
// surface whose every pixel is opaque is written as RGB, as an RGB surface is; otherwise RGBA
// with straight (not premultiplied) colour. Every row is stored unfiltered and packed at zlib's
// best: for our flat-coloured art that is both the smallest file and the quickest to decode
// (the game decodes whole screens of pictures while it plays).
std::vector<std::uint8_t> EncodePng(cairo_surface_t* surface, std::string* error);

// Renders one picture into a fresh transparent ARGB surface of its size times `scale` (pixels
// per design point: 1 for the package the sizes imply, 2 for the high-density package). The
// drawing function sees the picture's design size and draws in design points; cairo scales
// paths, lines and text, so text is set at the scale, not enlarged afterwards. The caller owns
// the surface; on a cairo error it returns null and sets *error.
cairo_surface_t* RenderPicture(const PictureEntry& picture, std::string* error, int scale = 1);

// The high-density package's scale, and whether a picture belongs in it: the web page's own
// icons have their sizes in pixels and stay in the 1x package only.
constexpr int kHighDensityScale = 2;
bool InHighDensityPackage(const PictureEntry& picture);

}  // namespace assetgen
