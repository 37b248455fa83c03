// The short-text width cache of the layout passes.
#include "framework/text/rich/TextAdvances.h"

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

std::unordered_map<uint64_t, float>& TextAdvances::FaceOf(const Font& font) {
  const FaceKey key = KeyOf(font);
  if (last_ < faces_.size() && faces_[last_].first == key) return faces_[last_].second;
  for (size_t i = 0; i < faces_.size(); ++i) {
    if (faces_[i].first == key) {
      last_ = i;
      return faces_[i].second;
    }
  }
  faces_.emplace_back(key, std::unordered_map<uint64_t, float>());
  last_ = faces_.size() - 1;
  return faces_.back().second;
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
