// The game object serializer: the exact bytes of each field kind, what an
// absent value leaves behind, master records by id, lists appended to,
// derived entries in a base-class list, and damaged input.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "framework/base/Exceptions.h"
#include "game/state/BaseGame.h"
#include "tests/framework/io/stream/StreamTestSupport.h"
#include "tests/game/state/StateFixture.h"
#include "tests/support/CountedNew.h"

namespace ardel::game::testing {
namespace {

#define SAMPLE_FIELDS(X)        \
  X(public, int32_t, count_, 0) \
  X(public, String, name_, {})  \
  X(public, std::vector<int32_t>, list_, {})
class Sample : public BaseGame {
  ARDEL_FIELDS(Sample, SAMPLE_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Sample)
};

#define VALUES_FIELDS(X)        \
  X(public, int32_t, a_, 0)     \
  X(public, int32_t, b_, 0)     \
  X(public, int32_t, c_, 0)     \
  X(public, bool, flag_, false) \
  X(public, int32_t, cache_, 0, .NotSaved())
class Values : public BaseGame {
  ARDEL_FIELDS(Values, VALUES_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Values)
};

#define RECORD_REF_FIELDS(X) X(public, std::shared_ptr<ToastData>, toast_, nullptr)
class RecordRef : public BaseGame {
  ARDEL_FIELDS(RecordRef, RECORD_REF_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(RecordRef)
};

// A constructor that fills its list and its text.
#define FILLED_FIELDS(X)                                               \
  X(public, std::vector<int32_t>, list_, (std::vector<int32_t>{1, 2})) \
  X(public, String, text_, (String(u"")))
class Filled : public BaseGame {
  ARDEL_FIELDS(Filled, FILLED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Filled)
};

// A base with a private and a public field, and a class derived from it.
#define BASE_FIELDS(X)           \
  X(public, int32_t, shared_, 0) \
  X(private, int32_t, secret_, 0)
class Base : public BaseGame {
  ARDEL_FIELDS(Base, BASE_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Base)
};
#define DERIVED_FIELDS(X) X(public, int32_t, own_, 0)
class Derived : public Base {
 public:
  template <class V>
  static void DescribeFields(V& v) {
    v(u"own_", &Derived::own_);
    Base::DescribeFields(v);
  }
  int32_t own_ = 0;
  ARDEL_SAVED_GAME_OBJECT(Derived)
};

#define HOLDER_FIELDS(X)                                   \
  X(public, std::vector<std::shared_ptr<Base>>, list_, {}) \
  X(public, int32_t, after_, 0)
class Holder : public BaseGame {
  ARDEL_FIELDS(Holder, HOLDER_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Holder)
};

#define JAGGED_FIELDS(X)                      \
  X(public, Array<Array<int32_t>>, rows_, {}) \
  X(public, std::vector<Array<int32_t>>, lists_, {})
class Jagged : public BaseGame {
  ARDEL_FIELDS(Jagged, JAGGED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Jagged)
};

// The same four-int entries held at a fixed length and as sized arrays.
using Quad = std::array<int32_t, 4>;
#define FIXED_FIELDS(X)     \
  X(public, Quad, one_, {}) \
  X(public, std::vector<Quad>, list_, {})
class Fixed : public BaseGame {
  ARDEL_FIELDS(Fixed, FIXED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Fixed)
};
#define SIZED_FIELDS(X)               \
  X(public, Array<int32_t>, one_, {}) \
  X(public, std::vector<Array<int32_t>>, list_, {})
class Sized : public BaseGame {
  ARDEL_FIELDS(Sized, SIZED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Sized)
};

#define DOUBLE_FIELDS(X)         \
  X(public, double, ratio_, 0.0) \
  X(public, int32_t, after_, 0)
class WithDouble : public BaseGame {
  ARDEL_FIELDS(WithDouble, DOUBLE_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(WithDouble)
};

// Arrays of each number kind, for the run of numbers written at once.
enum class Kind : int32_t { None = 0, Far = -3, Near = 70000 };
#define NUMBERS_FIELDS(X)                    \
  X(public, std::vector<int32_t>, ints_, {}) \
  X(public, Array<int64_t>, longs_, {})      \
  X(public, std::vector<float>, floats_, {}) \
  X(public, std::vector<Kind>, kinds_, {})   \
  X(public, int32_t, after_, 0)
class Numbers : public BaseGame {
  ARDEL_FIELDS(Numbers, NUMBERS_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Numbers)
};

// A stream without a memory buffer of its own: every number goes through
// its block write one by one.
class OneByOne : public java::io::OutputStream {
 public:
  void Write(int32_t b) override { bytes.push_back(static_cast<uint8_t>(b)); }
  void WriteBlock(const uint8_t* b, int32_t len) override { bytes.insert(bytes.end(), b, b + len); }
  std::vector<uint8_t> bytes;
};

// Read back from a stream that delivers one byte a block and keeps no
// buffer to look into, so every flag and value is read on its own.
template <class T>
void ReadOneByOne(T& obj, const std::vector<uint8_t>& bytes) {
  const std::unique_ptr<java::io::InputStream> in = ardel::testing::ForwardOnly(bytes, 1);
  obj.Deserialize(*in);
}

std::vector<uint8_t> SampleBytes() {
  Sample s;
  s.count_ = 5;
  s.name_ = String(u"ab");
  s.list_ = {7};
  return Write(s);
}

TEST(BaseGameTest, WritesEachFieldInOrderWithTheDocumentedBytes) {
  EXPECT_EQ(SampleBytes(),
            (std::vector<uint8_t>{0, 0, 0, 5, 1, 0, 0, 0, 2, 0x61, 0x62, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 7}));
  Sample back;
  Read(back, SampleBytes());
  EXPECT_EQ(back.count_, 5);
  EXPECT_EQ(back.name_, String(u"ab"));
  EXPECT_EQ(back.list_, std::vector<int32_t>{7});
}

TEST(BaseGameTest, ValueFieldsCostTheirWidthAndUnsavedFieldsNothing) {
  Values v;
  v.a_ = 1;
  v.b_ = -1;
  v.c_ = 3;
  v.flag_ = true;
  v.cache_ = 99;
  const auto bytes = Write(v);
  ASSERT_EQ(bytes.size(), 13u);
  EXPECT_EQ(bytes.back(), 1);
  Values back;
  Read(back, bytes);
  EXPECT_EQ(back.b_, -1);
  EXPECT_TRUE(back.flag_);
  EXPECT_EQ(back.cache_, 0);
}

TEST(BaseGameTest, EmptyListIsWrittenAbsentAndReadsBackAsNoChange) {
  Sample s;
  const auto bytes = Write(s);
  // int 0, null string, empty list.
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 0, 0, 0, 0, 1, 0}));
  Filled f;
  f.list_.clear();
  f.text_ = String();
  const auto filledBytes = Write(f);
  EXPECT_EQ(filledBytes, (std::vector<uint8_t>{1, 0, 0}));
  Filled back;
  Read(back, filledBytes);
  EXPECT_EQ(back.list_, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(back.text_, String(u""));
}

TEST(BaseGameTest, SavedListEntriesAreAppendedBehindTheConstructorsOnes) {
  Filled f;
  f.list_ = {7, 8, 9};
  Filled back;
  Read(back, Write(f));
  EXPECT_EQ(back.list_, (std::vector<int32_t>{1, 2, 7, 8, 9}));
}

TEST(BaseGameTest, MasterRecordsAreSavedAsIdsAndAGoneIdReadsBackEmpty) {
  LoadAndInit(MemoryTables().Set("Toast.txt", "12\tkeep\n"));
  RecordRef r;
  r.toast_ = Data::GetInstance().toastData().Slot(12);
  ASSERT_TRUE(r.toast_);
  const auto bytes = Write(r);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 0, 0, 0, 12}));
  RecordRef back;
  Read(back, bytes);
  EXPECT_EQ(back.toast_, r.toast_);

  LoadAndInit(MemoryTables().Set("Toast.txt", "11\tother\n"));
  RecordRef gone;
  Read(gone, bytes);
  EXPECT_EQ(gone.toast_, nullptr);
  LoadBundled();
}

