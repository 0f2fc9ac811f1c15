// A TrueType text label: text rendered into a texture with a font of the package, drawn as a node.
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/types.h"

namespace engine {

class Texture2D;

enum class TextHAlignment { kLeft, kCenter, kRight };
enum class TextVAlignment { kTop, kCenter, kBottom };

class LabelTTF : public Node {
 public:
  // `font_name` names a TrueType file of the package (font_name + ".ttf"); `dimensions` is the
  // box the text is laid out in, in points (0 × 0: the size of the text).
  static LabelTTF* create(const std::string& text, const std::string& font_name, float font_size,
                          const Size& dimensions, TextHAlignment h_alignment);
  ~LabelTTF() override;
  // Reads the font's file off the frame, so that the next label of that font finds it read.
  static void readFontAhead(const std::string& font_name);

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setColor(const Color3B& color) { color_ = color; }
  const Color3B& getColor() const { return color_; }
  void setHorizontalAlignment(TextHAlignment a);
  void setVerticalAlignment(TextVAlignment a);
  // False when the font could not be loaded (the label then draws nothing).
  bool hasFont() const { return font_loaded_; }

  void draw() override;

 private:
  bool initWithFont(const std::string& text, const std::string& font_name, float font_size,
                    const Size& dimensions, TextHAlignment h_alignment);
  void render();  // lays the text out into a new texture
  std::string text_;
  std::shared_ptr<const std::string> font_data_;  // the font file's bytes
  float font_size_ = 16.0f;
  Size dimensions_;
  TextHAlignment h_alignment_ = TextHAlignment::kCenter;
  TextVAlignment v_alignment_ = TextVAlignment::kTop;
  Color3B color_;
  Texture2D* texture_ = nullptr;
  bool font_loaded_ = false;
  bool dirty_ = true;
};

}  // namespace engine
