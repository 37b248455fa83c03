// Layouts made ahead on the installed fonts: once a screen has readied its
// layouts, a line's text never laid out before on its thread (a notice's
// first count) is laid out and measured in room kept for it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "framework/graphics/Font.h"
#include "framework/text/Language.h"
#include "framework/text/TranslatorServices.h"
#include "framework/text/rich/TextLayout.h"
#include "platform/fonts/FreeTypeFontEngine.h"
#include "tests/support/CountedNew.h"

namespace ardel::platform::fonts {
namespace {

using stage::ui::Font;
using stage::ui::TextLayout;
using stage::util::Language;

class TextLayoutReadiedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Language::priorityLanguage_ = 0;
    auto pack = std::make_shared<Language::PackState>();
    pack->code = u"ja-JP";
    pack->scale = 100;
    Language::SetPack(pack);
    stage::util::TranslatorServices::Install();
    Font::ResetGuiFonts();
  }
  void TearDown() override {
    TextLayout::SetCacheSize(TextLayout::DEFAULT_CACHE_SIZE);
    Font::ResetGuiFonts();
    Language::ResetState();
    Service<stage::util::LanguageServices>::Install(nullptr);
  }
};

// Each row runs on a thread of its own, whose kept buffers start empty as a
// program's drawing thread does: one short text measured first (the fonts
// opened), then the layouts readied or not, then the line's text. The
// readied row takes no new room for it, from the pass's copy of the text to
// the engine's shaping, and both rows measure it as a fresh engine does.
TEST_F(TextLayoutReadiedTest, ALinesFirstTextOnAReadiedThreadIsLaidOutWithoutAllocating) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  const String notice = u"入居希望がある家が1軒あります";
  std::u16string line;
  while (line.size() < TextLayout::SPARE_LAYOUT_UNITS) line += u"島の住民たちは今日も元気に働いています。";
  line.resize(TextLayout::SPARE_LAYOUT_UNITS);
  struct Case {
    bool readied;
    String text;
  } cases[] = {{true, notice}, {true, String(line)}, {false, notice}};
  for (const Case& c : cases) {
    float fresh = 0;
    {
      ScopedService<stage::ui::FontEngineServices> engine{std::make_shared<FreeTypeFontEngine>()};
      Font::ResetGuiFonts();
      TextLayout::SetCacheSize(TextLayout::DEFAULT_CACHE_SIZE);
      fresh = TextLayout::StringWidthF(Font(), c.text);
    }
    ScopedService<stage::ui::FontEngineServices> engine{std::make_shared<FreeTypeFontEngine>()};
    Font::ResetGuiFonts();
    TextLayout::SetCacheSize(TextLayout::DEFAULT_CACHE_SIZE);
    uint64_t taken = 0;
    float width = 0;
    std::thread([&] {
      const Font font;
      TextLayout::StringWidthF(font, u"島");
      if (c.readied) TextLayout::ReadySpareLayouts(2);
      const uint64_t before = ardel::testing::NewCount();
      width = TextLayout::StringWidthF(font, c.text);
      taken = ardel::testing::NewCount() - before;
    }).join();
    const std::string name = c.text.ToUtf8();
    if (c.readied) {
      EXPECT_EQ(taken, 0u) << name;
    } else {
      EXPECT_GT(taken, 0u) << name << ": a thread with nothing readied grows its buffers";
    }
    EXPECT_GT(width, 0) << name;
    EXPECT_EQ(width, fresh) << name;
  }
}

}  // namespace
}  // namespace ardel::platform::fonts