TEST(BaseGameTest, PrivateFieldsOfABaseAreNotSavedThroughADerivedObject) {
  Derived d;
  d.own_ = 3;
  d.shared_ = 4;
  EXPECT_EQ(Write(d), (std::vector<uint8_t>{0, 0, 0, 3, 0, 0, 0, 4}));
  Base b;
  EXPECT_EQ(Write(b).size(), 8u);
}

TEST(BaseGameTest, ADerivedEntryOfABaseClassListKeepsTheStreamInStep) {
  Holder h;
  auto d = std::make_shared<Derived>();
  d->own_ = 1;
  d->shared_ = 2;
  h.list_.push_back(d);
  h.list_.push_back(nullptr);
  h.after_ = 77;
  // The presence flags are read where a memory stream holds them, and one
  // by one from any other stream.
  for (const auto read : {&Read<Holder>, &ReadOneByOne<Holder>}) {
    Holder back;
    read(back, Write(h));
    ASSERT_EQ(back.list_.size(), 2u);
    EXPECT_EQ(back.list_[0]->shared_, 2);
    EXPECT_EQ(back.list_[1], nullptr);
    EXPECT_EQ(back.after_, 77);
  }
}

// The small objects of a list read back come from their kind's blocks, so
// a town read again after the last was let go of makes no heap block for
// them; each still has a count of its own, as the kept-record reuse and the
// watchers of a record rely on.
TEST(BaseGameTest, ObjectsReadBackTakeTheirKindsBlocksAndEachKeepsItsOwnCount) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "allocations are not counted under the sanitizers";
  constexpr int32_t kEntries = 100;
  Holder h;
  for (int32_t i = 0; i < kEntries; ++i) {
    auto b = std::make_shared<Base>();
    b->shared_ = i;
    h.list_.push_back(b);
  }
  const std::vector<uint8_t> bytes = Write(h);
  const ByteArray blob = ToByteArray(bytes);
  {
    Holder first;
    Read(first, bytes);
  }
  Holder back;
  java::io::ByteArrayInputStream in(blob);
  const uint64_t before = ardel::testing::NewCount();
  back.Deserialize(in);
  // The list's own room, and no block for any of its entries.
  EXPECT_EQ(ardel::testing::NewCount() - before, 1u);
  ASSERT_EQ(back.list_.size(), static_cast<size_t>(kEntries));
  std::weak_ptr<Base> watched = back.list_[7];
  for (int32_t i = 0; i < kEntries; ++i) {
    EXPECT_EQ(back.list_[i]->shared_, i);
    EXPECT_EQ(back.list_[i].use_count(), 1) << i;
  }
  back.list_[7] = nullptr;
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ(back.list_[8]->shared_, 8);
}

