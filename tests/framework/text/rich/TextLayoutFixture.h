// The text layout tests' font engine with fixed advances (Latin characters
// half the size wide, others the full size, combining marks nothing), a host
// with a frame counter, and the reset of the layout's class-wide state.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/services/FontEngineServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/text/Language.h"
#include "framework/text/TranslatorServices.h"
#include "framework/text/rich/TextFormat.h"
#include "framework/text/rich/TextLayout.h"
#include "framework/text/services/LanguageHostServices.h"

namespace ardel::stage::ui {

using util::Language;

class FrameHost : public util::LanguageHostServices {
 public:
  int32_t TotalFrames() override { return frame; }
  // Stays at 100 until a test assigns it, so no time passes between two draws unless the test asks
  // for it.
  int32_t frame = 100;
};

class FixedAdvanceEngine : public FontEngineServices {
 public:
  int32_t LoadFont(std::string_view) override { return 1; }
  std::string FontName(int32_t) override { return "fixed"; }
  // Face and style are ignored. Widths add up per UTF-16 unit: "aあ" at size 10 gives 5 + 10 = 15.
  float MeasureWidth(int32_t, const String& text, float size, int32_t) override {
    float w = 0;
    for (char16_t c : text.OrEmpty()) {
      // Has to come before the width test, since these marks lie above 0x100 and would otherwise
      // count as full width.
      if (c >= 0x300 && c <= 0x36F) continue;
      w += c < 0x100 ? size / 2 : size;
    }
    return w;
  }
  // The two parts add up to the size, so at size 10 with line space 0 the lines stand 10 px apart.
  FontLineMetrics LineMetrics(int32_t, float size) override { return {size * 0.8f, size * 0.2f}; }
};

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    Language::ResetState();
    util::TranslatorServices::Install();
    Font::ResetGuiFonts();
    Graphics::SetLineSpace(0);
    Japanese();
  }
  // The layout's dictionaries, cache size and clock are static and outlive the fixture, so
  // whatever a test registers is cleared here before the next one runs.
  void TearDown() override {
    TextLayout::ClearRuby();
    TextLayout::ClearPictographs();
    TextLayout::ClearReplaceWords();
    TextLayout::SetCacheSize(TextLayout::DEFAULT_CACHE_SIZE);
    TextLayout::SetClock(nullptr);
    Font::ResetGuiFonts();
    Language::ResetState();
    Service<util::LanguageServices>::Install(nullptr);
    Config::ResetToDefaults();
  }
  void Japanese() { SetLanguage(0, u"ja-JP"); }
  void English() { SetLanguage(1, u"en-US"); }
  void SetLanguage(int32_t base, const char16_t* code) {
    Language::priorityLanguage_ = base;
    auto pack = std::make_shared<Language::PackState>();
    pack->code = code;
    Language::SetPack(pack);
    Font::ResetGuiFonts();
  }
  // A layout in pixel size 10 (Latin characters 5 px wide, others 10 px).
  std::unique_ptr<TextLayout> Layout(float w, float h, bool autoScale = false) {
    auto layout = std::make_unique<TextLayout>(autoScale, true);
    layout->SetFontSize(10);
    layout->SetSize(w, h);
    return layout;
  }
  static std::u16string Texts(const TextLayout& l) {
    std::u16string out;
    for (const auto& b : l.GetTextBlocks()) {
      // Blocks without text are skipped, so they leave no doubled "|" in the result.
      if (b->text_.IsNullOrEmpty()) continue;
      if (!out.empty()) out += u"|";
      out += b->text_.str();
    }
    return out;
  }
  // Returns the first match, as a reference into the layout, which must outlive it.
  static const TextLayout::TextBlock& Block(const TextLayout& l, std::u16string_view text) {
    for (const auto& b : l.GetTextBlocks())
      if (b->text_.OrEmpty() == text) return *b;
    // Records the failure without stopping the test, so a block must still be returned, here the
    // first.
    ADD_FAILURE() << "no block with that text";
    return *l.GetTextBlocks().front();
  }

  // Each service is declared before the scope initialised from it. Members are built before SetUp
  // and destroyed after TearDown, so both scopes span the two.
  std::shared_ptr<FixedAdvanceEngine> engine_ = std::make_shared<FixedAdvanceEngine>();
  ScopedService<FontEngineServices> engineScope_{engine_};
  std::shared_ptr<FrameHost> host_ = std::make_shared<FrameHost>();
  ScopedService<util::LanguageHostServices> hostScope_{host_};
};

}  // namespace ardel::stage::ui
