// The helper library's drawing shortcuts on the recording back end: boxes,
// gradients, corners, gauges and strips, and tagged texts.
#include <gtest/gtest.h>

#include <memory>

#include "framework/app/TestHost.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/Service.h"
#include "framework/graphics/RecordingGraphics.h"
#include "game/data/lib/Lib.h"
#include "game/data/services/LibServices.h"
#include "game/forms/surfaces/GameView.h"
#include "tests/game/forms/widgets/SpriteDrawFixture.h"

namespace ardel::RuDoviRediro {
namespace {

using stage::ui::testing::Fill;
using stage::ui::testing::Key;

class LibDrawTest : public testing::SpriteDrawTest {
 protected:
  // Returns the recorded fills and empties the record, so the next check sees only what was drawn
  // since. A test may call it just to discard fills; those left unread would be counted in the
  // next size check.
  std::vector<Fill> Fills() {
    std::vector<Fill> f = g_->fills;
    g_->fills.clear();
    return f;
  }
};

TEST_F(LibDrawTest, FillBoxOutlinesThenFillsUnlessTheLastColourIsClear) {
  // The alpha byte is 0, and a clear last colour suppresses the outline as well as the inside.
  const int32_t clear[] = {0x00FFFFFF};
  Lib::FillBox(*g_, 10, 10, 20, 20, clear, 1);
  EXPECT_TRUE(Fills().empty()) << "no outline, no fill";
  EXPECT_TRUE(Drawn().empty());

  const int32_t colors[] = {static_cast<int32_t>(0xFF111111u), static_cast<int32_t>(0x80222222u)};
  Lib::FillBox(*g_, 10, 10, 20, 6, colors, 2);
  const auto fills = Fills();
  // Four edges and one inside. The bottom edge lies at 10 + 6 - 1 = 15, and the inside is one
  // pixel in on each side: 20 - 2 = 18 wide and 6 - 2 = 4 high.
  ASSERT_EQ(fills.size(), 5u);
  EXPECT_EQ(fills[0].x, 10);
  EXPECT_EQ(fills[0].w, 20) << "the outline covers exactly the box";
  EXPECT_EQ(fills[1].y, 15);
  EXPECT_EQ(fills[4].color, static_cast<int32_t>(0x80222222u));
  EXPECT_EQ(fills[4].x, 11);
  EXPECT_EQ(fills[4].w, 18);
  EXPECT_EQ(fills[4].h, 4);
  EXPECT_EQ(Drawn().size(), 5u) << "every piece reaches the back end";
}

TEST_F(LibDrawTest, ClippedRectanglesAndBoxes) {
  EXPECT_FALSE(Lib::ClipArea(*g_, 300, 300, 10, 10).has_value());
  Lib::FillRect(*g_, 300, 300, 10, 10);
  EXPECT_TRUE(Fills().empty());
  auto part = Lib::ClipArea(*g_, 250, -5, 20, 10);
  ASSERT_TRUE(part.has_value());
  // The area ends at x = 256 and begins at y = 0, so 20 columns from 250 leave 6 and 10 rows from
  // -5 leave 5.
  EXPECT_EQ(*part, (Lib::Rect4{250, 0, 6, 5}));
  g_->SetOrigin(100, 0);
  // With the origin at 100 the right edge is 256 - 100 = 156 in local coordinates, which leaves 6
  // columns from 150.
  EXPECT_EQ(*Lib::ClipArea(*g_, 150, 0, 20, 10), (Lib::Rect4{150, 0, 6, 10})) << "the clip moves with the origin";
  // The origin has to go back to zero, or the boxes below would be drawn 100 pixels to the right.
  g_->SetOrigin(0, 0);

  Lib::DrawBox(*g_, 0, 0, 10, 10, Array<int32_t>(0));
  EXPECT_TRUE(Fills().empty()) << "no colours and no shadow draw nothing";
  Lib::DrawBox(*g_, 0, 0, 10, 10, Array<int32_t>{0x112233, 0x445566}, 0x000000);
  const auto fills = Fills();
  ASSERT_EQ(fills.size(), 6u);
  EXPECT_EQ(fills[4].color, static_cast<int32_t>(0xFF112233u)) << "RGB colours draw opaque";
  EXPECT_EQ(fills[5].x, 1);
  // The last fill is set in by one pixel on each side: 10 - 2 = 8.
  EXPECT_EQ(fills[5].w, 8);
}

TEST_F(LibDrawTest, VerticalGradientsInBands) {
  Lib::FillGradationRectV(*g_, 0, 0, 10, 3, 0x000000, 0xFFFFFF, 5);
  auto fills = Fills();
  // A band of 5 is taller than the rectangle, so a single band cut to 3 rows is drawn in the
  // starting colour.
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].color, static_cast<int32_t>(0xFF000000u));
  EXPECT_EQ(fills[0].h, 3);

