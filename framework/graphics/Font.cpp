// Font sizes, scales, the localised-setting stack, the binding to the GUI
// fonts of the font engine and measuring.
#include "framework/graphics/Font.h"

#include <cmath>

#include "framework/base/TrimBlanks.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ScratchText.h"
#include "framework/graphics/services/FontEngineServices.h"
#include "framework/graphics/services/FontLayoutServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/services/ApplicationServices.h"

namespace ardel::stage::ui {
namespace {

// Keeps a font's logical size, style and engine font in step with the current language and scale,
// and measures text with the result. Fonts don't hold an engine font directly: guiStyleId_ is an
// index into the shared guiStyleTable_. DefaultGUIFontBody reloads the default when the language
// or engine changes and lists the old one as invalid, and UpdateGUIFont then moves fonts bound to
// it to the new default. Measuring goes through UpdateGUIFont first, so it uses the current
// binding. Public entry points run their work through UiThread, while the Body methods do the work
// directly.
std::shared_ptr<util::LanguageServices> Lang() { return Service<util::LanguageServices>::Get(); }
std::shared_ptr<FontEngineServices> Engine() { return Service<FontEngineServices>::Get(); }

// Only s is folded, and only for ASCII letters, so the prefix must be given in lower case. "KO-KR"
// matches "ko"; a text shorter than the prefix doesn't match.
bool StartsWithIgnoreCase(const std::u16string& s, const char16_t* prefix) {
  for (size_t i = 0; prefix[i] != 0; ++i) {
    if (i >= s.size()) return false;
    char16_t c = s[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

Font::Font() {
  guiStyleId_ = -1;
  scale_ = 1;
  // Must be set before Init, since SetSizeBody multiplies by fontScale_.
  fontScale_ = requestFontScale_;
  Init();
}

// NoInit skips the default setup that Set would overwrite. The copy is sized with the scale
// requested now, not with the source's own fontScale_.
Font Font::FromSettings(const Font& font) {
  Font f{NoInit{}};
  f.guiStyleId_ = -1;
  f.scale_ = 1;
  f.fontScale_ = requestFontScale_;
  f.Set(font);
  return f;
}

void Font::Init() {
  UiThread::RunOnUiThread([this] { InitBody(); }, true);
}

void Font::InitBody() {
  guiStyleId_ = GetGUIStyleId(GetDefaultGUIFont());
  face_ = FACE_PROPORTIONAL;
  SetSizeBody(SIZE_SMALL, true);
  style_ = STYLE_PLAIN;
  guiFontStyle_ = STYLE[0];
}

void Font::Set(const Font& font) {
  UiThread::RunOnUiThread(
      [this, &font] {
        useFontTexture_ = font.useFontTexture_;
        // UpdateGUIFont may rebind the source font to a new default, which is why constness is
        // cast away: copying a font can change its guiStyleId_.
        guiStyleId_ = GetGUIStyleId(const_cast<Font&>(font).UpdateGUIFont());
        // Recomputes the used size from the logical one with this font's fontScale_, so the two
        // fonts can end up with different usedSize_ values.
        SetSizeBody(font.size_, font.usePreset_);
        style_ = font.style_;
        guiFontStyle_ = STYLE[StyleIndex(style_)];
      },
      true);
}

void Font::SetSize(int32_t size, bool usePreset) {
  UiThread::RunOnUiThread([this, size, usePreset] { SetSizeBody(size, usePreset); }, true);
}

void Font::SetSizeBody(int32_t size, bool usePreset) {
  size_ = size;
  usePreset_ = usePreset;
  // With usePreset, sizes 0 to 2 are indexes into HEIGHT; other values are taken as the size
  // itself.
  const int32_t base = usePreset && size >= 0 && size < 3 ? HEIGHT[static_cast<std::size_t>(size)] : size;
  // fontScale_ is a percentage and the result is cut down: 25 at 50 gives 12. The product is made
  // in 64 bits so that it can't overflow.
  usedSize_ = static_cast<int32_t>(static_cast<int64_t>(base) * fontScale_ / 100);
  guiFontSize_ = usedSize_;
}

void Font::SetStyle(int32_t style) {
  UiThread::RunOnUiThread(
      [this, style] {
        style_ = style;
        guiFontStyle_ = STYLE[StyleIndex(style)];
      },
      true);
}

void Font::UpdateFontScale() {
  if (fontScale_ == requestFontScale_) return;
  fontScale_ = requestFontScale_;
  SetSizeBody(size_, true);
}

void Font::AdjustFontSize(float scaleRatio) {
  UiThread::RunOnUiThread(
      [this, scaleRatio] {
        // Has to come first, as it may recompute usedSize_, which is copied below. The ratio goes
        // into scale_ only: 150 gives 1.5 and leaves guiFontSize_ at usedSize_.
        UpdateFontScale();
        scale_ = scaleRatio / 100.0f;
        guiFontSize_ = usedSize_;
      },
      true);
}

GuiFont Font::GetFont() {
  // More than a read: it can load a new default font and rebind this one. Gives -1 when
  // FONT_CANCEL is set or no font is bound.
  return UiThread::RunOnUiThread([this] { return UpdateGUIFont(); }, true);
}

void Font::Draw(Graphics& g, const String& text, float x, float y) {
  UiThread::RunOnUiThread(
      [&] {
        g.PushFont(*this);
        g.DrawString(text, x, y);
        g.PopFont();
      },
      true);
}

// A percentage applied to the pixel size when font textures are measured: size 20 becomes 15 in
// the stage editor.
int32_t Font::GetFontTextureScale() { return Config::STAGE_EDITOR ? 75 : 100; }

void Font::PushLocalizeSetting(bool scale) {
  // localizeSettingCount_ is the real depth, not the vector's size. Slots above the depth are
  // overwritten, and the vector grows only when the depth has reached its end.
  if (localizeSettingCount_ >= static_cast<int32_t>(localizeSettingStack_.size()))
    localizeSettingStack_.push_back(false);
  localizeSettingStack_[static_cast<std::size_t>(localizeSettingCount_)] = scale;
  ++localizeSettingCount_;
}

// ---- Localised size reduction ----

bool Font::IsNeedLocalizeScale() const {
  // The top of the stack overrides the configured value; the configuration counts only while the
  // stack is empty.
  const bool setting = localizeSettingCount_ >= 1
                           ? static_cast<bool>(localizeSettingStack_[static_cast<size_t>(localizeSettingCount_ - 1)])
                           : static_cast<bool>(Config::LOCALIZE_FONT_SCALE);
  return setting && !localizeSettingLock_ && !Lang()->Japanese() && usedSize_ > 5;
}

int32_t Font::GetLocalizeScale() const {
  float factor = 0.83f;
  if (Config::ASIA_FONT_SCALE) {
    const String code = Lang()->GetLanguageCode();
    if (!code.IsNull() && (StartsWithIgnoreCase(code.str(), u"ko") || StartsWithIgnoreCase(code.str(), u"zh"))) {
      factor = 0.98f;
    }
  }
  int32_t r = static_cast<int32_t>(factor * static_cast<float>(usedSize_) + 0.1f);
  // Small sizes lose at most one step: 9 * 0.83 + 0.1 cuts to 7 and is raised to 8. Size 20 isn't
  // limited and gives 16, or 19 with the 0.98 factor.
  if (usedSize_ <= 9 && r < usedSize_ - 1) r = usedSize_ - 1;
  return r;
}

// ---- GUI fonts ----

String Font::GetFontKey(GuiFont font) {
  // "*" is the key for having no font, so that state can be listed in invalidFontNames_ like a
  // named font.
  if (font < 0) return u"*";
  return String::FromUtf8(Engine()->FontName(font));
}

// Finds the row for a font or appends one. Rows keep their index until ResetGuiFonts, so fonts can
// store it, but an append may move the rows in memory: don't hold a GuiStyle pointer across this
// call.
int32_t Font::GetGUIStyleId(GuiFont font) {
  for (size_t i = 0; i < guiStyleTable_.size(); ++i) {
    if (guiStyleTable_[i].font == font) return static_cast<int32_t>(i);
  }
  guiStyleTable_.push_back(GuiStyle{font});
  return static_cast<int32_t>(guiStyleTable_.size() - 1);
}

GuiStyle* Font::GetGUIStyleAt(int32_t id) {
  // -1, the id of an unbound font, ends here too, so callers must expect nullptr.
  if (id < 0 || static_cast<size_t>(id) >= guiStyleTable_.size()) return nullptr;
  return &guiStyleTable_[static_cast<size_t>(id)];
}

GuiStyle* Font::GetGUIStyle() { return GetGUIStyleAt(guiStyleId_); }

void Font::ResetGuiFonts() {
  defaultGUIFont_ = -1;
  // A null language means no default was loaded yet, so the next load doesn't list an old font as
  // invalid.
  defaultGUIFontLanguage_ = String();
  defaultGUIFontEngine_ = nullptr;
  invalidFontNames_.clear();
  invalidFontCache_.clear();
  guiStyleTable_.clear();
  replaceCache_.clear();
}

GuiFont Font::GetDefaultGUIFont() {
  return UiThread::RunOnUiThread([] { return DefaultGUIFontBody(); }, true);
}

GuiFont Font::DefaultGUIFontBody() {
  const String code = Lang()->GetLanguageCode();
  auto engine = Engine();
  // A font engine installed since (the platform's, after fonts were made
  // without one) counts as a change: its default font is loaded too.
  if (!defaultGUIFontLanguage_.IsNull() && defaultGUIFontLanguage_ == code && engine.get() == defaultGUIFontEngine_) {
    return defaultGUIFont_;
  }
  // The outgoing default is recorded by name, which is how UpdateGUIFont recognises the fonts that
  // followed it. If no font had loaded, the name is "*".
  if (!defaultGUIFontLanguage_.IsNull()) {
    invalidFontNames_.push_back(GetFontKey(defaultGUIFont_));
    invalidFontCache_.clear();
  }
  defaultGUIFont_ = -1;
  defaultGUIFontEngine_ = engine.get();
  // Tries the most specific name first. "pt-BR" looks for Fonts/default-pt-br, then
  // Fonts/default-pt, and after that the general fallbacks. A third piece of the code is ignored.
  if (!code.IsNullOrEmpty()) {
    // The code in lower case, trimmed, split at "-".
    std::string lower = code.ToUtf8();
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    lower = TrimBlanks(lower);
    std::vector<std::string> parts;
    for (size_t from = 0;;) {
      const size_t dash = lower.find('-', from);
      parts.push_back(lower.substr(from, dash == std::string::npos ? std::string::npos : dash - from));
      if (dash == std::string::npos) break;
      from = dash + 1;
    }
    if (parts.size() >= 2) defaultGUIFont_ = engine->LoadFont("Fonts/default-" + parts[0] + "-" + parts[1]);
    if (defaultGUIFont_ < 0) defaultGUIFont_ = engine->LoadFont("Fonts/default-" + parts[0]);
  }
  if (defaultGUIFont_ < 0 && Lang()->Japanese()) defaultGUIFont_ = engine->LoadFont("Fonts/default-ja");
  if (defaultGUIFont_ < 0) defaultGUIFont_ = engine->LoadFont("Fonts/default");
  // A null code is stored as a non-null string, because null would read as never loaded.
  defaultGUIFontLanguage_ = code.IsNull() ? String(u"") : code;
  const String key = GetFontKey(defaultGUIFont_);
  // The new default must not stay listed. Going from one language to another and back would
  // otherwise leave the restored font invalid.
  for (auto it = invalidFontNames_.begin(); it != invalidFontNames_.end(); ++it) {
    if (*it == key) {
      invalidFontNames_.erase(it);
      break;
    }
  }
  invalidFontCache_.clear();
  Service<FontLayoutServices>::Get()->ClearCache();
  return defaultGUIFont_;
}

// Compares names, not handles, and remembers the answer per handle. The cache has to be cleared
// whenever invalidFontNames_ changes.
bool Font::IsInvalid(GuiFont font) {
  if (auto it = invalidFontCache_.find(font); it != invalidFontCache_.end()) return it->second;
  const String key = GetFontKey(font);
  bool invalid = false;
  for (const String& name : invalidFontNames_) invalid = invalid || name == key;
  invalidFontCache_[font] = invalid;
  return invalid;
}

GuiFont Font::UpdateGUIFont() {
  if (FONT_CANCEL) return -1;
  // Runs before the style is looked at, since it may add the very names tested below.
  const GuiFont def = DefaultGUIFontBody();
  const GuiStyle* style = GetGUIStyleAt(guiStyleId_);
  const GuiFont f = style ? style->font : -1;
  bool invalid = false;
  if (f >= 0) {
    invalid = IsInvalid(f);
  } else {
    for (const String& name : invalidFontNames_) {
      // This font has no engine font, and the earlier default had none either, so it takes the new
      // default now. Without "*" in the list it stays unbound.
      if (name == u"*") {
        guiStyleId_ = GetGUIStyleId(def);
        return def;
      }
    }
  }
  if (invalid) guiStyleId_ = GetGUIStyleId(def);
  // Looked up again because guiStyleId_ may have changed and the table may have grown since the
  // first lookup.
  const GuiStyle* now = GetGUIStyleAt(guiStyleId_);
  return now ? now->font : -1;
}

// ---- Measuring ----

float Font::StringWidthF(int32_t formatSize, const String& textIn) {
  return UiThread::RunOnUiThread(
      [&]() -> float {
        if (textIn.IsNull() || guiStyleId_ == -1) return 0.0f;
        // Must live as long as text, which may refer to this buffer.
        ScratchText scratch;
        const String& text = LT_DISABLE_TEXTLAYOUT ? textIn : Lang()->TranslatedText(textIn, true, scratch.Get());
        if (text.IsNull()) return 0.0f;
        auto layout = Service<FontLayoutServices>::Get();
        if (layout->AutoTextLayout() && text.str().find(u'<') != std::u16string::npos) {
          const float w = layout->StringWidthF(*this, formatSize, text);
          // NaN is the layout service's way of giving no width; plain measuring then takes over.
          if (!std::isnan(w)) return w;
        }
        return PlainWidth(formatSize, text);
      },
      true);
}

float Font::PlainWidth(int32_t formatSize, const String& text) {
  // -1 means nothing to restore. The two cases below exclude each other, so the saved size is the
  // original one. A formatSize of -1 asks for the font's own size, the only case in which the
  // localised reduction applies.
  int32_t restore = -1;
  if (formatSize != -1 && !Lang()->Japanese() && formatSize != size_) {
    restore = size_;
    SetSizeBody(formatSize, true);
  }
  if (formatSize == -1 && IsNeedLocalizeScale()) {
    restore = size_;
    SetSizeBody(GetLocalizeScale(), true);
  }
  UpdateGUIFont();
  const float r = ApplicationCalls::GetScaleRatio(false);
  GuiStyle* style = GetGUIStyle();
  // r is a percentage: 150 with size 20 measures at 30. The small addition keeps a product just
  // under a whole number from losing a pixel.
  const int32_t fontSize = static_cast<int32_t>(r * static_cast<float>(guiFontSize_) / 100.0f + 0.001f);
  float w = 0;
  if (style) {
    style->fontSize = fontSize;
    style->fontStyle = guiFontStyle_;
    style->textColor = guiTextColor_;
    String store;
    const String& s = Lang()->ChanakyaText(text, store);
    const String* measured = &s;
    // Spaces are measured as dots, so "a b" is measured as "a.b". The changed text is cached under
    // the original, and the cache is emptied when it reaches its limit, before the new entry goes
    // in, so measured stays valid.
    if (s.str().find(u' ') != std::u16string::npos) {
      auto it = replaceCache_.find(s.str());
      if (it == replaceCache_.end()) {
        if (replaceCache_.size() >= REPLACE_CACHE_LIMIT) replaceCache_.clear();
        std::u16string dotted = s.str();
        for (char16_t& c : dotted) c = c == u' ' ? u'.' : c;
        it = replaceCache_.emplace(s.str(), String(dotted.data(), dotted.size())).first;
      }
      measured = &it->second;
    }
    if (useFontTexture_) {
      // The plugin's text textures measure the text with its spaces.
      w = Engine()->MeasureWidth(style->font, s, static_cast<float>(fontSize * GetFontTextureScale() / 100),
                                 style->fontStyle);
    } else {
      w = Engine()->MeasureWidth(style->font, *measured, static_cast<float>(fontSize), style->fontStyle);
    }
  }
  if (restore != -1) SetSizeBody(restore, true);
  // Undoes the scaling so callers get unscaled units: 90 measured at 150 is returned as 60. A zero
  // ratio gives 0 instead of a division by zero.
  return r != 0 ? w * 100.0f / r : 0.0f;
}

int32_t Font::StringWidth(int32_t formatSize, const String& textIn) {
  return UiThread::RunOnUiThread(
      [&]() -> int32_t {
        if (textIn.IsNull() || guiStyleId_ == -1) return 0;
        ScratchText scratch;
        const String& text = Lang()->TranslatedText(textIn, true, scratch.Get());
        if (Service<FontLayoutServices>::Get()->AutoTextLayout() && !text.IsNull() &&
            text.str().find(u'<') != std::u16string::npos) {
          return StringWidth2(formatSize, text);
        }
        // Cuts to whole units, with a little added so that 12.995 counts as 13 while 12.98 stays
        // 12.
        return static_cast<int32_t>(StringWidthF(formatSize, text) + 0.01f);
      },
      true);
}

float Font::StringWidthF2(int32_t formatSize, const String& text) {
  return UiThread::RunOnUiThread(
      [&]() -> float {
        if (text.IsNull() || guiStyleId_ == -1) return 0.0f;
        // Unlike StringWidthF, this asks the layout service without looking for "<" or translating
        // first.
        const float w = Service<FontLayoutServices>::Get()->StringWidthF(*this, formatSize, text);
        return std::isnan(w) ? StringWidthF(formatSize, text) : w;
      },
      true);
}

int32_t Font::StringWidth2(int32_t formatSize, const String& text) {
  return UiThread::RunOnUiThread(
      [&]() -> int32_t {
        if (text.IsNull() || guiStyleId_ == -1) return 0;
        return static_cast<int32_t>(StringWidthF2(formatSize, text) + 0.01f);
      },
      true);
}

}  // namespace ardel::stage::ui
