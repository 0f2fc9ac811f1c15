#include "Vemo/VemoString.h"

#include <cstdlib>
#include <cstring>

#include "Vemo/VemoFile.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoStringLayout.h"

namespace {

constexpr int kBufferMaxLength = kVemoStringBufferBytes - 1;  // room for the NUL
// The font's 95 glyph records take about a kilobyte; anything past this is not text data.
constexpr unsigned kDataMaxBytes = 64 * 1024;

// The text data, whole, as read from the package; null until loaded (or when unusable).
void* g_data = nullptr;
int g_dataSize = 0;

char g_buffer[kVemoStringBufferBytes] = {};
int g_bufferLength = 0;

void DrawClips(int imageId, const std::vector<VemoStringClip>& clips) {
  for (const VemoStringClip& c : clips)
    VemoGraphic_DrawImageIDClip(imageId, static_cast<float>(c.x), static_cast<float>(c.y),
                                static_cast<float>(c.sx), static_cast<float>(c.sy),
                                static_cast<float>(c.sw), static_cast<float>(c.sh));
}

}  // namespace

void VemoString_Initialize() {
  VemoString_Finalize();
  unsigned size = 0;
  void* data = VemoFile_LoadFileAtBundle(kVemoStringDataFile, kDataMaxBytes, &size);
  if (data == nullptr) return;  // the file layer has said why
  // The check logs the fault it finds; unusable data is dropped so nothing reads it.
  if (!VemoString_DATA_Check(data, static_cast<int>(size))) {
    std::free(data);
    return;
  }
  g_data = data;
  g_dataSize = static_cast<int>(size);
}

void VemoString_Finalize() {
  std::free(g_data);
  g_data = nullptr;
  g_dataSize = 0;
}

bool VemoString_IsLoaded() { return g_data != nullptr; }

void VemoString_DrawString(int x, int y, const char* text) {
  DrawClips(kVemoStringFontImageId, VemoString_TEXT_Layout(g_data, g_dataSize, x, y, text));
}

void VemoString_DrawNumberFree(int imageId, int digitWidth, int digitHeight, int x, int y, int value,
                               int fieldDigits) {
  DrawClips(imageId, VemoString_NUMBER_Layout(digitWidth, digitHeight, x, y, value, fieldDigits));
}

void VemoString_BUFFER_Reset() {
  g_bufferLength = 0;
  g_buffer[0] = '\0';
}

void VemoString_BUFFER_Add(const char* text) {
  if (text == nullptr) return;
  const std::size_t added = std::strlen(text);
  if (added > static_cast<std::size_t>(kBufferMaxLength - g_bufferLength)) return;
  std::memcpy(g_buffer + g_bufferLength, text, added + 1);
  g_bufferLength += static_cast<int>(added);
}

const char* VemoString_BUFFER_Get() { return g_buffer; }

void VemoString_BUFFER_Draw(int x, int y) { VemoString_DrawString(x, y, g_buffer); }
