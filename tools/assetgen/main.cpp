// assetgen: draws and writes every file of the game's package.
//
//   assetgen --out DIR [--out-2x DIR] [--contact-sheet FILE.png] [--only GROUP]
//
// Each group adds its pictures and files to one catalogue; the tool checks the catalogue,
// renders the pictures on several threads and writes only the files whose bytes changed,
// so a second run touches nothing and the build does not redo what depends on the package.
//
// --out gets the package at the sizes the game's pictures imply (one pixel a design point);
// --out-2x, when given, a whole second package for high-density screens: every picture of the
// game drawn at twice each side (text set at that size, not enlarged), the other files the same.
// A picture that asks for text under the floor (kMinTextPoints) fails the run.
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "assetgen.h"
#include "image_table.h"
#include "package.h"
#include "style.h"

namespace assetgen {
namespace {

struct Options {
  std::string out_dir;
  std::string out_2x_dir;     // empty: no high-density package
  std::string contact_sheet;  // empty: none
  std::string only_group;     // empty: every group
};

void Usage() {
  std::fprintf(stderr,
               "usage: assetgen --out DIR [--out-2x DIR] [--contact-sheet FILE.png] [--only GROUP]\n");
}

bool ParseOptions(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::string* into) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "assetgen: %s needs a value\n", arg.c_str());
        return false;
      }
      *into = argv[++i];
      return true;
    };
    if (arg == "--out") {
      if (!value(&options->out_dir)) return false;
    } else if (arg == "--out-2x") {
      if (!value(&options->out_2x_dir)) return false;
    } else if (arg == "--contact-sheet") {
      if (!value(&options->contact_sheet)) return false;
    } else if (arg == "--only") {
      if (!value(&options->only_group)) return false;
    } else {
      std::fprintf(stderr, "assetgen: unknown argument %s\n", arg.c_str());
      return false;
    }
  }
  if (options->out_dir.empty()) {
    std::fprintf(stderr, "assetgen: --out DIR is required\n");
    return false;
  }
  return true;
}

// ---- Contact sheet ---------------------------------------------------------------------

// Pictures larger than this (either side) are shown scaled down on the sheet.
constexpr int kThumbMaxPx = 240;
constexpr int kLabelWidthPx = 220;
constexpr int kLabelLineHeightPx = 13;
constexpr int kLabelLines = 3;
constexpr double kLabelFontPx = 10.0;
constexpr int kCellPaddingPx = 10;
constexpr int kSheetMarginPx = 12;
constexpr int kSheetStartWidthPx = 2048;
// Cairo image surfaces stop at 32767 pixels a side; widen the sheet before reaching it.
constexpr int kSheetMaxHeightPx = 32000;
constexpr int kCheckerPx = 8;

struct SheetCell {
  std::string file;
  std::string group;
  int id = -1;  // from the image table, -1 when the table does not name it
  int width = 0;
  int height = 0;
  cairo_surface_t* thumb = nullptr;  // owned
};

cairo_surface_t* MakeThumb(cairo_surface_t* picture, int width, int height) {
  const double scale =
      std::min(1.0, static_cast<double>(kThumbMaxPx) / static_cast<double>(std::max(width, height)));
  const int tw = std::max(1, static_cast<int>(width * scale + 0.5));
  const int th = std::max(1, static_cast<int>(height * scale + 0.5));
  cairo_surface_t* thumb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
  cairo_t* cr = cairo_create(thumb);
  cairo_scale(cr, static_cast<double>(tw) / width, static_cast<double>(th) / height);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_destroy(cr);
  return thumb;
}

