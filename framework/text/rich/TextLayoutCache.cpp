// One-shot texts: the class-wide drawing and measuring functions that lay a
// text out once through a small cache of layouts keyed by the text and its
// settings, evicting by last use with the last two frames protected, and the
// answers the fonts and the drawing context get through FontLayoutServices.
#include <cfloat>
#include <memory>
#include <vector>

#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/services/FontLayoutServices.h"
#include "framework/io/runtime/Profiler.h"
#include "framework/text/Language.h"
#include "framework/text/rich/TextFormat.h"
#include "framework/text/rich/TextLayout.h"
#include "framework/text/services/LanguageHostServices.h"

namespace ardel::stage::ui {

using util::Language;

namespace {

// Layouts of evicted or cleared slots, kept with their blocks' storage for
// the next texts laid out; never more than the cache has slots.
std::vector<std::unique_ptr<TextLayout>>& SpareLayouts() {
  // Room for the default number of slots is reserved once, so keeping a layout does not grow the
  // list until more than that many are held.
  static std::vector<std::unique_ptr<TextLayout>> spares = [] {
    std::vector<std::unique_ptr<TextLayout>> made;
    made.reserve(TextLayout::DEFAULT_CACHE_SIZE);
    return made;
  }();
  return spares;
}

// Declared ahead because Slot::Dispose calls it, while its body needs Cache(), which in turn needs
// the complete Slot.
void KeepSpareLayout(std::unique_ptr<TextLayout> layout);

// One cache entry: the settings a text was laid out under, the frame it was last used in, and the
// layout it owns. Disposing leaves the key fields as they were, so a slot counts as filled only
// while Layout is set; check IsEmpty before trusting the key.
struct Slot {
  String Text;
  int32_t HashCode = 0;
  float Width = 0, Height = 0;
  int32_t Color = 0, LineSpace = 0, Anchor = 0, Font = 0;
  float ScaleRatio = 0;
  int32_t LastAccess = 0;
  std::unique_ptr<TextLayout> Layout;
  bool IsEmpty() const { return !Layout; }
  void Dispose() {
    if (!Layout) return;
    Layout->Dispose();
    // Moving the pointer out is what makes the slot empty, whether or not the spare list accepts
    // the layout.
    KeepSpareLayout(std::move(Layout));
  }
};

std::vector<Slot>& Cache() {
  static std::vector<Slot> cache(TextLayout::DEFAULT_CACHE_SIZE);
  return cache;
}

// Takes ownership in any case: when the spares already number as many as the slots, the layout is
// destroyed on return.
void KeepSpareLayout(std::unique_ptr<TextLayout> layout) {
  auto& spares = SpareLayouts();
  if (spares.size() < Cache().size()) spares.push_back(std::move(layout));
}

// A layout for a text not in the cache: a kept one made new again, or a new one.
std::unique_ptr<TextLayout> NewLayout() {
  auto& spares = SpareLayouts();
  if (spares.empty()) return std::make_unique<TextLayout>(true, true);
  std::unique_ptr<TextLayout> layout = std::move(spares.back());
  spares.pop_back();
  // A spare still carries the settings of its last text. Renewing it resets them, so callers set
  // only what differs from a fresh layout.
  layout->Renew(true, true);
  return layout;
}

int32_t FrameCount() { return Service<util::LanguageHostServices>::Get()->TotalFrames(); }

// The scratch font of the class-wide functions.
Font& ScratchFont() {
  // Overwritten at the start of each class-wide Draw, so nothing may rely on its content between
  // calls. StringWidthF works on its own copy instead.
  static Font font;
  return font;
}

// Applies a format's font value or the localised reduction to `font` for
// one call, and undoes it: the size comes back and the setting is unlocked.
class FontAdjustment {
 public:
  // Size and preset flag are captured before any change. A format with a font value takes
  // precedence: its size is applied outside Japanese, and neither the localised reduction nor the
  // lock is used. Without one (-1 or no format), the reduction applies where the font needs it.
  FontAdjustment(Font& font, const TextFormat* lf) : font_(font), size_(font.GetSize()), preset_(font.IsPreset()) {
    if (lf != nullptr && lf->GetFont() != -1) {
      if (!Language::Japanese() && lf->GetFont() != font.GetSize()) {
        font.SetSize(lf->GetFont(), true);
        restore_ = true;
      }
    } else {
      // The height before the reduction, so that Shrink is the difference: from 24 down to 20
      // gives 4. With a format's font value it stays 0.
      const int32_t old = font.GetHeight();
      if (font.IsNeedLocalizeScale()) {
        font.SetSize(font.GetLocalizeScale(), true);
        restore_ = true;
        shrink_ = old - font.GetHeight();
      }
      // Locked even when the font needed no reduction; locked_ makes the destructor release
      // exactly what was taken here.
      Font::LockLocalizeSetting();
      locked_ = true;
    }
  }
  ~FontAdjustment() {
    if (restore_) font_.SetSize(size_, preset_);
    if (locked_) Font::UnlockLocalizeSetting();
  }
  // How much the localised reduction lowered the used size.
  int32_t Shrink() const { return shrink_; }

