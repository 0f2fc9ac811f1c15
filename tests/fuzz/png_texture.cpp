// Pictures through the texture path: whatever bytes a package PNG holds, the decode gives a
// whole RGBA picture or nothing, and the registry makes an entry of it (uploaded to a real GL
// context, or empty) that can be drawn and released without fault.
#include <memory>
#include <string>

#include "ZrLib/ZrCC/ZrCCTexture2DManager.h"
#include "engine/file_utils.h"
#include "engine/image.h"
#include "engine/sdl/window.h"
#include "fuzz_support.h"

namespace {

constexpr char kPictureName[] = "fuzz_picture.png";
constexpr int kContextSide = 64;     // pixels; the context only has to exist
constexpr float kDrawSide = 32.0f;   // points

// One offscreen GL context for the whole run.
void MakeContextOnce() {
  static std::unique_ptr<engine::sdl::Window> window = [] {
    engine::sdl::WindowConfig config;
    config.title = "fuzz";
    config.width = kContextSide;
    config.height = kContextSide;
    config.headless = true;
    config.vsync = false;
    std::string error;
    auto made = engine::sdl::Window::Create(config, &error);
    FUZZ_CHECK(made != nullptr, error.c_str());
    return made;
  }();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MakeContextOnce();
  engine::Image image;
  const bool decoded = image.initWithImageData(data, size);
  if (decoded) {
    FUZZ_CHECK(image.width() > 0 && image.height() > 0, "a decoded picture has no size");
    FUZZ_CHECK(image.pixels().size() == static_cast<std::size_t>(image.width()) * image.height() * 4,
               "a decoded picture is not whole");
  } else {
    FUZZ_CHECK(image.width() == 0 && image.height() == 0 && image.pixels().empty(),
               "a picture that did not decode kept a size");
  }

  const std::string& dir = fuzz::ScratchDirectory();
  engine::FileUtils::shared()->setPackageDirectory(dir);
  fuzz::WriteBytes(dir + kPictureName, data, size);
  ZrCCTexture2DManager* registry = ZrCCTexture2DManager::SharedObject();
  registry->Remove();
  ZrCCTexture2D* texture = registry->Add(kPictureName);
  fuzz::DropLog();
  FUZZ_CHECK(texture != nullptr, "the registry made no entry");
  FUZZ_CHECK(registry->Get(kPictureName) == texture, "the entry is not found under its name");
  FUZZ_CHECK(texture->Loaded() == decoded, "the upload disagrees with the decode");
  FUZZ_CHECK(texture->Width() == static_cast<unsigned>(image.width()) &&
                 texture->Height() == static_cast<unsigned>(image.height()),
             "the texture's size is not the picture's");
  texture->Attribute_AntiAlias_Set(false);
  registry->Draw(kPictureName, 0.0f, 0.0f, kDrawSide, kDrawSide);
  registry->Remove();
  FUZZ_CHECK(registry->Count() == 0, "the registry kept an entry after its release");
  return 0;
}
