// The texture registry: every picture the game draws is loaded from the package on its first
// use, kept under its file name (most recently loaded first) and released in bulk when the
// front end changes screen, a round starts or the application goes to the background.
//
// A file that is missing or does not decode still gets an entry, so it is looked for only
// once per release; that entry draws nothing and its name is logged once per process.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "ZrLib/ZrCC/ZrCCTexture2D.h"
#include "ZrLib/ZrCommon/ZrSharedObject.h"
#include "ZrLib/ZrCommon/ZrTemplateList.h"

class ZrCCTexture2DManager : public ZrProtocolSharedObject<ZrCCTexture2DManager> {
 public:
  ZrCCTexture2DManager();
  ~ZrCCTexture2DManager() override;

  // The registered texture of that file, searched newest first; null when it is not loaded.
  ZrCCTexture2D* Get(const char* name);
  // The registered texture, loading the file first when needed. Null only for a null name.
  ZrCCTexture2D* Add(const char* name);
  // Destroys every texture; the next use of any name loads its file again.
  void Remove();
  // Destroys the first texture of that name; nothing happens for an unknown name.
  void Remove(const char* name);
  // Number of registered textures.
  int Count() const { return textures_->Count(); }

  // Filtering given to each newly loaded texture (true: linear).
  void Attribute_AntiAlias_Set(bool on) { antiAlias_ = on; }
  bool Attribute_AntiAlias_Get() const { return antiAlias_; }

  // Colour of a texture, loading it when needed.
  void Set_AlphaColor(const char* name, float a);
  void Set_RGBColor(const char* name, float r, float g, float b);

  // Draws by name: Add(name) (loading on first use), then the texture's draw of the same
  // arguments (see ZrCCTexture2D for the forms).
  template <class... Args>
  void Draw(const char* name, Args... args) {
    if (ZrCCTexture2D* texture = Add(name)) texture->Draw(args...);
  }
  template <class... Args>
  void DrawAtPosition(const char* name, Args... args) {
    if (ZrCCTexture2D* texture = Add(name)) texture->DrawAtPosition(args...);
  }
  template <class... Args>
  void DrawInRect(const char* name, const Args&... args) {
    if (ZrCCTexture2D* texture = Add(name)) texture->DrawInRect(args...);
  }

 private:
  ZrCCTexture2D* Load(const char* name);
  // The first node of that file name, newest first; null when there is none.
  ZrTemplateList<ZrCCTexture2D>::Node* Find(const char* name) const;

  bool antiAlias_ = true;
  std::unique_ptr<ZrTemplateList<ZrCCTexture2D>> textures_;
  // Files already reported as missing or broken, so each is logged once.
  std::set<std::string> reportedFailures_;
};