  Lib::FillGradationRectV(*g_, 0, 0, 10, 12, 0x000000, 0x0000FF, 5);
  fills = Fills();
  // Twelve rows hold two full bands of 5 and a rest of 2. The second band's blue is 255 x 41 / 100
  // = 104 in whole numbers.
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[1].y, 5);
  EXPECT_EQ(fills[1].color, static_cast<int32_t>(0xFF000000u | (255 * 41 / 100))) << "t = 5 x 100 / 12";
  EXPECT_EQ(fills[2].y, 10);
  EXPECT_EQ(fills[2].h, 2);
  EXPECT_EQ(fills[2].color, fills[1].color) << "the rest takes the last band's colour";

  Lib::FillGradationRectV(*g_, 0, 0, 10, 12, 0x000000, 0x0000FF, 5, 100, true);
  fills = Fills();
  // Counted from the bottom, the first band starts at 12 - 5 = 7 and the two-row rest ends up at
  // the top.
  EXPECT_EQ(fills[0].y, 7) << "reversed: the first band at the bottom";
  EXPECT_EQ(fills[2].y, 0);

  Lib::FillGradationRectU(*g_, 3, 0, 11, 4, 0, 0xFF0000, 4);
  for (const Fill& f : Fills()) {
    EXPECT_GE(f.x, 3);
    EXPECT_LE(f.x + f.w, 14) << "never outside x to x + w";
  }
  // A rectangle of zero width must produce no fills at all.
  Lib::FillGradationRectV(*g_, 0, 0, 0, 5, 0, 0, 1);
  EXPECT_TRUE(Fills().empty());
}

TEST_F(LibDrawTest, RoundBoxPlotsItsCornersUntilThePictureExists) {
  // The counter keeps running across calls, so only the difference between two readings is
  // meaningful.
  const int64_t before = Lib::CallCount();
  Lib::DrawRoundBox(*g_, 0, 0, 40, 30, 0x101010, 0x202020, 0x303030);
  EXPECT_EQ(Lib::CallCount() - before, 4 * 14) << "14 corner pixels, four corners";
  // The same three colours must give the same object; the picture, once made, is then found by
  // every later request for these colours.
  Lib::CornerImg& a = Lib::GetCornerImg(1, 2, 3);
  Lib::CornerImg& b = Lib::GetCornerImg(1, 2, 3);
  EXPECT_EQ(&a, &b);
  EXPECT_FALSE(a.img_) << "missing until a frame update renders it";
  Fills();
  Lib::DrawCorner(*g_, 10, 20, 3, 0x0000FF, -1, -1);
  const auto corner = Fills();
  // A colour of -1 switches its layer off, so just 6 of the 14 corner pixels are plotted. The
  // first lies at 10 + 4 = 14.
  ASSERT_EQ(corner.size(), 6u) << "only the outer layer";
  EXPECT_EQ(corner[0].x, 14);
  EXPECT_EQ(corner[0].y, 20) << "row 0, column 4 of the bottom-right corner";
}

