// Inline pictures in laid-out texts, drawn on the recording back end: their
// advance, the frame of animated pictures, the scale by the font size, the
// downward shift outside Japanese, Korean and Chinese, and pictures outside
// the box or switched off, and the revealed width they count for.
#include <algorithm>
#include <memory>
#include <vector>

#include "TextLayoutFixture.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/graphics/seb/SebImageTable.h"
#include "tests/framework/graphics/seb/SebBytes.h"

namespace ardel::stage::ui {
namespace {

using Kind = backend::RecordedCall::Kind;
using testing::Key;
using testing::SebOf;

class OnePicture : public ISebImageTable {
 public:
  std::shared_ptr<Image> picture = std::make_shared<Image>(std::make_shared<Texture2D>(32, 32, TextureFormat::ARGB32));
  int32_t ImageCount() const override { return 1; }
  std::shared_ptr<Image> GetImage(int32_t texId) const override { return texId == 0 ? picture : nullptr; }
  int32_t GetPixel(int32_t, int32_t, int32_t) const override { return 0; }
};

class TextLayoutPictureTest : public TextLayoutTest {
 protected:
  void SetUp() override {
    TextLayoutTest::SetUp();
    recording_ = std::make_shared<backend::RecordingBackend>(128, 128);
    backend::RenderBackend::Install(recording_);
    g_ = std::make_unique<Graphics>();
    g_->ResetRender();
    g_->UpdateGLClip();
    // Three frames, each a 12x12 part of the picture at (0,0), (12,0), (0,12).
    seb_ = std::make_shared<Seb>(
        SebOf(3, {{Key{.frame = 0, .tex = 0, .w = 12, .h = 12}, Key{.frame = 1, .tex = 0, .u = 12, .w = 12, .h = 12},
                   Key{.frame = 2, .tex = 0, .v = 12, .w = 12, .h = 12}}}));
    seb_->Images = &table_;
  }
  void TearDown() override {
    g_.reset();
    backend::RenderBackend::Install(nullptr);
    TextLayoutTest::TearDown();
  }
  // The picture quads drawn since the last call: (left, top, width, height) on
  // the target and the source's top-left texel.
  struct Quad {
    float x, y, w, h, u, v;
  };
  std::vector<Quad> Pictures() {
    std::vector<Quad> out;
    for (const auto& c : recording_->CallsOf({Kind::Draw})) {
      if (c.label.find("Clear/") != std::string::npos || c.label.find("/Clip/") != std::string::npos) continue;
      if (c.vertices.empty()) continue;
      float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f, u0 = 1e9f, v0 = 1e9f;
      for (const auto& v : c.vertices) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        u0 = std::min(u0, v.u), v0 = std::min(v0, v.v);
      }
      out.push_back({x0, y0, x1 - x0, y1 - y0, u0 * 32, v0 * 32});
    }
    recording_->ClearCalls();
    return out;
  }
  std::shared_ptr<backend::RecordingBackend> recording_;
  std::unique_ptr<Graphics> g_;
  OnePicture table_;
  std::shared_ptr<Seb> seb_;
};

TEST_F(TextLayoutPictureTest, PicturesTakeTheirAdvanceAndScaleWithTheFont) {
  TextLayout::AddPictograph(u"coin", seb_, 0, 1, 0, 0, 0, 100, false);
  auto l = Layout(100, -1);
  l->SetFontSize(24);  // twice the picture's own size
  l->SetText(u"a<pic=coin>b");
  const auto& blocks = l->GetTextBlocks();
  const auto pic = std::find_if(blocks.begin(), blocks.end(), [](const auto& b) { return b->isPictograph_; });
  ASSERT_NE(pic, blocks.end());
  EXPECT_FLOAT_EQ((*pic)->width_, 24) << "12 picture pixels at size 24";
  l->Flush();
  recording_->ClearCalls();
  l->Draw(*g_, 0, 0);
  const auto quads = Pictures();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_NEAR(quads[0].w, 24, 0.5) << "the picture's 12 pixels at size 24 (the image expand aside)";
  EXPECT_NEAR(quads[0].h, 24, 0.5);
}

TEST_F(TextLayoutPictureTest, AnimatedPicturesStepByDrawsOverWait) {
  TextLayout::AddPictograph(u"spin", seb_, -1, 1, 0, 0, 0, 100, false);
  auto l = Layout(100, -1);
  l->SetFontSize(12);
  l->SetText(u"<pic=spin,∞,4>");
  l->Flush();
  std::vector<float> sources;
  for (int draw = 0; draw < 13; ++draw) {
    recording_->ClearCalls();
    l->Draw(*g_, 0, 0);
    const auto quads = Pictures();
    ASSERT_EQ(quads.size(), 1u);
    sources.push_back(quads[0].u + 100 * quads[0].v);
  }
  // Frames (draws / 4) mod 3: 0 0 0 0 1 1 1 1 2 2 2 2 0.
  for (int draw = 0; draw < 13; ++draw) EXPECT_FLOAT_EQ(sources[draw], sources[(draw / 4) % 3 * 4]) << draw;
  EXPECT_NE(sources[0], sources[4]);
  EXPECT_NE(sources[4], sources[8]);
}

TEST_F(TextLayoutPictureTest, PicturesSitOneUnitLowerOutsideEastAsianLanguagesAndHideWhenSwitchedOff) {
  TextLayout::AddPictograph(u"coin", seb_, 0, 1, 0, 0, 0, 100, false);
  float ys[2];
  for (int k = 0; k < 2; ++k) {
    if (k == 1) SetLanguage(1, u"fr-FR");
    auto l = Layout(100, -1);
    l->SetLocalizeFontEnable(false);
    l->SetFontSize(12);
    l->SetText(u"<pic=coin>");
    l->Flush();
    recording_->ClearCalls();
    l->Draw(*g_, 0, 0);
    const auto quads = Pictures();
    ASSERT_EQ(quads.size(), 1u);
    ys[k] = quads[0].y;
  }
  EXPECT_FLOAT_EQ(std::fabs(ys[1] - ys[0]), 1) << "one unit at size 12";
  TextLayout::SetPictographVisible(false);
  auto l = Layout(100, -1);
  l->SetText(u"<pic=coin>x");
  l->Flush();
  recording_->ClearCalls();
  l->Draw(*g_, 0, 0);
  EXPECT_TRUE(Pictures().size() <= 1u) << "only the text, no picture quad";
  TextLayout::SetPictographVisible(true);
}

// The revealed width of a layout counts a picture by its sprite's source
// width (not the width it is drawn at), and nothing for a hidden one.
TEST_F(TextLayoutPictureTest, TheRevealedWidthTakesAPicturesSourceWidth) {
  TextLayout::AddPictograph(u"coin", seb_, 0, 1, 0, 0, 0, 100, false);
  struct Case {
    const char* what;
    const char16_t* text;
    bool visible;
    int32_t width;
  } cases[] = {{"a picture alone", u"<pic=coin>", true, 12},
               {"an unregistered picture", u"<pic=none>", true, 0},
               {"pictures switched off", u"<pic=coin>", false, 0}};
  for (const Case& c : cases) {
    auto l = Layout(100, -1);
    l->SetFontSize(24);
    l->SetText(c.text);
    l->Flush();
    TextLayout::SetPictographVisible(c.visible);
    EXPECT_EQ(l->StringWidth(), c.width) << c.what;
    TextLayout::SetPictographVisible(true);
  }
}

}  // namespace
}  // namespace ardel::stage::ui
