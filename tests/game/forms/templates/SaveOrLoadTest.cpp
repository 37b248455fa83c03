// The symmetric serializer against bytes built by an independent big-endian
// writer: scalars, texts, arrays, lists, dictionaries and objects by class
// name, both directions, and damaged input (early end, huge or negative
// counts, unknown or wrong class names).
#include "game/forms/templates/SaveOrLoad.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"

namespace ardel::RuDoviRediro {
namespace {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;

// Big-endian bytes written by hand.
class Bytes {
 public:
  // Keeps the low eight bits only, so the wider writers can pass a shifted value without masking.
  // Returning *this lets a whole expected stream be written as one chain.
  Bytes& U8(uint32_t v) {
    b_.push_back(static_cast<uint8_t>(v));
    return *this;
  }
  // Shifts an unsigned copy, so a negative value brings no sign bits into the question: -1 gives
  // FF FF FF FF and 5 gives 00 00 00 05.
  Bytes& I32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    return U8(u >> 24).U8(u >> 16).U8(u >> 8).U8(u);
  }
  // High half first, each half cut to 32 bits by the cast. For -2 that is FF FF FF FF, then FF FF
  // FF FE.
  Bytes& I64(int64_t v) { return I32(static_cast<int32_t>(v >> 32)).I32(static_cast<int32_t>(v)); }
  Bytes& F32(float f) {
    uint32_t u;
    // Copies the bit pattern and does not convert the number: 1.0f becomes 3F 80 00 00, not 1.
    std::memcpy(&u, &f, 4);
    return I32(static_cast<int32_t>(u));
  }
  // The length in bytes comes first, then the bytes with no terminator. "abc" takes 4 + 3 = 7
  // bytes.
  Bytes& Text(const std::string& s) {
    I32(static_cast<int32_t>(s.size()));
    for (char c : s) U8(static_cast<uint8_t>(c));
    return *this;
  }
  std::vector<uint8_t> Get() const { return b_; }
  ByteArray Array() const { return ByteArray::FromVector(b_); }

 private:
  std::vector<uint8_t> b_;
};

std::vector<uint8_t> Of(const ByteArrayOutputStream& os) { return os.ToByteArray().ToVector(); }

// A stream that cannot tell how many bytes are left.
class UnknownLengthStream : public java::io::InputStream {
 public:
  explicit UnknownLengthStream(std::vector<uint8_t> b) : b_(std::move(b)) {}
  // Bytes come back widened to 0..255, so a data byte of 0xFF reads as 255 and cannot be taken for
  // the end, which is -1.
  int32_t Read() override { return pos_ < b_.size() ? b_[pos_++] : -1; }
  // The answer -1 means that the length is not known. A reader cannot refuse a large count
  // beforehand and has to notice the end while reading.
  int64_t KnownRemaining() override { return -1; }

