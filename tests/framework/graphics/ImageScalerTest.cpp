// The threaded scaler: the row ranges per processor (the caller takes the
// last), point sampling in texture row order, bilinear scaling that keeps the
// corners, and a source one pixel high or wide scaled without reading past it.
#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/ImageScaler.h"
#include "framework/graphics/Texture.h"

using namespace ardel;
using namespace ardel::stage::ui;
using Range = ImageScaler::ThreadData;

namespace {

// A texture whose pixel (x, y) has red x / 100 and green y / 100.
std::shared_ptr<Texture2D> Ramp(int32_t w, int32_t h) {
  auto t = std::make_shared<Texture2D>(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) t->SetPixel(x, y, EngineColor{x / 100.0f, y / 100.0f, 0, 1});
  return t;
}

struct ProcessorCount {
  explicit ProcessorCount(int32_t n) { ImageScaler::SetProcessorCount(n); }
  ~ProcessorCount() { ImageScaler::SetProcessorCount(0); }
};

}  // namespace

TEST(ImageScalerTest, RowsAreSplitOverTheProcessorsAndTheCallerTakesTheRest) {
  struct Case {
    int32_t processors, newHeight;
    std::vector<Range> ranges;
  } cases[] = {
      {4, 10, {{0, 2}, {2, 4}, {4, 6}, {6, 10}}},
      {4, 1, {{0, 1}}},
      {1, 10, {{0, 10}}},
      {8, 3, {{0, 1}, {1, 2}, {2, 3}}},
  };
  for (const Case& c : cases) {
    ProcessorCount n(c.processors);
    auto t = Ramp(4, 4);
    ImageScaler::ThreadedScale(t, 4, c.newHeight, true);
    EXPECT_EQ(ImageScaler::LastRanges(), c.ranges) << c.processors << " " << c.newHeight;
    EXPECT_EQ(t->TextureHeight(), c.newHeight);
  }
}

TEST(ImageScalerTest, PointScalingTakesEveryOtherPixel) {
  ProcessorCount n(2);
  auto t = Ramp(4, 4);
  Image::Resize(t, 2, 2, Image::Filter::Point);
  ASSERT_EQ(t->TextureWidth(), 2);
  const int32_t expected[4][2] = {{0, 0}, {2, 0}, {0, 2}, {2, 2}};
  for (int32_t i = 0; i < 4; ++i) {
    const EngineColor c = t->GetPixel(i % 2, i / 2);
    EXPECT_NEAR(c.r, expected[i][0] / 100.0f, 1e-2) << i;
    EXPECT_NEAR(c.g, expected[i][1] / 100.0f, 1e-2) << i;
  }
}

TEST(ImageScalerTest, BilinearScalingKeepsTheFirstCornerAndInterpolates) {
  ProcessorCount n(3);
  auto t = Ramp(3, 3);
  Image::Resize(t, 6, 6, Image::Filter::Bilinear);
  EXPECT_NEAR(t->GetPixel(0, 0).r, 0, 1e-2);
  // Step (3 - 1) / 6: x = 3 samples the source at 1.
  EXPECT_NEAR(t->GetPixel(3, 0).r, 0.01f, 2e-3);
  EXPECT_NEAR(t->GetPixel(0, 3).g, 0.01f, 2e-3);
}

TEST(ImageScalerTest, AOnePixelSourceScalesWithoutReadingPastIt) {
  ProcessorCount n(2);
  struct Case {
    int32_t w, h;
  } cases[] = {{1, 4}, {4, 1}, {1, 1}};
  for (const Case& c : cases) {
    auto t = std::make_shared<Texture2D>(c.w, c.h);
    t->Fill(EngineColor{0.25f, 0.5f, 0.75f, 1});
    Image::Resize(t, 8, 8, Image::Filter::Bilinear);
    for (int32_t y = 0; y < 8; ++y)
      for (int32_t x = 0; x < 8; ++x) ASSERT_NEAR(t->GetPixel(x, y).b, 0.75f, 1e-2) << c.w << "x" << c.h;
  }
  auto t = Ramp(2, 2);
  EXPECT_THROW(Image::Resize(t, 0, 4, Image::Filter::Point), ArgumentOutOfRangeException);
}
