// Textures: the CPU store with bottom-up rows, uploads only when changed
// and then only of the part changed, formats without alpha kept opaque,
// blocks checked before anything is written, blocks copied byte for byte, a
// new back end getting a new GPU texture, and sharing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "framework/base/Exceptions.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/backend/RecordingBackend.h"

using namespace ardel::stage::ui;
using namespace ardel::stage::ui::backend;
using ardel::ArgumentException;

namespace {

class TextureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend_ = std::make_shared<RecordingBackend>();
    RenderBackend::Install(backend_);
  }
  void TearDown() override { RenderBackend::Install(nullptr); }
  std::shared_ptr<RecordingBackend> backend_;
};

}  // namespace

TEST_F(TextureTest, RowsCrossTopFirstAndAreStoredBottomFirst) {
  Texture2D t(2, 2);
  RgbaPixels top;
  top.width = 2;
  top.height = 2;
  top.data = ardel::ByteArray{1, 1, 1, 255, 2, 2, 2, 255, 3, 3, 3, 255, 4, 4, 4, 255};
  t.Upload(top);
  EXPECT_EQ(t.Bytes()[0], 3);  // texture row 0 is the picture's bottom row
  EXPECT_EQ(t.GetPixel(1, 1).r, 2 / 255.0f);
  EXPECT_TRUE(ElementsEqual(t.ReadPixels().data, top.data));
}

TEST_F(TextureTest, UploadsOnlyWhatChangedAndANewBackEndGetsItsOwnTexture) {
  Texture2D t(4, 4);
  std::shared_ptr<IBackendTexture> gpu = t.Gpu();
  ASSERT_TRUE(gpu);
  t.Gpu();
  t.SetPixel(1, 1, {1, 0, 0, 1});
  t.Apply();
  EXPECT_EQ(backend_->Lines(),
            (std::vector<std::string>{"CreateTexture #1 4x4", "Upload #1 4x4", "Upload #1 1x1 at 1,1"}));
  EXPECT_EQ(gpu->ReadBack()[(1 * 4 + 1) * 4], 255);

  auto other = std::make_shared<RecordingBackend>();
  RenderBackend::Install(other);
  EXPECT_NE(t.Gpu(), gpu);
  EXPECT_EQ(other->Lines(), (std::vector<std::string>{"CreateTexture #1 4x4", "Upload #1 4x4"}));
}

TEST_F(TextureTest, FormatsWithoutAlphaStayOpaque) {
  Texture2D rgb(1, 1, TextureFormat::RGB565);
  EXPECT_EQ(rgb.GetPixel(0, 0).a, 1.0f);
  rgb.SetPixel(0, 0, {0.2f, 0.4f, 0.6f, 0.0f});
  EXPECT_EQ(rgb.GetPixel(0, 0).a, 1.0f);
  Texture2D argb(1, 1, TextureFormat::ARGB4444);
  EXPECT_EQ(argb.GetPixel(0, 0).a, 0.0f);
  argb.SetPixel(0, 0, {1, 1, 1, 0.5f});
  EXPECT_NEAR(argb.GetPixel(0, 0).a, 0.5f, 0.003f);
}

TEST_F(TextureTest, BlocksOutsideOrShortOfColoursWriteNothing) {
  Texture2D t(3, 3);
  const std::vector<EngineColor> four(4, EngineColor{1, 1, 1, 1});
  EXPECT_THROW(t.SetPixels(2, 2, 2, 2, four.data(), four.size()), ArgumentException);
  EXPECT_THROW(t.SetPixels(0, 0, 2, 2, four.data(), 3), ArgumentException);
  EXPECT_THROW(t.GetPixels(-1, 0, 1, 1), ArgumentException);
  EXPECT_EQ(t.GetPixel(0, 0).a, 0.0f);
  t.SetPixels(1, 0, 2, 2, four.data(), four.size());
  EXPECT_EQ(t.GetPixels(0, 0, 3, 1)[2].a, 1.0f);
  EXPECT_EQ(t.GetPixels(0, 0, 3, 1)[0].a, 0.0f);
}

TEST_F(TextureTest, BilinearSamplesBetweenTexelsAndClampsAtEdges) {
  Texture2D t(2, 1);
  t.SetPixel(0, 0, {0, 0, 0, 1});
  t.SetPixel(1, 0, {1, 1, 1, 1});
  EXPECT_NEAR(t.GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-6f);
  EXPECT_EQ(t.GetPixelBilinear(0.0f, 0.5f).r, 0.0f);
  EXPECT_EQ(t.GetPixelBilinear(1.0f, 0.5f).r, 1.0f);
}

TEST_F(TextureTest, ASharedTextureLivesWhileAnyHolderKeepsIt) {
  const int32_t before = Texture2D::LiveCount();
  std::shared_ptr<Texture2D> first = std::make_shared<Texture2D>(2, 2);
  std::shared_ptr<Texture2D> second = first;
  first.reset();
  EXPECT_EQ(Texture2D::LiveCount(), before + 1);
  EXPECT_TRUE(second->Gpu());
  EXPECT_EQ(backend_->LiveTextures(), 1);
  second.reset();
  EXPECT_EQ(Texture2D::LiveCount(), before);
  EXPECT_EQ(backend_->LiveTextures(), 0);
}

