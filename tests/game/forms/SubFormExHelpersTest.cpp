// The small members of the screen base that layout screens use: the
// slide-in of list elements and images, the solid picture of a box key, the
// plus-sign texts, the view's geometry, the fades' switches, the debug page
// buttons, the grid-drag flag, the caller link, the factory's ids and the
// callbacks' argument records.
#include <gtest/gtest.h>

#include "framework/form/surface/TouchEvent.h"
#include "framework/graphics/Image.h"
#include "framework/io/runtime/Config.h"
#include "game/forms/ScreenArgs.h"
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/MySprite.h"
#include "game/forms/widgets/ScrollList.h"
#include "tests/game/forms/SubFormExFixture.h"
#include "tests/game/forms/widgets/ScrollListFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using EffectData = SubFormEx::EffectData;
using ardel::surface::GameView;

namespace {

using ScreenHelpersTest = ScreenLifeTest;

TEST_F(ScreenHelpersTest, ListsAndImagesSlideInFromHalfTheirWidth) {
  auto list = MakeList(ListArgs(10, 4), 30);
  std::vector<EffectData> rows(3);
  rows[0].frame = 0, rows[1].frame = 5, rows[2].frame = 9;
  SubFormEx::ScrollListEffectOpen(rows, *list);
  EXPECT_EQ(rows[0].offsetX, 15);
  EXPECT_EQ(rows[1].offsetX, 0);
  EXPECT_EQ(rows[2].offsetX, 0);
  // A new sized effect: frame 0, opaque, at 100 %, from half its width.
  EffectData image{.width = 40, .height = 10};
  EXPECT_EQ(image.alpha, 255);
  EXPECT_EQ(image.scale, 100);
  SubFormEx::ImageEffectOpen(image);
  EXPECT_EQ(image.offsetX, 20);
  image.frame = 2;
  SubFormEx::ImageEffectOpen(image);
  EXPECT_GT(image.offsetX, 0);
  EXPECT_LT(image.offsetX, 20);
}

TEST_F(ScreenHelpersTest, ABoxKeysPictureIsSolidInItsColour) {
  SubFormEx::BoxDataByKeyId box(1, 0.5f, 0, 2, 3, 4, 5, true);
  ASSERT_TRUE(box.image_);
  EXPECT_EQ(box.image_->GetWidth(), 4);
  EXPECT_EQ(box.image_->GetHeight(), 5);
  EXPECT_EQ(box.image_->GetRGBPixel(3, 4) & 0xFFFFFF, (255 << 16) | (127 << 8));
  EXPECT_EQ(box.marginX_, 2);
  EXPECT_EQ(box.marginY_, 3);
  EXPECT_TRUE(box.isInWindow_);
  // An empty box has no picture.
  EXPECT_FALSE(SubFormEx::BoxDataByKeyId(1, 1, 1, 0, 0, 0, 5, false).image_);
}

TEST_F(ScreenHelpersTest, PlusSignTexts) {
  EXPECT_EQ(SubFormEx::ExchangePlusAndComma(1234567), String(u"+1,234,567"));
  EXPECT_EQ(SubFormEx::ExchangePlusAndComma(0), String(u"0"));
  EXPECT_EQ(SubFormEx::ExchangePlusAndComma(-1000), String(u"-1,000"));
  EXPECT_EQ(SubFormEx::ExchangePlusValue(1.5f), String(u"+1.5"));
  EXPECT_EQ(SubFormEx::ExchangePlusValue(0.0f), String(u"0"));
  EXPECT_EQ(SubFormEx::ExchangePlusValue(-0.25f), String(u"-0.25"));
}

TEST_F(ScreenHelpersTest, TheViewsGeometry) {
  view->SetSize(240, 320);
  EXPECT_EQ(SubFormEx::GetGameWidth(), 240);
  EXPECT_EQ(SubFormEx::GetGameHeight(), 321);
  EXPECT_TRUE(SubFormEx::IsScreenTate());
  EXPECT_TRUE(SubFormEx::IsOpenSpaceLeftRight());
  view->SetSize(320, 240);
  EXPECT_FALSE(SubFormEx::IsOpenSpaceLeftRight());
  auto s = Make();
  host->viewport = {640, 480};
  EXPECT_EQ(s->GetWindowScale(), 100);
  s->SetIsExistWindow(true);
  EXPECT_EQ(s->GetWindowScale(), 50);
}

TEST_F(ScreenHelpersTest, TheFadeSettersSwitchTheFades) {
  auto s = Make();
  s->SetScreenEffectTypeOpen(SubFormEx::ScreenEffectType::DEFAULT);
  s->SetScreenEffectTypeClose(SubFormEx::ScreenEffectType::DEFAULT);
  EXPECT_TRUE(s->isUseScreenFadeIn_);
  EXPECT_TRUE(s->isUseScreenFadeOut_);
  s->SetIsUseScreenEffectOpen(false);
  s->SetIsUseScreenEffectClose(false);
  s->SerIsUseWindowEffectClose(false);
  EXPECT_FALSE(s->isUseScreenFadeIn_);
  EXPECT_FALSE(s->isUseScreenFadeOut_);
  EXPECT_FALSE(s->isUseFinishProduction_);
  // A screen whose fade-in is switched on this way fades.
  auto f = Make();
  f->SetScreenEffectTypeOpen(SubFormEx::ScreenEffectType::DEFAULT);
  Step(*f);
  EXPECT_EQ(f->GetState(), SubFormEx::STATE::FADE_IN);
}

TEST_F(ScreenHelpersTest, TheDebugPageButtonsNeedTheDebugFlag) {
  data->formEditorImages[Res::RESFORMEDITOR_IMG::ARW_BASE] = std::make_shared<stage::ui::Image>(
      std::make_shared<stage::ui::Texture2D>(40, 20, stage::ui::TextureFormat::ARGB32));
  auto s = Make();
  stage::Config::DEBUG = false;
  s->ShowDebugButton(u"Test", true);
  EXPECT_FALSE(s->IsDebug());
  EXPECT_FALSE(s->DebugButtonLeft());
  stage::Config::DEBUG = true;
  s->ShowDebugButton(u"Test", true);
  ASSERT_TRUE(s->IsDebug());
  ASSERT_TRUE(s->DebugButtonLeft() && s->DebugButtonRight());
  // Halves of 20 x 20 either side of the centre, 80 above the bottom; they
  // click USER2 (left) and USER1 (right).
  EXPECT_EQ(s->DebugButtonLeft()->GetX(), 120 - 20 - 60);
  EXPECT_EQ(s->DebugButtonRight()->GetX(), 120 + 60);
  EXPECT_EQ(s->DebugButtonLeft()->GetY(), 240 - 80);
  EXPECT_EQ(s->DebugButtonLeft()->GetWidth(), 20);
  EXPECT_EQ(s->DebugButtonLeft()->GetTouchValue(), GameView::VALUE_KEY | 26);
  EXPECT_EQ(s->DebugButtonRight()->GetTouchValue(), GameView::VALUE_KEY | 25);
  s->ShowDebugButton(u"Test", false);
  EXPECT_FALSE(s->IsDebug());
}

TEST_F(ScreenHelpersTest, GridDragsAndTheCallerLink) {
  auto s = Make();
  using E = stage::surface::TouchEvent;
  struct Step {
    int32_t type;
    bool dragging;
  } steps[] = {{E::TYPE_GRID_DRAG, true},
               {E::TYPE_MOVE, true},
               {E::TYPE_UP, false},
               {E::TYPE_GRID_DRAG, true},
               {E::TYPE_LOST, false}};
  for (const auto& st : steps) {
    E e;
    e.type = st.type;
    s->OnTouchEvent(e);
    EXPECT_EQ(s->isDragging_, st.dragging) << st.type;
  }
  auto caller = SubForm::Create<RecordingScreen>();
  EXPECT_FALSE(s->CallerSubForm());
  s->CallerSubForm(caller);
  EXPECT_EQ(s->CallerSubForm(), caller);
  caller.reset();
  EXPECT_FALSE(s->CallerSubForm()) << "the link does not keep the caller alive";
}

TEST_F(ScreenHelpersTest, FactoryIdsAndArgumentRecords) {
  using F = SubFormEx::FORM_EDITOR;
  EXPECT_EQ(static_cast<int32_t>(F::YearlyEvent), 48);
  EXPECT_EQ(static_cast<int32_t>(F::Max), SubFormEx::FORM_EDITOR_MAX);
  EXPECT_FALSE(SubFormEx::MakeFormEditor(F::BuildingLevelUp));
  EXPECT_FALSE(SubFormEx::MakeFormEditor(F::Max));
  OnDrawData d(g, -2.7f, 3.9f, 10, 20, -1, -1, -1, 0, 1);
  EXPECT_EQ(d.iX(), -2);
  EXPECT_EQ(d.iY(), 3);
  EXPECT_FLOAT_EQ(d.Width(), 10);
  EXPECT_EQ(&d.G(), &g);
  OnClosedDialog closed(OnClosedDialog::RESULT_ID::NO, 5);
  EXPECT_EQ(static_cast<int32_t>(closed.ResultId), 1);
  EXPECT_EQ(RuDoviRediro::OnGetArg(3, 4).RefId, 4);
}

}  // namespace

// The form stack asks whether a form is one of the form editor's screens:
// every screen built on the screen base is, once the form editor is in use.
TEST_F(ScreenHelpersTest, ScreensSayTheyAreFormEditorScreens) {
  const bool before = stage::Config::USE_FORMEDITOR;
  auto screen = Make();
  stage::Config::USE_FORMEDITOR = true;
  EXPECT_TRUE(screen->IsSubFormEx());
  stage::Config::USE_FORMEDITOR = false;
  EXPECT_FALSE(screen->IsSubFormEx());
  stage::Config::USE_FORMEDITOR = before;
}
