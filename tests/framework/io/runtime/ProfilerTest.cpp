// The profiler driven by a clock the tests move: nesting in the three modes,
// the per-frame and per-second aggregation, the overlay rows and states, and
// the overlay's drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/RecordingGraphics.h"
#include "framework/io/runtime/Profiler.h"
#include "framework/io/time/TickStopwatch.h"

using namespace ardel;
using ardel::stage::ui::RecordingGraphics;
using ardel::stage::util::ManualTickSource;
using ardel::stage::util::Profiler;
using Modes = ardel::stage::util::Profiler::Modes;

namespace {

constexpr int64_t kMs = 1000;  // ticks of the test clock per millisecond

// A clock that moves by `step` ticks every time it is read, so that the
// profiler's own bookkeeping takes time.
class SteppingTickSource : public stage::util::TickSource {
 public:
  explicit SteppingTickSource(int64_t step) : step_(step) {}
  int64_t Ticks() override {
    const int64_t now = ticks_;
    ticks_ += step_;
    return now;
  }
  int64_t Frequency() override { return 1000 * kMs; }
  void Advance(int64_t ticks) { ticks_ += ticks; }

 private:
  int64_t ticks_ = 0;
  int64_t step_;
};

class ProfilerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Profiler::SetTickSource(clock_);
    Profiler::SetMode(Modes::Normal);
    Profiler::SetEnabled(true);
  }
  void TearDown() override {
    Profiler::SetEnabled(false);
    Profiler::SetVisible(false);
    Profiler::SetMode(Modes::Normal);
    Profiler::SetTickSource(nullptr);
  }

  void Wait(int64_t ms) { clock_->Advance(ms * kMs); }
  // A sample of `ms` milliseconds with `body` run in its middle.
  template <class F>
  void Sample(const char16_t* name, int64_t before, F body, int64_t after) {
    ASSERT_TRUE(Profiler::BeginSample(name));
    Wait(before);
    body();
    Wait(after);
    Profiler::EndSample();
  }
  void Sample(const char16_t* name, int64_t ms) {
    Sample(
        name, ms, [] {}, 0);
  }

  // The rows as "label|time" texts.
  static std::vector<std::string> Shown() {
    std::vector<std::string> rows;
    for (const Array<String>& row : Profiler::Logs()) {
      rows.push_back(row[Profiler::ROW_LABEL].ToUtf8() + "|" + row[Profiler::ROW_TIME].ToUtf8());
    }
    return rows;
  }

  std::shared_ptr<ManualTickSource> clock_ = std::make_shared<ManualTickSource>(1000 * kMs);
};

using Rows = std::vector<std::string>;

TEST_F(ProfilerTest, NothingIsSampledWhileDisabled) {
  Profiler::SetEnabled(false);
  EXPECT_FALSE(Profiler::BeginSample(u"Update"));
  Profiler::EndSample();
  Profiler::ReadySample();
  EXPECT_FALSE(Profiler::BeginSample(u"Update"));
  Profiler::FrameUpdate();
  Profiler::SecondUpdate();
  EXPECT_EQ(Profiler::Logs().Length(), 0);
}

TEST_F(ProfilerTest, ChildTimesInTheThreeModes) {
  struct Case {
    Modes mode;
    Rows rows;
  };
  const Case cases[] = {
      // A parent's time includes its child's.
      {Modes::Normal, {"Parent (1)| 10.00 ms ", "\u3000Child (1)|  4.00 ms "}},
      // A parent's clock pauses while its child runs.
      {Modes::Unit, {"Parent (1)|  6.00 ms ", "\u3000Child (1)|  4.00 ms "}},
      // No nesting: both at the top, the parent paused as in Unit.
      {Modes::Flat, {"Parent (1)|  6.00 ms ", "Child (1)|  4.00 ms "}},
  };
  for (const Case& c : cases) {
    Profiler::SetMode(c.mode);
    Profiler::FrameUpdate();
    Sample(
        u"Parent", 3, [&] { Sample(u"Child", 4); }, 3);
    Profiler::FrameUpdate();
    Profiler::SecondUpdate();
    EXPECT_EQ(Shown(), c.rows) << static_cast<int>(c.mode);
  }
}

