// The record containers: their binary form, the merge of stored forms over
// existing sections, the tolerant older loader, and SecureProperty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/StringUtil.h"
#include "framework/io/serial/Property.h"
#include "framework/io/serial/SecureProperty.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/storage/FileSystem.h"
#include "tests/framework/io/stream/StreamTestSupport.h"
#include "tests/support/CountedNew.h"
#include "tests/support/Sanitized.h"

namespace property_test {

using namespace ardel;
using namespace ardel::stage::util;
using ardel::java::io::ByteArrayOutputStream;
using ardel::java::io::EOFException;
using ardel::java::io::OutputStream;
using ardel::testing::Bytes;
using ardel::testing::Vec;
using Bytes_t = std::vector<uint8_t>;

namespace {

// A stored form built section by section.
class Form {
 public:
  explicit Form(int32_t sections) { StreamUtil::WriteInt(os_, sections); }
  Form& Ints(std::vector<int32_t> values) {
    Header(PropertyBase::TYPE_INT, static_cast<int32_t>(values.size()));
    for (int32_t v : values) StreamUtil::WriteInt(os_, v);
    return *this;
  }
  Form& Lngs(std::vector<int64_t> values) {
    Header(PropertyBase::TYPE_LNG, static_cast<int32_t>(values.size()));
    for (int64_t v : values) StreamUtil::WriteLong(os_, v);
    return *this;
  }
  Form& Strs(std::vector<String> values) {
    Header(PropertyBase::TYPE_STR, static_cast<int32_t>(values.size()));
    for (const String& v : values) StreamUtil::WriteString(os_, v);
    return *this;
  }
  Form& Bins(std::vector<ByteArray> values) {
    Header(PropertyBase::TYPE_BIN, static_cast<int32_t>(values.size()));
    for (const ByteArray& v : values) StreamUtil::Write(os_, v, true);
    return *this;
  }
  // One raw int32, for lengths and items a section header does not match.
  Form& Int(int32_t v) {
    StreamUtil::WriteInt(os_, v);
    return *this;
  }
  // Texts stored as the given bytes.
  Form& TextBytes(std::vector<ByteArray> values) {
    Header(PropertyBase::TYPE_STR, static_cast<int32_t>(values.size()));
    for (const ByteArray& v : values) StreamUtil::Write(os_, v, true);
    return *this;
  }
  Form& Pros(std::vector<ByteArray> forms) {
    Header(PropertyBase::TYPE_PRO, static_cast<int32_t>(forms.size()));
    for (const ByteArray& f : forms) StreamUtil::Write(os_, f, true);
    return *this;
  }
  Form& Header(int32_t type, int32_t count) {
    StreamUtil::WriteInt(os_, type);
    StreamUtil::WriteInt(os_, count);
    return *this;
  }
  ByteArray Done() const { return os_.ToByteArray(); }

 private:
  ByteArrayOutputStream os_;
};

const Bytes_t kEmptyForm = {0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0,
                            0, 2, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0};

Property Sample() {
  auto nested = std::make_shared<Property>();
  nested->ints = Array<int32_t>{5};
  return Property(Array<std::shared_ptr<Property>>{nested}, Array<int32_t>{1, -2}, Array<int64_t>{1LL << 40},
                  Array<String>{u"町", u""}, Array<ByteArray>{Bytes({9, 8}), ByteArray(0)});
}

}  // namespace

TEST(PropertyTest, EmptyContainerIs44Bytes) {
  EXPECT_EQ(Vec(Property().ToByteArray()), kEmptyForm);
  Property empty(Array<std::shared_ptr<Property>>(0), Array<int32_t>(0), Array<int64_t>(), Array<String>(0),
                 Array<ByteArray>(0));
  EXPECT_EQ(Vec(empty.ToByteArray()), kEmptyForm);

  Property p;
  p.Load(Bytes(kEmptyForm));
  for (int32_t type = 0; type < PropertyBase::TYPE_END; ++type) EXPECT_EQ(p.Size(type), 0);
  EXPECT_FALSE(p.ints.IsNull());  // absent arrays become empty ones
  EXPECT_FALSE(p.pros.IsNull());
  EXPECT_FALSE(p.bins.IsNull());

  Property full = Sample();
  full.Load(Bytes(kEmptyForm));
  EXPECT_EQ(full.ToByteArray().ToVector(), Sample().ToByteArray().ToVector());
}

TEST(PropertyTest, BinaryFormOfEverySection) {
  Property p = Sample();
  const Bytes_t nestedForm = Vec(p.pros[0]->ToByteArray());
  Bytes_t expected = {0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, static_cast<uint8_t>(nestedForm.size())};
  expected.insert(expected.end(), nestedForm.begin(), nestedForm.end());
  const Bytes_t rest = {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFE,           // ints
                        0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 1, 0, 0,    0,    0,    0,              // lngs
                        0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 3, 0xE7, 0x94, 0xBA, 0,    0, 0, 0,  // strs
                        0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 2, 9,    8,    0,    0,    0, 0};    // bins
  expected.insert(expected.end(), rest.begin(), rest.end());
  EXPECT_EQ(Vec(p.ToByteArray()), expected);
  ByteArrayOutputStream onStream;
  p.ToByteArray(onStream);
  EXPECT_EQ(Vec(onStream.ToByteArray()), expected);

  Property back;
  back.Load(p.ToByteArray());
  EXPECT_EQ(Vec(back.ToByteArray()), expected);
  EXPECT_EQ(back.strs[0], String(u"町"));
  EXPECT_EQ(back.pros[0]->ints[0], 5);
}

// The binary form is written in one pass over lengths measured first: a
// container of many texts takes no more allocations to write than one of a
// single text.
TEST(PropertyTest, TheBinaryFormOfManyEntriesTakesNoMoreAllocationsThanOfOne) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "allocations are not counted in this build";
  const auto allocations = [](int32_t entries) {
    Property p(Array<std::shared_ptr<Property>>(0), Array<int32_t>(0), Array<int64_t>(0), Array<String>(entries),
               Array<ByteArray>(0));
    for (int32_t i = 0; i < entries; ++i) p.strs[i] = String(u"a");
    // Written once before, so that the room the writing keeps has grown.
    (void)p.ToByteArray();
    const uint64_t at = ardel::testing::NewCount();
    const ByteArray form = p.ToByteArray();
    const uint64_t made = ardel::testing::NewCount() - at;
    EXPECT_EQ(form.Length(), 44 + 5 * entries);
    return made;
  };
  EXPECT_EQ(allocations(100), allocations(1));
}

