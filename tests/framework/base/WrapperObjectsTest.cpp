// Equality, hashes and texts of the boxed values as objects.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/base/JBoolean.h"
#include "framework/base/JByte.h"
#include "framework/base/JCharacter.h"
#include "framework/base/JDouble.h"
#include "framework/base/JFloat.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLong.h"
#include "framework/base/JShort.h"

using namespace ardel;
using namespace ardel::java::lang;

namespace {
// A class derived from a wrapper still counts as that wrapper.
class DerivedInteger : public JInteger {
 public:
  using JInteger::JInteger;
};
}  // namespace

// Both lists hold the same eight values in separate objects, so a match on the diagonal cannot
// come from comparing pointers. The 56 pairs off the diagonal show that a 1 in one wrapper does
// not equal a 1 in another, whichever side asks.
TEST(WrapperObjectsTest, EqualOnlyToTheSameKindAndValue) {
  // Every wrapper holding "1" (or true / '1').
  std::vector<std::unique_ptr<JObject>> ones;
  ones.push_back(std::make_unique<JBoolean>(true));
  ones.push_back(std::make_unique<JByte>(int8_t{1}));
  // The escape is code unit 1, not the digit character, whose code is 49. The number therefore
  // matches the neighbouring wrappers and only the kind differs.
  ones.push_back(std::make_unique<JCharacter>(u'\1'));
  ones.push_back(std::make_unique<JShort>(int16_t{1}));
  ones.push_back(std::make_unique<JInteger>(1));
  ones.push_back(std::make_unique<JLong>(int64_t{1}));
  ones.push_back(std::make_unique<JFloat>(1.0f));
  ones.push_back(std::make_unique<JDouble>(1.0));
  std::vector<std::unique_ptr<JObject>> again;
  again.push_back(std::make_unique<JBoolean>(true));
  again.push_back(std::make_unique<JByte>(int8_t{1}));
  again.push_back(std::make_unique<JCharacter>(u'\1'));
  again.push_back(std::make_unique<JShort>(int16_t{1}));
  again.push_back(std::make_unique<JInteger>(1));
  again.push_back(std::make_unique<JLong>(int64_t{1}));
  again.push_back(std::make_unique<JFloat>(1.0f));
  again.push_back(std::make_unique<JDouble>(1.0));

  for (std::size_t i = 0; i < ones.size(); ++i) {
    EXPECT_FALSE(ones[i]->Equals(nullptr)) << i;
    for (std::size_t j = 0; j < again.size(); ++j) {
      EXPECT_EQ(ones[i]->Equals(again[j].get()), i == j) << i << " vs " << j;
    }
    // Hashes are compared only between equal objects; unequal ones are free to collide.
    EXPECT_EQ(ones[i]->GetHashCode(), again[i]->GetHashCode()) << i;
  }

  DerivedInteger derived(1);
  EXPECT_TRUE(JInteger(1).Equals(&derived));
  EXPECT_FALSE(JInteger(2).Equals(&derived));
}

TEST(WrapperObjectsTest, FloatEqualityFollowsTheValueType) {
  JDouble nan(JDouble::NaN), zero(0.0), negativeZero(-0.0);
  // The object is compared with itself, so a shortcut that returns true for identical pointers
  // would fail here.
  EXPECT_FALSE(nan.Equals(&nan));
  EXPECT_TRUE(zero.Equals(&negativeZero));
  // The two zeros differ in their sign bit. A hash taken from the raw bits would break the rule
  // that equal objects hash alike.
  EXPECT_EQ(zero.GetHashCode(), negativeZero.GetHashCode());
  JFloat fnan(JFloat::NaN), fzero(0.0f), fnegativeZero(-0.0f);
  EXPECT_FALSE(fnan.Equals(&fnan));
  EXPECT_TRUE(fzero.Equals(&fnegativeZero));
  EXPECT_EQ(fzero.GetHashCode(), fnegativeZero.GetHashCode());
  JLong one(int64_t{1});
  EXPECT_FALSE(JLong(int64_t{1} << 32 | 1).Equals(&one));  // same low half, different value
}

TEST(WrapperObjectsTest, Texts) {
  EXPECT_EQ(JBoolean(true).ToString(), u"True");
  EXPECT_EQ(JBoolean(false).ToString(), u"False");
  EXPECT_EQ(JCharacter(u'あ').ToString(), u"あ");
  EXPECT_EQ(JInteger(-3).ToString(), u"-3");
  // Binding to a const reference keeps the temporary alive until the test ends, and the call
  // through the base type must still reach the text of the double.
  const JObject& object = JDouble(1.5);
  EXPECT_EQ(object.ToString(), u"1.5");
}
