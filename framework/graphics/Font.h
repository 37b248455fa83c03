// A font setting of the drawing layer: a face, a style and a size (a preset
// index or a pixel height) turned into a used pixel height by the global font
// scale. The drawing context keeps a stack of these. This is the setting as
// the drawing layer uses it; binding to the host's GUI fonts and measuring
// text come with the text layer.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace ardel::stage::ui {

class Font {
 public:
  static constexpr int32_t SIZE_SMALL = 0, SIZE_MEDIUM = 1, SIZE_LARGE = 2;
  static constexpr int32_t STYLE_PLAIN = 0, STYLE_BOLD = 1, STYLE_ITALIC = 2;
  static constexpr int32_t FACE_SYSTEM = 0, FACE_MONOSPACE = 1, FACE_PROPORTIONAL = 2;
  // Pixel heights and nominal character widths of the presets.
  static constexpr std::array<int32_t, 3> HEIGHT = {12, 24, 30};
  static constexpr std::array<int32_t, 3> WIDTH = {6, 12, 15};

  // Global font-scale percent for new sizes, and the vertical text offset per
  // 12 pixels of height (written by the language pack loader).
  static inline int32_t requestFontScale_ = 100;
  static inline float requestFontOffset_ = 0;

  // The defaults: proportional face, small preset, plain style.
  Font() { Init(); }

  // Resets to the defaults.
  void Init();
  // Copies every setting of `font`.
  void Copy(const Font& font) { *this = font; }
  // Takes face-independent settings of `font`: style, size, preset flag and
  // the font-texture flag; the used size is recomputed with this font's scale.
  void Set(const Font& font);
  // Sets the size (a preset index when `usePreset` and size < 3) and the used size.
  void SetSize(int32_t size, bool usePreset);
  void SetStyle(int32_t style) { style_ = style; }
  void SetFace(int32_t face) { face_ = face; }
  // Applies the drawing scale (percent) and takes up a changed global font scale.
  void AdjustFontSize(float scaleRatio);
  // Releases the font's GUI-style slot.
  void Dispose() { guiStyleId_ = -1; }

  int32_t GetSize() const { return size_; }
  int32_t GetStyle() const { return style_; }
  int32_t GetFace() const { return face_; }
  int32_t GetHeight() const { return usedSize_; }
  float GetWidth() const { return static_cast<float>(usedSize_) * 0.5f; }
  float GetOffset() const { return requestFontOffset_ * static_cast<float>(usedSize_) / 12.0f; }
  bool IsPreset() const { return usePreset_; }
  int32_t GuiFontSize() const { return guiFontSize_; }
  float Scale() const { return scale_; }
  // True when face, size and style are equal.
  bool Equals(const Font& font) const { return face_ == font.face_ && size_ == font.size_ && style_ == font.style_; }

  // The percent applied to font-texture sizes: 75 in the editor build, else 100.
  static int32_t GetFontTextureScale();

  // The localised size reduction's lock and its stack of settings.
  static void LockLocalizeSetting() { localizeSettingLock_ = true; }
  static void UnlockLocalizeSetting() { localizeSettingLock_ = false; }
  static bool IsLocalizeSettingLocked() { return localizeSettingLock_; }
  static void PushLocalizeSetting(bool scale);
  static void PopLocalizeSetting() {
    if (localizeSettingCount_ > 0) --localizeSettingCount_;
  }
  static void ClearLocalizeSettings() { localizeSettingCount_ = 0; }
  static int32_t LocalizeSettingCount() { return localizeSettingCount_; }

  int32_t size_ = SIZE_SMALL;
  int32_t style_ = STYLE_PLAIN;
  int32_t face_ = FACE_SYSTEM;
  int32_t usedSize_ = 0;
  bool usePreset_ = true;
  int32_t guiStyleId_ = -1;
  int32_t guiFontSize_ = 0;
  float scale_ = 1;
  int32_t fontScale_ = requestFontScale_;
  bool useFontTexture_ = false;

 private:
  void UpdateFontScale();

  static inline bool localizeSettingLock_ = false;
  static inline std::vector<bool> localizeSettingStack_;
  static inline int32_t localizeSettingCount_ = 0;
};

}  // namespace ardel::stage::ui
