/*
 * Draws text by rasterising its glyphs into a coverage map, making that a white texture with the
 * coverage as alpha, and drawing the texture as one tinted quad. The setters and initWithFont only
 * mark the label dirty; the next draw calls render, which replaces the texture. Font bytes come
 * from a read that readFontAhead started on another thread, or from the file at once, and the
 * label holds them as long as it may render.
 */
#include "engine/label.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <unordered_map>
#include <vector>

#include "engine/file_utils.h"
#include "engine/gl_state.h"
#include "engine/gl_view.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/quad_batch.h"
#include "engine/shader.h"
#include "engine/texture.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {
namespace {
constexpr const char* kFontFileSuffix = ".ttf";

// The web build has no threads unless built for them: there a font is read by its first label.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kCanReadAhead = false;
#else
constexpr bool kCanReadAhead = true;
#endif

// A font file's bytes, null when it cannot be read or is no TrueType font. Runs on any thread.
std::shared_ptr<const std::string> ReadFont(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!FileUtils::shared()->getFileData(path, "rb", &bytes) || bytes.empty() ||
      stbtt_GetFontOffsetForIndex(bytes.data(), 0) < 0)
    return nullptr;
  return std::make_shared<const std::string>(bytes.begin(), bytes.end());
}

// Fonts being read ahead, by path, until a label takes theirs (the label then holds the bytes).
std::unordered_map<std::string, std::shared_future<std::shared_ptr<const std::string>>>& FontsAhead() {
  // The map has no lock: only ReadFont runs on the other thread, so readFontAhead and label
  // creation must share one thread.
  static std::unordered_map<std::string, std::shared_future<std::shared_ptr<const std::string>>> fonts;
  return fonts;
}

std::string FontPath(const std::string& font_name) {
  return FileUtils::shared()->fullPathForFilename(font_name + kFontFileSuffix);
}
}  // namespace

void LabelTTF::readFontAhead(const std::string& font_name) {
  if (!kCanReadAhead) return;
  const std::string path = FontPath(font_name);
  // A read still waiting for its label is not started twice. Once a label has taken the entry, a
  // new request reads the file again.
  if (FontsAhead().count(path) != 0) return;
  FontsAhead()[path] = std::async(std::launch::async, [path] { return ReadFont(path); }).share();
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& font_name, float font_size,
                           const Size& dimensions, TextHAlignment h_alignment) {
  auto* label = new LabelTTF();
  // The result is not needed here: with an unreadable font the caller still gets a label, which
  // renders to no texture and draws nothing.
  label->initWithFont(text, font_name, font_size, dimensions, h_alignment);
  label->autorelease();
  return label;
}

LabelTTF::~LabelTTF() {
  if (texture_ != nullptr) texture_->release();
}

bool LabelTTF::initWithFont(const std::string& text, const std::string& font_name, float font_size,
                            const Size& dimensions, TextHAlignment h_alignment) {
  text_ = text;
  font_size_ = font_size;
  dimensions_ = dimensions;
  h_alignment_ = h_alignment;
  const std::string path = FontPath(font_name);
  const auto ahead = FontsAhead().find(path);
  if (ahead != FontsAhead().end()) {
    // Waits when the read is still under way, so a label made right after readFontAhead may block
    // for the rest of it. A null result is taken too and ends as a font that failed to load.
    font_data_ = ahead->second.get();
    FontsAhead().erase(ahead);
  } else {
    font_data_ = ReadFont(path);
  }
  font_loaded_ = font_data_ != nullptr;
  if (font_loaded_) {
    // This info serves only to test the font. It points into the font bytes rather than copying
    // them, so render sets up its own from font_data_.
    stbtt_fontinfo info;
    font_loaded_ = stbtt_InitFont(&info, reinterpret_cast<const unsigned char*>(font_data_->data()), 0) != 0;
  }
  if (!font_loaded_) LogFormat("engine: cannot load font %s", path.c_str());
  setContentSize(dimensions_);
  dirty_ = true;
  return font_loaded_;
}

void LabelTTF::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  dirty_ = true;
}