TEST_F(LibDrawTest, TheCornerPictureIsMadeInTheNextFrameUpdate) {
  stage::ui::TestHost app;
  Lib::CornerImg& corner = Lib::GetCornerImg(0x0000FF, 0x00FF00, -1);
  EXPECT_FALSE(corner.img_);
  // The request above only hands out the entry; its picture is set during this update. The corner
  // must therefore be requested first, and the pixels can be read only afterwards.
  app.ExecuteUpdateMethods();
  ASSERT_TRUE(corner.img_);
  EXPECT_EQ(corner.img_->GetARGBPixel(4, 0), static_cast<int32_t>(0xFF0000FFu)) << "outer layer, row 0";
  EXPECT_EQ(corner.img_->GetARGBPixel(4, 1), static_cast<int32_t>(0xFF00FF00u)) << "middle layer, row 1";
  // The cast to unsigned keeps the shift from copying the sign bit, so the result is the plain
  // alpha value from 0 to 255.
  EXPECT_EQ(static_cast<uint32_t>(corner.img_->GetARGBPixel(0, 0)) >> 24, 0u) << "outside the corner: clear";
  EXPECT_EQ(static_cast<uint32_t>(corner.img_->GetARGBPixel(4, 2)) >> 24, 0u) << "the inner layer is off (-1)";
  // Earlier records are dropped, so the count below covers only this round box.
  Fills();
  Drawn();
  const int64_t before = Lib::CallCount();
  Lib::DrawRoundBox(*g_, 0, 0, 40, 30, 0x0000FF, 0x00FF00, -1);
  EXPECT_EQ(Lib::CallCount(), before) << "the corners are the picture now";
  int32_t corners = 0;
  // The comparison adds 1 for each box of 5 by 5, the size of a corner picture; edges and fills of
  // other sizes add nothing.
  for (const auto& box : Drawn()) corners += box.w == 5 && box.h == 5;
  EXPECT_EQ(corners, 4);
}

TEST_F(LibDrawTest, GaugesAndStrips) {
  AddPictures(1, 128);
  // Two layers: a frame 40 wide and a bar 36 wide set 2 pixels in. The ratio shortens only the
  // bar, so at 50 it starts at 10 + 2 = 12 and is 18 wide.
  const int32_t gauge = AddSeb(
      1, {{Key{.frame = 0, .tex = 0, .w = 40, .h = 8}}, {Key{.frame = 0, .tex = 0, .x = 2, .v = 8, .w = 36, .h = 4}}});
  Drawn();
  Lib::DrawMater(*g_, pack_, gauge, 10, 20, 50);
  auto boxes = Drawn();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_FLOAT_EQ(boxes[0].w, 40);
  EXPECT_FLOAT_EQ(boxes[1].x, 12);
  EXPECT_FLOAT_EQ(boxes[1].w, 18) << "half the bar";
  Lib::DrawMater(*g_, pack_, gauge, 10, 20, 150);
  EXPECT_FLOAT_EQ(Drawn()[1].w, 36) << "the ratio stops at 100";
  Lib::DrawMaterReverse(*g_, pack_, gauge, 10, 20, 25);
  boxes = Drawn();
  // At 25 the bar is 9 wide and keeps its right end at 10 + 2 + 36 = 48, so it starts at 39.
  EXPECT_FLOAT_EQ(boxes[1].x, 10 + 36 + 2 - 9) << "shortened from the left";

  const int32_t strip =
      AddSeb(3, {{Key{.frame = 0, .tex = 0, .w = 6, .h = 10}, Key{.frame = 1, .tex = 0, .w = 4, .h = 10},
                  Key{.frame = 2, .tex = 0, .w = 5, .h = 10}}});
  Drawn();
  Lib::DrawWide(*g_, pack_, strip, 0, 0, 20);
  boxes = Drawn();
  // The ends take 6 + 5 of the 20 pixels. The remaining 9 are filled by middles of 4, 4 and 1, and
  // the right end starts at 20 - 5 = 15.
  ASSERT_EQ(boxes.size(), 5u) << "left, three middles (the last cut), right";
  EXPECT_FLOAT_EQ(boxes[3].w, 1);
  EXPECT_FLOAT_EQ(boxes[4].x, 15);
  Lib::DrawWide(*g_, pack_, strip, 0, 0, 3);
  EXPECT_EQ(Drawn().size(), 2u) << "narrower than both ends: only the ends";
}