// A colour's channels are stored as the nearest byte to c × 255 (halves away
// from zero, out-of-range values clamped, NaN as 0), over every float step
// round each byte's half; and a fill leaves every pixel as SetPixel leaves one.
TEST_F(TextureTest, ChannelsRoundToTheNearestByteAndAFillLeavesWhatSetPixelDoes) {
  Texture2D t(1, 1);
  const auto stored = [&t](float c) {
    t.SetPixel(0, 0, EngineColor{c, 0, 0, 1});
    return static_cast<int32_t>(t.Bytes()[0]);
  };
  for (int32_t b = 0; b < 256; ++b) {
    const float half = (static_cast<float>(b) + 0.5f) / 255.0f;
    float c = half;
    for (int32_t step = 0; step < 64; ++step) c = std::nextafter(c, 0.0f);
    for (int32_t step = 0; step < 128; ++step, c = std::nextafter(c, 2.0f)) {
      const float scaled = std::clamp(c, 0.0f, 1.0f) * 255.0f;
      ASSERT_EQ(stored(c), std::lround(scaled)) << "at " << c;
    }
    EXPECT_EQ(stored(static_cast<float>(b) / 255.0f), b);
  }
  EXPECT_EQ(stored(-0.5f), 0);
  EXPECT_EQ(stored(1.5f), 255);
  EXPECT_EQ(stored(NAN), 0);

  const TextureFormat formats[] = {TextureFormat::ARGB32, TextureFormat::RGB565};
  const EngineColor fills[] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {0.2f, 0.4f, 0.6f, 0.8f}, {2, -1, NAN, 0.5f}};
  for (const TextureFormat format : formats) {
    for (const EngineColor& c : fills) {
      // Sizes of one pixel, a power of two and others.
      for (const auto& [w, h] : {std::pair{1, 1}, std::pair{4, 4}, std::pair{7, 5}, std::pair{33, 3}}) {
        Texture2D filled(w, h, format), set(w, h, format);
        const uint64_t revision = filled.Revision();
        filled.Fill(c);
        EXPECT_GT(filled.Revision(), revision);
        for (int32_t y = 0; y < h; ++y)
          for (int32_t x = 0; x < w; ++x) set.SetPixel(x, y, c);
        EXPECT_EQ(filled.Bytes(), set.Bytes()) << w << " x " << h;
      }
    }
  }
}

// After its first upload a texture uploads the rectangle around what
// changed since the last upload, and the whole again after a change of
// every pixel, of its size or of its GPU copy; the GPU copy holds the
// texture's bytes after each.
TEST_F(TextureTest, AnUploadAfterTheFirstTakesTheRectangleOfTheChanges) {
  const std::vector<EngineColor> red(12, EngineColor{1, 0, 0, 1});
  auto source = std::make_shared<Texture2D>(8, 8);
  source->Fill({0, 0, 1, 1});
  struct Case {
    const char* name;
    std::function<void(Texture2D&)> change;
    std::vector<std::string> uploads;
  };
  // clang-format off
  const Case cases[] = {
      {"nothing",            [](Texture2D&) {},                                                 {}},
      {"one pixel",          [](Texture2D& t) { t.SetPixel(5, 6, {1, 1, 1, 1}); },              {"Upload #1 1x1 at 5,6"}},
      {"two pixels apart",   [](Texture2D& t) { t.SetPixel(1, 2, {1, 1, 1, 1});
                                                t.SetPixel(6, 4, {1, 1, 1, 1}); },              {"Upload #1 6x3 at 1,2"}},
      {"a block",            [&](Texture2D& t) { t.SetPixels(2, 0, 4, 3, red.data(), 12); },    {"Upload #1 4x3 at 2,0"}},
      {"a block copied",     [&](Texture2D& t) { t.CopyPixels(*source, 1, 1, 3, 2, 4, 5); },    {"Upload #1 3x2 at 4,5"}},
      {"a block filled",     [](Texture2D& t) { t.Fill(4, 5, 3, 2, {0, 1, 0, 1}); },            {"Upload #1 3x2 at 4,5"}},
      {"the first corner",   [](Texture2D& t) { t.SetPixel(0, 0, {1, 1, 1, 1}); },              {"Upload #1 1x1"}},
      {"a fill",             [](Texture2D& t) { t.SetPixel(3, 3, {1, 1, 1, 1});
                                                t.Fill({0, 1, 0, 1}); },                        {"Upload #1 8x8"}},
      {"a new size",         [](Texture2D& t) { t.Reinitialize(4, 2); t.SetPixel(1, 1, {1, 1, 1, 1}); },
                                                                                                {"Upload #1 4x2"}},
      {"its GPU copy freed", [](Texture2D& t) { t.SetPixel(3, 3, {1, 1, 1, 1}); t.ReleaseGpu(); },
                                                                                                {"Upload #1 8x8"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto backend = std::make_shared<RecordingBackend>();
    RenderBackend::Install(backend);
    Texture2D t(8, 8);
    t.Fill({0.5f, 0.25f, 0.75f, 1});
    const std::shared_ptr<IBackendTexture> gpu = t.Gpu();
    c.change(t);
    t.Apply();
    std::vector<std::string> lines = backend->Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), c.uploads);
    EXPECT_EQ(gpu->ReadBack(), t.Bytes());
    t.Apply();
    EXPECT_EQ(backend->Lines().size(), lines.size()) << "nothing left to upload";
  }
}

