// The level and experience record: the two requirement curves at their
// worked values, one point and many points crossing levels, the top level,
// and the record read back from its saved bytes.
#include <gtest/gtest.h>

#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "game/main/Status.h"

using namespace ardel;
using namespace ardel::game;

namespace {

using TYPE = Status::Exp::TYPE;

// The values fit base * lv * lv / 2 for A and a quarter for B, halves rounded up: B with base 10
// at level 3 gives 22.5, so 23, while base 1 at level 1 gives 0.25, so 0. Level 0 and an unknown
// type need 0.
TEST(StatusTest, TheCurvesNeedTheirWorkedValues) {
  struct Case {
    TYPE type;
    int32_t base, lv, need;
  } cases[] = {{TYPE::A, 10, 1, 5},  {TYPE::A, 10, 2, 20},
               {TYPE::A, 10, 3, 45}, {TYPE::B, 10, 1, 3},
               {TYPE::B, 10, 2, 10}, {TYPE::B, 10, 3, 23},
               {TYPE::A, 10, 0, 0},  {TYPE::B, 10, 0, 0},
               {TYPE::B, 1, 1, 0},   {static_cast<TYPE>(7), 10, 3, 0}};
  for (const auto& c : cases) {
    const Status::Exp exp(c.type, c.base);
    EXPECT_EQ(exp.GetNextValue(static_cast<float>(c.lv)), c.need)
        << "curve " << static_cast<int>(c.type) << " base " << c.base << " level " << c.lv;
  }
}

// Init must come first, because a new Status has no exp_. The points are then written straight
// into the field, so no level is gained on the way.
Status At(TYPE type, int32_t base, int32_t lv, int32_t value) {
  Status s;
  s.Init(1, type, base, lv);
  s.exp_->value_ = value;
  return s;
}

TEST(StatusTest, OnePointCompletesALevelWhenItReachesTheRequirement) {
  Status s = At(TYPE::A, 10, 1, 3);
  EXPECT_FALSE(s.AddExp());
  EXPECT_EQ(s.exp_->value_, 4);
  EXPECT_TRUE(s.AddExp());
  EXPECT_EQ(s.lv_, 2);
  EXPECT_EQ(s.exp_->value_, 0);
  // A requirement of 0 is met by the first point.
  Status b = At(TYPE::B, 1, 1, 0);
  EXPECT_TRUE(b.AddExp());
  EXPECT_EQ(b.lv_, 2);
}

TEST(StatusTest, ManyPointsCrossAsManyLevelsAsTheyPayFor) {
  Status s = At(TYPE::A, 10, 1, 0);
  s.AddExp(30);  // 5 for level 1, 20 for level 2
  EXPECT_EQ(s.lv_, 3);
  EXPECT_EQ(s.exp_->value_, 5);
  // GetNextValue is the level's whole requirement, GetNeedValue what is still missing: 45 - 5 = 40
  // at level 3.
  EXPECT_EQ(s.exp_->GetNeedValue(3), 40);
  for (int32_t none : {0, -5}) {
    s.AddExp(none);
    EXPECT_EQ(s.lv_, 3);
    EXPECT_EQ(s.exp_->value_, 5);
  }
}

TEST(StatusTest, TheTopLevelKeepsTheFinishedRequirementAndTakesNoMore) {
  // One level below the top, where the requirement is 10 * 98 * 98 / 2 = 48020, so the million
  // points overshoot it. The surplus is dropped and the value stays at 48020 instead of returning
  // to 0.
  Status s = At(TYPE::A, 10, 98, 0);
  const int32_t need98 = s.exp_->GetNextValue(98.0f);
  s.AddExp(1000000);
  EXPECT_TRUE(s.isLvMax());
  EXPECT_EQ(s.exp_->value_, need98);
  EXPECT_EQ(s.exp_->GetNeedValue(99), 0);
  s.AddExp(50);
  EXPECT_EQ(s.exp_->value_, need98);
  s.LevelUp();
  EXPECT_EQ(s.lv_, 99);
}

TEST(StatusTest, TheRecordReadsBackFromItsSavedBytes) {
  // The numbers all differ, so two fields read back in the wrong order would show.
  Status s = At(TYPE::B, 7, 12, 33);
  java::io::ByteArrayOutputStream os;
  s.Serialize(os);
  const ByteArray bytes = os.ToByteArray();
  Status back;
  EXPECT_EQ(back.id_, -1);
  EXPECT_FALSE(back.exp_);
  java::io::ByteArrayInputStream in(bytes);
  back.Deserialize(in);
  EXPECT_EQ(back.id_, 1);
  EXPECT_EQ(back.lv_, 12);
  // ASSERT ends the test here on a missing exp_, before the lines below dereference it.
  ASSERT_TRUE(back.exp_);
  EXPECT_EQ(back.exp_->type_, TYPE::B);
  EXPECT_EQ(back.exp_->baseValue_, 7);
  EXPECT_EQ(back.exp_->value_, 33);
  // Cut short, it fails instead of reading half a record.
  ByteArray cut(bytes.Length() - 3);
  for (int32_t i = 0; i < cut.Length(); ++i) cut[i] = bytes[i];
  java::io::ByteArrayInputStream shortIn(cut);
  Status broken;
  EXPECT_ANY_THROW(broken.Deserialize(shortIn));
}

}  // namespace