// The autosave writes the same save again and again: written again, a form
// with nested forms and texts takes only its own array (its nested forms are
// written straight into it) and, written into kept room it has let go of,
// none; each gives the same bytes as the form written on a stream.
TEST(PropertyTest, AFormWrittenAgainTakesOnlyItsOwnArrayAndNoneInKeptRoom) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "allocations are not counted in this build";
  const auto nested = [](const char16_t* text) {
    return std::make_shared<Property>(Array<std::shared_ptr<Property>>{std::make_shared<Property>()}, Array<int32_t>{1},
                                      Array<int64_t>(0), Array<String>{String(text), String(u"b")},
                                      Array<ByteArray>(0));
  };
  Property form(Array<std::shared_ptr<Property>>{nested(u"a"), nested(u"ぼく")}, Array<int32_t>{2}, Array<int64_t>{3},
                Array<String>{String(u"x"), String(u"yy"), String(u"z")}, Array<ByteArray>{Bytes({4})});
  ByteArrayOutputStream onStream;
  form.ToByteArray(onStream);
  const ByteArray expected = onStream.ToByteArray();
  stage::io::FileRoom room;
  (void)form.ToByteArray();
  (void)form.ToByteArray(room);
  struct Case {
    const char* name;
    bool inRoom;
    uint64_t made;
  };
  for (const Case& c : {Case{"its own array", false, 1}, Case{"in kept room", true, 0}}) {
    SCOPED_TRACE(c.name);
    const uint64_t at = ardel::testing::NewCount();
    const ByteArray again = c.inRoom ? form.ToByteArray(room) : form.ToByteArray();
    EXPECT_EQ(ardel::testing::NewCount() - at, c.made);
    EXPECT_TRUE(ElementsEqual(again, expected));
  }
}

TEST(PropertyTest, TemplateKeepsEntriesTheRecordLacks) {
  Property p;
  p.ints = Array<int32_t>{10, 11, 12, 13, 14};
  const Array<int32_t> kept = p.ints;
  p.Load(Form(1).Ints({1, 2, 3}).Done());
  EXPECT_EQ(p.ints.ToVector(), (std::vector<int32_t>{1, 2, 3, 13, 14}));
  EXPECT_TRUE(p.ints.SameAs(kept));  // the array is never replaced
}

