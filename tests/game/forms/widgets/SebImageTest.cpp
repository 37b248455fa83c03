// Sprite animation drawing on the recording back end: frame wrapping, the
// anchor of unscaled pieces, scaled pieces, flips and origin kinds, layer
// overrides and visibility, integer scaling, the pop-out curve and the
// animation hints of a picture list.
#include "game/forms/widgets/SebImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/forms/widgets/ResourceManagerExtension.h"
#include "tests/framework/io/runtime/RecordingLog.h"
#include "tests/game/forms/widgets/SpriteDrawFixture.h"

namespace ardel::RuDoviRediro {
namespace {

using testing::DrawnBox;
using testing::Key;
using Ext = ResourceManagerExtension;
using Kind = Ext::SEB_ORIGIN_KIND;

class SebImageTest : public testing::SpriteDrawTest {
 protected:
  // Ten frames on one layer, frame f an 8x6 piece offset by f pixels.
  int32_t TenFrames() {
    std::vector<Key> keys;
    for (int32_t f = 0; f < 10; ++f) keys.push_back(Key{.frame = f, .tex = 0, .x = f, .y = 0, .w = 8, .h = 6});
    return AddSeb(10, {keys});
  }
  // The frame drawn by a piece of TenFrames at base x 100.
  static int32_t FrameOf(const DrawnBox& b) { return static_cast<int32_t>(b.x) - 100; }
};

TEST_F(SebImageTest, NegativeAndOverlongFramesWrapIntoTheAnimation) {
  AddPictures(1);
  const int32_t seb = TenFrames();
  SebImage::Draw(pack_, *g_, 100, 0, seb, -5, -1, -1, 1.0f);  // B
  auto d = Drawn();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(FrameOf(d[0]), 0);
  SebImage::Draw(pack_, *g_, 100, 0, seb, 25, Array<int32_t>{-1});  // D
  d = Drawn();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(FrameOf(d[0]), 5);
  for (int32_t frame : {-1, -7, 13}) {
    Ext::DrawSebImg(pack_, *g_, 100, 0, seb, frame, -1);
    d = Drawn();
    ASSERT_EQ(d.size(), 1u) << frame;
    EXPECT_EQ(FrameOf(d[0]), frame == 13 ? 3 : 0) << frame;
  }
}

TEST_F(SebImageTest, TheAnchorPlacesOnlyUnscaledPieces) {
  AddPictures(1);
  const int32_t seb = AddSeb(1, {{Key{.frame = 0, .tex = 0, .x = 0, .y = 2, .w = 31, .h = 10}}});
  struct Case {
    int32_t anchor;
    float scale;
    float x, y, w;
  };
  // clang-format off
  const Case cases[] = {
      {2 + 16, 1.0f, 100 - 15, 52, 31},        // centre: -31 / 2
      {4 + 16, 1.0f, 100 - 31, 52, 31},        // right
      {1 + 32, 1.0f, 100, 50 - 4 + 2, 31},     // middle: -(10 - 2) / 2, then the offset
      {1 + 64, 1.0f, 100, 50 - 8 + 2, 31},     // bottom
      {2 + 32, 1.5f, 100, 50 + 3, 46.5f},      // scaled: no anchor, the offset scaled
  };
  // clang-format on
  for (const Case& c : cases) {
    Ext::DrawSebImg(pack_, *g_, 100, 50, seb, 0, -1, -1, c.scale, c.anchor);
    const auto d = Drawn();
    ASSERT_EQ(d.size(), 1u) << c.anchor;
    EXPECT_FLOAT_EQ(d[0].x, c.x) << c.anchor;
    EXPECT_FLOAT_EQ(d[0].y, c.y) << c.anchor;
    EXPECT_FLOAT_EQ(d[0].w, c.w) << c.anchor;
  }
  EXPECT_EQ(Ext::DrawSebImg(pack_, *g_, 0, 0, seb, 0, -1, -1, 1.5f), 150);
}

TEST_F(SebImageTest, HorizontalFlipsMirrorAroundTheOriginKind) {
  AddPictures(1);
  const int32_t seb = AddSeb(1, {{Key{.frame = 0, .tex = 0, .x = 5, .y = 0, .w = 10, .h = 4}},
                                 {Key{.frame = 0, .tex = 0, .x = 5, .y = 0, .w = 10, .h = 4, .flags = 1}}});
  struct Case {
    Kind kind;
    float x;
  };
  // d = 100 - (2·5 + 10) for CENTER, 100 - 2·5 for LEFT, 100 otherwise; the piece at d + 5.
  for (Case c : {Case{Kind::CENTER, 85}, Case{Kind::LEFT, 95}, Case{Kind::DEFAULT, 105}, Case{Kind::NONE, 105}}) {
    Ext::DrawSebImg(pack_, *g_, 100, 0, seb, 0, -1, 0, 1.0f, 17, 1, c.kind);
    auto d = Drawn();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].x, c.x) << static_cast<int>(c.kind);
    EXPECT_TRUE(d[0].mirroredU);
    EXPECT_EQ(g_->FlipMode(), 0) << "the flip mode is reset afterwards";
  }
  // A piece stored mirrored, flipped again, draws plain.
  Ext::DrawSebImg(pack_, *g_, 100, 0, seb, 0, -1, 1, 1.0f, 17, 1, Kind::CENTER);
  auto d = Drawn();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FALSE(d[0].mirroredU);
  Ext::DrawSebImg(pack_, *g_, 100, 0, seb, 0, -1, 1, 1.0f, 17, 0, Kind::CENTER);
  d = Drawn();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_TRUE(d[0].mirroredU);
}

