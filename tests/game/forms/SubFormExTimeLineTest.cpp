// The timeline of a screen: stops, waits, loops, jumps, sounds and the
// direct setting of the current frame.
#include <gtest/gtest.h>

#include "game/forms/services/GameSoundServices.h"
#include "tests/game/forms/SubFormExFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace {

// Fixture for driving a timeline by hand: Staying prepares a screen with a length and a number of
// event ids, Add appends events to it, and the tests then step it and compare the frame and the
// recorded calls. Staying has to come before Add, which reads the number of ids.
class TimeLineTest : public ScreenLifeTest {
 protected:
  // Adds an event with no jump, sound or end.
  static void Add(SubFormEx& s, int32_t frame, int32_t id, bool stop, bool wait = false, int32_t waitFrames = 1,
                  int32_t gotoId = -1) {
    // The id equal to maxTimeLineEventId stands for no jump, and a negative gotoId is turned into
    // it. With 4 ids, 0 to 3 are real targets and 4 means none.
    s.listFrameEvents_.emplace_back(frame, id, gotoId < 0 ? s.maxTimeLineEventId : gotoId, stop, false, -1, wait,
                                    waitFrames, false);
  }
  std::shared_ptr<RecordingScreen> Staying(int32_t length, int32_t eventIds) {
    auto s = Make();
    s->maxTimeLineFrameNum_ = length;
    s->maxTimeLineEventId = eventIds;
    // Switched off before the step below. The tests compare the recorded calls exactly, so the
    // set-up must not add any of its own.
    s->isEnableEvent_[SubFormEx::EVENT_ID::START] = false;
    Step(*s);
    return s;
  }
};

TEST_F(TimeLineTest, StopsHoldTheFrameUntilPlayedAgain) {
  auto s = Staying(61, 4);
  Add(*s, 0, 0, true);
  Add(*s, 1, 1, true);
  Add(*s, 2, 2, false);
  Add(*s, 60, 3, true);
  // The argument is an event id, not a frame number; the two just happen to be equal for this
  // event.
  s->GotoTimeLineFrame(1, false);
  EXPECT_EQ(s->CurrentTimeLineFrame(), 1);
  EXPECT_FALSE(s->isPlayTimeLine_);
  EXPECT_EQ(s->Calls(), "event 1");
  Step(*s);
  EXPECT_EQ(s->CurrentTimeLineFrame(), 1);
  // Playing again leaves the stop without reporting event 1 a second time.
  s->PlayTimeLine();
  Step(*s);
  EXPECT_EQ(s->CurrentTimeLineFrame(), 2);
  EXPECT_EQ(s->Calls(), "event 1, event 2");
  // From frame 2 the stop at 60 is 58 updates away, so 70 leave a dozen that must neither move the
  // frame nor repeat event 3.
  for (int i = 0; i < 70; ++i) Step(*s);
  EXPECT_EQ(s->CurrentTimeLineFrame(), 60);
  EXPECT_EQ(s->Calls(), "event 1, event 2, event 3");
}

// A wait clears the playing flag like a stop does, but the timeline resumes by itself. With 30
// wait frames, updates 1 to 30 stay on frame 5 and update 31 moves to 6, with no call to
// PlayTimeLine.
TEST_F(TimeLineTest, WaitResumesInThe31stUpdate) {
  auto s = Staying(100, 1);
  Add(*s, 5, 0, false, true, 30);
  s->GotoTimeLineFrame(0, false);
  EXPECT_FALSE(s->isPlayTimeLine_);
  for (int i = 1; i <= 30; ++i) {
    Step(*s);
    ASSERT_EQ(s->CurrentTimeLineFrame(), 5) << i;
  }
  Step(*s);
  EXPECT_EQ(s->CurrentTimeLineFrame(), 6);
}

TEST_F(TimeLineTest, APlayingTimelineLoops) {
  auto s = Staying(3, 3);
  for (int32_t f = 0; f < 3; ++f) Add(*s, f, f, false);
  s->PlayTimeLine();
  std::vector<int32_t> frames;
  // The first update lands on frame 0 rather than 1. With a length of 3, frame 2 is followed by 0,
  // and the events are reported again on the second lap.
  for (int i = 0; i < 5; ++i) {
    Step(*s);
    frames.push_back(s->CurrentTimeLineFrame());
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 1, 2, 0, 1}));
  EXPECT_EQ(s->Calls(), "event 0, event 1, event 2, event 0, event 1");
}

TEST_F(TimeLineTest, SettingTheFrameReportsTheEventTwiceUnlessItHasNoId) {
  struct Case {
    // Staying is given 2 ids, so 0 is a real id and is reported twice, while 2 is the value for no
    // id and is reported once.
    int32_t id;
    const char* calls;
  } cases[] = {{0, "event 0, event 0"}, {2, "event 2"}};
  for (const auto& c : cases) {
    auto s = Staying(10, 2);
    Add(*s, 5, c.id, true);
    s->SetCurrentTimeLineFrame(5, false);
    EXPECT_EQ(s->Calls(), c.calls) << c.id;
    EXPECT_EQ(s->CurrentTimeLineFrame(), 5);
    EXPECT_FALSE(s->isPlayTimeLine_);
  }
  auto s = Staying(10, 2);
  // Frame -1 is accepted and leaves the timeline stopped, although the second argument is true
  // here.
  s->SetCurrentTimeLineFrame(-1, true);
  EXPECT_EQ(s->CurrentTimeLineFrame(), -1);
  EXPECT_FALSE(s->isPlayTimeLine_);
}

