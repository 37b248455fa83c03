// The engine version test over this build's engine version and others that
// the tests put in its place.
#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"
#include "framework/io/StageUtil.h"

using namespace ardel;
using ardel::stage::util::StageUtil;

namespace {

// Checks the engine version comparison, first with the build's own version and then with versions
// set in its place. The engine version is static state, so TearDown passes a null String to keep
// one test's version from reaching the next.
class StageUtilTest : public ::testing::Test {
 protected:
  void TearDown() override { StageUtil::SetStageVersion(String()); }
};

TEST_F(StageUtilTest, ThisBuildIsEngine2021_3_11f1) {
  EXPECT_EQ(StageUtil::StageVersion(), u"2021.3.11f1");
}

TEST_F(StageUtilTest, VersionsAreComparedComponentByComponent) {
  struct Case {
    const char16_t* engine;
    const char16_t* version;
    bool atLeast;
  };
  // Letters after a component's digits do not count, so "11f1" compares as 11. The first unequal
  // component decides: 5.6.3p2 is below 5.6.4 because 3 < 4, and 2021.10.1 is above 2021.9.30
  // because 10 > 9. Blanks around a version are ignored.
  const Case cases[] = {
      {u"2021.3.11f1", u"2021.3.11", true},
      {u"2021.3.11f1", u"2018.1.0", true},
      {u"2021.3.11f1", u"2021.3", true},
      {u"2021.3.11f1", u"2021.3.12", false},
      {u"2021.3.11f1", u"2022", false},
      {u"2021.3.11f1", u"5.6.4", true},
      {u"2021.3.11f1", u"2021.3.11.5", true},  // the shorter list decides nothing
      {u"2021.3.10f1", u"2021.3.11", false},
      {u"2021.10.1", u"2021.9.30", true},     // numbers, not texts
      {u"5.6.3p2", u"5.6.4", false},
      {u"5.6.4", u"5.6.4", true},
      {u" 2018.1.0b3 ", u"  2018.1", true},
      {u"2017.4.40f1", u"2018.1.0", false},
  };
  for (const Case& c : cases) {
    StageUtil::SetStageVersion(c.engine);
    EXPECT_EQ(StageUtil::CheckStageVersion(c.version), c.atLeast)
        << String(c.engine).ToUtf8() << " vs " << String(c.version).ToUtf8();
  }
}

TEST_F(StageUtilTest, AnswersAreCachedPerTextUntilTheEngineChanges) {
  StageUtil::SetStageVersion(u"2021.3.11f1");
  EXPECT_TRUE(StageUtil::CheckStageVersion(u"2021.3.11"));
  EXPECT_TRUE(StageUtil::CheckStageVersion(u"2021.3.11"));
  // The same text has just been answered with true, so a false now shows that the cached answer
  // went with the old engine version.
  StageUtil::SetStageVersion(u"2021.3.10f1");
  EXPECT_FALSE(StageUtil::CheckStageVersion(u"2021.3.11"));
}

TEST_F(StageUtilTest, TextsWithoutNumbersFailAsNumberParses) {
  EXPECT_THROW(StageUtil::CheckStageVersion(u"f1"), FormatException);
  EXPECT_THROW(StageUtil::CheckStageVersion(u""), FormatException);
  // An empty component in the middle is a bad number too, while a null String counts as a missing
  // argument and gets its own exception.
  EXPECT_THROW(StageUtil::CheckStageVersion(u"2021..3"), FormatException);
  EXPECT_THROW(StageUtil::CheckStageVersion(String()), ArgumentNullException);
  // A failed test is not cached: the same text fails again.
  EXPECT_THROW(StageUtil::CheckStageVersion(u"f1"), FormatException);
}

}  // namespace