void LabelTTF::setHorizontalAlignment(TextHAlignment a) {
  h_alignment_ = a;
  dirty_ = true;
}

void LabelTTF::setVerticalAlignment(TextVAlignment a) {
  v_alignment_ = a;
  dirty_ = true;
}

void LabelTTF::render() {
  // Cleared before the early returns, so a label with no text or no font is not rendered again on
  // every draw, only after the next change.
  dirty_ = false;
  if (texture_ != nullptr) {
    texture_->release();
    texture_ = nullptr;
  }
  if (!font_loaded_ || text_.empty()) return;
  stbtt_fontinfo info;
  stbtt_InitFont(&info, reinterpret_cast<const unsigned char*>(font_data_->data()), 0);
  // Render at the screen's pixel density so the caption stays sharp in a large window.
  const float density = std::max(1.0f, std::round(GLView::shared()->getScaleY()));
  // With a font size of 20 and a screen scale of 2.4 the density rounds to 2 and glyphs are made
  // 40 pixels high; a scale under 1 still gives density 1.
  const float px = font_size_ * density;
  const float scale = stbtt_ScaleForPixelHeight(&info, px);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  // The descent is negative in TrueType fonts, so subtracting it adds to the height: ascent 1500,
  // descent -500 and gap 100 at scale 0.015 give 31.5, rounded up to 32 pixels.
  const int line_height = static_cast<int>(std::ceil((ascent - descent + gap) * scale));

  // Starts with one line, and each newline opens another: a text ending in a newline has an empty
  // last line that still counts in the height.
  std::vector<std::string> lines(1);
  for (char ch : text_) {
    if (ch == '\n')
      lines.emplace_back();
    else
      lines.back() += ch;
  }
  auto line_width = [&](const std::string& line) {
    float w = 0.0f;
    for (size_t i = 0; i < line.size(); ++i) {
      int advance = 0, bearing = 0;
      // Each byte is looked up as a code point of its own, from 0 to 255; the cast keeps bytes
      // above 127 from becoming negative.
      stbtt_GetCodepointHMetrics(&info, static_cast<unsigned char>(line[i]), &advance, &bearing);
      w += advance * scale;
      if (i + 1 < line.size())
        w += scale * stbtt_GetCodepointKernAdvance(&info, static_cast<unsigned char>(line[i]),
                                                   static_cast<unsigned char>(line[i + 1]));
    }
    return w;
  };
  float text_w = 0.0f;
  for (const auto& line : lines) text_w = std::max(text_w, line_width(line));
  const int text_h = line_height * static_cast<int>(lines.size());
  // Each side is decided separately: a given one is scaled to pixels, a zero one fits the text.
  // Dimensions 100 x 0 at density 2, with two lines of 32 pixels, give a box of 200 x 64.
  const int box_w = dimensions_.width > 0 ? static_cast<int>(dimensions_.width * density)
                                          : static_cast<int>(std::ceil(text_w));
  const int box_h = dimensions_.height > 0 ? static_cast<int>(dimensions_.height * density) : text_h;
  if (box_w <= 0 || box_h <= 0) return;
  // The box is in pixels and the content size in the units of the dimensions, so it is divided
  // back: 200 pixels at density 2 are 100 units.
  if (dimensions_.width <= 0) setContentSize({box_w / density, box_h / density});

  std::vector<std::uint8_t> coverage(static_cast<size_t>(box_w) * box_h, 0);
  int top = 0;
  // May be negative when the text is taller than the box: 64 pixels of text in 40 start at -12,
  // and the bounds check below drops the rows outside.
  if (v_alignment_ == TextVAlignment::kCenter) top = (box_h - text_h) / 2;
  if (v_alignment_ == TextVAlignment::kBottom) top = box_h - text_h;
  for (size_t l = 0; l < lines.size(); ++l) {
    const std::string& line = lines[l];
    float x = 0.0f;
    const float w = line_width(line);
    if (h_alignment_ == TextHAlignment::kCenter) x = (box_w - w) / 2.0f;
    if (h_alignment_ == TextHAlignment::kRight) x = box_w - w;
    // Rows count downwards from the top of the box, so the baseline lies one ascent below the
    // line's top, and a glyph's y0 is negative for what rises above it.
    const int baseline = top + static_cast<int>(l) * line_height + static_cast<int>(std::round(ascent * scale));
    for (size_t i = 0; i < line.size(); ++i) {
      const int cp = static_cast<unsigned char>(line[i]);
      int advance = 0, bearing = 0;
      stbtt_GetCodepointHMetrics(&info, cp, &advance, &bearing);
      int x0, y0, x1, y1;
      stbtt_GetCodepointBitmapBox(&info, cp, scale, scale, &x0, &y0, &x1, &y1);
      const int gw = x1 - x0, gh = y1 - y0;
      // A space has an empty box: it draws nothing but still moves x on.
      if (gw > 0 && gh > 0) {
        std::vector<unsigned char> glyph(static_cast<size_t>(gw) * gh);
        stbtt_MakeCodepointBitmap(&info, glyph.data(), gw, gh, gw, scale, scale, cp);
        const int gx = static_cast<int>(std::round(x)) + x0;
        const int gy = baseline + y0;
        for (int row = 0; row < gh; ++row)
          for (int col = 0; col < gw; ++col) {
            const int px_x = gx + col, px_y = gy + row;
            if (px_x < 0 || px_y < 0 || px_x >= box_w || px_y >= box_h) continue;
            auto& dst = coverage[static_cast<size_t>(px_y) * box_w + px_x];
            // The larger value wins because boxes of neighbouring glyphs can overlap; plain
            // copying would let the empty corner of one erase the edge of the last.
            dst = std::max<std::uint8_t>(dst, glyph[static_cast<size_t>(row) * gw + col]);
          }
      }
      // x stays fractional and is rounded only to place a glyph, so rounding errors do not add up
      // along the line. The sum has to match line_width, or centred and right-aligned lines would
      // shift.
      x += advance * scale;
      if (i + 1 < line.size())
        x += scale * stbtt_GetCodepointKernAdvance(&info, cp, static_cast<unsigned char>(line[i + 1]));
    }
  }
  std::vector<std::uint8_t> rgba(coverage.size() * 4);
  for (size_t i = 0; i < coverage.size(); ++i) {
    // White throughout, so the vertex colours in draw alone set the tint and the texture does not
    // depend on color_.
    rgba[i * 4 + 0] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
    rgba[i * 4 + 3] = coverage[i];
  }
  Image image;
  if (!image.initWithRawRGBA(box_w, box_h, std::move(rgba))) return;
  texture_ = new Texture2D();
  texture_->initWithImage(image);
}