// The arrays of numbers of a list read back are cut from a few shared
// blocks, not made one by one; each is still an array of its own, and one
// kept after the rest of the town is let go of keeps its numbers.
#define TRACK_FIELDS(X)                     \
  X(public, Array<int32_t>, cells_, {})     \
  X(public, Array<float>, speeds_, {})      \
  X(public, Array<int32_t>, none_, {})      \
  X(public, ArenaList<int32_t>, stops_, {}) \
  X(public, ArenaList<String>, names_, {})
class Track : public BaseGame {
  ARDEL_FIELDS(Track, TRACK_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Track)
};

TEST(BaseGameTest, AListReadCutsItsArraysAndListsFromSharedBlocksEachStillItsOwn) {
  constexpr int32_t kEntries = 100;
  AppData& app = FreshState();
  std::vector<std::shared_ptr<Track>> list;
  for (int32_t i = 0; i < kEntries; ++i) {
    auto t = std::make_shared<Track>();
    t->cells_ = Array<int32_t>{i, i + 1, i + 2};
    t->speeds_ = Array<float>{0.5f * static_cast<float>(i)};
    t->stops_ = {i, -i};
    t->names_ = {String(u"駅")};
    list.push_back(t);
  }
  app.Serialize(AppData::SAVEB_POPUP, list);
  {
    // The records' kind has its first block.
    std::vector<std::shared_ptr<Track>> first;
    app.Deserialize(AppData::SAVEB_POPUP, first);
  }
  std::vector<std::shared_ptr<Track>> back;
  const uint64_t before = ardel::testing::NewCount();
  app.Deserialize(AppData::SAVEB_POPUP, back);
  if (ardel::testing::NewCounted()) {
    // The list's own two, two blocks of arrays and four of lists, where
    // each array and each list alone made one (402 in all).
    EXPECT_LE(ardel::testing::NewCount() - before, 8u);
  }
  ASSERT_EQ(back.size(), static_cast<size_t>(kEntries));
  for (int32_t i = 0; i < kEntries; ++i) {
    const Track& t = *back[static_cast<size_t>(i)];
    ASSERT_EQ(t.cells_.Length(), 3) << i;
    EXPECT_EQ(t.cells_[0], i);
    EXPECT_EQ(t.cells_[2], i + 2);
    ASSERT_EQ(t.speeds_.Length(), 1) << i;
    EXPECT_EQ(t.speeds_[0], 0.5f * static_cast<float>(i));
    EXPECT_TRUE(t.none_.IsNull());
    EXPECT_EQ(t.stops_, (std::vector<int32_t>{i, -i}));
    EXPECT_EQ(t.names_, std::vector<String>{String(u"駅")});
  }
  // Each array's numbers are its own.
  back[0]->cells_[2] = -1;
  back[0]->speeds_[0] = -1.0f;
  EXPECT_EQ(back[1]->cells_[0], 1);
  EXPECT_FALSE(back[0]->cells_.SameAs(back[1]->cells_));
  back[0]->stops_.back() = 5;
  EXPECT_EQ(back[1]->stops_.front(), 1);
  // One array and one list kept, the town let go of.
  const Array<int32_t> kept = back[kEntries - 1]->cells_;
  const ArenaList<int32_t> keptStops = std::move(back[kEntries - 1]->stops_);
  back.clear();
  list.clear();
  EXPECT_EQ(kept[0], kEntries - 1);
  EXPECT_EQ(kept[2], kEntries + 1);
  EXPECT_EQ(keptStops, (std::vector<int32_t>{kEntries - 1, 1 - kEntries}));
}

