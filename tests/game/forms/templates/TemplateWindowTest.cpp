// The dialog, save-slot and settings templates draw one window: the screen
// base's form-editor window at the template's own size (and not besides the
// game data's window).
#include <gtest/gtest.h>

#include <memory>

#include "game/forms/SubFormEx.h"
#include "game/forms/layout/Res.h"
#include "game/forms/templates/DialogBase.h"
#include "game/forms/templates/SaveSlotBase.h"
#include "game/forms/templates/SettingEx.h"
#include "tests/game/forms/templates/TemplateScreenFixture.h"

namespace template_window_test {

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace {

class CountingData : public PictureData {
 public:
  int gameDataWindows = 0;
  void DrawWindow(Graphics& g, int32_t width, int32_t height, const String& title) override {
    (void)g, (void)width, (void)height, (void)title;
    ++gameDataWindows;
  }
};

class Slots : public RuDoviRediro::SaveSlotBase {
 public:
  void Fill() {
    AddSaveData(u"auto", 1, 2, 3, 100, u"manual", 3, 4, 2, 5000, false);
    Init();
  }
  using SaveSlotBase::WindowHeight;
  using SaveSlotBase::WindowWidth;
};

class TemplateWindowTest : public TemplateScreenTest {
 protected:
  std::shared_ptr<CountingData> counting = std::make_shared<CountingData>();
  ScopedService<GameDataServices> countingScope{counting};
  void SetUp() override {
    TemplateScreenTest::SetUp();
    // Only the window picture: every piece drawn is the window's.
    counting->pictures[Res::RESFORMEDITOR_IMG::WINDOW_BASE] = PictureData::Picture(30, 30);
  }
  // The box around every piece of one drawing of `s`.
  std::array<int32_t, 4> WindowBox(SubFormEx& s) {
    counting->gameDataWindows = 0;
    const auto pieces = DrawPieces(s);
    if (pieces.empty()) return {0, 0, 0, 0};
    int32_t x0 = pieces[0].x, y0 = pieces[0].y, x1 = x0, y1 = y0;
    for (const auto& p : pieces) {
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x + p.w), y1 = std::max(y1, p.y + p.h);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // Each side within a pixel (the nine slices overlap a little at their seams).
  static void ExpectNear(const std::array<int32_t, 4>& drawn, const std::array<int32_t, 4>& expected) {
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(drawn[i], expected[i], 1) << "side " << i;
  }
  // The box of a window of w x h centred in the view.
  std::array<int32_t, 4> Centred(int32_t w, int32_t h) {
    return {(view->GetGameWidth() - w) / 2, (view->GetGameHeight() - h) / 2, w, h};
  }
};

TEST_F(TemplateWindowTest, TheDialogDrawsOneWindowOfItsSize) {
  auto d =
      OpenScreen<RuDoviRediro::DialogEx>(u"本文", RuDoviRediro::DialogBase::DIALOG_TYPE::OK, std::vector<String>{});
  ExpectNear(WindowBox(*d), Centred(200, 160));
  EXPECT_EQ(counting->gameDataWindows, 0);
}

TEST_F(TemplateWindowTest, TheSaveSlotsDrawOneWindowOfTheirSize) {
  auto s = MakeScreen<Slots>();
  s->Fill();
  OpenMenu(*s);
  ExpectNear(WindowBox(*s), Centred(s->WindowWidth, s->WindowHeight));
  EXPECT_EQ(counting->gameDataWindows, 0);
}

TEST_F(TemplateWindowTest, TheSettingsDrawOneWindowOfTheirList) {
  view->SetSize(240, 320);
  auto s = OpenScreen<RuDoviRediro::SettingEx>();
  ExpectNear(WindowBox(*s), Centred(s->WindowWidth, s->WindowHeight()));
  EXPECT_EQ(counting->gameDataWindows, 0);
}

}  // namespace

}  // namespace template_window_test
