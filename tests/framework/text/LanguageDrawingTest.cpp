// What the translator draws and hands to the fonts: the built-in translate
// table's pages, the NEW mark's rise and frames, and the pack's font scale
// that every new font size takes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TranslatorFixture.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/services/GuiLabelServices.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/text/LanguageStartup.h"
#include "framework/text/services/NewMarkServices.h"

namespace ardel::stage::util {
namespace {

// Keeps each label in the order drawn, so that a test can check text and position without
// rendering.
struct Labels : ui::GuiLabelServices {
  std::vector<ui::GuiLabel> drawn;
  void DrawLabel(const ui::GuiLabel& label) override { drawn.push_back(label); }
};

// Stands in for the mark's drawing and keeps the position, frame and scale after Language has
// worked them out.
struct NewText : NewMarkServices {
  struct Call {
    float x, y;
    int32_t frame;
    float scale;
  };
  std::vector<Call> calls;
  void DrawNewText(ui::Graphics&, float x, float y, int32_t frame, float scale) override {
    calls.push_back({x, y, frame, scale});
  }
};

class LanguageDrawingTest : public TranslatorTest {
 protected:
  void SetUp() override {
    TranslatorTest::SetUp();
    ui::Font::ResetGuiFonts();
    // The mark's frame counter is static; from 0, the first drawn frame is 1.
    Language::newFrame_ = 0;
  }
  void TearDown() override {
    // The mark's state, the font list and the font scale are shared by the whole program, so they
    // are put back before the base fixture takes down its own part.
    LanguageStartup::SetNewLanguageState(LanguageStartup::LANGUAGENEW_STATE_INIT);
    ui::Font::ResetGuiFonts();
    ui::Font::SetScale(100);
    TranslatorTest::TearDown();
  }
  // Must stay declared above labelScope_: members are initialised in order of declaration, and the
  // scope is built from this pointer.
  std::shared_ptr<Labels> labels_ = std::make_shared<Labels>();
  ScopedService<ui::GuiLabelServices> labelScope_{labels_};
};

TEST_F(LanguageDrawingTest, TheBuiltInTableShowsTwoSourcesPerLineAPageAFrame) {
  ui::Graphics g;
  g.ResetRender();
  const auto rows = Language::BuiltInTranslateRows();
  const auto count = rows->size();
  Language::DrawDisplay_BUILTIN_TRANSLATE_TABLE(g, 200, 36, 1);
  ASSERT_EQ(labels_->drawn.size(), 6u);  // 3 lines of 12 pixels
  // Each frame moves on by the six rows a page holds, so frame 1 starts at row 6; the modulo keeps
  // the index inside the table.
  const size_t start = 6 % count;
  EXPECT_EQ(labels_->drawn[0].text, (*rows)[start][0]);
  EXPECT_EQ(labels_->drawn[1].text, (*rows)[(start + 1) % count][0]);
  // The second source of a line starts at half the width, 200 / 2. The third label opens the next
  // line, 12 pixels down.
  EXPECT_EQ(labels_->drawn[1].x, 100);
  EXPECT_EQ(labels_->drawn[2].y, 12);
  EXPECT_EQ(g.GetColor(), ui::Graphics::WHITE);
  // The last page wraps to the first rows.
  labels_->drawn.clear();
  const auto frame = static_cast<int32_t>(count);  // start = count · 6 mod count = 0
  Language::DrawDisplay_BUILTIN_TRANSLATE_TABLE(g, 200, 36, frame);
  EXPECT_EQ(labels_->drawn[0].text, (*rows)[0][0]);
  // Too low a view, or an English base language, draws nothing.
  labels_->drawn.clear();
  // 11 pixels is one short of a single line. The second call has room for three lines, so there
  // only the base language can keep it from drawing.
  Language::DrawDisplay_BUILTIN_TRANSLATE_TABLE(g, 200, 11, 0);
  English();
  Language::DrawDisplay_BUILTIN_TRANSLATE_TABLE(g, 200, 36, 0);
  EXPECT_TRUE(labels_->drawn.empty());
}

TEST_F(LanguageDrawingTest, TheNewMarkRisesForTheSecondHalfOfItsCycle) {
  auto newText = std::make_shared<NewText>();
  ScopedService<NewMarkServices> scope(newText);
  ui::Graphics g;
  // In this state the call neither draws nor advances the counter: the first call after the switch
  // to DISP still gets frame 1.
  LanguageStartup::SetNewLanguageState(LanguageStartup::LANGUAGENEW_STATE_NONE);
  Language::DrawNewLanguage(g, 10, 20, -1, -1);
  EXPECT_TRUE(newText->calls.empty());
  LanguageStartup::SetNewLanguageState(LanguageStartup::LANGUAGENEW_STATE_DISP);
  // With -1 for both, the mark runs on its own counter: sixteen calls pass through frames 1 to 15
  // and back to 0.
  for (int i = 0; i < 16; ++i) Language::DrawNewLanguage(g, 10, 20, -1, -1);
  ASSERT_EQ(newText->calls.size(), 16u);
  EXPECT_EQ(newText->calls[0].frame, 1);
  EXPECT_EQ(newText->calls[15].frame, 0);  // wrapped
  EXPECT_EQ(newText->calls[0].x, 9.5f);
  EXPECT_EQ(newText->calls[0].y, 36);   // frame 1: 20 + 16 - 0
  // The rise begins at frame 8, halfway through the cycle of 16: 20 + 16 - 1 = 35.
  EXPECT_EQ(newText->calls[7].y, 35);   // frame 8: one pixel up
  EXPECT_EQ(newText->calls[15].y, 36);  // frame 0
  EXPECT_EQ(newText->calls[0].scale, 0.75f);
  // The two explicit values act apart: 8 sets the place in the cycle, and so the height, 0 + 16 -
  // 1 = 15, while 3 is the frame handed to the drawing.
  Language::DrawNewLanguage(g, 0, 0, 8, 3);
  EXPECT_EQ(newText->calls.back().frame, 3);
  EXPECT_EQ(newText->calls.back().y, 15);
}

TEST_F(LanguageDrawingTest, APacksScaleSizesNewFonts) {
  // This fixture installs no preference store or packaged assets, so the test sets them up before
  // Init and undoes them at its end.
  io::PreferenceStore::Install(std::make_shared<io::MemoryPreferenceStore>());
  io::AssetReader::ResetToDefaults();
  io::PackagedAssetStore::SetRoot(ARDEL_LANGUAGE_ASSETS);
  LanguageStartup::InitStaticFields();
  LanguageStartup::Init();
  const std::string pack = "\"@title\",\"Test\"\n\"@language\",\"fr-FR\"\n\"@scale\",\"85%\"\n";
  LanguageStartup::LoadLanguagePack(ByteArray::FromRange(reinterpret_cast<const uint8_t*>(pack.data()),
                                                         reinterpret_cast<const uint8_t*>(pack.data()) + pack.size()),
                                    ByteArray());
  EXPECT_EQ(ui::Font::requestFontScale_, 85);
  // The font is created and sized after the pack is loaded, so its height already includes the 85
  // percent.
  ui::Font f;
  f.SetSize(ui::Font::SIZE_LARGE, true);
  EXPECT_EQ(f.GetHeight(), 25);
  // Two empty arrays stand for no pack, which brings the scale back to 100.
  LanguageStartup::LoadLanguagePack(ByteArray(), ByteArray());
  EXPECT_EQ(ui::Font::requestFontScale_, 100);
  LanguageStartup::InitStaticFields();
  io::PackagedAssetStore::SetRoot({});
  io::AssetReader::ResetToDefaults();
  io::PreferenceStore::Install(nullptr);
}

}  // namespace
}  // namespace ardel::stage::util
