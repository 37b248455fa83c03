// The new-building celebration's layout along its timeline: the window
// growing through its key frames, the panel, building frame and residents
// coming in on their frames, the icons and numbers rising, the balloon over
// the first resident, the full-screen tap from frame 23, the typing message
// gating input, the model hooks at the building's point, the key frames
// rebuilt on a resize, and the draw list at rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/screens/construction/SubFormNewBuilding.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace {

class Celebration : public SubFormNewBuilding {
 public:
  std::vector<std::pair<int32_t, int32_t>> grounds;  // OnDrawBackGround(g, x, y)
  int records = 0;
  void OnDrawBackGround(Graphics& g, int32_t x, int32_t y) override { (void)g, grounds.emplace_back(x, y); }
  void OnDrawBackGround(const ModelDrawData& d) override {
    ++records;
    EXPECT_EQ(d.width, 28);
    EXPECT_EQ(d.height, 120);
  }
};

class NewBuildingTest : public GameScreenTest {
 protected:
  std::shared_ptr<Celebration> Make(std::initializer_list<bool> shown = {true, true, false, true, true, true}) {
    auto s = Open<Celebration>();
    s->paramName_ = u"体力";
    s->paramValue_ = 15;
    s->buildingName_ = u"パン屋";
    s->buildingSebId_ = 3;
    s->citizenHeadImgIdList_ = Array<int32_t>{1, 2, 3, 4, 5, 6};
    s->citizenArmImgIdList_ = Array<int32_t>{1, 2, 3, 4, 5, 6};
    s->citizenBodyImgIdList_ = Array<int32_t>{1, 2, 3, 4, 5, 6};
    s->citizenFrameList_ = Array<int32_t>{0, 1, 2, 3, 4, 5};
    s->citizenSebIdList_ = Array<int32_t>{7, 7, 7, 7, 7, 7};
    s->viewCitizenList_ = Array<bool>(shown);
    return s;
  }
  void At(Celebration& s, int32_t frame) {
    s.SetCurrentTimeLineFrameId(frame);
    DrawList(s);
  }
};

TEST_F(NewBuildingTest, TheTimelineBringsTheScreenIn) {
  auto s = Make();
  struct Case {
    int32_t frame, windowHeight;
    std::vector<int32_t> shown, hidden;
    int32_t iconDy, numberDy;  // of slot 0
  } cases[] = {
      {0, 70, {3, 50, 9, 7}, {52, 6, 10, 11}, 0, 0},   {5, 111, {3, 50, 9, 7}, {52, 6}, 0, 0},
      {9, 152, {52, 6}, {50, 10, 11}, 0, 0},           {11, 152, {10, 4, 5, 64}, {11}, 0, 0},
      {13, 152, {11, 24, 35}, {13, 53}, -56, -56},     {18, 152, {11, 24, 35, 13}, {15, 53}, -65, -62},
      {20, 152, {53, 13, 17}, {15, 28, 39}, -70, -66}, {33, 152, {11, 13, 17, 19, 21}, {53, 15, 28, 39}, -74, -69},
  };
  for (const auto& c : cases) {
    At(*s, c.frame);
    SCOPED_TRACE(c.frame);
    const auto shown = Shown(*s);
    EXPECT_EQ(s->Elem(3).drawn.height, c.windowHeight);
    for (int32_t uid : c.shown) EXPECT_TRUE(Has(shown, uid)) << uid;
    for (int32_t uid : c.hidden) EXPECT_FALSE(Has(shown, uid)) << uid;
    if (c.iconDy != 0) {
      EXPECT_EQ(s->Elem(24).drawn.dy, c.iconDy);
      EXPECT_EQ(s->Elem(35).drawn.dy, c.numberDy);
      EXPECT_EQ(s->Elem(35).drawn.scale, 80);
    }
  }
  // The plate stands 16 pixels above the window's bottom as the window grows.
  for (int32_t frame : {0, 5, 9}) {
    At(*s, frame);
    const auto& w = s->Elem(3);
    EXPECT_EQ(s->Elem(9).y + 39, w.y + w.drawn.height - 16) << frame;
  }
}

TEST_F(NewBuildingTest, AnEmptyFirstSlotNeverShowsTheBalloon) {
  auto s = Make({false, true, true, true, true, true});
  for (int32_t frame : {19, 25, 32}) {
    At(*s, frame);
    EXPECT_FALSE(Has(Shown(*s), 53)) << frame;
    EXPECT_FALSE(Has(Shown(*s), 24)) << frame;
  }
}

TEST_F(NewBuildingTest, TheTapComesAliveAtFrame23AndTheMessageTypesMeanwhile) {
  auto s = Make();
  struct Case {
    int32_t frame;
    size_t areas;
  } cases[] = {{0, 0}, {22, 0}, {23, 2}, {30, 2}};
  for (const auto& c : cases) {
    At(*s, c.frame);
    const auto areas = KeyAreas();
    ASSERT_EQ(areas.size(), c.areas) << c.frame;
    for (const auto& a : areas) EXPECT_EQ(a->value, 0x10000);
  }
  // The message is still typing: input waits; a release completes it.
  s->SetCurrentTimeLineFrameId(10);
  Frame(*s);
  EXPECT_TRUE(s->IsRunningLayoutText());
  EXPECT_FALSE(s->Elem(7).textLayout->IsEnd());
  BeginFrame();
  s->Draw(g);
  host->pointerUp = true;
  Step(*s);
  host->NextFrameInput();
  EXPECT_TRUE(s->Elem(7).textLayout->IsEnd());
  Frame(*s);
  EXPECT_FALSE(s->IsRunningLayoutText());
  EXPECT_EQ(s->Elem(7).oldTextLayoutText.ToUtf8(), "町にパン屋が誕生し\n全住民の体力が15上昇しました");
}

