// One field list serves every use: the binary form that writer and reader
// share (StreamUtil::TransferFields), the class registry, and the named field
// tables with their snapshots.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/FieldList.h"
#include "framework/io/reflect/ClassBuilder.h"
#include "framework/io/reflect/FieldTable.h"
#include "framework/io/serial/StreamUtil.h"
#include "tests/framework/io/stream/StreamTestSupport.h"

namespace field_walk_test {

using namespace ardel;
using namespace ardel::stage::util;
using ardel::java::io::ByteArrayInputStream;
using ardel::java::io::EOFException;
using ardel::stage::type::Point;
using ardel::testing::Bytes;
using ardel::testing::Written;
using Bytes_t = std::vector<uint8_t>;

namespace {

enum class Mood : int8_t { Calm = 0, Happy = 3 };

// A record whose fields are declared and listed in one text.
#define WALK_RECORD_FIELDS(X)                 \
  X(public, int32_t, age_, 0)                 \
  X(public, String, name_, {})                \
  X(public, Mood, mood_, Mood::Calm)          \
  X(public, Array<int32_t>, friends_, {})     \
  X(public, Point, home_, {})                 \
  X(private, int32_t, cache_, 0, .NotSaved()) \
  X(protected, bool, busy_, false)
class WalkRecord {
  ARDEL_FIELDS(WalkRecord, WALK_RECORD_FIELDS)
  int32_t Cache() const { return cache_; }
  void SetCache(int32_t v) { cache_ = v; }
};

WalkRecord Sample() {
  WalkRecord r;
  r.age_ = 5;
  r.name_ = u"ab";
  r.mood_ = Mood::Happy;
  r.friends_ = Array<int32_t>{7};
  r.home_ = Point(1, 2, 3);
  r.SetCache(99);
  return r;
}

// age, name, mood as int32, presence and array, the point inline, busy.
const Bytes_t kSampleBytes = {0, 0, 0, 5, 0, 0, 0, 2, 'a', 'b', 0, 0, 0, 3, 1, 0, 0, 0,
                              1, 0, 0, 0, 7, 0, 0, 0, 1,   0,   0, 0, 2, 0, 0, 0, 3, 0};

TEST(FieldWalkTest, WriterAndReaderShareOneWalk) {
  const WalkRecord written = Sample();
  const Bytes_t bytes = Written([&](auto& os) {
    StreamUtil::Writer io{os};
    StreamUtil::TransferFields(io, written);
  });
  EXPECT_EQ(bytes, kSampleBytes);

  ByteArrayInputStream in(Bytes(bytes));
  StreamUtil::Reader io{in};
  WalkRecord read;
  read.SetCache(-4);
  StreamUtil::TransferFields(io, read);
  EXPECT_EQ(in.Available(), 0);  // the reader took exactly what the writer wrote
  EXPECT_EQ(read.age_, 5);
  EXPECT_EQ(read.name_, u"ab");
  EXPECT_EQ(read.mood_, Mood::Happy);
  ASSERT_EQ(read.friends_.Length(), 1);
  EXPECT_EQ(read.friends_[0], 7);
  EXPECT_EQ(read.home_, Point(1, 2, 3));
  EXPECT_EQ(read.Cache(), -4);  // not saved: neither written nor read
}

TEST(FieldWalkTest, ACutRecordFailsWithTheEndOfData) {
  for (std::size_t cut : {std::size_t{0}, std::size_t{3}, std::size_t{9}, kSampleBytes.size() - 1}) {
    Bytes_t part(kSampleBytes.begin(), kSampleBytes.begin() + static_cast<std::ptrdiff_t>(cut));
    ByteArrayInputStream in(Bytes(part));
    StreamUtil::Reader io{in};
    WalkRecord read;
    EXPECT_THROW(StreamUtil::TransferFields(io, read), EOFException) << cut;
  }
}

// A derived record lists its own fields, then its base's.
struct Creature {
  int32_t hp_ = 10;
  template <class V>
  static void DescribeFields(V& v) {
    v(u"hp_", &Creature::hp_);
  }
};
struct Walker : Creature {
  float speed_ = 1.5f;
  static inline int32_t count_ = 3;
  template <class V>
  static void DescribeFields(V& v) {
    v(u"speed_", &Walker::speed_);
    v(u"count_", &count_, MemberFlags().NonPublic());
    Creature::DescribeFields(v);
  }
};

TEST(FieldWalkTest, TheRegistryListsTheSameFieldsWithTheirFlags) {
  const ReflectedType& record =
      ClassBuilder<WalkRecord>(u"FieldWalk", u"FieldWalk.WalkRecord").DescribedFields().Register();
  const auto& fields = record.Fields();
  ASSERT_EQ(fields.size(), 7u);
  EXPECT_EQ(fields[0]->Name(), u"age_");
  EXPECT_EQ(fields[0]->FieldType(), TypeOf<int32_t>());
  EXPECT_EQ(fields[4]->FieldType(), TypeOf<Point>());
  EXPECT_FALSE(fields[5]->IsPublic());
  EXPECT_TRUE(fields[5]->Flags().isPrivate);
  EXPECT_FALSE(fields[5]->IsSaved());
  EXPECT_FALSE(fields[6]->IsPublic());
  EXPECT_FALSE(fields[6]->Flags().isPrivate);  // protected
  EXPECT_TRUE(fields[6]->IsSaved());

  auto object = std::make_shared<WalkRecord>(Sample());
  EXPECT_EQ(fields[1]->GetValue(object).Cast<String>(), u"ab");
  fields[0]->SetValue(object, Object(int32_t{8}));
  EXPECT_EQ(object->age_, 8);

  const ReflectedType& walker = ClassBuilder<Walker>(u"FieldWalk", u"FieldWalk.Walker").DescribedFields().Register();
  ASSERT_EQ(walker.Fields().size(), 3u);
  EXPECT_EQ(walker.Fields()[0]->Name(), u"speed_");
  EXPECT_TRUE(walker.Fields()[1]->IsStatic());
  EXPECT_EQ(walker.Fields()[2]->Name(), u"hp_");
  auto w = std::make_shared<Walker>();
  EXPECT_EQ(walker.Fields()[2]->GetValue(w).Cast<int32_t>(), 10);  // a base field through the derived object
}

// Settings declared and listed in one text, as the game's configuration is.
#define WALK_SETTINGS_FIELDS(X)       \
  X(public, bool, DEBUG, true)        \
  X(public, int32_t, PID, 25)         \
  X(public, Array<String>, NAMES, {}) \
  X(private, String, cache_, u"kept")
class WalkSettings {
  ARDEL_STATIC_FIELDS(WALK_SETTINGS_FIELDS)
  static const String& Cache() { return cache_; }
};

TEST(FieldWalkTest, TheNamedTableAndItsSnapshotComeFromTheSameList) {
  const FieldTable table = FieldTable::Of<WalkSettings>();
  const auto& e = table.Entries();
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].Name(), u"DEBUG");
  EXPECT_EQ(e[1].Type(), TypeOf<int32_t>());
  EXPECT_EQ(e[2].Type(), TypeOf<Array<String>>());
  EXPECT_FALSE(e[3].IsPublic());
  EXPECT_EQ(&table.Find(u"PID")->Value<int32_t>(), &WalkSettings::PID);

  FieldSnapshot before(table);
  WalkSettings::PID = 7;
  WalkSettings::NAMES = Array<String>{u"x"};
  table.Find(u"cache_")->Set(Object(String(u"changed")));
  before.Restore();
  EXPECT_EQ(WalkSettings::PID, 25);
  EXPECT_TRUE(WalkSettings::NAMES.IsNull());
  EXPECT_EQ(WalkSettings::Cache(), u"kept");

  // Instance fields have no address of their own: a table of a record class
  // lists only its static fields.
  EXPECT_EQ(FieldTable::Of<Walker>().Entries().size(), 1u);
}

TEST(FieldWalkTest, StoringAValueOfAnotherTypeIsACastError) {
  const FieldTable table = FieldTable::Of<WalkSettings>();
  EXPECT_THROW(table.Find(u"PID")->Set(Object(String(u"25"))), InvalidCastException);
  EXPECT_EQ(WalkSettings::PID, 25);
}

}  // namespace

}  // namespace field_walk_test