TEST(PropertyTest, StoredEntriesBeyondTheLengthAreDropped) {
  Property p;
  p.ints = Array<int32_t>(5);
  p.Load(Form(2).Ints({1, 2, 3, 4, 5, 6, 7}).Strs({u"after"}).Done());
  EXPECT_EQ(p.ints.ToVector(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  ASSERT_EQ(p.strs.Length(), 1);  // the following section still loads
  EXPECT_EQ(p.strs[0], String(u"after"));
}

TEST(PropertyTest, AbsentSectionIsMadeWithTheStoredCount) {
  Property p;
  p.Load(Form(1).Lngs({1, 2, 3, 4}).Done());
  ASSERT_FALSE(p.lngs.IsNull());
  EXPECT_EQ(p.lngs.Length(), 4);
  EXPECT_EQ(p.lngs[3], 4);
  EXPECT_THROW(p.Load(Form(1).Header(PropertyBase::TYPE_STR, -1).Done()), OverflowException);
}

TEST(PropertyTest, NestedContainersMergeAndExtrasAreReadFully) {
  Property inner;
  inner.ints = Array<int32_t>{0, 0};
  Property outer;
  outer.pros = Array<std::shared_ptr<Property>>{std::make_shared<Property>(inner)};
  outer.pros[0]->strs = Array<String>{u"keep"};
  const ByteArray nested1 = Form(1).Ints({7}).Done();
  const ByteArray nested2 = Form(1).Ints({8, 9, 10}).Done();
  outer.Load(Form(2).Pros({nested1, nested2}).Ints({42}).Done());
  ASSERT_EQ(outer.pros.Length(), 1);
  EXPECT_EQ(outer.pros[0]->ints.ToVector(), (std::vector<int32_t>{7, 0}));
  EXPECT_EQ(outer.pros[0]->strs[0], String(u"keep"));  // built from a copy of the entry
  EXPECT_EQ(outer.ints.ToVector(), (std::vector<int32_t>{42}));
}

TEST(PropertyTest, SectionsInAnyOrderRepeatedOrUnknown) {
  Property p;
  p.ints = Array<int32_t>(3);
  p.Load(Form(4).Ints({1}).Header(9, 100).Ints({5, 6}).Header(-1, 0).Done());
  EXPECT_EQ(p.ints.ToVector(), (std::vector<int32_t>{5, 6, 0}));
}

TEST(PropertyTest, AbsentByteBlocksSurviveTheRoundTrip) {
  Property p;
  p.Load(Form(1).Bins({ByteArray(), Bytes({1})}).Done());
  ASSERT_EQ(p.bins.Length(), 2);
  EXPECT_TRUE(p.bins[0].IsNull());
  ByteArray form = p.ToByteArray();
  EXPECT_EQ(Vec(form).size(), 44u + 4 + 4 + 1);
  Property again;
  again.Load(form);
  EXPECT_TRUE(again.bins[0].IsNull());
  EXPECT_THROW(Property{again}, NullReferenceException);  // copies need every block
}

TEST(PropertyTest, FailedLoadLeavesTheContainerAsItWas) {
  Property p = Sample();
  const Bytes_t before = Vec(p.ToByteArray());
  const Array<int32_t> ints = p.ints;
  // Two sections apply before the data ends inside the third.
  ByteArray cut = Form(3).Ints({100, 200}).Strs({u"x", u"y"}).Header(PropertyBase::TYPE_LNG, 1).Done();
  EXPECT_THROW(p.Load(cut), EOFException);
  EXPECT_EQ(Vec(p.ToByteArray()), before);
  EXPECT_TRUE(p.ints.SameAs(ints));

  // So a fallback to a backup into the same container gets the backup alone.
  Property backup;
  backup.lngs = Array<int64_t>{77};
  p.Load(backup.ToByteArray());
  EXPECT_EQ(p.ints.ToVector(), (std::vector<int32_t>{1, -2}));
  EXPECT_EQ(p.lngs[0], 77);
}

TEST(PropertyTest, OlderLoaderStopsQuietlyAtASectionBoundary) {
  const ByteArray two = Form(5).Ints({1, 2}).Strs({u"s"}).Done();
  Property old;
  old.Load_iOS_OLD(two);
  EXPECT_EQ(old.ints.ToVector(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(old.strs[0], String(u"s"));
  EXPECT_TRUE(old.lngs.IsNull());

  Property strict;
  EXPECT_THROW(strict.Load(two), EOFException);
  EXPECT_TRUE(strict.ints.IsNull());

  // Inside a section the older loader fails like Load, and changes nothing.
  Property cut;
  EXPECT_THROW(cut.Load_iOS_OLD(Form(1).Header(PropertyBase::TYPE_INT, 2).Done()), EOFException);
  EXPECT_TRUE(cut.ints.IsNull());
}

TEST(PropertyTest, CopiesOwnTheirArrays) {
  Array<int32_t> ints{1, 2};
  Array<ByteArray> bins{Bytes({3})};
  Array<std::shared_ptr<Property>> pros{nullptr};
  Property p(pros, ints, Array<int64_t>(), Array<String>(), bins);
  ints[0] = 99;
  bins[0][0] = 99;
  EXPECT_EQ(p.ints[0], 1);
  EXPECT_EQ(p.bins[0][0], 3);
  ASSERT_NE(p.pros[0], nullptr);  // an absent entry becomes an empty container
  EXPECT_EQ(Vec(p.pros[0]->ToByteArray()), kEmptyForm);

  Property copy(p);
  copy.ints[1] = 50;
  EXPECT_EQ(p.ints[1], 2);
  EXPECT_FALSE(copy.pros[0] == p.pros[0]);
  EXPECT_EQ(Vec(Property(static_cast<const Property*>(nullptr)).ToByteArray()), kEmptyForm);

  p.DisposeBin();
  EXPECT_EQ(p.bins.Length(), 1);
  EXPECT_EQ(p.bins[0].Length(), 0);
  EXPECT_EQ(Vec(p.ToProperty().ToByteArray()), Vec(p.ToByteArray()));
}

// A text is read back as the container wrote it, a U+FFFD in it included,
// from memory and from a stream, short and long; stored texts of the older
// Shift_JIS form and damaged bytes read as before.
TEST(PropertyTest, WrittenTextsReadBackUnchangedAndOlderFormsAsBefore) {
  std::u16string longText;
  for (int i = 0; i < 400; ++i) longText += u"島";
  const std::vector<String> texts{String(u"\uFFFD"), String(u"友\uFFFD達"), String(longText + u"\uFFFD"),
                                  String(u"\uFFFD" + longText)};
  for (const String& text : texts) {
    Property p(Array<std::shared_ptr<Property>>(0), Array<int32_t>(0), Array<int64_t>(0), Array<String>{text},
               Array<ByteArray>(0));
    const ByteArray stored = p.ToByteArray();
    Property memory;
    memory.Load(stored);
    EXPECT_EQ(memory.strs[0], text);
    Property template_(Array<std::shared_ptr<Property>>(0), Array<int32_t>(0), Array<int64_t>(0),
                       Array<String>{String::Empty()}, Array<ByteArray>(0));
    template_.Load(stored);
    EXPECT_EQ(template_.strs[0], text);
    java::io::ByteArrayInputStream stream(stored);
    Property streamed;
    streamed.Load(stream);
    EXPECT_EQ(streamed.strs[0], text);
  }
  struct Older {
    ByteArray bytes;
    std::u16string text;
  };
  const Older older[] = {{Bytes({0x82, 0xA0}), u"あ"}, {Bytes({0x92, 0xAC}), u"町"}, {Bytes({0x61, 0xE3}), u"a\uFFFD"}};
  for (const Older& o : older) {
    Form form(1);
    form.Bins({o.bytes});
    ByteArray stored = form.Done();
    stored[7] = static_cast<uint8_t>(PropertyBase::TYPE_STR);
    Property p;
    p.Load(stored);
    EXPECT_EQ(p.strs[0], String(o.text));
  }
}

TEST(PropertyTest, MissingEntriesCannotBeWritten) {
  Property p;
  p.strs = Array<String>{String()};
  EXPECT_THROW(p.ToByteArray(), ArgumentNullException);
  Property q;
  q.pros = Array<std::shared_ptr<Property>>(1);
  EXPECT_THROW(q.ToByteArray(), NullReferenceException);
}

TEST(PropertyTest, TypeTags) {
  EXPECT_EQ(Property().GetTypeNum(), 5);
  const char16_t* tags[] = {u"pro", u"int", u"lng", u"str", u"bin"};
  for (int32_t t = 0; t < 5; ++t) EXPECT_EQ(PropertyBase::GetTypeTag(t), String(tags[t]));
  EXPECT_TRUE(PropertyBase::GetTypeTag(5).IsNull());
  EXPECT_EQ(Property().Size(7), 0);
}

TEST(SecurePropertyTest, SameBytesAsProperty) {
  Property plain = Sample();
  auto nested = std::make_shared<SecureProperty>();
  nested->ints = Array<int32_t>{5};
  SecureProperty secure(Array<std::shared_ptr<SecureProperty>>{nested}, plain.ints, plain.lngs, plain.strs, plain.bins);
  EXPECT_EQ(Vec(secure.ToByteArray()), Vec(plain.ToByteArray()));
  EXPECT_EQ(Vec(SecureProperty().ToByteArray()), kEmptyForm);

  SecureProperty loaded;
  loaded.Load(plain.ToByteArray());
  EXPECT_EQ(Vec(loaded.ToByteArray()), Vec(plain.ToByteArray()));
}

TEST(SecurePropertyTest, GetSharesByteBlocksAndConvertsNestedContainers) {
  SecureProperty s;
  s.ints = Array<int32_t>{1};
  s.bins = Array<ByteArray>{Bytes({4})};
  s.pros = Array<std::shared_ptr<SecureProperty>>{std::make_shared<SecureProperty>(), nullptr};
  Property p = s.Get();
  EXPECT_FALSE(p.ints.SameAs(s.ints));
  EXPECT_TRUE(p.bins[0].SameAs(s.bins[0]));
  ASSERT_NE(p.pros[0], nullptr);
  EXPECT_EQ(p.pros[1], nullptr);
  EXPECT_EQ(Vec(s.ToProperty().pros[0]->ToByteArray()), kEmptyForm);
}

// Repeated nested sections in one form act as the same sections loaded one
// after another, nested entries the container held stay untouched by a load
// that fails late, and both container kinds agree.
template <class P>
void RepeatedNestedSectionsMergeInOrder() {
  auto grandchild = std::make_shared<P>();
  grandchild->ints = Array<int32_t>{1, 2};
  auto child = std::make_shared<P>();
  child->pros = Array<std::shared_ptr<P>>{grandchild, std::make_shared<P>()};
  child->ints = Array<int32_t>{0, 0, 0};
  P start;
  start.pros = Array<std::shared_ptr<P>>{child, nullptr};
  const ByteArray deeper1 = Form(1).Ints({50, 51, 52}).Done();
  const ByteArray deeper2 = Form(1).Ints({60}).Done();
  const std::vector<ByteArray> sections = {
      Form(2).Ints({7}).Pros({deeper1}).Done(),
      Form(1).Ints({8, 9}).Done(),
      Form(2).Pros({deeper2, Form(1).Strs({u"x"}).Done()}).Ints({10, 11, 12, 13}).Done(),
      Form(1).Pros({Form(1).Ints({99}).Done()}).Done(),
  };
  // One form with every section of the four, in order, twice over for the
  // first entry and once for the second.
  Form all(6);
  all.Pros({sections[0], sections[1]});
  all.Pros({sections[2]});
  all.Pros({sections[3], sections[1]});
  all.Ints({});
  all.Pros({sections[1]});
  all.Pros({sections[2], sections[3]});
  const ByteArray combined = all.Done();

  P one(start);
  one.Load(combined);
  P stepwise(start);
  for (const std::vector<ByteArray>& items : std::vector<std::vector<ByteArray>>{{sections[0], sections[1]},
                                                                                 {sections[2]},
                                                                                 {sections[3], sections[1]},
                                                                                 {sections[1]},
                                                                                 {sections[2], sections[3]}}) {
    stepwise.Load(Form(1).Pros(items).Done());
  }
  EXPECT_EQ(Vec(one.ToByteArray()), Vec(stepwise.ToByteArray()));

  // Loaded into the container itself, its former nested entries keep their
  // values: the load worked on copies.
  const Bytes_t childBefore = Vec(child->ToByteArray());
  P same = start;
  same.pros = Array<std::shared_ptr<P>>{child, std::make_shared<P>()};
  same.Load(combined);
  EXPECT_EQ(Vec(child->ToByteArray()), childBefore);
  EXPECT_EQ(grandchild->ints.ToVector(), (std::vector<int32_t>{1, 2}));
  EXPECT_FALSE(same.pros[0] == child);

  // A load that fails after many nested items changes nothing.
  P failing = start;
  failing.pros = Array<std::shared_ptr<P>>{child, nullptr};
  failing.pros[1] = std::make_shared<P>();
  const Bytes_t before = Vec(failing.ToByteArray());
  Form cut(3);
  cut.Pros({sections[0], sections[2]});
  cut.Pros({sections[3]});
  cut.Header(PropertyBase::TYPE_INT, 2);
  EXPECT_THROW(failing.Load(cut.Done()), EOFException);
  EXPECT_EQ(Vec(failing.ToByteArray()), before);
  EXPECT_TRUE(failing.pros[0] == child);
  EXPECT_EQ(Vec(child->ToByteArray()), childBefore);
}

TEST(PropertyTest, RepeatedNestedSectionsMergeInOrder) { RepeatedNestedSectionsMergeInOrder<Property>(); }
TEST(SecurePropertyTest, RepeatedNestedSectionsMergeInOrder) { RepeatedNestedSectionsMergeInOrder<SecureProperty>(); }

// Numbers and texts read a block at a time (or through a reused buffer) give
// what reading them one by one gives: templates shorter and longer than the
// stored count, texts in UTF-8 with and without a byte order mark, in
// Shift_JIS, damaged, empty and long; from a stream that knows its length
// and from one that does not.
TEST(PropertyTest, BlockReadsAgreeWithItemReads) {
  std::vector<int32_t> ints;
  for (int32_t i = 0; i < 2500; ++i) ints.push_back(i * 7919 - 1000000);
  std::vector<int64_t> lngs;
  for (int64_t i = 0; i < 1500; ++i) lngs.push_back((i << 40) - i * 31);
  const std::vector<ByteArray> texts = {
      Bytes({0xE5, 0xB3, 0xB6, 0xE3, 0x81, 0xAE, 0xE7, 0x94, 0xBA}),  // 島の町
      Bytes({0xEF, 0xBB, 0xBF, 'a', 'b', 'c'}),                       // a byte order mark
      Bytes({0x92, 0xAC}),                                            // 町 in Shift_JIS
      Bytes({0xFF, 0xFE, 0x41}),                                      // neither
      Bytes({0x82}),                                                  // a lone lead byte
      ByteArray(0),
      ByteArray::FromVector(std::vector<uint8_t>(20000, 'x')),
  };
  Form textForm(1);
  textForm.Bins(texts);
  ByteArray stored = Form(2).Ints(ints).Lngs(lngs).Done();
  ByteArray textsStored = textForm.Done();
  textsStored[7] = static_cast<uint8_t>(PropertyBase::TYPE_STR);  // the same items as texts

  for (int32_t templateLength : {-1, 0, 100, 2500, 4000}) {
    for (bool known : {true, false}) {
      SCOPED_TRACE(std::to_string(templateLength) + (known ? " known" : " unknown"));
      Property p;
      if (templateLength >= 0) {
        p.ints = Array<int32_t>(templateLength);
        p.lngs = Array<int64_t>(templateLength);
        for (int32_t i = 0; i < templateLength; ++i) p.ints[i] = -5;
      }
      if (known) {
        p.Load(stored);
        p.Load(textsStored);
      } else {
        p.Load(*ardel::testing::ForwardOnly(Vec(stored), 333));
        p.Load(*ardel::testing::ForwardOnly(Vec(textsStored), 333));
      }
      const int32_t length = templateLength < 0 ? 2500 : templateLength;
      ASSERT_EQ(p.ints.Length(), length);
      for (int32_t i = 0; i < length; ++i) ASSERT_EQ(p.ints[i], i < 2500 ? ints[static_cast<std::size_t>(i)] : -5);
      const int32_t lngLength = templateLength < 0 ? 1500 : templateLength;
      ASSERT_EQ(p.lngs.Length(), lngLength);
      for (int32_t i = 0; i < lngLength; ++i) ASSERT_EQ(p.lngs[i], i < 1500 ? lngs[static_cast<std::size_t>(i)] : 0);
      ASSERT_EQ(p.strs.Length(), static_cast<int32_t>(texts.size()));
      for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(p.strs[static_cast<int32_t>(i)], StringUtil::GetString(texts[i])) << i;
    }
  }
  // A cut inside the numbers fails as before and changes nothing.
  Property p;
  p.ints = Array<int32_t>{1, 2};
  const ByteArray cut = ByteArray::FromRange(stored.begin(), stored.begin() + 40);
  EXPECT_THROW(p.Load(cut), EOFException);
  EXPECT_EQ(p.ints.ToVector(), (std::vector<int32_t>{1, 2}));
}

// ---- Loading from memory against the stream reading ----

namespace {

// Everything a container holds, nested containers included, as text.
template <class P>
std::string Dump(const P& p) {
  std::string out;
  auto number = [&out](int64_t v) { out += std::to_string(v) + ','; };
  if (p.ints.IsNull())
    out += "ints-;";
  else {
    out += "ints" + std::to_string(p.ints.Length()) + ':';
    for (int32_t v : p.ints) number(v);
  }
  if (p.lngs.IsNull())
    out += "lngs-;";
  else {
    out += "lngs" + std::to_string(p.lngs.Length()) + ':';
    for (int64_t v : p.lngs) number(v);
  }
  if (p.strs.IsNull())
    out += "strs-;";
  else {
    out += "strs" + std::to_string(p.strs.Length()) + ':';
    for (const String& s : p.strs) {
      if (s.IsNull()) out += "-";
      for (char16_t c : s.OrEmpty()) number(c);
      out += '|';
    }
  }
  if (p.bins.IsNull())
    out += "bins-;";
  else {
    out += "bins" + std::to_string(p.bins.Length()) + ':';
    for (const ByteArray& b : p.bins) {
      if (b.IsNull()) out += "-";
      for (uint8_t c : Vec(b)) number(c);
      out += '|';
    }
  }
  if (p.pros.IsNull())
    out += "pros-;";
  else {
    out += "pros" + std::to_string(p.pros.Length()) + ":(";
    for (const std::shared_ptr<P>& n : p.pros) out += n ? Dump(*n) : std::string("-");
    out += ')';
  }
  return out;
}

// What one load did: the error's type and message, or none, and what the
// container then held.
struct Outcome {
  std::string error;
  std::string state;
  bool operator==(const Outcome&) const = default;
};

template <class P, class LoadFn>
Outcome LoadOutcome(const P& start, LoadFn load) {
  P p(start);
  Outcome o;
  try {
    load(p);
  } catch (const std::exception& e) {
    o.error = std::string(typeid(e).name()) + ": " + e.what();
  }
  o.state = Dump(p);
  return o;
}

void PrintTo(const Outcome& o, std::ostream* os) { *os << "{" << o.error << "} " << o.state.substr(0, 400); }

// Loads `form` into a copy of `start` from memory and through a stream over
// the same bytes, with the loader and with the older loader, and expects the
// same outcome from both.
template <class P>
void ExpectSameAsStream(const P& start, const ByteArray& form) {
  const Outcome memory = LoadOutcome(start, [&form](P& p) { p.Load(form); });
  const Outcome stream = LoadOutcome(start, [&form](P& p) {
    java::io::ByteArrayInputStream in(form);
    p.Load(in);
  });
  ASSERT_EQ(memory, stream);
  if constexpr (std::is_same_v<P, Property>) {
    const Outcome olderMemory = LoadOutcome(start, [&form](P& p) { p.Load_iOS_OLD(form); });
    const Outcome olderStream = LoadOutcome(start, [&form](P& p) {
      java::io::ByteArrayInputStream in(form);
      p.Load_iOS_OLD(in);
    });
    ASSERT_EQ(olderMemory, olderStream);
  }
}

// The containers loaded into: nothing, short and long templates, and nested
// entries (one absent) that the load must copy before it changes them.
template <class P>
std::vector<P> Starts() {
  std::vector<P> starts(4);
  starts[1].ints = Array<int32_t>(2);
  starts[1].strs = Array<String>{u"keep"};
  starts[1].bins = Array<ByteArray>{Bytes({1})};
  starts[2].ints = Array<int32_t>(40);
  starts[2].lngs = Array<int64_t>(40);
  starts[2].strs = Array<String>(40);
  for (String& s : starts[2].strs) s = u"old";
  starts[2].bins = Array<ByteArray>(40);
  for (ByteArray& b : starts[2].bins) b = ByteArray(0);
  auto child = std::make_shared<P>();
  child->ints = Array<int32_t>{7, 7, 7};
  child->pros = Array<std::shared_ptr<P>>{std::make_shared<P>()};
  starts[3].pros = Array<std::shared_ptr<P>>{child, nullptr, std::make_shared<P>()};
  return starts;
}

// Stored texts worth reading: UTF-8 with and without a byte order mark,
// U+FFFD itself, Shift_JIS, damaged, empty, a surrogate pair, long ASCII,
// and Japanese of 255 to 258 bytes and of 900, clean and with a U+FFFD last.
std::vector<ByteArray> TextBytes() {
  auto japanese = [](int units, bool replacementLast) {
    std::vector<uint8_t> b;
    for (int i = 0; i < units; ++i) b.insert(b.end(), {0xE3, 0x81, static_cast<uint8_t>(0x82 + i % 30)});
    if (replacementLast) b.insert(b.end(), {0xEF, 0xBF, 0xBD});
    return ByteArray::FromVector(b);
  };
  return {
      Bytes({0xE5, 0xB3, 0xB6, 0xE3, 0x81, 0xAE, 0xE7, 0x94, 0xBA}),
      Bytes({0xEF, 0xBB, 0xBF, 'a'}),
      Bytes({0xEF, 0xBB, 0xBF}),
      Bytes({0xEF, 0xBF, 0xBD}),
      Bytes({0x92, 0xAC}),
      Bytes({0xFF, 0xFE, 0x41}),
      Bytes({0x82}),
      ByteArray(0),
      Bytes({0xF0, 0x9F, 0x8F, 0x9D}),
      Bytes({0xED, 0xA0, 0x80}),
      ByteArray::FromVector(std::vector<uint8_t>(100, 'x')),
      ByteArray::FromVector(std::vector<uint8_t>(256, 'y')),
      ByteArray::FromVector(std::vector<uint8_t>(257, 'z')),
      japanese(85, false),
      japanese(86, false),
      japanese(84, true),
      japanese(300, false),
      japanese(299, true),
  };
}

// A random form: up to seven sections of random types (unknown ones too)
// and items, nested forms up to `depth` levels.
ByteArray RandomForm(std::mt19937& random, int depth) {
  const std::vector<ByteArray> texts = TextBytes();
  const int32_t sections = static_cast<int32_t>(random() % 8);
  Form form(sections);
  for (int32_t s = 0; s < sections; ++s) {
    const int32_t count = static_cast<int32_t>(random() % 6);
    switch (random() % 7) {
      case 0: {
        std::vector<ByteArray> nested;
        for (int32_t i = 0; i < count && depth > 0; ++i) nested.push_back(RandomForm(random, depth - 1));
        form.Pros(nested);
        break;
      }
      case 1: {
        std::vector<int32_t> v;
        for (int32_t i = 0; i < count * 9; ++i) v.push_back(static_cast<int32_t>(random()));
        form.Ints(v);
        break;
      }
      case 2: {
        std::vector<int64_t> v;
        for (int32_t i = 0; i < count * 9; ++i) v.push_back(static_cast<int64_t>(random()) << (random() % 33));
        form.Lngs(v);
        break;
      }
      case 3: {
        std::vector<ByteArray> v;
        for (int32_t i = 0; i < count; ++i) v.push_back(texts[random() % texts.size()]);
        form.TextBytes(v);
        break;
      }
      case 4: {
        std::vector<ByteArray> v;
        for (int32_t i = 0; i < count; ++i)
          v.push_back(random() % 5 == 0 ? ByteArray() : texts[random() % texts.size()]);
        form.Bins(v);
        break;
      }
      default:
        form.Header(static_cast<int32_t>(random() % 12) - 3 + (random() % 2 ? 5 : 0), count);
        break;
    }
  }
  return form.Done();
}

}  // namespace

// Damaged forms read from memory fail with the stream reading's error and
// message and change nothing; the few it accepts load the same.
TEST(PropertyTest, MemoryLoadFailsAsTheStreamReadingFails) {
  ByteArray deep = Form(0).Done();
  for (int i = 0; i < StreamUtil::MAX_NESTING + 2; ++i) deep = Form(1).Pros({deep}).Done();
  const ByteArray oneInt = Form(1).Ints({5}).Done();
  // clang-format off
  const std::vector<std::pair<const char*, ByteArray>> forms = {
      {"nothing", ByteArray(0)},
      {"a cut section count", Bytes({0, 0, 5})},
      {"more sections than stored", Form(3).Ints({1}).Done()},
      {"a cut section header", Bytes({0, 0, 0, 1, 0, 0, 0, 1, 0, 0})},
      {"negative count", Form(1).Header(PropertyBase::TYPE_INT, -1).Done()},
      {"negative text count", Form(1).Header(PropertyBase::TYPE_STR, -3).Done()},
      {"negative nested count", Form(1).Header(PropertyBase::TYPE_PRO, -1).Done()},
      {"count beyond the bytes", Form(1).Header(PropertyBase::TYPE_LNG, 3).Int(1).Int(2).Done()},
      {"huge count", Form(1).Header(PropertyBase::TYPE_BIN, 0x7FFFFFFF).Done()},
      {"absent text", Form(1).Header(PropertyBase::TYPE_STR, 1).Int(-1).Done()},
      {"text length below -1", Form(1).Header(PropertyBase::TYPE_STR, 1).Int(-2).Done()},
      {"text beyond the bytes", Form(1).Header(PropertyBase::TYPE_STR, 1).Int(4).Int(0).Done()},
      {"block length below -1", Form(1).Header(PropertyBase::TYPE_BIN, 1).Int(-2).Done()},
      {"absent blocks", Form(1).Header(PropertyBase::TYPE_BIN, 2).Int(-1).Int(-1).Done()},
      {"absent nested form", Form(1).Header(PropertyBase::TYPE_PRO, 1).Int(-1).Done()},
      {"nested form beyond the bytes", Form(1).Header(PropertyBase::TYPE_PRO, 1).Int(100).Int(0).Done()},
      {"nested form cut inside", Form(1).Pros({Form(2).Ints({1}).Done()}).Done()},
      {"nested form with a negative count", Form(1).Pros({Form(1).Header(PropertyBase::TYPE_INT, -1).Done()}).Done()},
      {"nested too deep", deep},
      {"unknown section with a huge count", Form(2).Header(77, 0x7FFFFFFF).Ints({1}).Done()},
      {"negative section count", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 1, 2})},
      {"bytes after the form", ByteArray::FromVector([&] {
         std::vector<uint8_t> v = Vec(oneInt);
         v.insert(v.end(), {9, 9, 9});
         return v;
       }())},
  };
  // clang-format on
  for (const auto& [name, form] : forms) {
    SCOPED_TRACE(name);
    for (const Property& start : Starts<Property>()) ExpectSameAsStream(start, form);
    for (const SecureProperty& start : Starts<SecureProperty>()) ExpectSameAsStream(start, form);
  }
}

// Under the sanitizers a load costs tens of times its plain cost, and the
// two loops below took 200 and 145 s under ThreadSanitizer. There they take
// a share of the same inputs, which the plain build takes whole.
using ardel::testing::kSanitized;

namespace {

// Whether the cut at `cut` of `bytes` is taken. The plain build takes every
// cut. Under the sanitizers: every cut within eight bytes of a zero byte (the
// counts, lengths and headers, whose big-endian numbers hold zero bytes, and
// so every boundary between sections and entries), and every sixteenth one
// inside the long runs of text bytes between them.
bool CutTaken(const std::vector<uint8_t>& bytes, std::size_t cut) {
  if (!kSanitized || cut % 16 == 0) return true;
  const std::size_t from = cut < 8 ? 0 : cut - 8;
  const std::size_t to = std::min(bytes.size(), cut + 8);
  return std::find(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to),
                   uint8_t{0}) != bytes.begin() + static_cast<std::ptrdiff_t>(to);
}

}  // namespace

// A form cut at every length: the older loader's quiet stop at a section
// boundary and every other cut fail or load as the stream reading does.
TEST(PropertyTest, MemoryLoadOfEveryCutMatchesTheStreamReading) {
  std::vector<ByteArray> texts = TextBytes();
  const ByteArray form = Form(6)
                             .Pros({Form(2).Ints({1, 2}).TextBytes({texts[0]}).Done(), Form(0).Done()})
                             .Ints({3, 4, 5})
                             .Lngs({-6})
                             .TextBytes(texts)
                             .Bins({Bytes({1, 2}), ByteArray()})
                             .Pros({Form(1).Bins({Bytes({7})}).Done()})
                             .Done();
  const std::vector<uint8_t> bytes = Vec(form);
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    if (!CutTaken(bytes, cut)) continue;
    SCOPED_TRACE(cut);
    const ByteArray part = ByteArray::FromRange(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    for (const Property& start : Starts<Property>()) ExpectSameAsStream(start, part);
  }
}

// Random forms, whole and with a damaged length, count or byte, read from
// memory and through a stream into the same containers.
TEST(PropertyTest, MemoryLoadOfRandomFormsMatchesTheStreamReading) {
  std::mt19937 random(58);
  const std::vector<Property> starts = Starts<Property>();
  const std::vector<SecureProperty> secureStarts = Starts<SecureProperty>();
  // The first hundred of the same seeded rounds under the sanitizers.
  const int rounds = kSanitized ? 100 : 400;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(round);
    const ByteArray form = RandomForm(random, 3);
    std::vector<ByteArray> variants = {form};
    for (int m = 0; m < 4 && form.Length() >= 4; ++m) {
      ByteArray damaged = form.Clone();
      const int32_t at = static_cast<int32_t>(random() % static_cast<uint32_t>(form.Length() - 3));
      if (m == 0) {
        damaged[at] = static_cast<uint8_t>(random());
      } else {
        const int32_t values[] = {-2, -1, 0, 1, 3, 0x7FFFFFFF, form.Length() - at, static_cast<int32_t>(random() % 64)};
        const uint32_t v = static_cast<uint32_t>(values[random() % 8]);
        for (int k = 0; k < 4; ++k) damaged[at + k] = static_cast<uint8_t>(v >> (24 - 8 * k));
      }
      variants.push_back(damaged);
    }
    for (const ByteArray& variant : variants) {
      for (const Property& start : starts) ExpectSameAsStream(start, variant);
      if (round % 4 == 0) {
        for (const SecureProperty& start : secureStarts) ExpectSameAsStream(start, variant);
      }
    }
  }
}

