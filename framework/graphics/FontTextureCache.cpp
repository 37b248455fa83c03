// Lookup, creation, eviction and expiry of the plugin's text pictures.
#include "framework/graphics/FontTextureCache.h"

#include <algorithm>

#include "framework/graphics/Font.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/services/FontTextureServices.h"

namespace ardel::stage::ui {
namespace {

// Keeps the text pictures in one static list ordered by use. Get moves a hit to the front; a miss
// may drop the tail before the plugin is asked for a new picture. Records are disposed as they go,
// and as the pointers are shared, a caller still holding one is left with a disposed picture.
int32_t Channel(float v) { return std::clamp(static_cast<int32_t>(v * 255 + 0.001f), 0, 255); }

// The colour comes as r, g, b, a and is packed with alpha on top: {1, 0.5, 0, 1} gives 0xFFFF7F00,
// 127.5 being truncated to 127.
int32_t PackArgb(const std::array<float, 4>& c) {
  return static_cast<int32_t>((static_cast<uint32_t>(Channel(c[3])) << 24) |
                              (static_cast<uint32_t>(Channel(c[0])) << 16) |
                              (static_cast<uint32_t>(Channel(c[1])) << 8) | static_cast<uint32_t>(Channel(c[2])));
}

}  // namespace

void FontTexture::Dispose() {
  if (Image_) Image_->Dispose();
  Image_.reset();
}

std::shared_ptr<Image> FontTextureCache::Get(const String& textIn, bool bold, int32_t labelSize,
                                             const std::array<float, 4>& color, int32_t frame, int32_t outlinePixels,
                                             int32_t quality) {
  const String text = textIn.IsNull() ? String(u"null") : textIn;
  // Records are compared by this scaled size: a label size of 30 at 75 percent is kept as 22.
  const int32_t size = labelSize * Font::GetFontTextureScale() / 100;
  for (auto it = list_.begin(); it != list_.end(); ++it) {
    if (it->Bold == bold && it->Text == text && it->Size == size && it->Color[0] == color[0] &&
        it->Color[1] == color[1] && it->Color[2] == color[2]) {
      it->LastFrame = frame;
      if (it != list_.begin()) list_.splice(list_.begin(), list_, it);
      return list_.front().Image_;
    }
  }
  // At most one record goes per miss, so the list can outgrow 100 while its tail is in recent use.
  if (list_.size() > 100 && frame - list_.back().LastFrame >= 6) {
    list_.back().Dispose();
    list_.pop_back();
  }
  auto plugin = Service<FontTextureServices>::Get();
  std::shared_ptr<Image> picture =
      bold ? plugin->MakeFontTextureBold(text, PackArgb(color), size, outlinePixels, quality)
           : plugin->MakeFontTexture(text, PackArgb(color), size);
  if (!picture) return nullptr;
  list_.push_front(FontTexture{text, picture, color, size, frame, bold});
  return picture;
}

void FontTextureCache::RemoveExpired(int32_t frame) {
  for (auto it = list_.end(); it != list_.begin();) {
    --it;
    if (frame - it->LastFrame > 40) {
      it->Dispose();
      // erase answers the record behind the removed one, so the next decrement lands on the one
      // before it.
      it = list_.erase(it);
    }
  }
}

void FontTextureCache::Clear() {
  for (FontTexture& t : list_) t.Dispose();
  list_.clear();
}

}  // namespace ardel::stage::ui