TEST(BaseGameTest, JaggedArraysAndListsOfArraysKeepEmptyRowsAsNone) {
  Jagged j;
  j.rows_ = Array<Array<int32_t>>{Array<int32_t>{1, 2}, Array<int32_t>(0), Array<int32_t>()};
  j.lists_ = {Array<int32_t>{5}, Array<int32_t>()};
  Jagged back;
  Read(back, Write(j));
  ASSERT_EQ(back.rows_.Length(), 3);
  EXPECT_EQ(back.rows_[0].Length(), 2);
  EXPECT_TRUE(back.rows_[1].IsNull());
  EXPECT_TRUE(back.rows_[2].IsNull());
  ASSERT_EQ(back.lists_.size(), 2u);
  EXPECT_EQ(back.lists_[0][0], 5);
  EXPECT_TRUE(back.lists_[1].IsNull());
}

// A stream writing straight into memory takes an array's numbers in one run;
// the bytes are those written number by number: a flag byte for each, then
// each value, most significant byte first. A long run grows the buffer on
// the way.
TEST(BaseGameTest, ArraysOfNumbersWriteTheSameBytesInOneRunAsOneByOne) {
  Numbers small;
  small.ints_ = {-2, 258};
  small.longs_ = Array<int64_t>(1);
  small.longs_[0] = int64_t{-1} << 40;
  small.floats_ = {1.5f};
  small.kinds_ = {Kind::Far};
  small.after_ = 9;
  // clang-format off
  const std::vector<uint8_t> expected = {
      1, 1, 0, 0, 0, 2, 1, 1, 0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 1, 2,  // ints (a list: present, then the array)
      1, 0, 0, 0, 1, 1, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0,           // longs (an array)
      1, 1, 0, 0, 0, 1, 1, 0x3F, 0xC0, 0, 0,                       // floats
      1, 1, 0, 0, 0, 1, 1, 0xFF, 0xFF, 0xFF, 0xFD,                 // kinds
      0, 0, 0, 9};
  // clang-format on
  Numbers large;
  for (int32_t i = 0; i < 5000; ++i) large.ints_.push_back(i * 7919 - 20000);
  large.kinds_.assign(300, Kind::Near);
  for (const Numbers* n : {&small, &large}) {
    OneByOne one;
    n->Serialize(one);
    const std::vector<uint8_t> run = Write(*n);
    EXPECT_EQ(run, one.bytes);
    if (n == &small) {
      EXPECT_EQ(run, expected);
    }
    for (const auto read : {&Read<Numbers>, &ReadOneByOne<Numbers>}) {
      Numbers back;
      read(back, run);
      EXPECT_EQ(back.ints_, n->ints_);
      EXPECT_EQ(back.longs_.ToVector(), n->longs_.ToVector());
      EXPECT_EQ(back.floats_, n->floats_);
      EXPECT_EQ(back.kinds_, n->kinds_);
      EXPECT_EQ(back.after_, n->after_);
    }
  }
  // An entry flagged absent reads as zero and takes no value bytes.
  std::vector<uint8_t> absent = {1, 1, 0, 0, 0, 2, 0, 1, 0, 0, 0, 5};
  for (int32_t field = 0; field < 3; ++field) absent.push_back(0);
  for (uint8_t b : {0, 0, 0, 4}) absent.push_back(b);
  Numbers back;
  Read(back, absent);
  EXPECT_EQ(back.ints_, (std::vector<int32_t>{0, 5}));
  EXPECT_EQ(back.after_, 4);
}

