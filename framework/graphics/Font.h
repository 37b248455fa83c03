// A font setting of the drawing layer: a face, a style and a size (a preset
// index or a pixel height) turned into a used pixel height by the global font
// scale, bound to one of the GUI fonts of the font engine through a shared
// table of GUI styles. It measures texts, supplies the reduced size used for
// translated text and chooses the default GUI font of the display language.
// Operations on GUI fonts run on the UI thread; from another thread they hop
// there and wait.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/base/String.h"

namespace ardel::stage::ui {

class Graphics;

// A GUI font: a font of the engine (-1: none).
using GuiFont = int32_t;

// One GUI style: the GUI font and the settings measuring gives it.
struct GuiStyle {
  GuiFont font = -1;
  int32_t fontSize = 0;
  int32_t fontStyle = 0;
  std::array<float, 4> textColor{};
};

class Font {
 public:
  static constexpr int32_t SIZE_SMALL = 0, SIZE_MEDIUM = 1, SIZE_LARGE = 2;
  static constexpr int32_t STYLE_PLAIN = 0, STYLE_BOLD = 1, STYLE_ITALIC = 2;
  static constexpr int32_t FACE_SYSTEM = 0, FACE_MONOSPACE = 1, FACE_PROPORTIONAL = 2;
  // Pixel heights and nominal character widths of the presets.
  static constexpr std::array<int32_t, 3> HEIGHT = {12, 24, 30};
  static constexpr std::array<int32_t, 3> WIDTH = {6, 12, 15};
  // The GUI font style of each style index (normal, bold, italic).
  static constexpr std::array<int32_t, 3> STYLE = {0, 1, 2};

  // Global font-scale percent for new sizes, and the vertical text offset per
  // 12 pixels of height (written by the language pack loader).
  static inline int32_t requestFontScale_ = 100;
  static inline float requestFontOffset_ = 0;
  // While set, StringWidthF measures texts untranslated (the rich-text
  // layout sets it during its passes).
  static inline bool LT_DISABLE_TEXTLAYOUT = false;
  // While set, GetFont answers no GUI font and nothing is refreshed.
  static inline bool FONT_CANCEL = false;

  // The defaults: the default GUI font, proportional face, small preset, plain style.
  Font();
  // Copies are full copies (the drawing context's font stack keeps values);
  // FromSettings makes a font that takes only the settings of another.
  Font(const Font& font) = default;
  Font& operator=(const Font& font) = default;
  // A new font that takes the settings of `font` (Set); its face stays FACE_SYSTEM.
  static Font FromSettings(const Font& font);

  // Resets to the defaults.
  void Init();
  // Copies every setting of `font`.
  void Copy(const Font& font) { *this = font; }
  // Takes the texture flag, the GUI font, size and style of `font`; the used
  // size is recomputed with this font's scale.
  void Set(const Font& font);
  // Sets the size (a preset index when `usePreset` and size < 3) and the used size.
  void SetSize(int32_t size, bool usePreset);
  void SetStyle(int32_t style);
  void SetFace(int32_t face) { face_ = face; }
  // Applies the drawing scale (percent) and takes up a changed global font scale.
  void AdjustFontSize(float scaleRatio);
  // Releases the font's GUI-style slot; it then measures 0.
  void Dispose() { guiStyleId_ = -1; }
  // The GUI font in use, refreshed first (none while FONT_CANCEL is set).
  GuiFont GetFont();
  // Draws `text` at (x, y) in this font.
  void Draw(Graphics& g, const String& text, float x, float y);

