// The blocked-word filter and the frame-skip meter.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/base/Service.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/time/ClockSeam.h"
#include "game/data/lib/Lib.h"

namespace ardel::RuDoviRediro {
namespace {

// Checks which texts the word filter masks for a given build language, and how the frame meter
// turns counted checks into a skip pattern. Both depend on static state, so the fixtures put it
// into a known condition before a test body runs. The filter tests switch the global language
// value and compare texts. The meter tests replace the clock service with one moved by hand, feed
// in whole windows of frames and then read the average and the pattern.
class ConfigReset : public ::testing::Test {
 protected:
  void SetUp() override { stage::Config::ResetToDefaults(); }
  void TearDown() override { stage::Config::ResetToDefaults(); }
};

using LibBlockWords = ConfigReset;

TEST_F(LibBlockWords, MasksListedWordsOnlyInAJapaneseBuild) {
  stage::Config::LANGUAGE = -1;
  EXPECT_EQ(Lib::ConvBlockWord(u"うんこだよ"), u"うんこだよ") << "a multi-language build masks nothing";
  EXPECT_EQ(Lib::ConvBlockWord(String()), u"");
  stage::Config::LANGUAGE = 0;
  EXPECT_EQ(Lib::ConvBlockWord(String()), u"");
  // The mask replaces characters one for one, so the text keeps its length: three listed
  // characters become three asterisks and the rest stays.
  EXPECT_EQ(Lib::ConvBlockWord(u"あのうんこだよ"), u"あの***だよ");
  EXPECT_EQ(Lib::ConvBlockWord(u"ウンコとｳﾝｺとうんこ"), u"***と***と***") << "every spelling, every occurrence";
  EXPECT_EQ(Lib::ConvBlockWord(u"ﾁﾝﾎﾟ"), u"****") << "the voicing mark counts as a character";
  EXPECT_EQ(Lib::ConvBlockWord(u"きれいな町です"), u"きれいな町です");
  // These phrases contain runs that are rude on their own, such as くそ inside やくそく, so adding such
  // a short entry to the list would fail here.
  for (const char16_t* everyday : {u"やくそくのかえりみち", u"はげしいあめ", u"ちつじょ", u"かたわらのめくらない本"}) {
    EXPECT_EQ(Lib::ConvBlockWord(everyday), everyday) << "no listed word inside everyday words";
  }
  stage::Config::LANGUAGE = 1;
  EXPECT_EQ(Lib::ConvBlockWord(u"fuck"), u"fuck");
}

TEST_F(LibBlockWords, EveryEntryIsOneToTenCharacters) {
  for (const std::u16string& w : Lib::BlockWords()) {
    // size() counts UTF-16 units, so a half-width voicing mark uses up one of the ten.
    EXPECT_GE(w.size(), 1u);
    EXPECT_LE(w.size(), 10u) << String(w).ToUtf8();
  }
}

// A wall clock the test moves by hand.
class HandClock : public stage::util::ClockSeam {
 public:
  int64_t DeviceTimeMillis() override { return now; }
  int64_t now = 1'000'000;
};

class LibFrameSkip : public ::testing::Test {
 protected:
  // Runs after the members are constructed, so the meter restarts with the hand clock already
  // installed.
  void SetUp() override { Lib::InitFpsBoost(); }
  // One second of `frames` drawn frames, then the frame that closes it.
  bool Second(int32_t frames) {
    for (int32_t i = 1; i < frames; ++i) {
      clock_->now += 1;
      Lib::CheckFpsBoost();
    }
    // The loop has moved the clock frames - 1 ms, so this step brings the total to 1001 ms, just
    // over a second, whatever the frame count.
    clock_->now += 1001 - (frames - 1);
    return Lib::CheckFpsBoost();
  }
  // Must stay declared before scoped_, whose initializer uses it; members are initialized in
  // declaration order.
  std::shared_ptr<HandClock> clock_ = std::make_shared<HandClock>();
  ScopedService<stage::util::ClockSeam> scoped_{clock_};
};

TEST_F(LibFrameSkip, TheFirstCheckClosesAnEmptyWindow) {
  EXPECT_FALSE(Lib::CheckFpsBoost());
  EXPECT_EQ(Lib::AveFps(), 0);
  EXPECT_EQ(Lib::GetFpsSkipNum(), 1);
  EXPECT_EQ(Lib::GetFpsSkipNum(), 1);
}

TEST_F(LibFrameSkip, PatternsFollowTheAverage) {
  // Closes the empty first window, so that the next call to Second is the first one that counts.
  Lib::CheckFpsBoost();
  // The average is (1 + the sum) / the windows counted: 13 frames a second
  // give 14 for one window.
  EXPECT_TRUE(Second(13));
  EXPECT_EQ(Lib::AveFps(), 14);
  std::vector<int32_t> list = Lib::FrameSkipList();
  EXPECT_EQ(list.size(), 14u);
  // The pattern has one entry per averaged frame: three 2s and eleven 1s make up the 14.
  EXPECT_EQ(std::count(list.begin(), list.end(), 2), 3);
  EXPECT_EQ(std::count(list.begin(), list.end(), 1), 11);

  Lib::InitFpsBoost();
  Lib::CheckFpsBoost();
  EXPECT_TRUE(Second(9));
  EXPECT_EQ(Lib::AveFps(), 10);
  EXPECT_EQ(Lib::FrameSkipList(), (std::vector<int32_t>{2}));
  EXPECT_EQ(Lib::GetFpsSkipNum(), 2);

  Lib::InitFpsBoost();
  Lib::CheckFpsBoost();
  EXPECT_FALSE(Second(19));
  EXPECT_EQ(Lib::AveFps(), 20);
  EXPECT_EQ(Lib::FrameSkipList(), (std::vector<int32_t>{1}));

  Lib::InitFpsBoost();
  Lib::CheckFpsBoost();
  Second(2);
  EXPECT_EQ(Lib::FrameSkipList(), (std::vector<int32_t>{4})) << "a very slow device skips the most";
}

}  // namespace
}  // namespace ardel::RuDoviRediro
