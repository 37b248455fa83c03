// The generated-screen pattern as the engine carries it, on a synthetic
// windowed screen with bound fields, a key-framed text, a timed text and a
// list: the title drawn from the window's origin, soft labels that wait for
// the window, poses for the frame being drawn and the update's upkeep, and
// the pattern's edge cases (no event answers MAX_ID, the smooth tween's
// end, an unfilled "<0>", absent arrays, the input gate of an appearing
// text, no touches while the window opens, nothing drawn far below the top).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/graphics/RecordingGraphics.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/forms/widgets/SoftLabel.h"
#include "tests/game/forms/common/CommonScreenFixture.h"

namespace layout_pattern_test {

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using namespace ardel::game::layout;
using ardel::game::layout::Key;  // not the widgets' key nor a test's helper

namespace {

enum : int16_t { F_NAME = 0, F_ROWS = 1, F_UNBOUND = 9 };

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 240},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 120, .text = u"題"},
    {.uid = 4, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 10, .dy = 10, .width = 50, .height = 20, .key = 1,
     .focusUid = 4, .image = 1},
    {.uid = 5, .kind = KIND::TEXT_LAYOUT, .parent = 3, .dy = 40, .width = 100, .height = 20, .text = u"<0>",
     .args = {{F_UNBOUND}}},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = 3, .dy = 60, .width = 100, .height = 20, .text = u"<0>です",
     .args = {{F_NAME}}, .reveal = REVEAL::TIMED},
    {.uid = 7, .kind = KIND::TEXT, .parent = 3, .dy = 80, .text = u"k"},
    {.uid = 8, .kind = KIND::SCROLL_LIST, .parent = 3, .dx = 120, .dy = 10},
    {.uid = 9, .kind = KIND::ROW, .parent = 8},
    {.uid = 10, .kind = KIND::TEXT_LAYOUT, .parent = 9, .width = 40, .height = 10, .text = u"<0>",
     .args = {{F_ROWS}}},
};
// clang-format on
constexpr Key kKeys[] = {{.uid = 7, .start = 0, .length = 10, .tween = true, .x = 100, .y = 80}};
constexpr FrameEvent kEvents[] = {{.frame = 15, .eventId = 0, .gotoEventId = NONE, .isStop = true}};
constexpr List kLists[] = {
    {.uid = 8, .count = {F_ROWS}, .visibleRows = 2, .cellWidth = 40, .cellHeight = 10, .rowTemplate = 9}};
constexpr Layout kPattern{.name = u"PatternLayout",
                          .elements = kRows,
                          .elementCount = CountOf(kRows),
                          .frameEvents = kEvents,
                          .frameEventCount = 1,
                          .timeLineLength = 20,
                          .keys = kKeys,
                          .keyCount = CountOf(kKeys),
                          .lists = kLists,
                          .listCount = 1,
                          .maxEventId = 3,
                          .playTimeLine = true};

class PatternScreen : public LayoutScreen {
 public:
  String name = MyFormBase::LT(u"0");
  Array<String> rows;
  PatternScreen() : LayoutScreen(kPattern) {
    Bind(F_NAME, name);
    Bind(F_ROWS, rows);
  }
};

class LayoutScreenTest : public CommonScreenTest {
 protected:
  struct Music : GameSoundServices {
    std::vector<int32_t> bgm;
    void PlayBgm(int32_t id, bool loop) override { (void)loop, bgm.push_back(id); }
  };
  // The x of every drawing of `text` on a recording context.
  static std::vector<float> DrawnX(const stage::ui::RecordingGraphics& rg, const std::string& text) {
    std::vector<float> xs;
    const std::string head = "DrawString(" + text + ",";
    for (const auto& c : rg.Calls())
      if (c.rfind(head, 0) == 0) xs.push_back(std::stof(c.substr(head.size())));
    return xs;
  }
};

// On a 320-wide view the 240-wide window spans 40 to 280: its title box
// (150 wide) is centred on the window, so the title stands at x 160.
TEST_F(LayoutScreenTest, TheTitleIsDrawnFromTheWindowsOrigin) {
  view->SetSize(320, 240);
  auto s = Open<PatternScreen>();
  stage::ui::RecordingGraphics rg;
  view->ClearTouchComponent();
  view->BeginTouchRegist(rg);
  s->Draw(rg);
  const auto xs = DrawnX(rg, "題");
  ASSERT_FALSE(xs.empty());
  for (float x : xs) EXPECT_NEAR(x, 160, 1.01) << "the outline rings lie a pixel either side";
}

// "戻る" is neither shown nor working until the buttons have opened; the
// update sets the captions again once they have.
TEST_F(LayoutScreenTest, SoftLabelsWaitForTheWindowToOpen) {
  auto s = SubForm::Create<PatternScreen>();
  host->top = s;
  s->Init();
  using SOFT = RuDoviRediro::SoftLabel::SOFT;
  while (s->IsOpenEffect()) {
    EXPECT_EQ(s->softId2_, SOFT::NONE) << s->LoopCounterEx();
    Frame(*s);
  }
  // (The timed text has appeared by now.)
  host->now += 2000;
  Frame(*s);
  Frame(*s);
  EXPECT_EQ(s->softId1_, SOFT::NONE);
  EXPECT_EQ(s->softId2_, SOFT::MODORU);
}

