// The process-wide cache of text pictures made by the plugin: most recently
// used first, keyed by outline, text, size and the colour's r, g and b (alpha
// is applied when drawing). A miss past 100 records evicts the least recently
// used one when it is at least 6 frames old; the after-frame expiry drops
// pictures not drawn for more than 40 frames. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>

#include "framework/base/String.h"

namespace ardel::stage::ui {

class Image;

struct FontTexture {
  String Text;
  std::shared_ptr<Image> Image_;
  std::array<float, 4> Color{};
  int32_t Size = 0;
  int32_t LastFrame = 0;
  bool Bold = false;
  void Dispose();
};

class FontTextureCache {
 public:
  FontTextureCache() = delete;
  // The picture of `text` ("null" when missing) at the label size scaled by
  // the font-texture percent, in `color`; none when the plugin makes none.
  // The outlined form takes the outline width in pixels and the quality.
  static std::shared_ptr<Image> Get(const String& text, bool bold, int32_t labelSize, const std::array<float, 4>& color,
                                    int32_t frame, int32_t outlinePixels = 0, int32_t quality = 0);
  // Drops every picture last used more than 40 frames before `frame`.
  static void RemoveExpired(int32_t frame);
  static size_t Size() { return list_.size(); }
  static void Clear();

 private:
  static inline std::list<FontTexture> list_;
};

}  // namespace ardel::stage::ui