TEST_F(LibDrawTest, NineSliceBoxesRepeatTheirMiddles) {
  AddPictures(1, 64);
  std::vector<Key> keys;
  // Each frame takes its own four-pixel column of the picture, so the nine pieces come from
  // different places.
  for (int32_t f = 0; f < 9; ++f) keys.push_back(Key{.frame = f, .tex = 0, .u = 4 * f, .w = 4, .h = 4});
  const int32_t box = AddSeb(9, {keys});
  Drawn();
  Lib::DrawRepeatBox(*g_, pack_, box, 0, 0, 20, 14, 1);
  const auto boxes = Drawn();
  ASSERT_EQ(boxes.size(), 20u) << "four rows of a left piece, three middles and a right piece";
  // Top and bottom take 4 rows each of the 14, leaving 6 for the middle: one full piece of 4 and
  // one cut to 2. The bottom row therefore starts at 10.
  const float rowY[4] = {0, 4, 8, 10}, rowH[4] = {4, 4, 2, 4};
  for (int32_t r = 0; r < 4; ++r) {
    for (int32_t p = 0; p < 5; ++p) {
      EXPECT_FLOAT_EQ(boxes[static_cast<size_t>(r * 5 + p)].y, rowY[r]) << r << "," << p;
      EXPECT_FLOAT_EQ(boxes[static_cast<size_t>(r * 5 + p)].h, rowH[r]) << r << "," << p;
    }
  }
  EXPECT_FLOAT_EQ(boxes[4].x, 16);
  // The expansion is a static setting shared by all drawing, so a value left changed would affect
  // whatever is drawn next.
  EXPECT_EQ(stage::ui::Graphics::GetImageExpand(), 0.2f) << "edge expansion back on afterwards";
}

TEST_F(LibDrawTest, LinesDashesAndChequers) {
  Lib::DrawLine(*g_, 0, 0, 3, 1);
  auto fills = Fills();
  // One pixel per column, both ends included. The row is cut down, not rounded: at x = 2 it is 2 /
  // 3, which gives 0, and only x = 3 reaches row 1.
  ASSERT_EQ(fills.size(), 4u);
  EXPECT_EQ(fills[2].x, 2);
  EXPECT_EQ(fills[2].y, 0);
  EXPECT_EQ(fills[3].y, 1);
  // The ends may come in either order, and both are included: 7 - 2 + 1 = 6.
  Lib::DrawLine(*g_, 7, 5, 2, 5);
  fills = Fills();
  ASSERT_EQ(fills.size(), 1u) << "a level line is one fill";
  EXPECT_EQ(fills[0].x, 2);
  EXPECT_EQ(fills[0].w, 6);

  Lib::DrawBrokenLine(*g_, 0, 0, 11, 3);
  fills = Fills();
  // Dashes and gaps are both 3 long, so dashes start at 0 and 6; the next would start at 12,
  // beyond the end. A dash length of 0 draws nothing.
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[1].x, 6);
  EXPECT_EQ(fills[1].w, 3);
  Lib::DrawBrokenLine(*g_, 0, 0, 11, 0);
  EXPECT_TRUE(Fills().empty());

  Lib::FillCheck(*g_, 0, 0, 10, 10, 0xFFFFFF, 0x000000);
  fills = Fills();
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[1].x, 0);
  EXPECT_EQ(fills[1].y, 0);
  EXPECT_EQ(fills[2].x, 5);
  EXPECT_EQ(fills[2].y, 5);
  Lib::FillCheck(*g_, 0, 0, 10, 10, 0xFFFFFF, 0x000000, 5, 0);
  fills = Fills();
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[1].x, 5) << "shifted by the offset";
  EXPECT_EQ(fills[1].y, 0);
}

TEST_F(LibDrawTest, TheFadeClosesFromTheEdges) {
  auto view = surface::GameView::GetInstance();
  const int32_t w = view->GetWidth(), h = view->GetHeight();
  view->SetSize(40, 40);
  // The view is shared, so its old size must return even when a failed ASSERT leaves the test
  // early.
  ScopeExit restore{[&] { view->SetSize(w, h); }};
  Lib::FillFade(*g_, 0, 10);
  EXPECT_TRUE(Fills().empty()) << "nothing dark at the start";
  Lib::FillFade(*g_, 10, 10);
  auto fills = Fills();
  ASSERT_EQ(fills.size(), 20u) << "every stripe of two rows";
  for (const Fill& f : fills) EXPECT_EQ(static_cast<uint32_t>(f.color), 0xFF000000u);
  // Two frames in, the dark has come 8 rows in from each edge.
  Lib::FillFade(*g_, 2, 10);
  fills = Fills();
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills.front().y, 0) << "the top edge darkens first";
  EXPECT_EQ(fills.back().y, 38) << "and the bottom edge";
  // Two of ten frames over 40 rows give 8, so the dark covers rows 0 to 7 and 32 to 39.
  for (const Fill& f : fills) EXPECT_TRUE(f.y < 8 || f.y >= 32) << f.y;
  EXPECT_GT(static_cast<uint32_t>(fills.front().color) >> 24, static_cast<uint32_t>(fills[1].color) >> 24)
      << "darker towards the edge";
}

