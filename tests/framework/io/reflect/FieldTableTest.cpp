// The named field table: typed access, copies between fields of one type,
// lookup by name, and snapshots that put values back.
#include <gtest/gtest.h>

#include "framework/io/reflect/FieldTable.h"

namespace field_table_test {

using namespace ardel;

namespace {

// Builds a FieldTable over static variables and checks that its entries read and write those
// variables directly. The tests share one table and one set of variables, so each test that
// changes them takes a FieldSnapshot first and restores it before it ends.
struct Settings {
  static inline bool flag = true;
  static inline int32_t number = 7;
  static inline String text = u"a";
  static inline Array<String> names = {u"x", u"y"};
  static inline Array<bool> bits;
  static inline ByteArray key = {1, 2};
};

// The table is built once, and its entries keep their addresses for the whole run. The third
// argument, false, marks key as not public.
const FieldTable& Table() {
  static const FieldTable table{{u"flag", &Settings::flag}, {u"number", &Settings::number},
                                {u"text", &Settings::text}, {u"names", &Settings::names},
                                {u"bits", &Settings::bits}, {u"key", &Settings::key, false}};
  return table;
}

TEST(FieldTableTest, EntriesKeepDeclarationOrderTypesAndVisibility) {
  const auto& e = Table().Entries();
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(e[0].Name(), u"flag");
  EXPECT_EQ(e[1].Type(), TypeOf<int32_t>());
  EXPECT_EQ(e[3].Type(), TypeOf<Array<String>>());
  EXPECT_EQ(e[4].Type(), TypeOf<Array<bool>>());
  EXPECT_EQ(e[5].Type(), TypeOf<ByteArray>());
  EXPECT_TRUE(e[0].IsPublic());
  EXPECT_FALSE(e[5].IsPublic());
  // Find returns a pointer to the table's own entry, not to a copy. Names are compared with their
  // case, and a miss gives a null pointer.
  EXPECT_EQ(Table().Find(u"number"), &e[1]);
  EXPECT_EQ(Table().Find(u"Number"), nullptr);
}

TEST(FieldTableTest, ValueReachesTheVariableAndChecksTheType) {
  FieldSnapshot before(Table());
  Table().Find(u"number")->Value<int32_t>() = 42;
  EXPECT_EQ(Settings::number, 42);
  // The type asked for must be the field's own; a number is not converted to bool.
  EXPECT_THROW(Table().Find(u"number")->Value<bool>(), InvalidCastException);
  before.Restore();
  EXPECT_EQ(Settings::number, 7);
}

TEST(FieldTableTest, CopyFromNeedsTheSameType) {
  FieldSnapshot before(Table());
  static String other = u"b";
  static int32_t otherNumber = 9;
  const FieldTable source{{u"text", &other}, {u"number", &otherNumber}};
  Table().Find(u"text")->CopyFrom(source.Entries()[0]);
  EXPECT_EQ(Settings::text, u"b");
  // The types are compared before anything is written, so flag is still true afterwards.
  EXPECT_THROW(Table().Find(u"flag")->CopyFrom(source.Entries()[1]), ArgumentException);
  EXPECT_TRUE(Settings::flag);
  before.Restore();
}

TEST(FieldTableTest, SnapshotRestoresValuesAndArrayElements) {
  FieldSnapshot before(Table());
  Settings::flag = false;
  Settings::text = String();
  // The array itself stays in place and one element changes, so a snapshot sharing its storage
  // would have changed too.
  Settings::names[0] = u"changed in place";
  // bits goes from null to three elements and key from two elements to null, so restoring is
  // tested in both directions.
  Settings::bits = Array<bool>(3);
  Settings::key = ByteArray();
  before.Restore();
  EXPECT_TRUE(Settings::flag);
  EXPECT_EQ(Settings::text, u"a");
  EXPECT_EQ(Settings::names[0], u"x");
  EXPECT_TRUE(Settings::bits.IsNull());
  ASSERT_FALSE(Settings::key.IsNull());
  EXPECT_EQ(Settings::key[1], 2);
}

}  // namespace

}  // namespace field_table_test