// The events jump 0 to 1, 1 to 2 and 2 back to 0, so no event ends the chain. GotoTimeLineFrame
// has to break off by itself, and it clears the playing flag that was set just before.
TEST_F(TimeLineTest, ACyclicJumpChainEndsAndStopsTheTimeline) {
  auto s = Staying(10, 3);
  Add(*s, 1, 0, false, false, 1, 1);
  Add(*s, 2, 1, false, false, 1, 2);
  Add(*s, 3, 2, false, false, 1, 0);
  s->PlayTimeLine();
  s->GotoTimeLineFrame(0, false);  // returns
  EXPECT_FALSE(s->isPlayTimeLine_);
  // An upper bound only: the exact number of turns taken before the chain is cut is left open.
  EXPECT_LE(s->calls.size(), 8u);
}

TEST_F(TimeLineTest, LookupsOfMissingEvents) {
  auto s = Staying(10, 2);
  Add(*s, 4, 0, true);
  // No event has id 7, so the jump is ignored: the frame stays at -1 and no call is recorded.
  s->GotoTimeLineFrame(7, true);
  EXPECT_EQ(s->CurrentTimeLineFrame(), -1);
  EXPECT_TRUE(s->calls.empty());
  EXPECT_EQ(s->GetTimeLineFrame(1), -1);
  EXPECT_EQ(s->GetCurrentFrameEvent(), -1);
  // Event 1 was never added, so its frame is looked up as -1, which equals the current frame. Once
  // the timeline stands on frame 4 the same question answers false.
  EXPECT_TRUE(s->IsOnTimeLineFrame(1));  // only while the frame is -1
  s->GotoTimeLineFrame(0, false);
  EXPECT_FALSE(s->IsOnTimeLineFrame(1));
  EXPECT_TRUE(s->IsOnTimeLineFrame(0));
  EXPECT_EQ(s->GetCurrentFrameEvent(), 0);
}

}  // namespace

namespace {

TEST_F(TimeLineTest, EventsPlayTheirSoundOrJingle) {
  struct Sounds : GameSoundServices {
    std::vector<std::string> played;
    void PlaySe(int32_t se, int32_t, int32_t) override { played.push_back("se " + std::to_string(se)); }
    void PlayJingle(int32_t j, int32_t, int32_t) override { played.push_back("jingle " + std::to_string(j)); }
  };
  auto sounds = std::make_shared<Sounds>();
  ScopedService<GameSoundServices> scope{sounds};
  auto s = Staying(10, 2);
  // Built directly because Add fixes the sound at -1. The last flag selects the player: false
  // sends 7 to PlaySe, true sends 9 to PlayJingle.
  s->listFrameEvents_.emplace_back(0, 0, 2, false, false, 7, false, 1, false);
  s->listFrameEvents_.emplace_back(1, 1, 2, true, false, 9, false, 1, true);
  s->PlayTimeLine();
  Step(*s);
  Step(*s);
  EXPECT_EQ(sounds->played, (std::vector<std::string>{"se 7", "jingle 9"}));
}

}  // namespace

namespace {

// An event that jumps answers true whether the chain it starts rests on a
// plain event, a stop or a jump to a missing event; a plain event answers
// false.
TEST_F(TimeLineTest, AJumpAnswersTrueWhereverItsChainRests) {
  auto s = Staying(10, 5);
  Add(*s, 1, 0, false, false, 1, 1);  // jumps to 1
  Add(*s, 2, 1, false);               // plain
  Add(*s, 3, 2, false, false, 1, 3);  // jumps to 3
  Add(*s, 4, 3, true);                // stop
  Add(*s, 5, 4, false);
  struct Case {
    size_t index;
    bool answer;
    int32_t frame;
  } cases[] = {{0, true, 2}, {1, false, 2}, {2, true, 4}, {4, false, 5}};
  for (const auto& c : cases) {
    // Placed on the event's own frame first, so the frame afterwards shows whether a jump took
    // place: index 0 starts at 1 and ends at 2, index 1 starts and ends at 2.
    s->SetCurrentTimeLineFrameId(s->listFrameEvents_[c.index].frameId_);
    EXPECT_EQ(s->UpdateEvent(&s->listFrameEvents_[c.index]), c.answer) << c.index;
    EXPECT_EQ(s->CurrentTimeLineFrame(), c.frame) << c.index;
  }
  // A null event is accepted and counts as no jump.
  EXPECT_FALSE(s->UpdateEvent(nullptr));
}

}  // namespace