TEST_F(ProfilerTest, NormalModeTakesTheBookkeepingOutOfOpenSamples) {
  // Every read of this clock costs 0.1 ms; a frame reads it about a dozen
  // times, most of them inside the parent's sample.
  auto stepping = std::make_shared<SteppingTickSource>(kMs / 10);
  Profiler::SetTickSource(stepping);
  Profiler::FrameUpdate();
  ASSERT_TRUE(Profiler::BeginSample(u"Parent"));
  stepping->Advance(3 * kMs);
  ASSERT_TRUE(Profiler::BeginSample(u"Child"));
  stepping->Advance(4 * kMs);
  Profiler::EndSample();
  stepping->Advance(3 * kMs);
  Profiler::EndSample();
  Profiler::FrameUpdate();
  Profiler::SecondUpdate();
  // Without the subtraction the parent would show 10.8 ms and the child
  // 4.2 ms; what is left over are the reads between the bookkeeping's clock
  // and the sample clocks.
  EXPECT_NEAR(Profiler::GetSampleTime(u"Parent"), 10.3, 0.015);
  EXPECT_NEAR(Profiler::GetSampleTime(u"Child"), 4.0, 0.015);
}

TEST_F(ProfilerTest, ReadySampleKeepsNameBuildingOutOfTheEnclosingSample) {
  Profiler::SetMode(Modes::Unit);
  Profiler::FrameUpdate();
  ASSERT_TRUE(Profiler::BeginSample(u"Update"));
  Wait(1);
  Profiler::ReadySample();
  Wait(5);  // building the next name
  ASSERT_TRUE(Profiler::BeginSample(u"Form.Update"));
  Wait(2);
  Profiler::EndSample();
  Wait(1);
  Profiler::EndSample();
  Profiler::FrameUpdate();
  Profiler::SecondUpdate();
  EXPECT_EQ(Shown(), (Rows{"Update (1)|  2.00 ms ", "\u3000Form.Update (1)|  2.00 ms "}));
}

TEST_F(ProfilerTest, AveragesAreTakenPerFrameOverTheSecond) {
  Profiler::FrameUpdate();
  for (int frame = 0; frame < 4; ++frame) {
    Sample(
        u"Update", 2,
        [&] {
          Sample(u"Draw", 1);
          Sample(u"Draw", 1);
          if (frame == 0) Sample(u"Rare", 3);   // 0.75 ms a frame, under one call
          if (frame == 1) Sample(u"Heavy", 8);  // 2 ms a frame, under one call
        },
        0);
    Profiler::FrameUpdate();
  }
  Profiler::SecondUpdate();
  // Heavy was first sampled in the second frame: its average covers three.
  EXPECT_EQ(Shown(), (Rows{"Update (1)|  6.75 ms ", "\u3000Draw (2)|  2.00 ms ", "\u3000Heavy (0)|  2.66 ms "}));

  // The next second starts from zero; samples without calls are not listed.
  Sample(u"Update", 5);
  Profiler::FrameUpdate();
  Profiler::SecondUpdate();
  EXPECT_EQ(Shown(), (Rows{"Update (1)|  5.00 ms "}));
}

TEST_F(ProfilerTest, TinyTimesAreNeverListed) {
  Profiler::FrameUpdate();
  ASSERT_TRUE(Profiler::BeginSample(u"Tiny"));
  clock_->Advance(9);  // 0.009 ms
  Profiler::EndSample();
  Profiler::FrameUpdate();
  Profiler::SecondUpdate();
  EXPECT_EQ(Profiler::Logs().Length(), 0);
}

TEST_F(ProfilerTest, AnOpenSampleIsAbandonedAtTheNextFrame) {
  Profiler::FrameUpdate();
  ASSERT_TRUE(Profiler::BeginSample(u"Open"));
  Wait(5);
  Profiler::FrameUpdate();
  // Nothing is open now: this sample is at the top, and EndSample closes it.
  Sample(u"Next", 2);
  Profiler::EndSample();  // nothing left to close
  Profiler::FrameUpdate();
  Profiler::SecondUpdate();
  EXPECT_EQ(Shown(), (Rows{"Open (0)|  2.50 ms ", "Next (1)|  2.00 ms "}));
}