// A container may load a form that is one of its own byte blocks, which the
// load replaces while it reads on.
TEST(PropertyTest, MemoryLoadOfTheContainersOwnBlock) {
  const ByteArray inner = ByteArray::FromVector(std::vector<uint8_t>(5000, 0xAB));
  Property p;
  p.bins = Array<ByteArray>{Form(2).Bins({inner}).Ints({1}).Done()};
  p.Load(p.bins[0]);
  EXPECT_EQ(Vec(p.bins[0]), Vec(inner));
  EXPECT_EQ(p.ints.ToVector(), (std::vector<int32_t>{1}));
}

// The arrays a load from memory makes are each their own whatever their
// sizes (byte blocks empty, small enough to share an allocation, large, and
// more small ones than one allocation holds; number arrays small and large;
// empty sections): they load as the stream reading loads them, a write into
// one changes no other, and an array kept after its container is gone still
// holds its values.
TEST(PropertyTest, MemoryLoadedArraysAreEachTheirOwn) {
  std::vector<ByteArray> blocks;
  for (int32_t size : {0, 1, 0, 4095, 4096, 4097, 70000}) {
    blocks.push_back(ByteArray::FromVector(std::vector<uint8_t>(static_cast<std::size_t>(size), 0x11)));
  }
  for (int i = 0; i < 40; ++i) {
    blocks.push_back(
        ByteArray::FromVector(std::vector<uint8_t>(static_cast<std::size_t>(3000 + i), static_cast<uint8_t>(i))));
  }
  blocks.insert(blocks.begin() + 3, ByteArray());
  std::vector<int32_t> manyInts(2000);
  for (int32_t i = 0; i < 2000; ++i) manyInts[static_cast<std::size_t>(i)] = i * 7;
  const std::vector<int64_t> fewLngs = {1, -2, 3LL << 40};
  const ByteArray form = Form(6)
                             .Header(PropertyBase::TYPE_PRO, 0)
                             .Lngs(fewLngs)
                             .Bins(blocks)
                             .Ints(manyInts)
                             .Lngs({9, 9, 9, 9})  // merged into the first: only three kept
                             .Header(PropertyBase::TYPE_STR, 0)
                             .Done();
  for (const Property& start : Starts<Property>()) ExpectSameAsStream(start, form);

  Property p;
  p.Load(form);
  ASSERT_EQ(p.pros.Length(), 0);
  ASSERT_EQ(p.strs.Length(), 0);
  EXPECT_EQ(p.lngs.ToVector(), (std::vector<int64_t>{9, 9, 9}));
  EXPECT_EQ(p.ints.ToVector(), manyInts);
  const int32_t count = static_cast<int32_t>(blocks.size());
  ASSERT_EQ(p.bins.Length(), count);
  // Every array's bytes get a mark of their own: the blocks 0x80 on, the
  // numbers 0x01 and 0x02.
  for (int32_t i = 0; i < count; ++i) std::fill(p.bins[i].begin(), p.bins[i].end(), static_cast<uint8_t>(0x80 + i));
  std::memset(p.ints.data(), 0x01, sizeof(int32_t) * static_cast<std::size_t>(p.ints.Length()));
  std::memset(p.lngs.data(), 0x02, sizeof(int64_t) * static_cast<std::size_t>(p.lngs.Length()));
  for (int32_t i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(p.bins[i].IsNull(), blocks[static_cast<std::size_t>(i)].IsNull());
    if (p.bins[i].IsNull()) continue;
    EXPECT_EQ(Vec(p.bins[i]), Bytes_t(static_cast<std::size_t>(blocks[static_cast<std::size_t>(i)].Length()),
                                      static_cast<uint8_t>(0x80 + i)));
    for (int32_t j = 0; j < i; ++j) EXPECT_FALSE(p.bins[i].SameAs(p.bins[j])) << j;
  }
  EXPECT_EQ(p.ints.ToVector(), std::vector<int32_t>(2000, 0x01010101));
  EXPECT_EQ(p.lngs.ToVector(), std::vector<int64_t>(3, 0x0202020202020202));

  ByteArray keptBlock;
  Array<int64_t> keptLngs;
  {
    Property q;
    q.Load(form);
    keptBlock = q.bins[count - 1];
    keptLngs = q.lngs;
  }
  EXPECT_EQ(Vec(keptBlock), Vec(blocks.back()));
  EXPECT_EQ(keptLngs.ToVector(), (std::vector<int64_t>{9, 9, 9}));
}

}  // namespace property_test