// A class whose form is its own (a count and a tag), not the fields of the
// saved base it derives from.
class OwnForm : public Sample {
 public:
  void Serialize(java::io::OutputStream& os) const override {
    stage::util::StreamUtil::WriteInt(os, count_ * 2);
    stage::util::StreamUtil::WriteString(os, String(u"own"));
  }
  void Deserialize(java::io::InputStream& is) override {
    count_ = stage::util::StreamUtil::ReadInt(is) / 2;
    name_ = stage::util::StreamUtil::ReadString(is);
  }
};

// Every kind of field, nested objects of both sorts and a value that writes
// itself among them.
#define EVERY_KIND_FIELDS(X)                                    \
  X(public, int32_t, int_, 0)                                   \
  X(public, int64_t, long_, 0)                                  \
  X(public, float, float_, 0.0f)                                \
  X(public, bool, bool_, false)                                 \
  X(public, Kind, kind_, Kind::None)                            \
  X(public, String, text_, {})                                  \
  X(public, String, absent_, {})                                \
  X(public, String, long_text_, {})                             \
  X(public, std::shared_ptr<Sample>, sample_, nullptr)          \
  X(public, std::shared_ptr<OwnForm>, own_, nullptr)            \
  X(public, stage::type::Point, point_, {})                     \
  X(public, std::vector<String>, texts_, {})                    \
  X(public, Array<Array<int32_t>>, rows_, {})                   \
  X(public, std::vector<std::shared_ptr<OwnForm>>, owns_, {})   \
  X(public, std::vector<std::shared_ptr<Sample>>, samples_, {}) \
  X(public, Array<int64_t>, longs_, {})