void Checkerboard(cairo_t* cr, double x, double y, int w, int h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  for (int cy = 0; cy < h; cy += kCheckerPx) {
    for (int cx = 0; cx < w; cx += kCheckerPx) {
      const bool dark = ((cx / kCheckerPx) + (cy / kCheckerPx)) % 2 == 1;
      cairo_set_source_rgb(cr, dark ? 0.78 : 0.92, dark ? 0.78 : 0.92, dark ? 0.80 : 0.94);
      cairo_rectangle(cr, x + cx, y + cy, kCheckerPx, kCheckerPx);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

struct Placed {
  int x, y;
};

// Shelf layout: cells left to right, a new row when the next does not fit. Returns the
// height used; *used_width is the right edge of the widest row plus the margin.
int LayOut(const std::vector<SheetCell>& cells, int sheet_width, std::vector<Placed>* at,
           int* used_width) {
  at->clear();
  int x = kSheetMarginPx, y = kSheetMarginPx, row_h = 0;
  *used_width = 2 * kSheetMarginPx;
  for (const SheetCell& c : cells) {
    const int tw = cairo_image_surface_get_width(c.thumb);
    const int th = cairo_image_surface_get_height(c.thumb);
    const int cw = std::max(tw, kLabelWidthPx) + kCellPaddingPx;
    const int ch = th + kLabelLines * kLabelLineHeightPx + 2 * kCellPaddingPx;
    if (x + cw > sheet_width - kSheetMarginPx && x > kSheetMarginPx) {
      x = kSheetMarginPx;
      y += row_h;
      row_h = 0;
    }
    at->push_back(Placed{x, y});
    x += cw;
    *used_width = std::max(*used_width, x + kSheetMarginPx);
    row_h = std::max(row_h, ch);
  }
  return y + row_h + kSheetMarginPx;
}

bool WriteContactSheet(std::vector<SheetCell>& cells, const std::string& path) {
  std::sort(cells.begin(), cells.end(), [](const SheetCell& a, const SheetCell& b) {
    // Table pictures in identifier order first, then the rest by name.
    const int ka = a.id < 0 ? kImageIdLast + 1 : a.id;
    const int kb = b.id < 0 ? kImageIdLast + 1 : b.id;
    if (ka != kb) return ka < kb;
    return a.file < b.file;
  });
  int sheet_width = kSheetStartWidthPx;
  int used_width = 0;
  std::vector<Placed> at;
  int sheet_height = LayOut(cells, sheet_width, &at, &used_width);
  while (sheet_height > kSheetMaxHeightPx) {
    sheet_width = sheet_width * 3 / 2;
    sheet_height = LayOut(cells, sheet_width, &at, &used_width);
  }
  sheet_width = std::min(sheet_width, used_width);  // a short sheet is only as wide as its row
  cairo_surface_t* sheet =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheet_width, sheet_height);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  for (size_t i = 0; i < cells.size(); ++i) {
    const SheetCell& c = cells[i];
    const int tw = cairo_image_surface_get_width(c.thumb);
    const int th = cairo_image_surface_get_height(c.thumb);
    const double x = at[i].x, y = at[i].y;
    Checkerboard(cr, x, y, tw, th);
    cairo_set_source_surface(cr, c.thumb, x, y);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.55);
    cairo_set_line_width(cr, 1.0);
    cairo_rectangle(cr, x - 0.5, y - 0.5, tw + 1.0, th + 1.0);
    cairo_stroke(cr);
    const std::string id = c.id < 0 ? "no id" : "id " + std::to_string(c.id);
    const std::string lines[kLabelLines] = {
        c.file, id + "  (" + c.group + ")",
        std::to_string(c.width) + " x " + std::to_string(c.height)};
    for (int l = 0; l < kLabelLines; ++l) {
      Text(cr, lines[l], x, y + th + 3 + l * kLabelLineHeightPx, kLabelWidthPx,
           kLabelLineHeightPx, kLabelFontPx, palette::kInk, Align::kLeft, l == 0);
    }
  }
  cairo_destroy(cr);
  std::string error;
  const std::vector<std::uint8_t> png = EncodePng(sheet, &error);
  cairo_surface_destroy(sheet);
  if (png.empty() || WriteIfChanged(path, png, &error) == WriteResult::kFailed) {
    std::fprintf(stderr, "assetgen: contact sheet %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  return true;
}

// ---- Package ----------------------------------------------------------------------------

struct Job {
  const PictureEntry* picture = nullptr;
  const FileEntry* file = nullptr;
  int scale = 1;  // pictures: pixels per design point
};

int Run(const Options& options) {
  // Groups register themselves; two with one name would make --only and the sheet ambiguous.
  const std::vector<Group>& groups = Groups();
  for (size_t i = 1; i < groups.size(); ++i) {
    if (groups[i].name == groups[i - 1].name) {
      std::fprintf(stderr, "assetgen: group %s registered twice\n", groups[i].name.c_str());
      return 1;
    }
  }
  Catalogue catalogue;
  bool group_found = options.only_group.empty();
  for (const Group& g : groups) {
    catalogue.SetGroup(g.name);
    g.add(catalogue);
    if (g.name == options.only_group) group_found = true;
  }
  if (!group_found) {
    std::fprintf(stderr, "assetgen: no group named %s\n", options.only_group.c_str());
    return 1;
  }
  // The whole catalogue is checked even for --only: a clash with another group is a fault.
  const std::vector<std::string> problems = CheckCatalogue(catalogue);
  if (!problems.empty()) {
    for (const std::string& p : problems) std::fprintf(stderr, "assetgen: %s\n", p.c_str());
    return 1;
  }

  std::vector<Job> jobs;
  auto selected = [&](const std::string& group) {
    return options.only_group.empty() || group == options.only_group;
  };
  const bool want_2x = !options.out_2x_dir.empty();
  for (const PictureEntry& p : catalogue.Pictures()) {
    if (!selected(p.group)) continue;
    jobs.push_back(Job{&p, nullptr, 1});
    if (want_2x && InHighDensityPackage(p)) jobs.push_back(Job{&p, nullptr, kHighDensityScale});
  }
  for (const FileEntry& f : catalogue.Files()) {
    if (selected(f.group)) jobs.push_back(Job{nullptr, &f, 1});
  }

  const bool want_sheet = !options.contact_sheet.empty();
  std::vector<SheetCell> cells(jobs.size());
  std::vector<std::string> errors;
  std::mutex errors_mutex;
  std::atomic<size_t> next{0};
  std::atomic<int> written{0};
  std::atomic<int> unchanged{0};
  const std::string dir = options.out_dir + "/";
  const std::string dir_2x = options.out_2x_dir + "/";

  auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      const Job& job = jobs[i];
      const std::string& name = job.picture ? job.picture->file : job.file->file;
      std::string error;
      std::vector<std::uint8_t> bytes;
      try {
        if (job.picture) {
          cairo_surface_t* surface = RenderPicture(*job.picture, &error, job.scale);
          if (surface) {
            bytes = EncodePng(surface, &error);
            if (want_sheet && job.scale == 1 && !bytes.empty()) {
              SheetCell& cell = cells[i];
              cell.file = name;
              cell.group = job.picture->group;
              cell.id = ImageIdOf(name);
              cell.width = job.picture->width;
              cell.height = job.picture->height;
              cell.thumb = MakeThumb(surface, job.picture->width, job.picture->height);
            }
            cairo_surface_destroy(surface);
          }
          if (bytes.empty() && error.empty()) error = name + ": empty PNG";
        } else {
          bytes = job.file->make();
        }
        // Pictures go to their scale's package; other files to both packages.
        std::vector<std::string> targets;
        if (!job.picture || job.scale == 1) targets.push_back(dir + name);
        if (want_2x && (!job.picture || job.scale == kHighDensityScale)) targets.push_back(dir_2x + name);
        for (const std::string& target : targets) {
          if (!error.empty()) break;
          switch (WriteIfChanged(target, bytes, &error)) {
            case WriteResult::kUnchanged: ++unchanged; break;
            case WriteResult::kWritten: ++written; break;
            case WriteResult::kFailed: break;
          }
        }
      } catch (const std::exception& e) {
        error = name + ": " + e.what();
      }
      if (!error.empty()) {
        std::lock_guard<std::mutex> lock(errors_mutex);
        errors.push_back(error);
      }
    }
  };

  const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
  const size_t thread_count = std::max<size_t>(1, std::min<size_t>(hardware, jobs.size()));
  std::vector<std::thread> threads;
  for (size_t t = 1; t < thread_count; ++t) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();

  // Text under the floor: each request once (the 2x drawing asks what the 1x one asked).
  std::vector<std::string> small_text;
  for (const SmallTextRequest& r : TakeSmallTextRequests()) {
    char points[32];
    std::snprintf(points, sizeof points, "%.2f", r.points);
    small_text.push_back(r.picture + ": text \"" + r.text + "\" asked for at " + points +
                         " points, under the floor of " + std::to_string(static_cast<int>(kMinTextPoints)) +
                         " points");
  }
  std::sort(small_text.begin(), small_text.end());
  small_text.erase(std::unique(small_text.begin(), small_text.end()), small_text.end());
  errors.insert(errors.end(), small_text.begin(), small_text.end());

  bool ok = errors.empty();
  std::sort(errors.begin(), errors.end());
  for (const std::string& e : errors) std::fprintf(stderr, "assetgen: %s\n", e.c_str());

  if (want_sheet) {
    std::vector<SheetCell> shown;
    for (SheetCell& c : cells) {
      if (c.thumb) shown.push_back(c);
    }
    if (!WriteContactSheet(shown, options.contact_sheet)) ok = false;
    for (SheetCell& c : shown) cairo_surface_destroy(c.thumb);
  }
  std::printf("assetgen: %zu entries, %d written, %d unchanged, %zu failed\n", jobs.size(),
              written.load(), unchanged.load(), errors.size() - small_text.size());
  if (!small_text.empty())
    std::printf("assetgen: %zu requests for text under %d points\n", small_text.size(),
                static_cast<int>(kMinTextPoints));
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace assetgen

int main(int argc, char** argv) {
  assetgen::Options options;
  if (!assetgen::ParseOptions(argc, argv, &options)) {
    assetgen::Usage();
    return 2;
  }
  return assetgen::Run(options);
}
