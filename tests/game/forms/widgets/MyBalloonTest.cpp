// Speech balloons: the reveal, the text and its line count, the layout box
// of the sized form, where each anchor puts the frame, the tail and the
// text, the shadow copies, and a full draw of frame and tail pictures.
#include "game/forms/widgets/MyBalloon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/graphics/RecordingGraphics.h"
#include "framework/text/services/BalloonSpriteServices.h"
#include "tests/framework/text/rich/TextLayoutFixture.h"
#include "tests/game/forms/ScreenFixture.h"
#include "tests/game/forms/widgets/SpriteDrawFixture.h"

namespace ardel::RuDoviRediro {
namespace {

class MyBalloonTest : public stage::ui::TextLayoutTest {
 protected:
  // Frame edges 6 (left) and 5 (right), 10 high; a 30-px text in 9-px lines.
  static MyBalloon::Metrics Measured(bool layout) {
    MyBalloon::Metrics m;
    m.l0 = 6, m.r2 = 5, m.h0 = 10, m.tw = 30, m.u = 9;
    m.hasLayout = layout;
    m.layoutWidth = 40, m.layoutHeight = 20;
    return m;
  }
  std::vector<std::string> Strings(const stage::ui::RecordingGraphics& g) {
    std::vector<std::string> out;
    for (const auto& c : g.Calls())
      if (c.rfind("DrawString(", 0) == 0) out.push_back(c);
    return out;
  }
};

TEST_F(MyBalloonTest, AThreeCharacterTextFinishesOnTheSixthUpdate) {
  MyBalloon b(u"abc");
  for (int32_t i = 1; i <= 5; ++i) {
    b.Update();
    EXPECT_FALSE(b.IsFinishedOneByOne()) << i;
  }
  b.Update();
  EXPECT_TRUE(b.IsFinishedOneByOne());
  EXPECT_EQ(b.FrameCounter(), 6);
  b.Update();
  EXPECT_EQ(b.FrameCounter(), 6);
  b.ResetFrameCounter();
  b.Flush();
  EXPECT_TRUE(b.IsFinishedOneByOne());
  EXPECT_EQ(b.FrameCounter(), 6);
}

TEST_F(MyBalloonTest, OnlyADifferentTextRestartsTheReveal) {
  MyBalloon b(u"abc");
  b.Update(), b.Update();
  b.SetText(u"abc");
  EXPECT_EQ(b.FrameCounter(), 2);
  b.SetText(u"a<br>b");
  EXPECT_EQ(b.FrameCounter(), 0);
  EXPECT_EQ(b.AddLineNum(), 1);
  b.SetText(u"a\nb<br>c");
  EXPECT_EQ(b.AddLineNum(), 2);
}

TEST_F(MyBalloonTest, TheRevealShowsOneCharacterPerTwoFramesSkippingTags) {
  MyBalloon b(u"a<x>bcd");
  b.SetIsDispOneByOne(true);
  for (int32_t i = 0; i < 4; ++i) b.Update();
  EXPECT_EQ(b.RevealedText(), String(u"a<x>b"));
  MyBalloon plain(u"abcd");
  plain.SetIsDispOneByOne(true);
  plain.Update(), plain.Update(), plain.Update();
  EXPECT_EQ(plain.RevealedText(), String(u"a"));
  plain.SetIsDispOneByOne(false);
  EXPECT_EQ(plain.RevealedText(), String(u"abcd"));
}

TEST_F(MyBalloonTest, TheSizedFormKeepsItsLayoutBoxAtLeastNineHigh) {
  const struct {
    int32_t height;
    float box;
  } cases[] = {{10, 9}, {30, 22}, {0, 9}};
  for (const auto& c : cases) {
    MyBalloon b(u"x");
    b.Init(100, c.height, 10);
    ASSERT_NE(b.TextLayout(), nullptr);
    EXPECT_FLOAT_EQ(b.TextLayout()->GetRenderingHeightF(), c.box) << c.height;
    EXPECT_FLOAT_EQ(b.TextLayout()->GetRenderingWidthF(), 100);  // no measuring animation: no edges
  }
}

TEST_F(MyBalloonTest, EachAnchorPlacesTheFrameAndTheTail) {
  const MyBalloon b(u"x");
  const float x = 100, y = 200;
  struct Case {
    int32_t anchor;
    bool layout;
    float frameX, frameY;
    int32_t cell;
    float tailX, tailY;
  } cases[] = {
      // centred above: the frame ends 4 px above the point
      {66, true, 75, 168, 3, 96, 193},
      // beside, to the right, centred on y
      {33, true, 105, 186, 0, 101, 196},
      // beside, to the left
      {36, true, 100 - 51 - 5 + 3, 186, 1, 94, 196},
      // below, centred
      {18, true, 75, 204, 2, 96, 200},
      // above, extending to the right
      {65, true, 94, 168, 3, 96, 193},
      // without a layout the frame follows the text box
      {66, false, 82, 178, 3, 96, 193},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.anchor * 10 + c.layout);
    const MyBalloon::Placement p = b.Place(Measured(c.layout), x, y, c.anchor, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(p.frameX, c.frameX);
    EXPECT_FLOAT_EQ(p.frameY, c.frameY);
    EXPECT_EQ(p.tailCell, c.cell);
    EXPECT_FLOAT_EQ(p.tailX, c.tailX);
    EXPECT_FLOAT_EQ(p.tailY, c.tailY);
  }
  const MyBalloon::Placement layout = b.Place(Measured(true), x, y, 66, 0, 0, 0, 0);
  EXPECT_EQ(layout.frameW, 51);
  EXPECT_EQ(layout.frameH, 28);
  const MyBalloon::Placement text = b.Place(Measured(false), x, y, 66, 0, 0, 0, 0);
  EXPECT_EQ(text.boxW, 37);
  EXPECT_EQ(text.boxH, 18);
  EXPECT_FLOAT_EQ(text.textX, 86);
  EXPECT_FLOAT_EQ(text.textY, 182);
}

TEST_F(MyBalloonTest, MarginsMoveTheTail) {
  const MyBalloon b(u"x");
  const MyBalloon::Placement p = b.Place(Measured(true), 100, 200, 66, 4, 2, 1, 3);
  EXPECT_FLOAT_EQ(p.tailX, 95);   // (2 - 4) / 2
  EXPECT_FLOAT_EQ(p.tailY, 196);  // + the bottom margin
  const MyBalloon::Placement side = b.Place(Measured(true), 100, 200, 33, 4, 2, 1, 3);
  EXPECT_FLOAT_EQ(side.tailX, 97);   // - the left margin
  EXPECT_FLOAT_EQ(side.tailY, 197);  // + (3 - 1) / 2
}

TEST_F(MyBalloonTest, TheShadowIsDrawnTwiceBeneathTheText) {
  stage::ui::RecordingGraphics g;
  MyBalloon b(u"abc", MyBalloon::COLOR_RED);
  b.Draw(g, 100, 200, 66);
  auto drawn = Strings(g);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_NE(drawn[0].find(") ffacacac"), std::string::npos);
  EXPECT_NE(drawn[1].find(") ffacacac"), std::string::npos);
  EXPECT_NE(drawn[2].find(") ffff3838"), std::string::npos);
  EXPECT_EQ(b.Frame, 1);
  EXPECT_EQ(stage::ui::Graphics::GetLineSpace(), 0);
  g.ClearCalls();
  b.SetShadow(false);
  b.Draw(g, 100, 200, 66);
  EXPECT_EQ(Strings(g).size(), 1u);
  EXPECT_EQ(g.FontSize(), stage::ui::RecordingGraphics::FIRST_FONT_SIZE);  // the font is popped
}

TEST_F(MyBalloonTest, TheSizedFormTurnsTheShadowOff) {
  MyBalloon b(u"abc");
  b.Init(100, 30, 10);
  b.SetShadow(true);
  MyBalloon copy(b);
  b.Init(100, 30, 10);
  stage::ui::RecordingGraphics g;
  b.Draw(g, 100, 200, 66);
  for (const auto& s : Strings(g)) EXPECT_EQ(s.find(") ffacacac"), std::string::npos) << s;
}

TEST_F(MyBalloonTest, AMaskOverTheWholeBalloonSuppressesIt) {
  stage::ui::RecordingGraphics g;
  MyBalloon b(u"abc");
  b.AddMask(0, 0, 400, 400);
  b.Draw(g, 100, 200, 66);
  EXPECT_TRUE(Strings(g).empty());
  EXPECT_EQ(b.Frame, 1);
  // A mask wholly beside the balloon leaves it drawn.
  MyBalloon beside(u"abc");
  beside.AddMask(300, 0, 50, 400);
  beside.Draw(g, 100, 200, 66);
  EXPECT_EQ(Strings(g).size(), 3u);
}

// A list draws one balloon for each of its rows in turn, and the same rows
// again the next frame: what was worked out for one row's text must never
// be drawn for another's (the reveal's part, the shadow's copy, the shrunk
// font of a text wider than allowed).
TEST_F(MyBalloonTest, OneBalloonDrawnForSeveralRowsInTurnDrawsEachRowsOwnText) {
  struct Row {
    const char16_t* text;
    int32_t revealUpdates;  // -1: shown whole
  };
  const std::vector<Row> rows{{u"abc", -1},
                              {u"<color=ff0000>red</color> text", -1},
                              {u"a much longer text than the others", -1},
                              {u"abcdef", 4},
                              {u"abc", -1}};
  auto drawRow = [](MyBalloon& b, const Row& row, stage::ui::RecordingGraphics& g) {
    b.WidthMax = 60;
    b.SetIsDispOneByOne(row.revealUpdates >= 0);
    b.SetText(row.text);
    for (int32_t i = 0; i < row.revealUpdates; ++i) b.Update();
    b.Draw(g, 100, 200, 66);
  };
  std::vector<std::vector<std::string>> fresh;
  for (const Row& row : rows) {
    stage::ui::RecordingGraphics g;
    MyBalloon b;
    drawRow(b, row, g);
    fresh.push_back(Strings(g));
  }
  MyBalloon shared;
  for (int32_t frame = 0; frame < 3; ++frame) {
    for (size_t i = 0; i < rows.size(); ++i) {
      stage::ui::RecordingGraphics g;
      drawRow(shared, rows[i], g);
      EXPECT_EQ(Strings(g), fresh[i]) << "frame " << frame << ", row " << i;
    }
  }
}

// A steady balloon is drawn from what it worked out, however often: the
// same texts in the same shrunk font, without measuring again.
TEST_F(MyBalloonTest, ASteadyBalloonDrawsTheSameEveryFrame) {
  MyBalloon b(u"<color=ff0000>red</color> and a long text");
  b.WidthMax = 50;
  stage::ui::RecordingGraphics first;
  b.Draw(first, 100, 200, 66);
  for (int32_t frame = 0; frame < 3; ++frame) {
    stage::ui::RecordingGraphics g;
    b.Draw(g, 100, 200, 66);
    EXPECT_EQ(Strings(g), Strings(first)) << frame;
    EXPECT_EQ(g.Calls().front(), "PushFont(5)") << frame;
  }
}

}  // namespace
}  // namespace ardel::RuDoviRediro

