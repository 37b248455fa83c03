// The ending: the final score from the game's best ("1,234,567pt", "0pt");
// the window's slide, the bars growing from their ribbon squares, the
// balloon and the button appearing on their frames; the jingle on the
// second update and stopped on closing; taps and SELECT doing nothing
// before the last frame and closing from it; the confetti falling about 90
// pieces at a time; and the maker by the name the ending start asks for.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "framework/app/Canvas.h"
#include "game/screens/reports/ReportScreens.h"
#include "game/screens/reports/SubFormEnding.h"
#include "tests/game/screens/reports/ReportsFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace ending_test {

using E = SubFormEnding;

// Every helper steps the screen by hand, one Frame and one DrawList at a time, so a test decides
// exactly which update it looks at.
class EndingTest : public ReportScreenTest {
 protected:
  // Runs the screen until its timeline stands on `frame`, drawing each
  // update as the program does.
  void RunTo(SubFormEndingSub& s, int32_t frame, int32_t keys = 0) {
    // Reaching the frame, closing early and running out of the 300 updates all end the loop alike,
    // and nothing is reported. A timeline already at or past `frame` is left untouched and
    // undrawn.
    for (int32_t n = 0; n < 300 && s.CurrentTimeLineFrame() < frame && !Closing(s); ++n) {
      Frame(s, keys);
      DrawList(s);
    }
  }
  // Both callers draw first, so the count describes the frame just drawn. Only an exact match of
  // the value counts; areas for other keys are left out.
  int32_t TapAreas() const {
    int32_t taps = 0;
    for (const auto& a : KeyAreas()) taps += a->value == (0x10000 | 22) ? 1 : 0;
    return taps;
  }
};

TEST_F(EndingTest, TheFinalScoreIsTheGamesBestWithSeparators) {
  struct Case {
    int64_t best;
    // 999 is the longest number without a separator, and the minus sign stands before the grouped
    // digits.
    const char* shown;
  } cases[] = {{1234567, "1,234,567pt"}, {0, "0pt"}, {999, "999pt"}, {-5000, "-5,000pt"}};
  for (const auto& c : cases) {
    SetBest(c.best);
    // The best has to be saved before the screen opens, because score_ is compared before any
    // further update.
    auto s = Open<SubFormEndingSub>();
    EXPECT_EQ(s->score_, c.best);
    RunTo(*s, 49);
    EXPECT_TRUE(s->Elem(E::kScore).shownThisFrame) << c.best;
    EXPECT_EQ(s->Elem(E::kScore).shown.ToUtf8(), c.shown);
  }
}

// What shows on which frame, as the timeline moves the window and the bars.
TEST_F(EndingTest, ThePartsComeInOnTheirFrames) {
  SetBest(100);
  auto s = SubForm::Create<SubFormEndingSub>();
  host->top = s;
  struct Seen {
    // -1 means not drawn, which keeps a hidden bar apart from one drawn with width 0.
    int32_t windowX = 0, barWidth = -1, titleWidth = -1;
    bool balloon = false, button = false, score = false, title = false;
  };
  std::map<int32_t, Seen> at;
  for (int32_t n = 0; n < 200 && s->CurrentTimeLineFrame() < 49; ++n) {
    Frame(*s);
    DrawList(*s);
    const int32_t f = s->CurrentTimeLineFrame();
    Seen v;
    v.windowX = s->Elem(E::kWindow).x;
    v.barWidth = s->Elem(E::kScoreBar).shownThisFrame ? s->Elem(E::kScoreBar).drawn.width : -1;
    // This 27 is an element id, while at[27] below is a timeline frame.
    v.titleWidth = s->Elem(27).shownThisFrame ? s->Elem(27).drawn.width : -1;
    v.balloon = s->Elem(E::kBalloon).shownThisFrame;
    v.button = s->Elem(E::kButton).shownThisFrame;
    v.score = s->Elem(E::kScore).shownThisFrame;
    v.title = s->Elem(E::kTitle).shownThisFrame;
    // Keyed by timeline frame, not by update: if the timeline stays on a frame for several
    // updates, the last sample wins.
    at[f] = v;
  }
  // operator[] makes a default Seen for an absent frame, and its false would satisfy a check such
  // as the one for the balloon at 36, so presence is asserted first.
  ASSERT_TRUE(at.count(1) && at.count(21) && at.count(32) && at.count(36) && at.count(37) && at.count(38));
  EXPECT_GT(at[1].windowX, at[21].windowX + 150) << "the window slides in from the right";
  EXPECT_EQ(at[19].barWidth, -1);
  EXPECT_EQ(at[20].barWidth, 30) << "the score bar starts as a ribbon square";
  EXPECT_EQ(at[32].barWidth, 220);
  EXPECT_EQ(at[20].titleWidth, -1);
  EXPECT_EQ(at[32].titleWidth, 220);
  // Neighbouring frames are checked in pairs, hidden on one and shown on the next, to pin the
  // exact frame of entry.
  EXPECT_FALSE(at[26].title);
  EXPECT_TRUE(at[27].title);
  EXPECT_FALSE(at[32].score);
  EXPECT_TRUE(at[33].score);
  EXPECT_FALSE(at[36].balloon);
  EXPECT_TRUE(at[37].balloon);
  EXPECT_FALSE(at[37].button);
  EXPECT_TRUE(at[38].button);
}