class EveryKind : public BaseGame {
  ARDEL_FIELDS(EveryKind, EVERY_KIND_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(EveryKind)
};

TEST(BaseGameTest, AnObjectWrittenIntoMemoryHasTheBytesItsValuesWriteOneByOne) {
  EveryKind e;
  e.int_ = -7;
  e.long_ = int64_t{1} << 40;
  e.float_ = -2.25f;
  e.bool_ = true;
  e.kind_ = Kind::Near;
  e.text_ = String(u"住人の名前 A1 \U0001F600 é");
  e.long_text_ = String(std::u16string(20000, u'町'));  // grows the buffer on the way
  e.sample_ = std::make_shared<Sample>();
  e.sample_->count_ = 3;
  e.sample_->list_ = {1, 2, 3};
  e.own_ = std::make_shared<OwnForm>();
  e.own_->count_ = 21;
  e.point_ = stage::type::Point(4, -5, 6);
  e.texts_ = {String(u"a"), String(), String(u"")};
  e.rows_ = Array<Array<int32_t>>(3);
  e.rows_[0] = Array<int32_t>{9, 8};
  e.rows_[2] = Array<int32_t>(0);
  for (int32_t i = 0; i < 3; ++i) {
    e.owns_.push_back(std::make_shared<OwnForm>());
    e.owns_.back()->count_ = i;
    e.samples_.push_back(std::make_shared<Sample>());
    e.samples_.back()->name_ = String(u"s");
  }
  e.longs_ = Array<int64_t>{-1, 5, int64_t{7} << 50};
  const std::vector<std::shared_ptr<EveryKind>> list = {std::make_shared<EveryKind>(e), std::make_shared<EveryKind>()};

  OneByOne one;
  e.Serialize(one);
  BaseGame::WriteList(one, list);
  // Into memory: a stream with no room to start with and bytes already in it.
  java::io::ByteArrayOutputStream memory;
  memory.Write(0xAB);
  e.Serialize(memory);
  BaseGame::WriteList(memory, list);
  std::vector<uint8_t> written = Bytes(memory.ToByteArray());
  ASSERT_EQ(written.front(), 0xAB);
  written.erase(written.begin());
  EXPECT_EQ(written, one.bytes);

  EveryKind back;
  Read(back, one.bytes);
  EXPECT_EQ(back.text_, e.text_);
  EXPECT_TRUE(back.absent_.IsNull());
  EXPECT_EQ(back.long_text_, e.long_text_);
  EXPECT_EQ(back.sample_->list_, e.sample_->list_);
  EXPECT_EQ(back.own_->count_, 21);
  EXPECT_EQ(back.own_->name_, String(u"own"));  // its own form, not its fields
  EXPECT_EQ(back.point_, e.point_);
  EXPECT_EQ(back.texts_, e.texts_);
  EXPECT_TRUE(back.rows_[1].IsNull());
  EXPECT_EQ(back.owns_.size(), 3u);
  EXPECT_EQ(back.longs_.ToVector(), e.longs_.ToVector());
}

// A value that writes a long form of its own and then fails.
struct FailingValue {
  void Serialize(java::io::OutputStream& os) const {
    for (int32_t i = 0; i < 5000; ++i) os.Write(i);
    throw IOException("the value failed");
  }
  void Deserialize(java::io::InputStream&) {}
};
#define FAILING_FIELDS(X)       \
  X(public, int32_t, first_, 0) \
  X(public, FailingValue, value_, {})
class Failing : public BaseGame {
  ARDEL_FIELDS(Failing, FAILING_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Failing)
};

TEST(BaseGameTest, AFailureInAValueThatWritesItselfLeavesTheStreamWithEveryByteWritten) {
  const Failing f;
  java::io::ByteArrayOutputStream os;  // grown by the value's own writes
  EXPECT_THROW(f.Serialize(os), IOException);
  ASSERT_EQ(os.Size(), 4 + 1 + 5000);
  const std::vector<uint8_t> bytes = Bytes(os.ToByteArray());
  EXPECT_EQ(bytes[4], 1);  // the value's presence
  EXPECT_EQ(bytes.back(), static_cast<uint8_t>(4999));
  os.Write(7);  // and it goes on at its end
  EXPECT_EQ(os.Size(), 4 + 1 + 5000 + 1);
}

TEST(BaseGameTest, FixedLengthArraysWriteTheSameBytesAsSizedOnes) {
  Fixed f;
  f.one_ = {1, -1, 3, 4};
  f.list_ = {{10, 20, 2, 3}, {-5, 7, -1, -1}};
  Sized s;
  s.one_ = Array<int32_t>{1, -1, 3, 4};
  s.list_ = {Array<int32_t>{10, 20, 2, 3}, Array<int32_t>{-5, 7, -1, -1}};
  const auto bytes = Write(f);
  EXPECT_EQ(bytes, Write(s));
  // Present, four entries, each present, then the first int.
  ASSERT_GE(bytes.size(), 13u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 13),
            (std::vector<uint8_t>{1, 0, 0, 0, 4, 1, 1, 1, 1, 0, 0, 0, 1}));
  Fixed back;
  back.list_ = {{9, 9, 9, 9}};
  Read(back, bytes);
  EXPECT_EQ(back.one_, f.one_);
  // Lists are appended to.
  EXPECT_EQ(back.list_, (std::vector<Quad>{{9, 9, 9, 9}, {10, 20, 2, 3}, {-5, 7, -1, -1}}));
  // An empty list is still a present list of no entries.
  Fixed empty;
  empty.one_ = {0, 0, 0, 0};
  Sized emptySized;
  emptySized.one_ = Array<int32_t>{0, 0, 0, 0};
  EXPECT_EQ(Write(empty), Write(emptySized));
}

TEST(BaseGameTest, AFixedLengthArrayOfAnyOtherLengthIsRefusedAndTheFieldIsNamed) {
  struct Case {
    const char* name;
    Array<int32_t> one;
    std::vector<Array<int32_t>> list;
    const char* field;
  };
  // clang-format off
  const Case cases[] = {
      {"three in a list", Array<int32_t>{1, 2, 3, 4}, {Array<int32_t>{1, 2, 3}}, "[ERR] list_"},
      {"five in a list", Array<int32_t>{1, 2, 3, 4}, {Array<int32_t>{1, 2, 3, 4}, Array<int32_t>{1, 2, 3, 4, 5}},
       "[ERR] list_"},
      {"absent in a list", Array<int32_t>{1, 2, 3, 4}, {Array<int32_t>()}, "[ERR] list_"},
      {"absent alone", Array<int32_t>(), {}, "[ERR] one_"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedLogCapture log;
    Sized s;
    s.one_ = c.one;
    s.list_ = c.list;
    Fixed back;
    EXPECT_THROW(Read(back, Write(s)), IOException);
    EXPECT_TRUE(log.capture->Has(c.field));
  }
}

TEST(BaseGameTest, AnUnsupportedNumberKindWritesNothingAndSaysSo) {
  ScopedLogCapture log;
  WithDouble w;
  w.ratio_ = 2.5;
  w.after_ = 9;
  const auto bytes = Write(w);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 0, 0, 9}));
  EXPECT_TRUE(log.capture->Has("[ERR] Write Save Type Unimplemented."));
  WithDouble back;
  back.ratio_ = 1.0;
  Read(back, bytes);
  EXPECT_EQ(back.ratio_, 0.0);
  EXPECT_EQ(back.after_, 9);
  EXPECT_TRUE(log.capture->Has("[ERR] Read Save Type Unimplemented."));
}

