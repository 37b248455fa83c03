// Font sizes, scales and the localised-setting stack.
#include "framework/graphics/Font.h"

#include "framework/io/runtime/Config.h"

namespace ardel::stage::ui {

void Font::Init() {
  guiStyleId_ = 0;
  face_ = FACE_PROPORTIONAL;
  SetSize(SIZE_SMALL, true);
  SetStyle(STYLE_PLAIN);
}

void Font::Set(const Font& font) {
  useFontTexture_ = font.useFontTexture_;
  guiStyleId_ = font.guiStyleId_;
  SetSize(font.size_, font.usePreset_);
  SetStyle(font.style_);
}

void Font::SetSize(int32_t size, bool usePreset) {
  size_ = size;
  usePreset_ = usePreset;
  const int32_t base = usePreset && size >= 0 && size < 3 ? HEIGHT[static_cast<std::size_t>(size)] : size;
  usedSize_ = static_cast<int32_t>(static_cast<int64_t>(base) * fontScale_ / 100);
  guiFontSize_ = usedSize_;
}

void Font::UpdateFontScale() {
  if (fontScale_ == requestFontScale_) return;
  fontScale_ = requestFontScale_;
  SetSize(size_, true);
}

void Font::AdjustFontSize(float scaleRatio) {
  UpdateFontScale();
  scale_ = scaleRatio / 100.0f;
  guiFontSize_ = usedSize_;
}

int32_t Font::GetFontTextureScale() { return Config::STAGE_EDITOR ? 75 : 100; }

void Font::PushLocalizeSetting(bool scale) {
  if (localizeSettingCount_ >= static_cast<int32_t>(localizeSettingStack_.size())) localizeSettingStack_.push_back(false);
  localizeSettingStack_[static_cast<std::size_t>(localizeSettingCount_)] = scale;
  ++localizeSettingCount_;
}

}  // namespace ardel::stage::ui
