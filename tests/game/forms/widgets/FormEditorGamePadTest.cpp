// The pad buttons of the layout screens: touch areas from the held
// texture and the margins, the disabled button, and registration without a
// graphics context.
#include <gtest/gtest.h>

#include "game/forms/surfaces/GamePad.h"
#include "game/forms/widgets/FormEditorGamePad.h"
#include "tests/game/forms/ScreenFixture.h"

using namespace ardel;
using namespace ardel::RuDoviRediro;
using ardel::surface::GamePad;
using ID = FormEditorGamePad::ID;

namespace {

class FormEditorGamePadTest : public game::testing::ScreenTest {
 protected:
  std::shared_ptr<GamePad> pad = GamePad::GetInstance();
  void SetUp() override {
    ScreenTest::SetUp();
    pad->SetLocation(0, 0);
    pad->SetSize(240, 320);
    pad->SetScaleRatio(100);
    pad->ClearTouchComponent();
    pad->BeginTouchRegist(g);
  }
  void TearDown() override {
    pad->ClearTouchComponent();
    ScreenTest::TearDown();
  }
};

TEST_F(FormEditorGamePadTest, TouchAreasFromTheHeldTextureAndMargins) {
  struct Case {
    ID id;
    int32_t x, y, w, h;
  } cases[] = {
      // SELECT: 16 in from the left and top, 15 from the right and bottom of its 78 x 78 texture.
      {ID::SELECT, 116, 66, 47, 47},
      // SOFT1: the held texture (-5, -7, 81 x 47) with margins 10, -7, 10, 10.
      {ID::SOFT1, 85, 33, 89, 74},
      {ID::UP, 75, 50, 163, 48},
      {ID::DEBUG, 94, 48, 48, 24},
  };
  for (const auto& c : cases) {
    const auto a = FormEditorGamePad::TouchArea(c.id, 100, 50);
    EXPECT_EQ(a.x, c.x) << static_cast<int>(c.id);
    EXPECT_EQ(a.y, c.y) << static_cast<int>(c.id);
    EXPECT_EQ(a.width, c.w) << static_cast<int>(c.id);
    EXPECT_EQ(a.height, c.h) << static_cast<int>(c.id);
  }
}

TEST_F(FormEditorGamePadTest, DisabledRegistersNothingAndNoGraphicsRegistersAsGiven) {
  FormEditorGamePad::AddTouch(&g, 10, 10, ID::SOFT3, 0x800000, false);
  EXPECT_EQ(pad->GetComponentLength(), 0);
  FormEditorGamePad::AddTouch(nullptr, 100, 50, ID::SELECT, 7);
  ASSERT_EQ(pad->GetComponentLength(), 1);
  const auto& c = pad->GetComponent(0);
  EXPECT_EQ(c->id, static_cast<int32_t>(ID::SELECT));
  EXPECT_EQ(c->value, 7);
  EXPECT_EQ(c->paintX, 100);
}

TEST_F(FormEditorGamePadTest, TexturesReachThePadByName) {
  const auto& t = FormEditorGamePad::TEXTURES();
  EXPECT_EQ(t[4].name, u"TEX_BUTTON");
  EXPECT_EQ(GamePad::TextureIndex(t[4].name), 3);
  EXPECT_EQ(GamePad::TextureIndex(t[14].name), -1);  // the pad has no select picture
  EXPECT_EQ(t[47].u, 21);
  EXPECT_EQ(t[47].v, 39);
}

TEST_F(FormEditorGamePadTest, CaptionsComeFromTheSoftLabelsThePadAndFixedWords) {
  host->shownLabels = {String(u"戻る"), String(u"OK"), String(), String(u"四")};
  struct Case {
    ID id;
    String caption;
  } cases[] = {
      {ID::SOFT1, u"戻る"},   {ID::WEB, u"戻る"},     {ID::SOFT2, u"OK"},     {ID::SOFT3, String()},
      {ID::SOFT4, u"四"},     {ID::SOFTM, u"四"},     {ID::DEBUG, u"debug"},  {ID::PAUSE, u"pause"},
      {ID::OPTION, u"1 / 2"}, {ID::SELECT, String()}, {ID::PAD_ON, String()},
  };
  for (const auto& c : cases) EXPECT_EQ(FormEditorGamePad::Caption(c.id), c.caption) << static_cast<int32_t>(c.id);
  // SOFTM takes label 3 only when label 2 is absent.
  host->shownLabels[2] = String(u"三");
  EXPECT_EQ(FormEditorGamePad::Caption(ID::SOFTM), String(u"三"));
  host->paused = true;
  EXPECT_EQ(FormEditorGamePad::Caption(ID::PAUSE), String(u"play"));
  // Drawing a captioned button registers its area as before.
  FormEditorGamePad::AddTouch(&g, 10, 20, ID::SOFT2, 7);
  EXPECT_EQ(pad->GetComponentLength(), 1);
}

}  // namespace