 private:
  std::vector<uint8_t> b_;
  size_t pos_ = 0;
};

// C is 7 and not 2, so a writer that sent the position instead of the value would be caught.
enum class Color : int32_t { A = 0, B = 1, C = 7 };

TEST(SaveOrLoadTest, ScalarsWriteTheirBigEndianForms) {
  ByteArrayOutputStream os;
  int32_t one = 1, minusOne = -1;
  float f = 1.0f;
  bool t = true;
  int16_t s = -2;
  int64_t l = 0x0102030405060708;
  Color c = Color::C;
  SaveOrLoad::Set(os, one);
  SaveOrLoad::Set(os, minusOne);
  SaveOrLoad::Set(os, f);
  SaveOrLoad::Set(os, t);
  SaveOrLoad::Set(os, s);
  SaveOrLoad::Set(os, l);
  SaveOrLoad::Set(os, c);
  // In the order of the calls: two ints of four bytes, the float as 3F 80 00 00, the bool as one
  // byte, the int16 -2 as FF FE, the int64 in eight bytes and the enum as a four-byte int.
  const auto want = Bytes().I32(1).I32(-1).U8(0x3F).U8(0x80).U8(0).U8(0).U8(1).U8(0xFF).U8(0xFE).I64(l).I32(7).Get();
  EXPECT_EQ(Of(os), want);
}

TEST(SaveOrLoadTest, ReadingAssignsAndOnlyTheByteOneIsTrue) {
  struct Case {
    uint8_t byte;
    bool value;
  };
  for (Case k : {Case{0, false}, Case{1, true}, Case{2, false}, Case{0xFF, false}}) {
    ByteArrayInputStream in(Bytes().U8(k.byte).Array());
    // Starts as the opposite of the expected value, so a read that assigned nothing would fail.
    bool v = !k.value;
    SaveOrLoad::Set(in, v);
    EXPECT_EQ(v, k.value) << int(k.byte);
  }
  // The three reads below share this stream and must follow its order. The last int, 1, comes back
  // as Color::B.
  ByteArrayInputStream in(Bytes().I32(-5).F32(2.5f).I32(1).Array());
  int32_t i = 0;
  SaveOrLoad::Set(in, i);
  EXPECT_EQ(i, -5);
  EXPECT_EQ(SaveOrLoad::Set(in, 0.0f), 2.5f);  // the returning form answers what it read
  EXPECT_EQ(SaveOrLoad::Set(in, Color::A), Color::B);
}

TEST(SaveOrLoadTest, TextsMissingEmptyAndPlain) {
  struct Case {
    String value;
    std::vector<uint8_t> bytes;
  };
  // Missing and empty texts differ only in the length: -1 for missing, 0 for empty. Neither has
  // bytes after it.
  const Case cases[] = {
      {String(), Bytes().I32(-1).Get()},
      {String::Empty(), Bytes().I32(0).Get()},
      {u"abc", Bytes().I32(3).U8(0x61).U8(0x62).U8(0x63).Get()},
  };
  for (const Case& c : cases) {
    ByteArrayOutputStream os;
    String v = c.value;
    SaveOrLoad::Set(os, v);
    EXPECT_EQ(Of(os), c.bytes);
    ByteArrayInputStream in(ByteArray::FromVector(c.bytes));
    // Old content that must be gone after the read, for the missing text as well.
    String back = u"old";
    SaveOrLoad::Set(in, back);
    // The missing state is compared apart from the text, so a missing text that came back as empty
    // would show up.
    EXPECT_EQ(back.IsNull(), c.value.IsNull());
    if (!c.value.IsNull()) {
      EXPECT_EQ(back, c.value);
    }
  }
}

TEST(SaveOrLoadTest, IntListsReplaceTheirContentAndAMissingListWritesZero) {
  ByteArrayOutputStream os;
  std::vector<int32_t> list{5, -1};
  SaveOrLoad::Set(os, list);
  // A null list pointer writes the same four bytes as an empty list, so a reader cannot tell the
  // two apart.
  SaveOrLoad::Set(os, static_cast<std::vector<int32_t>*>(nullptr));
  const auto want = Bytes().I32(2).I32(5).I32(-1).I32(0).Get();
  EXPECT_EQ(Of(os), want);

  ByteArrayInputStream in(ByteArray::FromVector(want));
  // Longer than the stored list: 7, 8, 9 must shrink to 5, -1, with no old tail left. The arrays
  // below behave differently.
  std::vector<int32_t> target{7, 8, 9};
  SaveOrLoad::Set(in, target);
  EXPECT_EQ(target, (std::vector<int32_t>{5, -1}));
  // Writing accepts a null list pointer, reading does not: it throws even though the count waiting
  // in the stream is 0.
  EXPECT_THROW(SaveOrLoad::Set(in, static_cast<std::vector<int32_t>*>(nullptr)), NullReferenceException);
}

TEST(SaveOrLoadTest, ArraysReuseLongEnoughTargetsAndTheLongFormReadsEmptyAsMissing) {
  {  // an empty int64 array writes 0 and reads back missing
    ByteArrayOutputStream os;
    Array<int64_t> empty(0);
    SaveOrLoad::Set(os, empty);
    EXPECT_EQ(Of(os), Bytes().I32(0).Get());
    ByteArrayInputStream in(os.ToByteArray());
    SaveOrLoad::Set(in, empty);
    EXPECT_TRUE(empty == nullptr);
  }
  {  // empty int32: a missing target becomes empty, a longer one is kept as it is
    // Two counts of 0, one for each of the two targets below.
    ByteArrayInputStream in(Bytes().I32(0).I32(0).Array());
    Array<int32_t> missing;
    SaveOrLoad::Set(in, missing);
    ASSERT_FALSE(missing == nullptr);
    EXPECT_EQ(missing.Length(), 0);
    Array<int32_t> five{1, 2, 3, 4, 5};
    // A second handle to the same array. SameAs then proves that the read kept the array itself
    // and did not swap in one with equal values.
    Array<int32_t> same = five;
    SaveOrLoad::Set(in, five);
    EXPECT_TRUE(five.SameAs(same));
    EXPECT_EQ(five.ToVector(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  }
  {  // a shorter target is replaced, a longer one keeps its tail
    // Two stored arrays, {10, 11} and {20, 21}: the first goes to a target of one element, the
    // second to a target of three.
    ByteArrayInputStream in(Bytes().I32(2).I32(10).I32(11).I32(2).I32(20).I32(21).Array());
    Array<int32_t> one{9};
    SaveOrLoad::Set(in, one);
    EXPECT_EQ(one.ToVector(), (std::vector<int32_t>{10, 11}));
    Array<int32_t> three{7, 8, 9};
    SaveOrLoad::Set(in, three);
    // Only the first two elements are overwritten. The length stays 3, so after such a read the
    // target does not tell how many elements were stored.
    EXPECT_EQ(three.ToVector(), (std::vector<int32_t>{20, 21, 9}));
  }
  {  // a nested array's missing row writes 0 and reads back empty
    ByteArrayOutputStream os;
    // Two rows, of which only the first is assigned. The bytes are the row count 2, then 1 and 4
    // for the first row and 0 for the missing one. The difference between a missing and an empty
    // row is lost on the way.
    Array<Array<int32_t>> nested(2);
    nested[0] = Array<int32_t>{4};
    SaveOrLoad::Set(os, nested);
    EXPECT_EQ(Of(os), Bytes().I32(2).I32(1).I32(4).I32(0).Get());
    ByteArrayInputStream in(os.ToByteArray());
    Array<Array<int32_t>> back;
    SaveOrLoad::Set(in, back);
    ASSERT_EQ(back.Length(), 2);
    EXPECT_EQ(back[1].Length(), 0);
  }
}

TEST(SaveOrLoadTest, DictionariesInsertOrReplaceAndKeepOtherEntries) {
  ByteArrayOutputStream os;
  std::map<Color, int32_t> one{{Color::A, 1}};
  SaveOrLoad::Set(os, one);
  std::map<int32_t, int64_t> longs{{3, -2}};
  SaveOrLoad::Set(os, longs);
  // Each dictionary is its count followed by key and value in turn: 1, 0, 1 for the first and 1,
  // 3, -2 for the second, whose value takes eight bytes.
  EXPECT_EQ(Of(os), Bytes().I32(1).I32(0).I32(1).I32(1).I32(3).I64(-2).Get());

  ByteArrayInputStream in(os.ToByteArray());
  // A is in the stream and goes from 9 to 1. B is not and keeps its 2, so this form merges, where
  // a list replaces its content.
  std::map<Color, int32_t> target{{Color::A, 9}, {Color::B, 2}};
  SaveOrLoad::Set(in, target);
  EXPECT_EQ(target, (std::map<Color, int32_t>{{Color::A, 1}, {Color::B, 2}}));
}

TEST(SaveOrLoadTest, TheEnumListFormWritesTheSameBytesWhateverTheFlag) {
  std::vector<Color> list{Color::B, Color::C};
  ByteArrayOutputStream a, b;
  SaveOrLoad::Set(a, &list, true);
  SaveOrLoad::Set(b, &list, false);
  EXPECT_EQ(Of(a), Of(b));
  EXPECT_EQ(Of(a), Bytes().I32(2).I32(1).I32(7).Get());
}

// Stand-ins of the runtime's classes that travel by name.
struct StandInWidget {
  // The virtual destructor makes the type polymorphic, which the dynamic_cast on the object read
  // back needs.
  virtual ~StandInWidget() = default;
  // Never written to the stream. It is set to 42 before writing so that the 0 read back proves a
  // new object.
  int32_t field = 0;
};
struct StandInMenuButton : StandInWidget {};
// Registered but not derived from StandInWidget, for the case where the name is known and the
// class does not fit the target.
struct StandInUnrelated {
  virtual ~StandInUnrelated() = default;
};

class SaveOrLoadClassTest : public ::testing::Test {
 protected:
  // The registry is shared by the whole program, so each name registered here is taken out again
  // in TearDown.
  void SetUp() override {
    SerialClassRegistry::Register<StandInMenuButton, StandInWidget>(u"RuDoviRediro.MenuButton");
    SerialClassRegistry::Register<StandInUnrelated>(u"RuDoviRediro.Unrelated");
  }
  void TearDown() override {
    SerialClassRegistry::Unregister(u"RuDoviRediro.MenuButton");
    SerialClassRegistry::Unregister(u"RuDoviRediro.Unrelated");
  }
};

TEST_F(SaveOrLoadClassTest, AnInstanceTravelsAsItsRegisteredNameAndReadsBackNew) {
  ByteArrayOutputStream os;
  auto button = std::make_shared<StandInMenuButton>();
  button->field = 42;
  std::shared_ptr<StandInWidget> w = button;
  std::shared_ptr<StandInWidget> none;
  SaveOrLoad::SetWithClassName(os, w);
  // A missing single instance is a name length of 0. Inside the dictionary further down, a missing
  // value is written as -1.
  SaveOrLoad::SetWithClassName(os, none);
  const auto want = Bytes().Text("RuDoviRediro.MenuButton").I32(0).Get();
  EXPECT_EQ(Of(os), want);
  EXPECT_EQ(want[3], 0x17);  // 23 bytes of name

  ByteArrayInputStream in(ByteArray::FromVector(want));
  std::shared_ptr<StandInWidget> back;
  SaveOrLoad::SetWithClassName(in, back);
  ASSERT_NE(back, nullptr);
  EXPECT_NE(dynamic_cast<StandInMenuButton*>(back.get()), nullptr);
  EXPECT_NE(back.get(), w.get());
  EXPECT_EQ(back->field, 0) << "a new default-made object, not the written one's fields";
  // Starts with an object, so the length 0 has to clear the target and not merely skip it.
  std::shared_ptr<StandInWidget> gone = std::make_shared<StandInMenuButton>();
  SaveOrLoad::SetWithClassName(in, gone);
  EXPECT_EQ(gone, nullptr);
}

TEST_F(SaveOrLoadClassTest, UnknownNamesAndWrongClassesFailAndLeaveTheTarget) {
  struct Case {
    const char* name;
    bool wrongClass;
  };
  // Names that are not registered give ArgumentException. The registered name of a class that does
  // not fit gives InvalidCastException.
  for (Case c :
       {Case{"RuDoviRediro.Nothing", false}, Case{"System.IO.File", false}, Case{"RuDoviRediro.Unrelated", true}}) {
    ByteArrayInputStream in(Bytes().Text(c.name).Array());
    auto keep = std::make_shared<StandInMenuButton>();
    // Shares the object with keep, so the comparison after the throw shows that the failed read
    // did not touch the target.
    std::shared_ptr<StandInWidget> target = keep;
    if (c.wrongClass) {
      EXPECT_THROW(SaveOrLoad::SetWithClassName(in, target), InvalidCastException) << c.name;
    } else {
      EXPECT_THROW(SaveOrLoad::SetWithClassName(in, target), ArgumentException) << c.name;
    }
    EXPECT_EQ(target, keep);
  }
}

TEST_F(SaveOrLoadClassTest, ListsAndDictionariesOfObjectsByName) {
  ByteArrayOutputStream os;
  std::vector<std::shared_ptr<StandInWidget>> list{std::make_shared<StandInMenuButton>(),
                                                   std::make_shared<StandInMenuButton>()};
  SaveOrLoad::SetWithClassName(os, &list);
  std::map<int32_t, std::shared_ptr<StandInWidget>> dict{{4, std::make_shared<StandInMenuButton>()}, {6, nullptr}};
  SaveOrLoad::SetWithClassName(os, dict);
  // The list is its count and the names. The dictionary writes all its values first (count 2, one
  // name, -1 for the missing one) and then its keys (count 2, then 4 and 6). Values and keys are
  // matched by position, so both halves must keep the same order.
  const auto want = Bytes()
                        .I32(2)
                        .Text("RuDoviRediro.MenuButton")
                        .Text("RuDoviRediro.MenuButton")
                        .I32(2)
                        .Text("RuDoviRediro.MenuButton")
                        .I32(-1)
                        .I32(2)
                        .I32(4)
                        .I32(6)
                        .Get();
  EXPECT_EQ(Of(os), want);

  ByteArrayInputStream in(ByteArray::FromVector(want));
  std::vector<std::shared_ptr<StandInWidget>> back{nullptr, nullptr, nullptr};
  SaveOrLoad::SetWithClassName(in, &back);
  ASSERT_EQ(back.size(), 2u);
  // Key 9 is not in the stream. A size of 2 after the read shows that this form drops the old
  // entries, unlike the dictionary form of Set.
  std::map<int32_t, std::shared_ptr<StandInWidget>> dictBack{{9, nullptr}};
  SaveOrLoad::SetWithClassName(in, dictBack);
  ASSERT_EQ(dictBack.size(), 2u);
  EXPECT_NE(dictBack.at(4), nullptr);
  EXPECT_EQ(dictBack.at(6), nullptr);
}

TEST(SaveOrLoadTest, ObjectsOfTheGenericListFormTravelAsTheirCountOnly) {
  // A type with no form of its own in the stream: four elements give only the count 4. Reading
  // resizes the list from 1 to 4, and the field v is not carried over.
  struct Thing {
    int32_t v = 3;
  };
  ByteArrayOutputStream os;
  std::vector<Thing> things(4);
  SaveOrLoad::Set(os, things);
  EXPECT_EQ(Of(os), Bytes().I32(4).Get());
  ByteArrayInputStream in(os.ToByteArray());
  std::vector<Thing> back(1);
  SaveOrLoad::Set(in, back);
  EXPECT_EQ(back.size(), 4u);
}

TEST(SaveOrLoadTest, DamagedInputFailsCleanly) {
  {  // an early end names what was asked and what came
    // Two bytes where an int needs four, so the message must read "request[4] read[2]".
    ByteArrayInputStream in(Bytes().U8(0).U8(1).Array());
    int32_t v = 0;
    try {
      SaveOrLoad::Set(in, v);
      ADD_FAILURE() << "no failure";
    } catch (const EOFException& e) {
      EXPECT_EQ(e.Message(), u"request[4] read[2]");
    }
  }
  // A huge count fails before anything is allocated, whether the stream can
  // tell its length or not (the second grows with the data and ends early).
  const auto huge = Bytes().I32(0x7FFFFFFF).I32(1).Get();
  // Reads one container type, picked by number, into a new empty target. Taking the base
  // InputStream lets the same six forms run on both kinds of stream.
  auto eachForm = [](java::io::InputStream& in, int form) {
    Array<int32_t> a;
    Array<int64_t> l;
    std::vector<String> texts;
    Array<Array<int32_t>> nested;
    std::map<int32_t, int32_t> dict;
    std::vector<Color> enums;
    switch (form) {
      case 0:
        SaveOrLoad::Set(in, a);
        break;
      case 1:
        SaveOrLoad::Set(in, l);
        break;
      case 2:
        SaveOrLoad::Set(in, texts);
        break;
      case 3:
        SaveOrLoad::Set(in, nested);
        break;
      case 4:
        SaveOrLoad::Set(in, dict);
        break;
      default:
        SaveOrLoad::Set(in, enums);
        break;
    }
  };
  // Forms 0 to 4 have a case of their own and 5 falls to the default, the enum list. A new form
  // needs a case and a higher limit here.
  for (int form = 0; form < 6; ++form) {
    ByteArrayInputStream known(ByteArray::FromVector(huge));
    EXPECT_THROW(eachForm(known, form), EOFException) << form;
    UnknownLengthStream unknown(huge);
    EXPECT_THROW(eachForm(unknown, form), EOFException) << form;
  }
  {  // elements without bytes of their own are bounded too
    // Reading an element of this type takes no bytes, so the loop over the elements would never
    // meet the end of the stream. The failure has to come from checking the count.
    struct Thing {};
    ByteArrayInputStream in(ByteArray::FromVector(huge));
    std::vector<Thing> things;
    EXPECT_THROW(SaveOrLoad::Set(in, things), EOFException);
    java::util::Vector<int32_t> vec;
    ByteArrayInputStream in2(ByteArray::FromVector(huge));
    EXPECT_THROW(SaveOrLoad::Set(in2, vec), EOFException);
  }
  {  // a negative count reads nothing, but cannot make a new array
    // One count of -3 for each of the three targets, then a 7 that shows where the reading stands
    // afterwards.
    ByteArrayInputStream in(Bytes().I32(-3).I32(-3).I32(-3).I32(7).Array());
    std::vector<int32_t> list{1};
    SaveOrLoad::Set(in, list);
    // The list is emptied as for a count of 0, while the existing array below keeps its content.
    EXPECT_TRUE(list.empty());
    Array<int32_t> kept{1, 2};
    SaveOrLoad::Set(in, kept);
    EXPECT_EQ(kept.ToVector(), (std::vector<int32_t>{1, 2}));
    Array<int32_t> missing;
    // There is no array to keep, so one of length -3 would have to be made, and that throws. The
    // count itself is already consumed, which is why the next read gives 7.
    EXPECT_THROW(SaveOrLoad::Set(in, missing), OverflowException);
    int32_t next = 0;
    SaveOrLoad::Set(in, next);
    EXPECT_EQ(next, 7) << "nothing was read for the negative counts";
  }
  {  // a missing stream, and targets that must exist
    EXPECT_THROW(
        {
          int32_t v = 0;
          SaveOrLoad::Set(nullptr, v);
        },
        NullReferenceException);
    ByteArrayOutputStream os;
    // Writing a missing bool array throws, whereas a null list pointer or a missing row of a
    // nested array is written as 0.
    Array<bool> none;
    EXPECT_THROW(SaveOrLoad::Set(os, none), NullReferenceException);
    ByteArrayInputStream in(Bytes().I32(1).I32(0).Array());
    // The nested enum form needs an outer array that exists. The nested int32 form makes its own,
    // as the tests above show.
    Array<Array<Color>> outer;
    EXPECT_THROW(SaveOrLoad::Set(in, outer), NullReferenceException);
  }
}

TEST(SaveOrLoadTest, AHugeRowLengthEndsEarlyOnAStreamThatCannotTellItsLength) {
  // One row that claims 2^31 - 1 elements but holds one: the row grows with
  // the data and the read ends at the missing elements.
  const auto bytes = Bytes().I32(1).I32(0x7FFFFFFF).I32(5).Get();
  {
    UnknownLengthStream in(bytes);
    Array<Array<int32_t>> nested;
    EXPECT_THROW(SaveOrLoad::Set(in, nested), EOFException);
  }
  {
    UnknownLengthStream in(bytes);
    // The outer array is given its one row slot beforehand, so the failure comes from the row's
    // length and not from a missing target.
    Array<Array<Color>> outer(1);
    EXPECT_THROW(SaveOrLoad::Set(in, outer), EOFException);
  }
  // A row that holds its elements still reads whole, in both forms.
  const auto whole = Bytes().I32(1).I32(2).I32(1).I32(7).Get();
  UnknownLengthStream in(whole);
  Array<Array<int32_t>> nested;
  SaveOrLoad::Set(in, nested);
  ASSERT_EQ(nested.Length(), 1);
  EXPECT_EQ(nested[0].ToVector(), (std::vector<int32_t>{1, 7}));
  UnknownLengthStream in2(whole);
  Array<Array<Color>> outer(1);
  SaveOrLoad::Set(in2, outer);
  EXPECT_EQ(outer[0].ToVector(), (std::vector<Color>{Color::B, Color::C}));
}

TEST(SaveOrLoadTest, RoundTripsOfTheRemainingForms) {
  ByteArrayOutputStream os;
  stage::m3d4::util3d::Vector3D v3;
  v3.x_ = 1, v3.y_ = 2, v3.z_ = 3;
  Vec2Int vi{4, -5};
  Vec2Float vf{0.5f, -1.5f};
  Array<bool> flags{true, false};
  Array<String> texts{u"x", String()};
  Array<Color> colors{Color::C};
  Array<Array<Color>> grid(1);
  grid[0] = Array<Color>{Color::B, Color::A};
  std::vector<String> names{u"n"};
  // SetInstance writes the count and the keys but not whether a value is missing. Key 5 therefore
  // goes out with a null pointer and reads back with a new object.
  std::map<int32_t, std::shared_ptr<int32_t>> inst{{5, nullptr}};
  Array<std::map<Color, bool>> maps(1);
  maps[0][Color::B] = true;
  SaveOrLoad::Set(os, v3);
  SaveOrLoad::Set(os, vi);
  SaveOrLoad::Set(os, vf);
  SaveOrLoad::Set(os, flags);
  SaveOrLoad::Set(os, texts);
  SaveOrLoad::Set(os, colors);
  SaveOrLoad::Set(os, grid);
  SaveOrLoad::Set(os, names);
  SaveOrLoad::SetInstance(os, inst);
  SaveOrLoad::Set(os, maps);
  // Counts and text lengths take 4 bytes each. The flags are 4 + 2 = 6; the texts 4 + (4 + 1) + 4
  // = 13, the missing one being only its length; the grid 4 + 4 + 2 * 4 = 16; the names 4 + 4 + 1
  // = 9; the instances a count and a key, 8; the maps 4 + 4 + 4 + 1 = 13.
  EXPECT_EQ(os.Size(), 12 + 8 + 8 + 6 + 13 + 8 + 16 + 9 + 8 + 13);

  ByteArrayInputStream in(os.ToByteArray());
  stage::m3d4::util3d::Vector3D v3b;
  Vec2Int vib;
  Vec2Float vfb;
  Array<bool> flagsb;
  Array<String> textsb(0);
  Array<Color> colorsb;
  // Made with its one row slot, because the nested enum form does not create the outer array.
  Array<Array<Color>> gridb(1);
  std::vector<String> namesb;
  std::map<int32_t, std::shared_ptr<int32_t>> instb;
  Array<std::map<Color, bool>> mapsb(1);
  // The reads repeat the order of the writes exactly. Nothing in the stream marks where one value
  // ends and the next begins, so one swap would shift all that follows.
  SaveOrLoad::Set(in, v3b);
  SaveOrLoad::Set(in, vib);
  SaveOrLoad::Set(in, vfb);
  SaveOrLoad::Set(in, flagsb);
  SaveOrLoad::Set(in, textsb);
  SaveOrLoad::Set(in, colorsb);
  SaveOrLoad::Set(in, gridb);
  SaveOrLoad::Set(in, namesb);
  SaveOrLoad::SetInstance(in, instb);
  SaveOrLoad::Set(in, mapsb);
  EXPECT_EQ(v3b.z_, 3);
  EXPECT_EQ(vib, vi);
  EXPECT_EQ(vfb, vf);
  EXPECT_EQ(flagsb.ToVector(), (std::vector<bool>{true, false}));
  EXPECT_TRUE(textsb[1].IsNull());
  EXPECT_EQ(colorsb[0], Color::C);
  EXPECT_EQ(gridb[0][0], Color::B);
  EXPECT_EQ(namesb, names);
  ASSERT_NE(instb.at(5), nullptr);
  EXPECT_TRUE(mapsb[0].at(Color::B));
}

}  // namespace
}  // namespace ardel::RuDoviRediro