TEST_F(EndingTest, NothingClosesItBeforeTheLastFrameThenATapOrSelectDoes) {
  for (const bool tap : {true, false}) {
    SCOPED_TRACE(tap ? "a tap" : "SELECT");
    // Both passes share one sound recorder. Without the reset, the second pass would count two
    // jingles and could pass on the first one's stop.
    reportSound->jingles.clear();
    reportSound->stops = 0;
    auto s = Open<SubFormEndingSub>();
    host->top = s;
    for (int32_t n = 0; n < 200 && s->CurrentTimeLineFrame() < 49; ++n) {
      // SELECT goes down on updates 0, 5, 10 and soft key 2 on 2, 7, 12, with at least one update
      // without keys between presses.
      Frame(*s, n % 5 == 0 ? stage::ui::Canvas::KEY_SELECT : n % 5 == 2 ? Mask(KeyID::SOFT2) : 0);
      DrawList(*s);
      ASSERT_FALSE(Closing(*s)) << "frame " << s->CurrentTimeLineFrame();
      // The update that reaches 49 still runs this body, and tap areas are allowed from there on.
      if (s->CurrentTimeLineFrame() >= 0 && s->CurrentTimeLineFrame() < 49) {
        ASSERT_EQ(TapAreas(), 0) << "no tap area before the last frame " << s->CurrentTimeLineFrame();
      }
    }
    ASSERT_FALSE(reportSound->jingles.empty());
    EXPECT_EQ(reportSound->jingles.front()[0], AppData::JingleEnding);
    // Entries are {jingle, volume, wait}, so index 1 is the volume.
    EXPECT_EQ(reportSound->jingles.front()[1], 0) << "the music silent under it";
    EXPECT_EQ(reportSound->jingles.size(), 1u) << "played once";
    // These updates without keys also separate the closing press from the presses made in the
    // loop.
    for (int i = 0; i < 12; ++i) Frame(*s), DrawList(*s);
    EXPECT_EQ(s->softId2_, SubFormEx::SOFT::MODORU);
    EXPECT_EQ(TapAreas(), 2) << "the last frame takes a tap anywhere";
    if (tap) {
      reportSound->se.clear();
      Frame(*s, Mask(KeyID::SOFT2));
      EXPECT_EQ(reportSound->Count(7), 1) << "the back sound";
    } else {
      Frame(*s, stage::ui::Canvas::KEY_SELECT);
    }
    for (int i = 0; i < 30 && !s->IsFinished(); ++i) Frame(*s);
    EXPECT_TRUE(Closing(*s));
    s->OnFinish();
    // At least one, not exactly one: a stop during closing and another from OnFinish are both
    // accepted.
    EXPECT_GE(reportSound->stops, 1) << "the jingle stops with the ending";
  }
}

TEST_F(EndingTest, ConfettiFallsAboutNinetyPiecesAtATime) {
  auto s = Open<SubFormEndingSub>();
  for (int i = 0; i < 150; ++i) Frame(*s), DrawList(*s);
  const auto& emitter = s->Elem(E::kConfetti);
  EXPECT_GE(emitter.particles.size(), 88u);
  EXPECT_LE(emitter.particles.size(), 91u);
  const auto& image = s->Elem(4);
  for (const auto& p : emitter.particles) {
    if (p.StartX() == -1) continue;
    // Both ends are inclusive: with the image at x 10, pieces may start from 12 to 234.
    EXPECT_GE(p.StartX(), image.x + 2);
    EXPECT_LE(p.StartX(), image.x + 2 + 222);
  }
}

TEST_F(EndingTest, TheMakerAnswersTheEndingByItsName) {
  RegisterReportScreens();
  SetBest(4321);
  auto make = ScreenRegistry::Find(u"SubFormEndingSub");
  ASSERT_TRUE(make);
  // The request carries no arguments, so the score can only come from the saved best.
  auto s = std::dynamic_pointer_cast<SubFormEndingSub>(make(ScreenRequest{String(u"SubFormEndingSub"), {}, String()}));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->score_, 4321);
}

}  // namespace ending_test