void LabelTTF::draw() {
  if (dirty_) render();
  if (texture_ == nullptr || texture_->shaderProgram() == nullptr) return;
  quads::Flush();  // the quads drawn before lie under it
  const Size size = getContentSize();
  const GLfloat vertices[] = {0, 0, size.width, 0, 0, size.height, size.width, size.height};
  // The first image row is the top of the text while y grows upwards, so the bottom corners take t
  // 1 and the top ones t 0.
  const GLfloat coords[] = {0, 1, 1, 1, 0, 0, 1, 0};
  const GLfloat r = color_.r / 255.0f, g = color_.g / 255.0f, b = color_.b / 255.0f;
  const GLfloat colors[] = {r, g, b, 1, r, g, b, 1, r, g, b, 1, r, g, b, 1};
  GLProgram* program = texture_->shaderProgram();
  program->use();
  program->setUniformsForBuiltins();
  glstate::EnableVertexAttribs(glstate::kFlagPosColorTex);
  glstate::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glstate::BindTexture2D(texture_->name());
  // These pointers lead to arrays on the stack, which glDrawArrays reads before they go out of
  // scope.
  glVertexAttribPointer(kVertexAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, vertices);
  glVertexAttribPointer(kVertexAttribTexCoords, 2, GL_FLOAT, GL_FALSE, 0, coords);
  glVertexAttribPointer(kVertexAttribColor, 4, GL_FLOAT, GL_FALSE, 0, colors);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace engine