  int32_t GetSize() const { return size_; }
  int32_t GetStyle() const { return style_; }
  int32_t GetFace() const { return face_; }
  int32_t GetHeight() const { return usedSize_; }
  float GetWidth() const { return static_cast<float>(usedSize_) * 0.5f; }
  int32_t GetFontStyle() const { return STYLE[StyleIndex(style_)]; }
  float GetOffset() const { return requestFontOffset_ * static_cast<float>(usedSize_) / 12.0f; }
  bool IsPreset() const { return usePreset_; }
  int32_t GuiFontSize() const { return guiFontSize_; }
  float Scale() const { return scale_; }
  // True when face, size and style are equal.
  bool Equals(const Font& font) const { return face_ == font.face_ && size_ == font.size_ && style_ == font.style_; }

  // Widths in logical pixels. `formatSize` is a text format's font size
  // overriding this font's for one measurement (-1: no format).
  float StringWidthF(int32_t formatSize, const String& text);
  int32_t StringWidth(int32_t formatSize, const String& text);
  float StringWidthF2(int32_t formatSize, const String& text);
  int32_t StringWidth2(int32_t formatSize, const String& text);
  float StringWidthF(const String& text) { return StringWidthF(-1, text); }
  int32_t StringWidth(const String& text) { return StringWidth(-1, text); }
  int32_t StringWidth2(const String& text) { return StringWidth2(-1, text); }
  float StringWidthF2(const String& text) { return StringWidthF(-1, text); }

  // The localised size reduction: whether it applies, and the reduced height.
  bool IsNeedLocalizeScale() const;
  int32_t GetLocalizeScale() const;
  // The GUI style at guiStyleId_ (null when none).
  GuiStyle* GetGUIStyle();

  static void SetScale(int32_t scale) { requestFontScale_ = scale; }
  static void SetOffset(float offset) { requestFontOffset_ = offset; }
  // The percent applied to font-texture sizes: 75 in the editor build, else 100.
  static int32_t GetFontTextureScale();
  // The default GUI font of the display language.
  static GuiFont GetDefaultGUIFont();
  static int32_t GetGUIStyleId(GuiFont font);
  static GuiStyle* GetGUIStyle(GuiFont font) { return &guiStyleTable_[static_cast<size_t>(GetGUIStyleId(font))]; }
  static GuiStyle* GetGUIStyleAt(int32_t id);
  static String GetFontKey(GuiFont font);
  // How many texts the space-replacement cache holds (bounded).
  static size_t ReplaceCacheSize() { return replaceCache_.size(); }
  static constexpr size_t REPLACE_CACHE_LIMIT = 2048;
  // Forgets the default font and the GUI styles (tests, a new engine).
  static void ResetGuiFonts();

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
  int32_t guiFontStyle_ = 0;
  int32_t guiFontSize_ = 0;
  std::array<float, 4> guiTextColor_{};
  float scale_ = 1;
  int32_t fontScale_ = requestFontScale_;
  bool useFontTexture_ = false;

 private:
  struct NoInit {};
  explicit Font(NoInit) {}
  static size_t StyleIndex(int32_t style) { return style >= 0 && style < 3 ? static_cast<size_t>(style) : 0; }
  void UpdateFontScale();
  GuiFont UpdateGUIFont();
  void InitBody();
  void SetSizeBody(int32_t size, bool usePreset);
  float PlainWidth(int32_t formatSize, const String& text);
  static GuiFont DefaultGUIFontBody();
  static bool IsInvalid(GuiFont font);

  static inline bool localizeSettingLock_ = false;
  static inline std::vector<bool> localizeSettingStack_;
  static inline int32_t localizeSettingCount_ = 0;

  static inline GuiFont defaultGUIFont_ = -1;
  static inline String defaultGUIFontLanguage_;
  static inline const void* defaultGUIFontEngine_ = nullptr;  // the engine it was loaded from
  static inline std::vector<String> invalidFontNames_;
  static inline std::unordered_map<GuiFont, bool> invalidFontCache_;
  static inline std::vector<GuiStyle> guiStyleTable_;
  // Texts with their spaces replaced by "." for measuring; bounded.
  static inline std::unordered_map<std::u16string, String> replaceCache_;
};

}  // namespace ardel::stage::ui