// A block copied from a texture leaves the bytes that reading it as colours
// and writing them leaves, kept opaque where the texture has no alpha, and a
// block copied within one texture over its own rows reads the rows as they
// were; a block outside either texture writes nothing.
TEST_F(TextureTest, ABlockCopiedLeavesTheBytesItsColoursWould) {
  Texture2D source(9, 7);
  RgbaPixels bytes;
  bytes.width = 9;
  bytes.height = 7;
  bytes.data = ardel::ByteArray(9 * 7 * 4);
  for (int32_t i = 0; i < bytes.data.Length(); ++i) bytes.data[i] = static_cast<uint8_t>(i * 37 + 11);
  source.Upload(bytes);
  for (const TextureFormat format : {TextureFormat::ARGB32, TextureFormat::RGB24}) {
    Texture2D copied(12, 10, format), written(12, 10, format);
    copied.CopyPixels(source, 2, 1, 6, 5, 5, 4);
    const std::vector<EngineColor> colours = source.GetPixels(2, 1, 6, 5);
    written.SetPixels(5, 4, 6, 5, colours.data(), colours.size());
    EXPECT_EQ(copied.Bytes(), written.Bytes()) << static_cast<int>(format);
  }
  // Over its own rows, up and down.
  for (const int32_t to : {2, 0}) {
    Texture2D self(9, 7), expected(9, 7);
    self.Upload(bytes);
    expected.Upload(bytes);
    const std::vector<EngineColor> colours = expected.GetPixels(1, 1, 5, 4);
    self.CopyPixels(self, 1, 1, 5, 4, 2, to);
    expected.SetPixels(2, to, 5, 4, colours.data(), colours.size());
    EXPECT_EQ(self.Bytes(), expected.Bytes()) << to;
  }
  Texture2D small(3, 3);
  const std::vector<uint8_t> untouched = small.Bytes();
  EXPECT_THROW(small.CopyPixels(source, 0, 0, 4, 1, 0, 0), ArgumentException);
  EXPECT_THROW(small.CopyPixels(source, 8, 0, 2, 1, 0, 0), ArgumentException);
  EXPECT_THROW(small.CopyPixels(source, 0, -1, 1, 1, 0, 0), ArgumentException);
  EXPECT_THROW(small.CopyPixels(source, 0, 0, 1, 1, 3, 0), ArgumentException);
  EXPECT_EQ(small.Bytes(), untouched);
}

// A block filled with one colour leaves the bytes that writing the colour
// into each of its pixels leaves (kept opaque where the texture has no
// alpha), and nothing beside the block changes; a block outside the texture
// writes nothing.
TEST_F(TextureTest, ABlockFilledLeavesTheBytesItsColourWould) {
  RgbaPixels bytes;
  bytes.width = 9;
  bytes.height = 7;
  bytes.data = ardel::ByteArray(9 * 7 * 4);
  for (int32_t i = 0; i < bytes.data.Length(); ++i) bytes.data[i] = static_cast<uint8_t>(i * 37 + 11);
  // A clear, a colour of four equal bytes, and one of four different bytes.
  for (const EngineColor colour :
       {EngineColor{0, 0, 0, 0}, EngineColor{1, 1, 1, 1}, EngineColor{0.2f, 0.5f, 0.9f, 0.4f}}) {
    for (const TextureFormat format : {TextureFormat::ARGB32, TextureFormat::RGB24}) {
      Texture2D filled(9, 7, format), written(9, 7, format);
      filled.Upload(bytes);
      written.Upload(bytes);
      filled.Fill(2, 1, 6, 5, colour);
      const std::vector<EngineColor> colours(30, colour);
      written.SetPixels(2, 1, 6, 5, colours.data(), colours.size());
      EXPECT_EQ(filled.Bytes(), written.Bytes()) << colour.r << " " << static_cast<int>(format);
    }
  }
  Texture2D small(3, 3);
  const std::vector<uint8_t> untouched = small.Bytes();
  EXPECT_THROW(small.Fill(0, 0, 4, 1, {1, 1, 1, 1}), ArgumentException);
  EXPECT_THROW(small.Fill(-1, 0, 1, 1, {1, 1, 1, 1}), ArgumentException);
  EXPECT_THROW(small.Fill(0, 2, 1, 2, {1, 1, 1, 1}), ArgumentException);
  EXPECT_EQ(small.Bytes(), untouched);
}