// The timeline advances in the update; the draw after it shows that
// frame's pose. The update also starts the music once, resets the wheel
// and hands the text gate to the screen base.
TEST_F(LayoutScreenTest, TheDrawShowsThePoseOfTheFrameTheUpdateReached) {
  auto music = std::make_shared<Music>();
  ScopedService<GameSoundServices> musicScope{music};
  auto s = Open<PatternScreen>();
  s->bgmId_ = 12;
  s->SetCurrentTimeLineFrame(2, true);
  for (int i = 0; i < 4; ++i) {
    SubFormEx::MouseWheelOrientation = 1;
    Frame(*s);
    EXPECT_EQ(SubFormEx::MouseWheelOrientation, 0);
    BeginFrame();
    s->Draw(g);
    const int32_t frame = s->CurrentTimeLineFrame();
    ASSERT_EQ(frame, 3 + i);
    // The smooth step from 0 to 100 over 10 frames, for this very frame.
    const float t = static_cast<float>(frame) / 10;
    EXPECT_EQ(s->Elem(7).drawn.dx, static_cast<int32_t>(100 * (3 * t * t - 2 * t * t * t))) << frame;
  }
  EXPECT_EQ(music->bgm, (std::vector<int32_t>{12}));
  EXPECT_EQ(s->bgmId_, -1);
}

TEST_F(LayoutScreenTest, EventsKeyFramesTextsAndRowsAtTheirEdges) {
  auto s = Open<PatternScreen>();
  // No event on the frame: MAX_ID (3); the stop event's own id on its frame.
  struct EventCase {
    int32_t frame, id;
  } events[] = {{-1, 3}, {2, 3}, {15, 0}};
  for (const auto& c : events) {
    s->SetCurrentTimeLineFrameId(c.frame);
    EXPECT_EQ(s->GetTimeLineEventId(), c.id) << c.frame;
  }
  // The smooth tween is at its end once t + 1 >= n; past the key frame the
  // element's own offset holds.
  struct PoseCase {
    int32_t frame, dx;
  } poses[] = {{0, 0}, {5, 50}, {8, 89}, {9, 100}, {10, 0}};
  for (const auto& c : poses) {
    s->SetCurrentTimeLineFrameId(c.frame);
    BeginFrame();
    s->Draw(g);
    EXPECT_EQ(s->Elem(7).drawn.dx, c.dx) << c.frame;
  }
  // "<0>" of a field nobody bound draws empty.
  EXPECT_EQ(s->Elem(5).oldTextLayoutText.ToUtf8(), "");
  // An absent array gives 30 rows; a given one its length, each row its entry.
  EXPECT_EQ(s->ListOf()->rows, 30);
  s->rows = Array<String>{u"a", u"b", u"c"};
  s->InitScrollList();
  EXPECT_EQ(s->ListOf()->rows, 3);
  ASSERT_EQ(s->Elem(10).rows.size(), 3u);
  BeginFrame();
  s->Draw(g);
  EXPECT_EQ(s->Elem(10).rows[0].old.ToUtf8(), "a");
  EXPECT_EQ(s->Elem(10).rows[1].old.ToUtf8(), "b");
  EXPECT_TRUE(s->Elem(10).rows[2].old.IsNull()) << "the third row lies below the two visible ones";
}

// A timed text uncovers itself over one second; meanwhile input is gated.
// A release completes it and is not otherwise acted on; a later tap acts.
TEST_F(LayoutScreenTest, InputIsGatedWhileATextAppears) {
  auto s = Open<PatternScreen>();
  s->name = u"島";
  struct Case {
    int64_t advance;
    bool release;
    bool gated;
  } cases[] = {
      {0, false, true},    // the new text starts its second
      {400, false, true},  // still appearing
      {100, true, true},   // the release completes it: this frame is still gated
      {0, false, false},   // shown: input flows again
  };
  for (const auto& c : cases) {
    host->now += c.advance;
    BeginFrame();
    s->Draw(g);
    host->pointerUp = c.release;
    Step(*s);
    host->NextFrameInput();
    EXPECT_EQ(s->IsRunningLayoutText(), c.gated) << c.advance;
  }
  EXPECT_EQ(s->Elem(6).labelStartTime, -2);
}

// While the window opens only the window is drawn: no touch areas, no
// focus rectangles. A screen two places below the top draws nothing.
TEST_F(LayoutScreenTest, NoTouchesWhileTheWindowOpensNorFarBelowTheTop) {
  auto s = SubForm::Create<PatternScreen>();
  host->top = s;
  s->Init();
  while (s->LoopCounterEx() <= 3) {
    BeginFrame();
    s->Draw(g);
    EXPECT_TRUE(KeyAreas().empty()) << s->LoopCounterEx();
    EXPECT_TRUE(s->KeyFocus_().Rects().empty()) << s->LoopCounterEx();
    Step(*s);
  }
  BeginFrame();
  s->Draw(g);
  EXPECT_FALSE(KeyAreas().empty());
  host->top = form;
  host->formsAbove = 2;
  const int32_t before = s->Elem(4).frameAmplitude;
  BeginFrame();
  s->Draw(g);
  EXPECT_TRUE(view->Components().empty());
  EXPECT_TRUE(s->KeyFocus_().Rects().empty());
  EXPECT_EQ(s->Elem(4).frameAmplitude, before) << "the button was not drawn";
}

}  // namespace

}  // namespace layout_pattern_test