// ---- A full draw with the frame and tail pictures on the recording back end ----

namespace ardel::RuDoviRediro {
namespace {

class PictureData : public game::testing::FakeGameData {
 public:
  std::shared_ptr<stage::ui::Image> frame, tail;
  std::shared_ptr<stage::ui::Image> GetFormEditorImage(int32_t id) override {
    return id == MyBalloon::IMG_NINE_SLICE_00 ? frame : id == MyBalloon::IMG_NINE_SLICE ? tail : nullptr;
  }
};

class MyBalloonDrawTest : public testing::SpriteDrawTest {
 protected:
  std::shared_ptr<PictureData> data = std::make_shared<PictureData>();
  ScopedService<game::GameDataServices> dataScope{data};
  std::shared_ptr<stage::ui::FixedAdvanceEngine> engine = std::make_shared<stage::ui::FixedAdvanceEngine>();
  ScopedService<stage::ui::FontEngineServices> engineScope{engine};

  void SetUp() override {
    SpriteDrawTest::SetUp();
    AddPictures(2, 32);
    data->frame = pack_.img[0];
    data->tail = pack_.img[1];
    // Frame 0: a 6 x 10 left edge; frame 2: a 5-px right edge.
    const int32_t seb = AddSeb(3, {{{0, 0, 0, 0, 0, 0, 6, 10}, {1, 0, 0, 0, 0, 0, 4, 4}, {2, 0, 0, 0, 0, 0, 5, 10}}});
    balloon = std::make_unique<MyBalloon>(u"abc");
    balloon->Seb = pack_.seb[static_cast<size_t>(seb)];
  }
  std::unique_ptr<MyBalloon> balloon;
};

TEST_F(MyBalloonDrawTest, Anchor66DrawsTheDownwardTailBelowAndLeftOfThePoint) {
  balloon->SetShadow(false);
  balloon->Draw(*g_, 120, 150, 66);
  const auto drawn = Drawn();
  ASSERT_FALSE(drawn.empty());
  // The tail is the one 8 x 8 piece, drawn unscaled at (x - 4, y - 7).
  int32_t tails = 0;
  for (const auto& d : drawn) {
    if (d.w != 8 || d.h != 8) continue;
    ++tails;
    EXPECT_FLOAT_EQ(d.x, 116);
    EXPECT_FLOAT_EQ(d.y, 143);
  }
  EXPECT_EQ(tails, 1);
  balloon->SetTail(false);
  balloon->Draw(*g_, 120, 150, 66);
  for (const auto& d : Drawn()) EXPECT_FALSE(d.w == 8 && d.h == 8);
}

// The framework pack's balloon sprite, as the library pack installs it.
class InstalledSprite : public stage::ui::BalloonSpriteServices {
 public:
  std::shared_ptr<stage::ui::Seb> seb;
  std::shared_ptr<stage::ui::Seb> BalloonSeb() override { return seb; }
};

// A balloon made by a screen measures its frame on the installed sprite,
// so its box and tail are drawn behind the text; with no sprite installed
// only the text is drawn.
TEST_F(MyBalloonDrawTest, ANewBalloonTakesTheInstalledSpriteAndDrawsItsBox) {
  auto sprite = std::make_shared<InstalledSprite>();
  sprite->seb = balloon->Seb;
  for (const bool installed : {true, false}) {
    ScopedService<stage::ui::BalloonSpriteServices> scope{installed ? sprite : nullptr};
    MyBalloon fresh(u"abc");
    EXPECT_EQ(fresh.Seb, installed ? sprite->seb : nullptr);
    fresh.SetShadow(false);
    fresh.Draw(*g_, 120, 150, 66);
    int32_t tails = 0, pieces = 0;
    for (const auto& d : Drawn()) (d.w == 8 && d.h == 8 ? tails : pieces) += 1;
    EXPECT_EQ(tails, installed ? 1 : 0) << "installed " << installed;
    EXPECT_EQ(pieces > 0, installed) << "the box, installed " << installed;
  }
}

}  // namespace
}  // namespace ardel::RuDoviRediro
