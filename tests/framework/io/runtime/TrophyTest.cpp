// Trophy records, unlocks, points and Steam ids, on the platforms where they
// are active (x86, PS4) and on Android, where nothing unlocks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/reflect/FieldTable.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/Trophy.h"

namespace trophy_test {

using namespace ardel;
using ardel::stage::Config;
using ardel::stage::util::DebugLogSink;
using ardel::stage::util::Log;
using ardel::stage::util::Trophy;

namespace {

// Keeps each log entry as UTF-8 in arrival order, so a test can compare the whole log with a list
// of plain literals.
class RecordingSink : public DebugLogSink {
 public:
  void Write(const String& entry) override { entries.push_back(entry.ToUtf8()); }
  std::vector<std::string> entries;
};

class TrophyTest : public ::testing::Test {
 protected:
  // Config, Trophy and Log are reached through static calls, so state left by one test would show
  // in the next. The defaults go in first, and the sink is attached last so that it sees only what
  // the test itself logs.
  void SetUp() override {
    Config::ResetToDefaults();
    Trophy::ResetForTest();
    Log::SetDebugLogSink(sink);
  }
  void TearDown() override {
    // The sink is detached before the resets, so nothing they might log reaches a fixture that is
    // about to go away.
    Log::SetDebugLogSink(nullptr);
    Trophy::ResetForTest();
    Config::ResetToDefaults();
  }

  // The editor's target platform decides Config::Platform().
  static void UsePlatform(Config::Platforms platform) {
    // Writes the setting in place through the field table, as an int32_t and not as the enum.
    // SetUp and TearDown put the default back.
    Config::Fields().Find(u"editorPlatform_")->Value<int32_t>() = static_cast<int32_t>(platform);
  }
  // Needs SetData first, with a count above the id, because it writes into an existing record.
  static void SetGrade(int32_t id, int32_t grade) { Trophy::GetData()[id]->grade = grade; }