TEST(BaseGameTest, EveryStrictPrefixOfAValidBlobFailsWithEndOfStream) {
  Holder h;
  auto d = std::make_shared<Derived>();
  d->shared_ = 2;
  h.list_.push_back(d);
  h.after_ = 1;
  const auto full = Write(h);
  for (size_t n = 0; n < full.size(); ++n) {
    Holder back;
    const std::vector<uint8_t> prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_THROW(Read(back, prefix), EOFException) << "prefix of " << n << " bytes";
  }
}

TEST(BaseGameTest, ACountBeyondTheBytesLeftIsRefusedAndTheFieldIsNamed) {
  ScopedLogCapture log;
  Sample s;
  // int 0, null string, then a list claiming 2^31-1 entries.
  const std::vector<uint8_t> bytes{0, 0, 0, 0, 0, 1, 1, 0x7F, 0xFF, 0xFF, 0xFF, 1};
  EXPECT_THROW(Read(s, bytes), EOFException);
  EXPECT_TRUE(log.capture->Has("[ERR] list_"));
  const std::vector<uint8_t> negative{0, 0, 0, 0, 0, 1, 1, 0xFF, 0xFF, 0xFF, 0xFE};
  EXPECT_THROW(Read(s, negative), EOFException);
}

}  // namespace
}  // namespace ardel::game::testing