TEST_F(SebImageTest, LayerOverridesVisibilityAndSkippedLayers) {
  AddPictures(3);
  const int32_t seb = AddSeb(1, {{Key{.frame = 0, .tex = 0, .x = 0, .y = 0, .w = 4, .h = 4}},
                                 {Key{.frame = 0, .tex = 0, .x = 10, .y = 0, .w = 4, .h = 4}},
                                 {Key{.frame = 0, .tex = 0, .x = 20, .y = 0, .w = 4, .h = 4}}});
  auto xs = [&] {
    std::vector<float> out;
    for (const DrawnBox& b : Drawn()) out.push_back(b.x);
    return out;
  };
  SebImage::Draw(pack_, *g_, 0, 0, seb, 0, Array<int32_t>{1, 2});
  EXPECT_EQ(xs(), (std::vector<float>{0, 10})) << "two ids draw two of the three layers";
  SebImage::Draw(pack_, *g_, 0, 0, seb, 0, Array<int32_t>{-1, -1, -1}, 1.0f, 17, 0, Array<bool>{true, false, true});
  EXPECT_EQ(xs(), (std::vector<float>{0, 20}));
  SebImage::Draw(pack_, *g_, 0, 0, seb, 0, Array<int32_t>());
  EXPECT_EQ(xs(), (std::vector<float>{0, 10, 20}));
  SebImage::Draw(pack_, *g_, 0, 0, seb, 0, 2, 1, 100);  // A: every layer, layer 1 with picture 2
  EXPECT_EQ(xs(), (std::vector<float>{0, 10, 20}));
  Ext::DrawSebImg(pack_, *g_, 0, 0, seb, 0, Array<int32_t>{-1, 0, -3});
  EXPECT_EQ(xs(), (std::vector<float>{10})) << "negative entries are not drawn";

  // Texture id -1 draws nothing even with an override; a picture number
  // without a picture logs "error" and draws nothing.
  const int32_t empty = AddSeb(1, {{Key{.frame = 0, .tex = -1, .x = 0, .y = 0, .w = 4, .h = 4}}});
  Ext::DrawSebImg(pack_, *g_, 0.0f, 0.0f, empty, 0, 0);
  EXPECT_TRUE(Drawn().empty());
  auto log = ardel::testing::RecordingLog::Install();
  Ext::DrawSebImg(pack_, *g_, 0, 0, seb, 0, 9);
  Ext::DrawSebImg(pack_, *g_, 0, 0, seb, 0, 9, 0, 2.0f);
  EXPECT_TRUE(Drawn().empty());
  EXPECT_EQ(log->Entries(), std::vector<std::string>(4, "error")) << "three layers, then layer 0 alone";
  ardel::testing::RecordingLog::Remove();
  // An animation number without an animation draws nothing.
  SebImage::Draw(pack_, *g_, 0, 0, 99, 0, -1, -1, 1.0f);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(SebImageTest, IntegerScalingTruncatesSizesAndOffsets) {
  AddPictures(1);
  const int32_t seb = AddSeb(2, {{Key{.frame = 0, .tex = 0, .x = 7, .y = 3, .w = 10, .h = 5},
                                  Key{.frame = 1, .tex = 0, .x = 0, .y = 0, .w = 2, .h = 2}}});
  Ext::DrawScaledSeb(pack_, *g_, 50, 60, seb, -2, 150);  // |-2| wraps to frame 0
  const auto d = Drawn();
  ASSERT_EQ(d.size(), 1u);
  // 15 x 7 (7.5 truncated); px = 150, py = 140; offsets 7·150/100 = 10, 3·140/100 = 4.
  EXPECT_EQ(d[0].w, 15);
  EXPECT_EQ(d[0].h, 7);
  EXPECT_EQ(d[0].x, 60);
  EXPECT_EQ(d[0].y, 64);
}

TEST_F(SebImageTest, EmptyAndNegativeFrameCountsNeverDivideByZero) {
  AddPictures(1);
  for (int32_t frames : {0, -1}) {
    std::shared_ptr<stage::ui::Seb> seb;
    try {
      seb = std::make_shared<stage::ui::Seb>(
          stage::ui::testing::SebOf(frames, {{Key{.frame = 0, .tex = 0, .x = 0, .y = 0, .w = 4, .h = 4}}}));
    } catch (const ardel::Exception&) {
      continue;  // the reader refuses such a file: nothing to draw
    }
    pack_.seb.push_back(seb);
    const int32_t id = static_cast<int32_t>(pack_.seb.size()) - 1;
    for (int32_t frame : {-5, -1, 0, 3}) {
      EXPECT_NO_THROW(Ext::DrawSebImg(pack_, *g_, 0.0f, 0.0f, id, frame, -1)) << frames << " " << frame;
      EXPECT_NO_THROW(SebImage::Draw(pack_, *g_, 0, 0, id, frame, Array<int32_t>{-1})) << frames << " " << frame;
      EXPECT_NO_THROW(Ext::DrawScaledSeb(pack_, *g_, 0, 0, id, frame, 50)) << frames << " " << frame;
    }
    Drawn();
  }
}

TEST(PopOutTest, TheCurveRisesOvershootsAndSettlesAt100) {
  EXPECT_EQ(Ext::PopOut(0).scaleX, 60);
  EXPECT_EQ(Ext::PopOut(2).scaleX, 60);
  EXPECT_EQ(Ext::PopOut(7).scaleX, 110);
  EXPECT_EQ(Ext::PopOut(9).scaleY, 95);
  EXPECT_EQ(Ext::PopOut(11).scaleX, 106);
  for (int32_t f = 18; f < 40; ++f) EXPECT_EQ(Ext::PopOut(f).scaleX, 100) << f;
  const auto& t = Ext::PopOut(30);
  EXPECT_EQ(&t, &Ext::PopOut(3)) << "one shared transform";
  EXPECT_EQ(t.x, 0);
  EXPECT_EQ(t.angle, 0);
}

TEST_F(SebImageTest, AnimationHintsComeFromThePictureList) {
  AddPictures(4);
  pack_.SetLoadFileList(stage::ui::ResourcePack::RES_IMAGE,
                        Array<String>{u"a.png,a3", u"b.png,x1,A12,a5", u"c.png", u"d.png,abc"});
  const auto infos = Ext::LoadImageAnimationInfos(pack_);
  ASSERT_EQ(infos.Length(), 4);
  EXPECT_EQ(infos[0][0], 3);
  EXPECT_EQ(infos[1][0], 12);
  EXPECT_EQ(infos[2][0], 0);
  EXPECT_EQ(infos[3][0], 0) << "no number after the a";
  EXPECT_EQ(infos[1][1], 0);
}

}  // namespace
}  // namespace ardel::RuDoviRediro
