// The pictures of the pad buttons: a button at rest, the held picture on
// top while it is touched, and the direction and select buttons, which show
// only a held picture.
#include <gtest/gtest.h>

#include "game/forms/surfaces/GamePad.h"
#include "game/forms/widgets/FormEditorGamePad.h"
#include "tests/game/forms/ScreenFixture.h"
#include "tests/game/forms/widgets/SpriteDrawFixture.h"

using namespace ardel;
using namespace ardel::RuDoviRediro;
using ardel::surface::GamePad;
using ID = FormEditorGamePad::ID;
using RuDoviRediro::testing::DrawnBox;

namespace {

class FormEditorGamePadDrawTest : public RuDoviRediro::testing::SpriteDrawTest {
 protected:
  std::shared_ptr<game::testing::FakeHost> host = std::make_shared<game::testing::FakeHost>();
  ScopedService<surface::ScreenHostServices> hostScope{host};
  std::shared_ptr<GamePad> pad = GamePad::GetInstance();

  void SetUp() override {
    RuDoviRediro::testing::SpriteDrawTest::SetUp();
    host->top = std::make_shared<game::testing::TableForm>();
    for (int32_t i = 0; i < 3; ++i)
      GamePad::SetImage(i, std::make_shared<stage::ui::Image>(
                               std::make_shared<stage::ui::Texture2D>(480, 256, stage::ui::TextureFormat::ARGB32)));
    pad->SetLocation(0, 0);
    pad->SetSize(240, 320);
    pad->SetScaleRatio(100);
    pad->ClearTouchComponent();
  }
  void TearDown() override {
    pad->ClearTouchComponent();
    for (int32_t i = 0; i < 3; ++i) GamePad::SetImage(i, nullptr);
    RuDoviRediro::testing::SpriteDrawTest::TearDown();
  }
  // The pictures one AddTouch draws, with the button touched or not.
  std::vector<DrawnBox> Draw(ID id, bool touched) {
    pad->ClearTouchComponent();
    pad->BeginTouchRegist(*g_);
    FormEditorGamePad::AddTouch(nullptr, 30, 40, id);
    if (touched) pad->TouchDown(static_cast<int32_t>(id));
    Drawn();
    FormEditorGamePad::AddTouch(g_.get(), 30, 40, id);
    return Drawn();
  }
};

TEST_F(FormEditorGamePadDrawTest, TheHeldPictureLiesOverTheButtonWhileTouched) {
  // No captions on the soft keys, so only the pictures draw.
  for (ID id : {ID::SOFT3, ID::SOFT2, ID::DEBUG}) {
    const auto rest = Draw(id, false);
    ASSERT_EQ(rest.size(), 1u) << static_cast<int32_t>(id);
    const auto held = Draw(id, true);
    ASSERT_EQ(held.size(), 2u) << static_cast<int32_t>(id);
    EXPECT_FLOAT_EQ(held[0].x, rest[0].x);
    EXPECT_FLOAT_EQ(held[0].y, rest[0].y);
    EXPECT_FLOAT_EQ(held[1].x, 30) << static_cast<int32_t>(id);
    EXPECT_FLOAT_EQ(held[1].y, 40) << static_cast<int32_t>(id);
  }
  // At rest the soft button is the pad's 80 x 56 button picture.
  const auto rest = Draw(ID::SOFT1, false);
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_FLOAT_EQ(rest[0].w, 80);
  EXPECT_FLOAT_EQ(rest[0].h, 56);
}

TEST_F(FormEditorGamePadDrawTest, TheWebLogoAloneIsDrawnWithLinearFiltering) {
  host->shownLabels[0] = u"web";
  const auto drawn = Draw(ID::WEB, false);
  // The button and the 21 x 19 logo; smoothing is switched on for the logo
  // and off again after it.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_FLOAT_EQ(drawn[1].w, 21);
  EXPECT_FLOAT_EQ(drawn[1].h, 19);
  EXPECT_EQ(host->linear, (std::vector<std::string>{"linear on", "linear off"}));
  host->linear.clear();
  host->shownLabels[0] = u"戻る";
  Draw(ID::SOFT1, false);
  EXPECT_TRUE(host->linear.empty());
}

TEST_F(FormEditorGamePadDrawTest, DirectionAndSelectButtonsShowNoRestingPicture) {
  // Their held pictures are not in the pad's picture set: nothing draws,
  // touched or not, and the area is still registered.
  for (ID id : {ID::UP, ID::LEFT, ID::SELECT}) {
    EXPECT_TRUE(Draw(id, false).empty()) << static_cast<int32_t>(id);
    EXPECT_TRUE(Draw(id, true).empty()) << static_cast<int32_t>(id);
    EXPECT_EQ(pad->GetComponentLength(), 2);
  }
}

}  // namespace