TEST_F(ProfilerTest, AParentWithoutCallsHidesItsChildrenAndTheyKeepTheirTime) {
  Profiler::FrameUpdate();
  ASSERT_TRUE(Profiler::BeginSample(u"Loop"));
  // The second ends while the parent is open: its calls were counted then.
  Profiler::SecondUpdate();
  Sample(u"Step", 4);
  Profiler::EndSample();
  Profiler::FrameUpdate();
  Profiler::SecondUpdate();
  EXPECT_EQ(Profiler::Logs().Length(), 0);

  // Skipped records keep their accumulators: the averages then cover both
  // frames since their last aggregation.
  Sample(
      u"Loop", 0, [&] { Sample(u"Step", 2); }, 0);
  Profiler::FrameUpdate();
  Profiler::SecondUpdate();
  EXPECT_EQ(Shown(), (Rows{"Loop (0)|  3.00 ms ", "\u3000Step (1)|  3.00 ms "}));
}

TEST_F(ProfilerTest, SampleTimesOfOneNameAddUpOverTheirParents) {
  Profiler::FrameUpdate();
  Sample(
      u"A", 0, [&] { Sample(u"Text", 2); }, 1);
  Sample(
      u"B", 0, [&] { Sample(u"Text", 3); }, 0);
  Profiler::FrameUpdate();
  Profiler::SecondUpdate();
  EXPECT_DOUBLE_EQ(Profiler::GetSampleTime(u"Text"), 5.0);
  EXPECT_DOUBLE_EQ(Profiler::GetSampleTime(u"A"), 3.0);
  EXPECT_DOUBLE_EQ(Profiler::GetSampleTime(u"Missing"), 0.0);
  const Array<String> row = Profiler::Logs()[1];
  EXPECT_EQ(row[Profiler::ROW_INDENT], u"\u3000");
  EXPECT_EQ(row[Profiler::ROW_NAME], u"Text");
  EXPECT_EQ(row[Profiler::ROW_MS], u"  2.00");
}

TEST_F(ProfilerTest, ControllersCloseNestedScopes) {
  Profiler::FrameUpdate();
  ASSERT_TRUE(Profiler::BeginSample(u"Outer"));
  {
    Profiler::Controller inner(Profiler::BeginSample(u"Inner"));
    Profiler::Controller moved(std::move(inner));
    Wait(1);
  }
  Wait(2);
  Profiler::EndSample();  // Outer is still open: the moved controller ended Inner once
  Profiler::FrameUpdate();
  Profiler::SecondUpdate();
  EXPECT_EQ(Shown(), (Rows{"Outer (1)|  3.00 ms ", "\u3000Inner (1)|  1.00 ms "}));

  Profiler::SetEnabled(false);
  Profiler::Controller off(Profiler::BeginSample(u"Off"));
  EXPECT_FALSE(off.Enabled);
}

TEST_F(ProfilerTest, EveryModeChangeAndSwitchOnStartsFromAnEmptyTree) {
  Profiler::FrameUpdate();
  Sample(u"Update", 2);
  Profiler::FrameUpdate();
  Profiler::SecondUpdate();
  ASSERT_EQ(Profiler::Logs().Length(), 1);
  // Time gathered towards the next aggregation...
  Sample(u"Update", 6);
  Profiler::FrameUpdate();

  Profiler::SetMode(Modes::Normal);  // the same mode still clears
  EXPECT_EQ(Profiler::Logs().Length(), 0);
  // ...is gone with the old records: the new sample's average is its own.
  Profiler::FrameUpdate();
  Sample(u"Update", 4);
  Profiler::FrameUpdate();
  Profiler::SecondUpdate();
  EXPECT_EQ(Shown(), (Rows{"Update (1)|  4.00 ms "}));

  // Switching off keeps the rows on screen; switching on clears them.
  Profiler::SetEnabled(false);
  EXPECT_EQ(Profiler::Logs().Length(), 1);
  Profiler::SetEnabled(true);
  EXPECT_EQ(Profiler::Logs().Length(), 0);
}

