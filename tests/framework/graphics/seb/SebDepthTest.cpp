// Depth groups of a frame at its hidden markers, their cache and rescaling,
// and the render contents made from a Seb.
#include <gtest/gtest.h>

#include <climits>

#include "framework/graphics/seb/DepthInfo.h"
#include "framework/graphics/seb/RenderContents.h"
#include "framework/graphics/seb/Seb.h"
#include "tests/framework/graphics/seb/SebBytes.h"

namespace ardel::stage::ui {
namespace {

using testing::Key;
using testing::SebOf;

// Builds a key for texture 0 at frame 0; fields not named keep their defaults, so it is unmirrored
// and unblended.
Key Picture(int32_t x, int32_t y, int32_t w, int32_t h) { return Key{.tex = 0, .x = x, .y = y, .w = w, .h = h}; }

TEST(SebDepthTest, HiddenRectangleSplitsTheFrame) {
  Seb seb(SebOf(1, {{Picture(0, 0, 4, 4)},
                    {Picture(-2, 1, 4, 8)},
                    {Key{.tex = -9, .x = 10, .y = 20, .w = 6, .h = 5}},
                    {Picture(1, 1, 2, 2)}}));
  // The arguments are frame, scale and default depth. No marker precedes the first group, so it
  // gets 7 × 3 = 21; the second takes the marker's height, 5 × 3 = 15.
  const auto* groups = seb.GetDepthInfo(0, 3, 7);
  ASSERT_NE(groups, nullptr);
  ASSERT_EQ(groups->size(), 2u);
  const DepthInfo& a = *(*groups)[0];
  EXPECT_EQ(a.start, 0);
  EXPECT_EQ(a.length, 2);
  EXPECT_EQ(a.GetLast(), 1);
  EXPECT_EQ(a.depth, 21);
  EXPECT_TRUE(a.isDefaultDepth);
  // The two pictures span x -2 to 4 and y 0 to 9, which is 6 by 9; the rectangle comes back one
  // larger each way, 7 by 10.
  EXPECT_EQ(a.GetBoundingRect(0, 0), (std::vector<int32_t>{-2, 0, 7, 10}));
  const DepthInfo& b = *(*groups)[1];
  EXPECT_EQ(b.start, 3);
  EXPECT_EQ(b.length, 1);
  EXPECT_EQ(b.depth, 15);
  EXPECT_FALSE(b.isDefaultDepth);
  // The marker's anchor is the middle of its bottom row, unscaled: 10 + 6 ÷ 2 = 13 and 20 + 5 - 1
  // = 24.
  EXPECT_EQ(b.x, 13);
  EXPECT_EQ(b.y, 24);
  EXPECT_EQ(b.GetBoundingRect(100, 200), (std::vector<int32_t>{101, 201, 3, 3}));
}

TEST(SebDepthTest, MarkerValuesAndIgnoredDepth) {
  // H = 1: the depth is the y offset; a value equal to ignoreDepth is the default.
  Seb seb(SebOf(1, {{Key{.tex = -9, .y = 30, .w = 2, .h = 1}},
                    {Picture(0, 0, 1, 1)},
                    {Key{.tex = -9, .y = 0, .w = 2, .h = 44}},
                    {Picture(0, 0, 1, 1)}}));
  const auto* groups = seb.GetDepthInfo(0, 2, 5, 44);
  ASSERT_EQ(groups->size(), 2u);
  // 30 × 2. The second marker's height equals the ignored 44, so its group falls back to 5 × 2 =
  // 10.
  EXPECT_EQ((*groups)[0]->depth, 60);
  EXPECT_EQ((*groups)[1]->depth, 10);
  EXPECT_TRUE((*groups)[1]->isDefaultDepth);
}

TEST(SebDepthTest, NoEmptyGroupsAndLeadingEmptyLayersAreLeftOut) {
  Seb seb(SebOf(1, {{Key{.tex = -1}},
                    {Key{.tex = -6}},
                    {Picture(0, 0, 1, 1)},
                    {Key{.tex = -9, .h = 5}},
                    {Key{.tex = -9, .h = 6}},
                    {Picture(0, 0, 1, 1)}}));
  const auto* groups = seb.GetDepthInfo(0, 1);
  ASSERT_EQ(groups->size(), 2u);
  EXPECT_EQ((*groups)[0]->start, 2);
  EXPECT_EQ((*groups)[0]->length, 1);
  // Two markers in a row make no group between them, and the later one decides the depth: 6, not
  // 5.
  EXPECT_EQ((*groups)[1]->start, 5);
  EXPECT_EQ((*groups)[1]->depth, 6);
}

TEST(SebDepthTest, HiddenLineGroupsFollowTheirLines) {
  Seb seb(SebOf(1, {{Key{.tex = -8, .x = 2, .y = 10, .u = 5, .v = 4, .w = 3, .h = -6}}, {Picture(0, 0, 1, 1)}}));
  const auto* groups = seb.GetDepthInfo(0, 2);
  ASSERT_EQ(groups->size(), 1u);
  const DepthInfo& g = *(*groups)[0];
  // Two segments leave (x, y), one by (u, v) and one by (w, h), with only y scaled: (2 + 5, 14 ×
  // 2) and (2 + 3, 4 × 2).
  EXPECT_EQ(g.depthLines, (std::vector<int32_t>{2, 20, 7, 28, 2, 20, 5, 8}));
  EXPECT_EQ(g.depth, 8);
  EXPECT_FALSE(g.isDefaultDepth);
}

TEST(SebDepthTest, GroupsAreCachedAndRescaled) {
  Seb seb(SebOf(2, {{Picture(0, 0, 1, 1)}, {Key{.tex = -9, .h = 5}}, {Picture(0, 0, 1, 1)}}));
  const auto* first = seb.GetDepthInfo(0, 1, 3);
  const std::shared_ptr<DepthInfo> marked = (*first)[1];
  const auto* again = seb.GetDepthInfo(0, 2, 3);
  EXPECT_EQ(again, first);
  // Rescaling changes the cached objects in place, so a pointer kept from the first call now reads
  // 5 × 2 instead of 5.
  EXPECT_EQ((*again)[1], marked);
  EXPECT_EQ(marked->depth, 10);
  EXPECT_EQ(marked->scale, 2);
  EXPECT_EQ((*again)[0]->depth, 6);
  EXPECT_EQ(seb.GetDepthInfo(-1, 1), nullptr);
  EXPECT_EQ(seb.GetDepthInfo(2, 1), nullptr);
  // 10001 is frame 1 mirrored, so it is in range although 2 is not.
  EXPECT_NE(seb.GetDepthInfo(10001, 1), nullptr);
}

TEST(SebDepthTest, RenderContentsOfASebAlone) {
  auto seb = std::make_shared<Seb>(SebOf(1, {{Picture(-3, -4, 10, 12)}}));
  seb->SetName(u"walk.seb");
  RenderContents contents = RenderContents::FromSeb(seb);
  EXPECT_EQ(contents.Frame, 0);
  EXPECT_EQ(contents.BlendMode, 0);
  // Unlike the depth groups' bounding rectangle, this one keeps the picture's exact size.
  EXPECT_EQ(contents.Rectangle, type::Rect(-3, -4, 10, 12));
  EXPECT_EQ(contents.ToString(), u"walk.seb");
  const type::RectF area = contents.AreaAt(100, 50);
  EXPECT_FLOAT_EQ(area.X, 97);
  EXPECT_FLOAT_EQ(area.Height, 12);
  RenderContents drawn([](Graphics&, const type::RectF&) {}, type::Rect(0, 0, 5, 5), 1, 0x80FFFFFF);
  // With no Seb to take a name from, the text is the type's name.
  EXPECT_EQ(drawn.ToString(), u"ardel.stage.ui.RenderContents");
}

}  // namespace
}  // namespace ardel::stage::ui
