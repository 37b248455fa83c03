// The short-text width cache of the layout passes.
#include "framework/text/rich/TextAdvances.h"

#include <bit>

namespace ardel::stage::ui {

namespace {

// One to three units and the length, packed.
uint64_t Packed(std::u16string_view text) {
  uint64_t v = text.size();
  for (char16_t c : text) v = v << 16 | c;
  return v;
}

}  // namespace

TextAdvances::FaceKey TextAdvances::KeyOf(const Font& font) {
  return FaceKey{font.size_, font.style_, font.guiStyleId_, font.fontScale_, font.face_,
                 font.scale_, font.usePreset_, font.useFontTexture_};
}

size_t TextAdvances::FaceKeyHash::operator()(const FaceKey& k) const noexcept {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  for (int32_t v : {k.size, k.style, k.guiStyle, k.fontScale, k.face}) mix(static_cast<uint32_t>(v));
  mix(std::bit_cast<uint32_t>(k.scale == 0 ? 0.0f : k.scale));  // -0 and 0 are one key
  mix(static_cast<uint64_t>(k.preset) << 1 | static_cast<uint64_t>(k.texture));
  return static_cast<size_t>(h);
}

TextAdvances::Widths& TextAdvances::FaceOf(const Font& font) {
  const FaceKey key = KeyOf(font);
  if (last_ != nullptr && last_->first == key) return last_->second;
  if (faces_.size() >= MAX_FACES && faces_.find(key) == faces_.end()) faces_.clear();
  last_ = &*faces_.try_emplace(key).first;
  return last_->second;
}

float TextAdvances::Measure(Font& font, std::u16string_view text) {
  ++measured_;
  return font.StringWidthF(String(text));
}

float TextAdvances::Width(Font& font, std::u16string_view text) {
  if (text.empty() || text.size() > 3) return Measure(font, text);
  auto& widths = FaceOf(font);
  const uint64_t key = Packed(text);
  if (auto it = widths.find(key); it != widths.end()) return it->second;
  const float w = Measure(font, text);
  widths.emplace(key, w);
  return w;
}

float TextAdvances::Advance(Font& font, std::u16string_view block, char16_t c) {
  if (block.empty()) return Width(font, std::u16string_view(&c, 1));
  const char16_t pair[2] = {block.back(), c};
  return Width(font, std::u16string_view(pair, 2)) - Width(font, block.substr(block.size() - 1));
}

}  // namespace ardel::stage::ui
