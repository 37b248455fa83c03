// Press effects started from a key's picture: one effect for a plain
// picture, nine spreading cells for a nine-slice one, and a picture inside
// a scaled window starting at the scaled paint position.
#include <gtest/gtest.h>

#include "framework/graphics/Texture.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/ButtonEffect.h"
#include "tests/game/forms/SubFormExFixture.h"
#include "tests/game/forms/widgets/SpriteDrawFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using KeyID = SubFormEx::KeyID;
using ardel::RuDoviRediro::ButtonEffectManager;
using ardel::surface::GameView;

namespace {

class PressScreen : public RecordingScreen {
 public:
  using SubFormEx::UpdateEffect;
};

class PressEffectTest : public ScreenLifeTest {
 protected:
  ButtonEffectManager& effects = ButtonEffectManager::GetInstance();
  void SetUp() override {
    ScreenLifeTest::SetUp();
    effects.Clear();
  }
  void TearDown() override {
    effects.Clear();
    ScreenLifeTest::TearDown();
  }
  static std::shared_ptr<stage::ui::Image> Picture(int32_t w, int32_t h) {
    return std::make_shared<stage::ui::Image>(
        std::make_shared<stage::ui::Texture2D>(w, h, stage::ui::TextureFormat::ARGB32));
  }
  void Register(int32_t x, int32_t y) {
    BeginFrame();
    GameView::AddTouch(g, GameView::ID_KEYCLICK, x, y, 60, 40, GameView::VALUE_KEY | static_cast<int32_t>(KeyID::_3));
  }
};

TEST_F(PressEffectTest, ANineSlicePictureSpreadsNineCells) {
  auto s = Make<PressScreen>();
  SubFormEx::ImageDataByKeyId data;
  data.image = Picture(30, 30);
  data.w_ = 60, data.h_ = 40, data.swidth_ = 30, data.sheight_ = 30;
  data.isNineSlice_ = true;
  s->imageByKeyId_[KeyID::_3] = data;
  Register(10, 20);
  s->UpdateEffect(KeyID::_3);
  ASSERT_EQ(effects.Effects().size(), 9u);
  // Column by column, top to bottom: offsets 0/10/50 across, 0/10/30 down;
  // corners 10 x 10, the middle row 20 high, the middle column 40 wide.
  const int32_t xs[3] = {0, 10, 50}, ws[3] = {10, 40, 10}, ys[3] = {0, 10, 30}, hs[3] = {10, 20, 10};
  for (int32_t i = 0; i < 3; ++i) {
    for (int32_t j = 0; j < 3; ++j) {
      const auto& e = *effects.Effects()[static_cast<size_t>(i * 3 + j)];
      EXPECT_EQ(e.X(), 10 + xs[i]) << i << j;
      EXPECT_EQ(e.Y(), 20 + ys[j]) << i << j;
      EXPECT_EQ(e.Arg()->Width(), ws[i]) << i << j;
      EXPECT_EQ(e.Arg()->Height(), hs[j]) << i << j;
      EXPECT_EQ(e.Arg()->U(), 10 * i) << i << j;
      EXPECT_EQ(e.Arg()->V(), 10 * j) << i << j;
      EXPECT_EQ(e.Arg()->SWidth(), 10) << i << j;
    }
  }
}

TEST_F(PressEffectTest, ASpriteKeyStartsTheEffectOfItsFrame) {
  using stage::ui::testing::Key;
  RuDoviRediro::testing::TestPack pack;
  pack.img.push_back(Picture(64, 64));
  auto seb = std::make_shared<stage::ui::Seb>(
      stage::ui::testing::SebOf(2, {{Key{.frame = 0, .tex = 0, .u = 4, .v = 2, .w = 10, .h = 6},
                                     Key{.frame = 1, .tex = 0, .u = 20, .v = 2, .w = 12, .h = 6}}}));
  seb->Images = &pack;
  host->viewport = {300, 300};  // a window is drawn at 80 %
  auto s = Make<PressScreen>();
  s->isExistWindow_ = true;
  SubFormEx::SebDataByKeyId data;
  data.seb_ = seb, data.frame_ = 1, data.marginX_ = 5, data.marginY_ = 10, data.isInWindow_ = true;
  s->sebByKeyId_[KeyID::_3] = data;
  // A registered picture as well: the sprite is the one used.
  s->imageByKeyId_[KeyID::_3].image = Picture(30, 30);
  Register(95, 40);
  s->UpdateEffect(KeyID::_3);
  ASSERT_EQ(effects.Effects().size(), 1u);
  const auto& e = *effects.Effects()[0];
  EXPECT_EQ(e.Arg()->Width(), 12);
  EXPECT_EQ(e.Arg()->U(), 20);
  // (95 + 5, 40 + 10) at 80 %.
  EXPECT_EQ(e.X(), 80);
  EXPECT_EQ(e.Y(), 40);
}

TEST_F(PressEffectTest, APictureInAScaledWindowStartsAtTheScaledPosition) {
  host->viewport = {300, 300};  // the 240 x 240 view fills 80 %
  auto s = Make<PressScreen>();
  s->isExistWindow_ = true;
  EXPECT_EQ(s->GetWindowScale(), 80);
  EXPECT_EQ(SubFormEx::GetWindowScale(false), 100);
  for (bool inWindow : {true, false}) {
    effects.Clear();
    SubFormEx::ImageDataByKeyId data;
    data.image = Picture(20, 20);
    data.isInWindow_ = inWindow;
    s->imageByKeyId_[KeyID::_3] = data;
    Register(100, 50);
    s->UpdateEffect(KeyID::_3);
    ASSERT_EQ(effects.Effects().size(), 1u);
    EXPECT_EQ(effects.Effects()[0]->X(), inWindow ? 80 : 100);
    EXPECT_EQ(effects.Effects()[0]->Y(), inWindow ? 40 : 50);
  }
}

TEST_F(PressEffectTest, WindowScaleIsTheSmallerShareOfTheViewport) {
  struct Case {
    int32_t vw, vh, scale;
  } cases[] = {{240, 240, 100}, {240, 241, 99}, {480, 240, 50}, {120, 120, 100}, {0, 0, 0}, {240, 480, 50}};
  for (const auto& c : cases) {
    host->viewport = {c.vw, c.vh};
    EXPECT_EQ(SubFormEx::GetWindowScale(true), c.scale) << c.vw << "x" << c.vh;
  }
}

}  // namespace

// A key whose button is a coloured box: its click asks for the press effect,
// which spreads one picture of the box's colour and size from the rectangle.
TEST_F(PressEffectTest, AColouredBoxSpreadsOnePictureOfItsSize) {
  auto s = Make<PressScreen>();
  s->boxByKeyId_[KeyID::_3] = SubFormEx::BoxDataByKeyId(1.0f, 0.5f, 0.0f, 4, 6, 50, 20, false);
  Register(30, 40);
  EXPECT_TRUE(s->OnClick(KeyID::_3));
  s->UpdateEffect(KeyID::_3);
  ASSERT_EQ(effects.Effects().size(), 1u);
  const auto& e = *effects.Effects()[0];
  EXPECT_EQ(e.Arg()->Width(), 50);
  EXPECT_EQ(e.Arg()->Height(), 20);
  EXPECT_EQ(e.X(), 34);
  EXPECT_EQ(e.Y(), 46);
}