  std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
};

TEST_F(TrophyTest, OnAndroidNothingUnlocksButIdsBeyondTheLimitCountAsUnlocked) {
  // Asserted, not expected: the rest of the test only makes sense if the default platform is
  // Android.
  ASSERT_EQ(Config::Platform(), Config::Platforms::Android);
  Trophy::SetData(6);
  Trophy::Unlock(0, false);
  EXPECT_FALSE(Trophy::IsUnlock(0));
  // A date of -1 marks a trophy that has not been obtained.
  EXPECT_EQ(Trophy::GetData()[0]->getDate, -1);
  EXPECT_FALSE(Trophy::shouldUnlock(0));
  // Only six records exist, yet id 200 raises no index error: the limit is checked before any
  // record is looked up.
  EXPECT_TRUE(Trophy::IsUnlock(200));
  EXPECT_TRUE(sink->entries.empty());
}

TEST_F(TrophyTest, UnlockKeepsTheFirstDateAndLogsARepeat) {
  UsePlatform(Config::Platforms::x86);
  Trophy::SetData(6);
  EXPECT_TRUE(Trophy::shouldUnlock(2));
  Trophy::Unlock(2, true);
  // Taken before the repeated calls, so that a later overwrite of the date would show.
  const int64_t first = Trophy::GetData()[2]->getDate;
  EXPECT_GT(first, 0);
  EXPECT_TRUE(Trophy::IsUnlock(2));
  EXPECT_FALSE(Trophy::shouldUnlock(2));
  Trophy::Unlock(2, true);
  Trophy::Unlock(2, false);
  EXPECT_EQ(Trophy::GetData()[2]->getDate, first);
  // One line for each call, in order. Only the repeat made with true is marked ALREADY; the repeat
  // made with false logs the plain line, although the date stays as it was.
  EXPECT_EQ(sink->entries,
            (std::vector<std::string>{"Trophy.Unlock(2)", "Trophy.Unlock(2)    ALREADY", "Trophy.Unlock(2)"}));
  // Ids at or beyond the limit are ignored, and count as unlocked.
  Trophy::Unlock(6, false);
  EXPECT_EQ(sink->entries.size(), 3u);
  EXPECT_TRUE(Trophy::IsUnlock(6));
}

// SetData is left out on purpose: the missing records must lead to a log line and a neutral
// answer, not to an exception.
TEST_F(TrophyTest, WithoutRecordsTheQueriesAnswerFalseOrZeroAndLog) {
  UsePlatform(Config::Platforms::PS4);
  Trophy::Unlock(1, false);
  EXPECT_FALSE(Trophy::IsUnlock(1));
  EXPECT_EQ(Trophy::GetUnlockPoint(1), 0);
  // The total goes through the same path as a single trophy, with id -1, which is why the last
  // expected line names -1.
  EXPECT_EQ(Trophy::GetUnlockPoint(), 0);
  EXPECT_EQ(sink->entries, (std::vector<std::string>{"Trophy.Unlock(1)    [ERROR]Not Set Data",
                                                     "Trophy.IsUnlock(1)    [ERROR]Not Set Data",
                                                     "Trophy._getUnlockPoint(1)    [ERROR]Not Set Data",
                                                     "Trophy._getUnlockPoint(-1)    [ERROR]Not Set Data"}));
  // With PRINT off even the error lines are dropped. The list is cleared first so that only the
  // next call counts.
  Config::PRINT = false;
  sink->entries.clear();
  Trophy::Unlock(1, false);
  EXPECT_TRUE(sink->entries.empty());
}

TEST_F(TrophyTest, PointsOfUnlockedTrophiesAddUpByGrade) {
  UsePlatform(Config::Platforms::x86);
  Trophy::SetData(6);
  SetGrade(1, Trophy::TROPHY_GRADE_GOLD);
  SetGrade(3, Trophy::TROPHY_GRADE_BRONZE);
  SetGrade(4, Trophy::TROPHY_GRADE_PLATINUM);  // locked: no points
  Trophy::Unlock(1, false);
  Trophy::Unlock(3, false);
  // The default points are 3, 6, 18 and 36 for grades 0 to 3. Gold gives 18 and bronze 3, so the
  // total below is 21, without the 36 of the locked platinum.
  EXPECT_EQ(Trophy::GetUnlockPoint(1), 18);
  EXPECT_EQ(Trophy::GetUnlockPoint(4), 0);
  EXPECT_EQ(Trophy::GetUnlockPoint(), 21);
  // An id beyond the limit counts as unlocked but still earns no points.
  EXPECT_EQ(Trophy::GetUnlockPoint(100), 0);
  EXPECT_EQ(Trophy::GetGradePoint(Trophy::TROPHY_GRADE_SILVER), 6);
  EXPECT_EQ(Trophy::GetGradePoint(Trophy::TROPHY_GRADE_MAX + 2), 18);  // taken mod 4
}

// A table of the wrong length is refused as a whole: after three values are passed, grade 0 still
// gives 3, not 1. A null table also leaves the defaults in place.
TEST_F(TrophyTest, SetPointsTakesOnlyATableOfFour) {
  Trophy::SetPoints({1, 2, 3});
  EXPECT_EQ(Trophy::GetGradePoint(0), 3);
  EXPECT_EQ(Trophy::GetGradePoint(3), 36);
  EXPECT_EQ(sink->entries, (std::vector<std::string>{"Trophy.SetPoints[ERROR]    points.Length = 3(MISMATCH)"}));
  Trophy::SetPoints(Array<int32_t>());
  EXPECT_EQ(Trophy::GetGradePoint(1), 6);
  Trophy::SetPoints({10, 20, 30, 40});
  EXPECT_EQ(Trophy::GetGradePoint(2), 30);
}

TEST_F(TrophyTest, NineteenRecordsRaiseTheLimitTo128) {
  UsePlatform(Config::Platforms::x86);
  Trophy::SetData(6);
  // With six records the limit is 6, so id 6 counts as unlocked until the larger set gives it a
  // locked record of its own.
  EXPECT_TRUE(Trophy::IsUnlock(6));
  Trophy::SetData(19);
  EXPECT_EQ(Trophy::GetData().Length(), 19);
  EXPECT_FALSE(Trophy::IsUnlock(6));
  EXPECT_TRUE(Trophy::IsUnlock(128));
  EXPECT_FALSE(Trophy::IsUnlock(18));
  // Below the limit but beyond the records: an index error, not a guess.
  EXPECT_THROW(Trophy::IsUnlock(127), IndexOutOfRangeException);
  // No new records for a count below 1.
  Trophy::SetData(0);
  EXPECT_EQ(Trophy::GetData().Length(), 19);
}

TEST_F(TrophyTest, SteamIdsMapToIndexesAndCanRaiseTheLimit) {
  UsePlatform(Config::Platforms::x86);
  Trophy::SetData(6);
  EXPECT_EQ(Trophy::GetAchievementIndex(u"ACH_TOWN"), -1);
  // The position in the list is the index: 0 is null, 2 is empty and 3 repeats 1. The search
  // returns the first match, so ACH_TOWN gives 1.
  Trophy::StartAchievementSystem({String(), u"ACH_TOWN", u"", u"ACH_TOWN"});
  EXPECT_EQ(Trophy::GetAchievementIndex(u"ACH_TOWN"), 1);
  EXPECT_EQ(Trophy::GetAchievementIndex(u"ACH_NONE"), -1);
  EXPECT_EQ(Trophy::GetAchievementId(1), u"ACH_TOWN");
  EXPECT_TRUE(Trophy::GetAchievementId(0).IsNull());
  EXPECT_TRUE(Trophy::GetAchievementId(2).IsNull());  // empty
  EXPECT_TRUE(Trophy::GetAchievementId(100).IsNull());
  EXPECT_TRUE(Trophy::GetAchievementId(-1).IsNull());
  // Unset id 0 with a set id 1 switches the platinum limit on: id 6 is
  // below it now (and beyond the six records).
  EXPECT_THROW(Trophy::IsUnlock(6), IndexOutOfRangeException);
  EXPECT_TRUE(Trophy::IsUnlock(128));

  // At most 100 ids are taken.
  Array<String> many(150);
  for (int32_t i = 0; i < many.Length(); ++i) many[i] = u"ID";
  Trophy::StartAchievementSystem(many);
  EXPECT_EQ(Trophy::GetAchievementIndex(u"ID"), 0);
  EXPECT_TRUE(Trophy::IsUnlock(6));  // id 0 is set now: back to 6
}

TEST_F(TrophyTest, RecordsLoadFromTheirText) {
  Trophy::TrophyData data;
  // A text with the id alone is enough; the other fields take their defaults.
  data.Load(u"7");
  EXPECT_EQ(data.id, 7);
  EXPECT_EQ(data.grade, 0);
  EXPECT_FALSE(data.hide);
  EXPECT_EQ(data.title, u"");
  EXPECT_EQ(data.getDate, -1);
  // The fields are separated by tabs, in the order id, grade, hide, title, explain.
  data.Load(u"3\t2\t1\t町長\t町を作った");
  EXPECT_EQ(data.id, 3);
  EXPECT_EQ(data.grade, 2);
  EXPECT_TRUE(data.hide);
  EXPECT_EQ(data.title, u"町長");
  EXPECT_EQ(data.explain, u"町を作った");
  // Only 1 means hidden, so 2 reads as false. The record is reused, so this also shows that the
  // earlier true is overwritten.
  data.Load(u"4\t1\t2\tT\tE");
  EXPECT_FALSE(data.hide);
  EXPECT_THROW(data.Load(u"x"), FormatException);
}

}  // namespace

}  // namespace trophy_test