namespace ardel::game::testing {
namespace {

#define SPARSE_FIELDS(X)               \
  X(public, Array<String>, texts_, {}) \
  X(public, std::vector<std::shared_ptr<ToastData>>, refs_, {})
class Sparse : public BaseGame {
  ARDEL_FIELDS(Sparse, SPARSE_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Sparse)
};

// An absent entry of a saved array is one byte in the save and a whole
// entry once read: a count whose entries would take more memory than the
// bytes left allow (16 bytes a byte, above 1 MiB) is refused before
// anything is made, whatever the field; one within it reads whole.
TEST(BaseGameTest, AnArrayOfAbsentEntriesIsChargedItsMemoryBeforeItIsRead) {
  constexpr int32_t n = 200000;
  struct Case {
    const char* what;
    bool texts;
    bool loads;
  } cases[] = {
      {"texts of 40 bytes each", true, false},
      {"record references of 16 bytes each", false, true},
  };
  for (const Case& c : cases) {
    Sparse s;
    if (c.texts) {
      s.texts_ = Array<String>(n);
    } else {
      s.refs_.assign(n, nullptr);
    }
    const std::vector<uint8_t> bytes = Write(s);
    ASSERT_LT(bytes.size(), static_cast<size_t>(n) + 64) << c.what;
    Sparse back;
    if (!c.loads) {
      EXPECT_THROW(Read(back, bytes), EOFException) << c.what;
      continue;
    }
    Read(back, bytes);
    ASSERT_EQ(back.refs_.size(), static_cast<size_t>(n)) << c.what;
    EXPECT_EQ(back.refs_.capacity(), back.refs_.size()) << "reserved once";
    EXPECT_TRUE(std::all_of(back.refs_.begin(), back.refs_.end(), [](const auto& r) { return r == nullptr; }));
  }
  // A few absent texts among present ones read back as they were.
  Sparse few;
  few.texts_ = Array<String>(5);
  few.texts_[1] = String(u"あ");
  few.texts_[4] = String(u"");
  Sparse back;
  Read(back, Write(few));
  ASSERT_EQ(back.texts_.Length(), 5);
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(back.texts_[i], few.texts_[i]) << i;
  EXPECT_TRUE(back.texts_[0].IsNull());
  EXPECT_FALSE(back.texts_[4].IsNull());
}

// Texts in an array and a list of texts whose constructor holds one text.
#define SCATTERED_FIELDS(X)                                                  \
  X(public, Array<String>, texts_, {})                                       \
  X(public, std::vector<String>, list_, (std::vector<String>{String(u"c")})) \
  X(public, int32_t, after_, 0)
class Scattered : public BaseGame {
  ARDEL_FIELDS(Scattered, SCATTERED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Scattered)
};

// Present entries among absent ones, at every place a run of eight flags
// can put them, read back where they were with the absent ones absent,
// from a stream read in one run and from one read a byte at a time; a flag
// other than the byte 1 is absent and takes no value bytes.
TEST(BaseGameTest, PresentEntriesAmongAbsentOnesReadBackInTheirPlaces) {
  struct Case {
    const char* what;
    int32_t n;
    std::vector<int32_t> present;
  } cases[] = {
      {"one absent entry", 1, {}},
      {"one present entry", 1, {0}},
      {"a short tail only", 5, {4}},
      {"each end of the first eight", 16, {0, 7}},
      {"each side of eight", 17, {7, 8, 16}},
      {"after many absent", 70, {63, 64, 69}},
      {"all present", 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"none of many", 40, {}},
  };
  for (const Case& c : cases) {
    Scattered s;
    s.texts_ = Array<String>(c.n);
    s.list_.assign(static_cast<size_t>(c.n), String());
    for (int32_t i : c.present) {
      s.texts_[i] = String::FromUtf8("t" + std::to_string(i));
      s.list_[static_cast<size_t>(i)] = String(u"");
    }
    s.after_ = 6;
    const std::vector<uint8_t> bytes = Write(s);
    for (const auto read : {&Read<Scattered>, &ReadOneByOne<Scattered>}) {
      Scattered back;
      read(back, bytes);
      ASSERT_EQ(back.texts_.Length(), c.n) << c.what;
      ASSERT_EQ(back.list_.size(), static_cast<size_t>(c.n) + 1) << c.what;
      EXPECT_EQ(back.list_[0], String(u"c")) << c.what;
      for (int32_t i = 0; i < c.n; ++i) {
        EXPECT_EQ(back.texts_[i], s.texts_[i]) << c.what << " " << i;
        EXPECT_EQ(back.texts_[i].IsNull(), s.texts_[i].IsNull()) << c.what << " " << i;
        EXPECT_EQ(back.list_[static_cast<size_t>(i) + 1].IsNull(), s.list_[static_cast<size_t>(i)].IsNull())
            << c.what << " " << i;
      }
      EXPECT_EQ(back.after_, 6) << c.what;
    }
  }
  // Nine flags 2, 0xFF, 0 ... 0, 1: only the last is present.
  std::vector<uint8_t> odd = {1, 0, 0, 0, 9, 2, 0xFF, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0x61, 0, 0, 0, 0, 3};
  for (const auto read : {&Read<Scattered>, &ReadOneByOne<Scattered>}) {
    Scattered back;
    read(back, odd);
    ASSERT_EQ(back.texts_.Length(), 9);
    for (int32_t i = 0; i < 8; ++i) EXPECT_TRUE(back.texts_[i].IsNull()) << i;
    EXPECT_EQ(back.texts_[8], String(u"a"));
    EXPECT_EQ(back.list_, std::vector<String>{String(u"c")});
    EXPECT_EQ(back.after_, 3);
  }
}

// A list whose entry fails to read keeps the entries before it, as if they
// had been appended one by one, and the failure is thrown on.
TEST(BaseGameTest, AListCutOffInAnEntryKeepsTheEntriesBeforeIt) {
  Scattered s;
  s.list_ = {String(), String(u"ab"), String(), String(), String(u"cd"), String()};
  std::vector<uint8_t> bytes = Write(s);
  // The array is absent (one byte); the list's second text is cut short.
  const size_t cut = 1 + 1 + 1 + 4 + 6 + (4 + 2) + 4 + 1;
  ASSERT_EQ(bytes.size(), cut + 1 + 4);
  bytes.resize(cut);
  for (const auto read : {&Read<Scattered>, &ReadOneByOne<Scattered>}) {
    Scattered back;
    EXPECT_THROW(read(back, bytes), EOFException);
    ASSERT_EQ(back.list_.size(), 5u);
    EXPECT_EQ(back.list_[0], String(u"c"));
    EXPECT_TRUE(back.list_[1].IsNull());
    EXPECT_EQ(back.list_[2], String(u"ab"));
    EXPECT_TRUE(back.list_[3].IsNull());
    EXPECT_TRUE(back.list_[4].IsNull());
  }
}
}  // namespace
}  // namespace ardel::game::testing
