// The speech balloons' template picture painted on llvmpipe through a
// temporary off-screen layer: with a balloon sprite whose corners and tail
// are filled rectangles of their own colours, each box of the template shows
// its corners and its tail where the entry list says, and nothing between
// the boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "framework/graphics/Image.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/text/rich/Balloon.h"
#include "framework/text/services/BalloonSpriteServices.h"
#include "tests/framework/graphics/seb/SebBytes.h"
#include "tests/platform/gl/GlBackendFixture.h"

namespace ardel::stage::ui {
namespace {

using testing::Key;
using testing::SebOf;

constexpr uint32_t kColours[10] = {0xFFFF0000, 0, 0xFF00FF00, 0, 0, 0, 0xFF0000FF, 0, 0xFFFFFF00, 0xFFFF00FF};

// Corners 6 wide, the top row 7 and the bottom row 8 high, a 10 × 6 tail;
// the edges and the centre are pictures in a real sprite (here they show nothing).
class FilledSprite : public BalloonSpriteServices {
 public:
  std::shared_ptr<Seb> BalloonSeb() override {
    if (!seb_) {
      const int32_t w[10] = {6, 4, 6, 6, 4, 6, 6, 4, 6, 10};
      const int32_t h[10] = {7, 7, 7, 4, 4, 4, 8, 8, 8, 6};
      std::vector<Key> keys;
      for (int32_t f = 0; f < 10; ++f) {
        keys.push_back(Key{.frame = f,
                           .tex = kColours[f] ? Seb::TEXID_FRECT : Seb::TEXID_NONE,
                           .w = w[f],
                           .h = h[f],
                           .argb = kColours[f]});
      }
      seb_ = std::make_shared<Seb>(SebOf(10, {keys}));
    }
    return seb_;
  }

 private:
  std::shared_ptr<Seb> seb_;
};

class BalloonTemplatePixelTest : public test::GlBackendSuite {
 protected:
  void SetUp() override {
    backend::RenderBackend::Install(test::SharedGlBackend());
    MaterialManager::GetInstance().Clear();
    backend::ImmediateMode::Instance().Reset();
    Balloon::ResetShared();
  }
  void TearDown() override {
    Balloon::ResetShared();
    Offscreen::DisposeAll();
    MaterialManager::GetInstance().Clear();
    backend::ImmediateMode::Instance().Reset();
    backend::RenderBackend::Install(nullptr);
  }
  static uint32_t Argb(int32_t x, int32_t y) {
    const EngineColor c = Balloon::TemplateImage()->GetPixel(x, y);
    const auto byte = [](float v) { return static_cast<uint32_t>(std::lround(v * 255)); };
    return byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
  }
  ScopedService<BalloonSpriteServices> sprite_{std::make_shared<FilledSprite>()};
};

TEST_F(BalloonTemplatePixelTest, EachBoxShowsItsCornersAndTailWhereItsEntrySays) {
  Balloon::MakeTemplate();
  ASSERT_TRUE(Balloon::HasTemplate());
  const int32_t h = Balloon::TemplateHeight();
  ASSERT_EQ(h, 15);
  for (const type::Rect& e : Balloon::TemplateList()) {
    SCOPED_TRACE(e.Width);
    EXPECT_EQ(Argb(e.X + 1, e.Y + 1), kColours[0]);
    EXPECT_EQ(Argb(e.X + e.Width - 2, e.Y + 1), kColours[2]);
    EXPECT_EQ(Argb(e.X + 1, e.Y + h - 2), kColours[6]);
    EXPECT_EQ(Argb(e.X + e.Width - 2, e.Y + h - 2), kColours[8]);
    const int32_t tx = e.X + e.Width / 2 - 5;
    const bool tail = e.Width / 2 - 5 >= 4 && e.Width / 2 - 5 + 10 <= e.Width - 4;
    EXPECT_EQ(Argb(tx + 5, e.Y + h), tail ? kColours[9] : 0u);  // two rows below the box, inside the entry
  }
  // The gap between the two boxes of the second row, and the rows' gaps.
  EXPECT_EQ(Argb(10, h + 3 + 1) >> 24, 0u);
  EXPECT_EQ(Argb(50, h + 2) >> 24, 0u);
}

}  // namespace
}  // namespace ardel::stage::ui