TEST_F(ProfilerTest, ChangePatternStepsThroughTheOverlayStates) {
  Profiler::SetEnabled(false);
  Profiler::SetMode(Modes::Flat);
  struct State {
    bool visible;
    bool enabled;
    Modes mode;
  };
  const State steps[] = {
      {true, true, Modes::Normal},   {true, false, Modes::Normal}, {true, true, Modes::Unit},
      {true, false, Modes::Unit},    {true, true, Modes::Flat},    {true, false, Modes::Flat},
      {false, false, Modes::Normal}, {true, true, Modes::Normal},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    Profiler::ChangePattern();
    EXPECT_EQ(Profiler::Visible(), steps[i].visible) << i;
    EXPECT_EQ(Profiler::Enabled(), steps[i].enabled) << i;
    EXPECT_EQ(Profiler::Mode(), steps[i].mode) << i;
  }
}

// A drawing context that samples its text drawing, as the drawing layer does.
class SamplingGraphics : public RecordingGraphics {
 public:
  using RecordingGraphics::DrawString;
  void DrawString(const String& text, float x, float y, int32_t anchor) override {
    if (Profiler::BeginSample(u"DrawString")) {
      sampled = true;
      Profiler::EndSample();
    }
    RecordingGraphics::DrawString(text, x, y, anchor);
  }
  bool sampled = false;
};

TEST_F(ProfilerTest, DrawShowsTheRowsWithoutSamplingItself) {
  Profiler::FrameUpdate();
  Sample(
      u"Parent", 6, [&] { Sample(u"Child", 4); }, 0);
  Profiler::FrameUpdate();
  Profiler::SecondUpdate();

  ASSERT_TRUE(Profiler::BeginSample(u"Open"));
  SamplingGraphics g;
  Profiler::Draw(g, 0, 0, 200, 100);
  EXPECT_FALSE(g.sampled);
  EXPECT_TRUE(Profiler::Enabled());

  // Scale 1 (no shell: 100 %), font 9, row pitch 10, no band margin.
  std::vector<std::string> calls = g.Calls();
  ASSERT_EQ(calls.size(), 16u);
  const std::string memory = calls[6];
  EXPECT_EQ(memory.rfind("DrawString(", 0), 0u);
  EXPECT_NE(memory.find(" kb,200,1,4) ffffffff 9px"), std::string::npos) << memory;
  calls.erase(calls.begin() + 6);
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "SetColor(80000000)",
                       "FillRect(0,0,200,100) 80000000",
                       "PushFont(9)",
                       "SetColor(ffff80ff)",
                       "DrawString(Normal,10,1,17) ffff80ff 9px",
                       "SetColor(ffffffff)",
                       "SetColor(40000000)",
                       "FillRect(0,11,200,9) 40000000",
                       "SetColor(ff00ffff)",
                       "DrawString(Parent (1),10,11,17) ff00ffff 9px",
                       "DrawString( 10.00 ms ,75,11,17) ff00ffff 9px",
                       "SetColor(ffffffff)",
                       "DrawString(\u3000Child (1),10,21,17) ffffffff 9px",
                       "DrawString(  4.00 ms ,75,21,17) ffffffff 9px",
                       "PopFont()",
                   }));
  Profiler::EndSample();
}

TEST_F(ProfilerTest, DrawMarksAStoppedProfilerAndColoursTopRowsByMode) {
  Profiler::SetMode(Modes::Unit);
  Profiler::FrameUpdate();
  Sample(u"Update", 2);
  Profiler::FrameUpdate();
  Profiler::SecondUpdate();
  Profiler::SetEnabled(false);

  RecordingGraphics g;
  Profiler::Draw(g, 0, 0, 200, 300);
  const std::vector<std::string>& calls = g.Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "DrawString(Unit [stop],10,1,17) ffff80ff 9px"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "DrawString(Update (1),10,11,17) ffffff00 9px"), calls.end());
  EXPECT_FALSE(Profiler::Enabled());
}

}  // namespace