TEST_F(NewBuildingTest, TheBuildingRunsTheModelHooksAtItsPointAndTheNumbersReadP15) {
  auto s = Make();
  At(*s, 20);
  const auto& clip = s->Elem(4);
  ASSERT_FALSE(s->grounds.empty());
  EXPECT_EQ(s->grounds.back(), std::make_pair(clip.x + 37, clip.y + 56));
  EXPECT_GT(s->records, 0);
  EXPECT_EQ(s->Elem(35).numberText.ToUtf8(), "p15") << "frame 15 (p), then 1 and 5";
  EXPECT_EQ(s->Elem(64).textLayout->GetText().ToUtf8(), "<bo=0, 0, 0, 255 >NEW</bo>") << "outlined at its alpha";
  // The icons pulse between 240 and 255.
  std::set<int32_t> alphas;
  for (int i = 0; i < 20; ++i) At(*s, 25), alphas.insert(s->Elem(24).drawn.alpha);
  EXPECT_EQ(*alphas.begin(), 240);
  EXPECT_EQ(*alphas.rbegin(), 255);
  // "NEW" bobs 2 pixels either way about the clip's top.
  std::set<int32_t> ys;
  for (int i = 0; i < 40; ++i) At(*s, 25), ys.insert(s->Elem(64).y - clip.y);
  EXPECT_EQ(*ys.begin(), -2);
  EXPECT_EQ(*ys.rbegin(), 2);
}

TEST_F(NewBuildingTest, AResizeRebuildsTheKeyFramesWithoutRestartingTheTimeline) {
  auto s = Make();
  s->SetCurrentTimeLineFrameId(20);
  view->SetSize(320, 240);
  s->OnChangedScreenSize();
  EXPECT_EQ(s->CurrentTimeLineFrame(), 20);
  EXPECT_EQ(s->Elem(3).listKeyFrames.size(), 2u);
  EXPECT_EQ(s->Elem(11).listKeyFrames.size(), 1u);
  DrawList(*s);
  EXPECT_TRUE(Has(Shown(*s), 53));
}

TEST_F(NewBuildingTest, TheTimelineRestsOnFrame33WithNoEventAndTheDrawListThere) {
  auto s = Make();
  EXPECT_FALSE(s->IsOpenEffect() && s->WindowEffect()) << "the opening effect is skipped";
  for (int i = 0; i < 40; ++i) Frame(*s);
  EXPECT_EQ(s->CurrentTimeLineFrame(), 33);
  EXPECT_FALSE(s->isPlayTimeLine_);
  EXPECT_EQ(s->GetTimeLineEventId(), 0);
  s->SetCurrentTimeLineFrameId(12);
  EXPECT_EQ(s->GetTimeLineEventId(), 0) << "MAX_ID";
  s->SetCurrentTimeLineFrameId(33);
  // The window centred in the 240 x 240 view at (-2, 44); the panel's
  // building frame (10, 62), its clip (15, 67) with the building at clip
  // + (37, 56); resident i at the panel + (108 + 20 i, 80) on its own frame,
  // slot 2 (uid 15) hidden by its field, with its icon; the numbers after
  // the row; the plate 16 above the bottom.
  const std::vector<std::string> want = {
      "2 -31,7 240x300 a255",    "3 -2,44 245x152 a255",    "52 6,59 228x122 a255",    "6 6,60 226x120 a105",
      "10 10,62 84x69 a255",     "4 15,67 74x58 a255",      "5 52,123 48x200 a255 f0", "64 26,67 51x15 a255",
      "11 114,140 16x6 a255 f0", "24 103,66 15x15 a255 f0", "13 134,140 16x6 a255 f1", "26 123,66 15x15 a255 f0",
      "17 174,140 16x6 a255 f3", "30 163,66 15x15 a255 f0", "19 194,140 16x6 a255 f4", "32 183,66 15x15 a255 f0",
      "21 214,140 16x6 a255 f5", "34 203,66 15x15 a255 f0", "35 118,71 8x10 a255",     "37 138,71 8x10 a255",
      "41 178,71 8x10 a255",     "43 198,71 8x10 a255",     "45 218,71 8x10 a255",     "9 8,141 224x39 a255",
      "7 16,145 208x29 a255",
  };
  auto drawn = DrawList(*s);
  // The pulsing icons' alpha and the bobbing "NEW" move with every draw.
  for (auto& line : drawn) {
    if (line.rfind("24 ", 0) == 0 || line.rfind("26 ", 0) == 0 || line.rfind("30 ", 0) == 0 ||
        line.rfind("32 ", 0) == 0 || line.rfind("34 ", 0) == 0)
      line.replace(line.find(" a") + 2, 3, "255");
    if (line.rfind("64 ", 0) == 0) line = "64 26,67 51x15 a255";
  }
  EXPECT_EQ(drawn, want);
}

}  // namespace