 private:
  Font& font_;
  int32_t size_;
  bool preset_;
  bool restore_ = false, locked_ = false;
  int32_t shrink_ = 0;
};

}  // namespace

void TextLayout::SetCacheSize(int32_t size) {
  // Clearing comes first: it moves the layouts to the spares, whereas replacing the slots while
  // they still held layouts would destroy them.
  ClearCache();
  // A negative size counts as 0. Even then AddCache works, since it appends a slot when it finds
  // none to use.
  Cache() = std::vector<Slot>(static_cast<size_t>(std::max(0, size)));
  auto& spares = SpareLayouts();
  if (spares.size() > Cache().size()) spares.resize(Cache().size());
}

void TextLayout::ReadySpareLayouts(size_t count) {
  auto& spares = SpareLayouts();
  // More spares than slots would break the limit KeepSpareLayout holds to.
  const size_t want = std::min(count, Cache().size());
  while (spares.size() < want) spares.push_back(std::make_unique<TextLayout>(true, true));
  for (auto& layout : spares) layout->KeepTextRoom(SPARE_LAYOUT_UNITS);
  // The slot a new text takes copies it into the room a text had there.
  for (auto& slot : Cache()) slot.Text.Reserve(SPARE_LAYOUT_UNITS);
  // The passes that lay such a text out and measure it.
  KeepPassRoom(SPARE_LAYOUT_UNITS);
}

// The slots themselves stay, empty and with their text storage. Layout pointers obtained earlier
// must not be used after this, as those layouts are disposed and may be reused for other texts.
void TextLayout::ClearCache() {
  for (auto& slot : Cache()) slot.Dispose();
  Language::ClearCache();
}

int32_t TextLayout::CacheSize() { return static_cast<int32_t>(Cache().size()); }

TextLayout* TextLayout::SearchCache(const String& text, int32_t hashCode, float width, float height, int32_t color,
                                    int32_t lineSpace, int32_t anchor, int32_t font, float scaleRatio) {
  for (auto& slot : Cache()) {
    // The cheap comparisons run first and the full text last, so that two texts with the same hash
    // and length are still told apart. Sizes and scale must match exactly.
    if (slot.IsEmpty() || slot.HashCode != hashCode || slot.Text.Length() != text.Length() || slot.Width != width ||
        slot.Height != height || slot.Color != color || slot.LineSpace != lineSpace || slot.Anchor != anchor ||
        slot.Font != font || slot.ScaleRatio != scaleRatio || slot.Text.OrEmpty() != text.OrEmpty())
      continue;
    // A hit refreshes the stamp, which is what keeps a text drawn every frame from being evicted.
    slot.LastAccess = FrameCount();
    return slot.Layout.get();
  }
  return nullptr;
}

// Picks a slot in three steps: the first empty one, else the least recently used one outside the
// protected frames, else a new one. It does not look for an equal entry, so callers search first.
// The cache owns the layout; the returned pointer is only borrowed.
TextLayout* TextLayout::AddCache(const String& text, int32_t hashCode, float width, float height, int32_t color,
                                 int32_t lineSpace, int32_t anchor, int32_t font, float scaleRatio,
                                 std::unique_ptr<TextLayout> layout) {
  auto& cache = Cache();
  const int32_t frame = FrameCount();
  Slot* target = nullptr;
  for (auto& slot : cache) {
    if (slot.IsEmpty()) {
      target = &slot;
      break;
    }
  }
  if (target == nullptr) {
    for (auto& slot : cache) {
      // At frame 100, slots last used in 99 or 100 are passed over; of two last used in 98 and 97,
      // the one from 97 is taken.
      if (slot.LastAccess < frame - 1 && (target == nullptr || slot.LastAccess < target->LastAccess)) target = &slot;
    }
  }
  // With every slot in recent use the cache grows past its set size. Slots may move in memory
  // then, but layouts are separate heap objects, so pointers to them stay good.
  if (target == nullptr) target = &cache.emplace_back();
  // Hands an evicted layout to the spares before the new one is moved in, which would otherwise
  // destroy it. On an empty slot this does nothing.
  target->Dispose();
  target->Text = text;
  target->HashCode = hashCode;
  target->Width = width;
  target->Height = height;
  target->Color = color;
  target->LineSpace = lineSpace;
  target->Anchor = anchor;
  target->Font = font;
  target->ScaleRatio = scaleRatio;
  target->LastAccess = frame;
  target->Layout = std::move(layout);
  return target->Layout.get();
}

type::RectF TextLayout::Draw(Graphics& g, const String& text, float x, float y, int32_t color, int32_t anchor,
                             bool ruby) {
  return Draw(nullptr, g, text, x, y, -1, -1, color, Graphics::GetLineSpace(), anchor, ruby);
}

type::RectF TextLayout::Draw(const TextFormat* lf, Graphics& g, const String& text, float x, float y, int32_t color,
                             int32_t anchor, bool ruby) {
  return Draw(lf, g, text, x, y, -1, -1, color, Graphics::GetLineSpace(), anchor, ruby);
}

type::RectF TextLayout::Draw(Graphics& g, const String& text, float x, float y, float w, float h, int32_t color,
                             int32_t lineSpace, int32_t anchor, bool ruby) {
  return Draw(nullptr, g, text, x, y, w, h, color, lineSpace, anchor, ruby);
}

type::RectF TextLayout::Draw(const TextFormat* lf, Graphics& g, const String& text, float x, float y, float w, float h,
                             int32_t color, int32_t lineSpace, int32_t anchor, bool ruby) {
  static const String sampleName = u"TextLayout";
  util::Profiler::Controller sample(util::Profiler::BeginSample(sampleName));
  Font& font = ScratchFont();
  // A copy, so the size changes below do not reach the context's own font.
  font = g.GetFont();
  const float scale = g.GetScale();
  if (anchor == 0) anchor = 17;
  if (lf != nullptr && !Language::Japanese()) {
    // Formatted positions are cut to whole pixels; the 0.01 keeps a value just under a whole
    // number from dropping by one: 12.995 becomes 13, 12.5 becomes 12.
    x = static_cast<float>(static_cast<int32_t>(lf->GetX(x) + 0.01f));
    y = static_cast<float>(static_cast<int32_t>(lf->GetY(y) + 0.01f));
    anchor = lf->GetAnchor(anchor);
  }
  // Must come before the cache lookup and stay alive through the layout: the adjusted size is part
  // of the key and is the size the text is laid out in.
  FontAdjustment adjust(font, lf);
  const bool notTop = (anchor & 0x60) != 0;
  // Moves a text in a reduced font down by half the lost height, in whole pixels: a shrink of 5
  // moves it by 2. The default anchor 17 (0x11) has neither bit of 0x60 and so takes this path.
  if (!notTop) y += static_cast<float>(adjust.Shrink() / 2);
  if (notTop) g.fontScaleOffsetEnable_ = false;
  // Runs on every way out, exceptions included, so the context is not left with the offset
  // switched off.
  ScopeExit restoreOffset{[&g, notTop] {
    if (notTop) g.fontScaleOffsetEnable_ = true;
  }};

  // A text drawn again is found in the cache without copying it.
  static const String empty = String::Empty();
  // Must outlive `replaced`, which may refer to it.
  String store;
  const String& replaced = ReplacedText(text.IsNull() ? empty : text, store);
  const int32_t hash = HashCode(replaced);
  TextLayout* layout = SearchCache(replaced, hash, w, h, color, lineSpace, anchor, font.GetSize(), scale);
  if (layout == nullptr) {
    std::unique_ptr<TextLayout> made = NewLayout();
    // All settings go in before SetText, because that call does the laying out and would not see
    // later ones.
    made->SetRubyEnable(ruby);
    made->SetGraphicsScale(scale);
    made->SetSize(w, h);
    made->SetColor(color);
    made->SetLineSpace(lineSpace);
    made->SetAnchor(anchor);
    // A line space of 0 or less asks for a single line.
    made->SetMultiLine(lineSpace > 0);
    made->SetFontSize(font.GetSize());
    made->SetText(replaced, hash);
    made->Flush();
    layout = AddCache(replaced, hash, w, h, color, lineSpace, anchor, font.GetSize(), scale, std::move(made));
  }
  // The first block's font can be smaller than the requested one. For anchors with 0x20, a quarter
  // of the difference is added: 24 against 20 moves the text down by 1.
  if ((anchor & 0x20) != 0 && !layout->textBlocks_.empty())
    y += static_cast<float>(font.GetHeight() - layout->textBlocks_.front()->font_.GetHeight()) * 0.25f;
  layout->Draw(g, x, y, 0);

  // Nothing was laid out: the negative width is the sign of it, which DrawBox turns into 0.
  if (layout->textBlocks_.empty()) return type::RectF(FLT_MAX, y, -FLT_MAX, h);
  float left = FLT_MAX, right = -FLT_MAX;
  for (const auto& block : layout->textBlocks_) {
    left = std::min(left, block->x_);
    right = std::max(right, block->x_ + block->width_);
  }
  // Blocks at 10 (width 30) and 40 (width 20) give left 10 and width 50. The left edge is in the
  // layout's own coordinates, without x added, while y is the adjusted drawing position.
  return type::RectF(left, y, right - left, h);
}

int32_t TextLayout::StringWidth(const TextFormat* lf, const Font& font, const String& text) {
  // Truncates rather than rounds: 41.6 gives 41, while 41.995 gives 42 thanks to the small
  // addition.
  return static_cast<int32_t>(StringWidthF(lf, font, text) + 0.01f);
}

float TextLayout::StringWidthF(const TextFormat* lf, const Font& fontIn, const String& text) {
  Font font = fontIn;
  FontAdjustment adjust(font, lf);
  static const String empty = String::Empty();
  String store;
  const String& replaced = ReplacedText(text.IsNull() ? empty : text, store);
  const int32_t hash = HashCode(replaced);
  // Read after the adjustment, so the box is one line of the font actually used.
  const float height = static_cast<float>(font.GetHeight());
  // Measured texts share the slots with drawn ones under these fixed settings, so measuring the
  // same text again in the same size is only a lookup.
  TextLayout* layout = SearchCache(replaced, hash, 1000, height, 0, 0, 17, font.GetSize(), 100);
  if (layout == nullptr) {
    std::unique_ptr<TextLayout> made = NewLayout();
    made->SetGraphicsScale(100);
    made->SetSize(1000, height);
    made->SetColor(0);
    made->SetLineSpace(0);
    made->SetAnchor(17);
    made->SetMultiLine(false);
    made->SetFontSize(font.GetSize());
    made->SetText(replaced, hash);
    made->Flush();
    layout = AddCache(replaced, hash, 1000, height, 0, 0, 17, font.GetSize(), 100, std::move(made));
  }
  return layout->textWidth_;
}

// ---------------------------------------------------------------------------
// What the fonts and the drawing context ask of the layout

namespace {

class LayoutAnswers : public FontLayoutServices {
 public:
  bool AutoTextLayout() override { return Graphics::PeekAutoTextLayout(); }
  float StringWidthF(const Font& font, int32_t formatSize, const String& text) override {
    // A format size of -1 means no format. Other sizes are wrapped in a temporary TextFormat built
    // from their decimal digits, 24 as "24".
    if (formatSize == -1) return TextLayout::StringWidthF(nullptr, font, text);
    const TextFormat format{String(ToText(formatSize))};
    return TextLayout::StringWidthF(&format, font, text);
  }
  void ClearCache() override { TextLayout::ClearCache(); }
  bool Draw(const TextFormatServices* lf, Graphics& g, const String& text, float x, float y, int32_t color,
            int32_t anchor) override {
    // A null `lf`, or one that is not a TextFormat, casts to null and the text is drawn without a
    // format.
    TextLayout::Draw(dynamic_cast<const TextFormat*>(lf), g, text, x, y, color, anchor, false);
    return true;
  }
  float DrawBox(Graphics& g, const String& text, float x, float y, float width, int32_t lineHeight, int32_t color,
                int32_t lineSpacing, int32_t anchor) override {
    // The line height serves as the height of the box.
    const type::RectF r =
        TextLayout::Draw(g, text, x, y, width, static_cast<float>(lineHeight), color, lineSpacing, anchor, false);
    return r.Width < 0 ? 0 : r.Width;
  }
  bool PictographVisible() override { return TextLayout::IsPictographVisible(); }
  void SetPictographVisible(bool visible) override { TextLayout::SetPictographVisible(visible); }
  bool ButtonVisible() override { return TextLayout::IsButtonVisible(); }
  void SetButtonVisible(bool visible) override { TextLayout::SetButtonVisible(visible); }
  // Answers `text` itself when there is nothing to remove, else `store`; the reference is good
  // only while both live and `store` is left unchanged.
  const String& RemoveColorTag(const String& text, String& store) override {
    // Every colour tag opens with '<'.
    if (text.IsNull() || text.str().find(u'<') == std::u16string::npos) return text;
    store = TextLayout::RemoveColorTag(text);
    return store;
  }

 private:
  static std::u16string ToText(int32_t v) {
    const std::string s = std::to_string(v);
    // Decimal digits and the minus sign are plain ASCII, so widening each char gives correct
    // UTF-16.
    return std::u16string(s.begin(), s.end());
  }
};

}  // namespace

void TextLayout::InstallLayoutServices() { Service<FontLayoutServices>::Install(std::make_shared<LayoutAnswers>()); }

}  // namespace ardel::stage::ui