TEST(LibTagText, ColourTagsSwitchTheColourAndAreNotDrawn) {
  stage::ui::RecordingGraphics g;
  // The return value is the colour in force at the end: the closing tag has brought back the
  // starting green.
  EXPECT_EQ(Lib::DrawTagString(g, u"A<co=ff0000>B</co>C", 10, 5, 0x00FF00, 20), 0x00FF00);
  std::vector<std::string> drawn;
  for (const std::string& call : g.Calls()) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test; the other recorded calls are skipped.
    if (call.rfind("DrawString", 0) == 0) drawn.push_back(call);
  }
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0], "DrawString(A,10,5,17) ff00ff00 12px");
  // Each letter is 6 pixels wide here, so B starts at 10 + 6 = 16 and C at 22; the tags take no
  // room.
  EXPECT_EQ(drawn[1], "DrawString(B,16,5,17) ffff0000 12px");
  EXPECT_EQ(drawn[2], "DrawString(C,22,5,17) ff00ff00 12px");

  g.ClearCalls();
  Lib::DrawTagString(g, u"<co=ff0000>AB", 100, 0, 0, 4);
  // The two letters measure 12 pixels, so the text starts at 100 - 12 = 88.
  EXPECT_EQ(g.Calls()[2], "DrawString(A,88,0,1) ffff0000 12px") << "a right anchor measures without the tag";

  // A stray closing bracket outside a tag is dropped too.
  EXPECT_EQ(Lib::GetEraseTagStr(u"a<b>c>d", String()), u"acd");
  EXPECT_EQ(Lib::GetEraseTagStr(u"x<0>y", String()), u"xy");
  // The replacement text goes in for the numbered tag only; the colour tag simply disappears. A
  // tag that is never closed, as below, swallows the rest of the text.
  EXPECT_EQ(Lib::GetEraseTagStr(u"x<0>y<co=1>", u"Z"), u"xZy");
  EXPECT_EQ(Lib::GetEraseTagStr(u"open<tag", String()), u"open");
  EXPECT_EQ(Lib::TagStringWidth(g, u"<co=ff0000>AB</co>", String()), 12);
}

TEST(LibTagText, ShadowsAndOutlines) {
  stage::ui::RecordingGraphics g;
  Lib::DrawShadowString(g, u"T", 3, 4, 17, 0xFFFFFF, 0x000000);
  ASSERT_EQ(g.Calls().size(), 4u);
  // The shadow is drawn first, one pixel lower, so that the text then covers it.
  EXPECT_EQ(g.Calls()[1], "DrawString(T,3,5,17) ff000000 12px");
  EXPECT_EQ(g.Calls()[3], "DrawString(T,3,4,17) ffffffff 12px");
  g.ClearCalls();
  Lib::DrawStringBold(g, u"T", 0, 0, 17, Array<int32_t>{1, 2, 3});
  int32_t strings = 0;
  for (const std::string& call : g.Calls()) strings += call.rfind("DrawString", 0) == 0;
  // One drawing for each position in a 5 by 5 square, a 3 by 3 square and the centre.
  EXPECT_EQ(strings, 25 + 9 + 1);
  const auto pos = Lib::FillString(g, u"AB", 0xFF000000, 0xFFFFFFFF, 50, 50, 2 | 64);
  // The text is 12 wide and 12 high, so with these flags it starts at 50 - 6 = 44 and 50 - 12 =
  // 38.
  EXPECT_EQ(pos, (std::array<int32_t, 2>{44, 38}));
}

}  // namespace
}  // namespace ardel::RuDoviRediro
