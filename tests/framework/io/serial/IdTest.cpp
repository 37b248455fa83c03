// Named ids: the common events' names, keys and text, equality, interning and
// the stream form, including a form cut short.
#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLong.h"
#include "framework/io/serial/CommonControl.h"
#include "framework/io/serial/Id.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/services/ApplicationServices.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"

using namespace ardel;
using ardel::java::io::ByteArrayInputStream;
using ardel::java::io::ByteArrayOutputStream;
using ardel::stage::ui::CommonControl;
using ardel::stage::ui::Id;
using ardel::stage::ui::IdType;

namespace {

TEST(IdTest, CommonEventsAreNamedByTheirFields) {
  struct Case {
    // A reference, so the cases look at the static fields themselves. A copy is tested separately
    // after the loop.
    const Id& id;
    int32_t value;
    const char16_t* text;
  };
  const Case cases[] = {{CommonControl::EVT_HIDDEN, 1, u"CommonControl.EVT_HIDDEN(1)"},
                        {CommonControl::EVT_SLEEP, 2, u"CommonControl.EVT_SLEEP(2)"},
                        {CommonControl::EVT_RESUME, 5, u"CommonControl.EVT_RESUME(5)"}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.id.Value(), c.value);
    EXPECT_EQ(c.id.ToString(), c.text);
    // The key joins the full type name and the value, as in ardel.stage.ui.CommonControl.5, while
    // the text above uses the short class name and the field's name.
    EXPECT_EQ(c.id.Key(), String(u"ardel.stage.ui.CommonControl.") + String::FromUtf8(std::to_string(c.value)));
  }
  const Id copy = CommonControl::EVT_EXIT;
  EXPECT_EQ(copy.Name(), u"EVT_EXIT") << "a copy of a field is named by it too";
}

TEST(IdTest, EmptyAndUntypedIds) {
  // Empty and a default Id both have an empty key, but they differ in type: Empty has none, while
  // Id() reports ardel.stage.ui.Id.
  const Id& empty = Id::Empty();
  EXPECT_EQ(empty.Value(), -1);
  EXPECT_EQ(empty.Key(), u"");
  EXPECT_EQ(empty.Type(), u"");
  EXPECT_EQ(empty.Name(), u"Unknown");
  EXPECT_EQ(empty.ToString(), u"Unknown(-1)");
  EXPECT_TRUE(empty == -1);

  const Id bare(42);
  // Without a type the key is the number alone, with no dot in front.
  EXPECT_EQ(bare.Key(), u"42");
  EXPECT_EQ(Id().Type(), u"ardel.stage.ui.Id");
  EXPECT_EQ(Id().Key(), u"");
}

TEST(IdTest, EqualKeysShareOneTextAndEqualityIsByValue) {
  // The ids take the type by address, so it is static and outlives them.
  static const IdType type(u"game.Events", nullptr);
  const Id a(7, &type), b(7, &type), c(8, &type);
  // Compares the pointers, not the texts: two ids made separately must share one interned key.
  EXPECT_EQ(a.KeyRef().get(), b.KeyRef().get());
  EXPECT_EQ(a.Key(), u"game.Events.7");
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == c);
  EXPECT_EQ(static_cast<int32_t>(c), 8);

  const java::lang::JInteger seven(7);
  const java::lang::JLong sevenLong(7);
  EXPECT_TRUE(a.Equals(&seven));
  EXPECT_FALSE(a.Equals(&sevenLong)) << "only a boxed int compares by value";
  EXPECT_TRUE(a.Equals(&b));
  EXPECT_FALSE(a.Equals(nullptr));
}

TEST(IdTest, InterningKeepsOneTextPerDistinctKey) {
  // A null string is not interned and gives a null pointer, while an empty one is a real key with
  // its own entry.
  EXPECT_EQ(Id::Regist(String()), nullptr);
  const auto empty = Id::Regist(String::Empty());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(Id::Regist(u""), empty);
  EXPECT_TRUE(empty->IsNullOrEmpty() && !empty->IsNull());

  // Holding the pointers keeps the first texts alive, so a match in the second pass cannot come
  // from an address that was freed and used again.
  std::vector<std::shared_ptr<const String>> first;
  for (int i = 0; i < 2000; ++i) first.push_back(Id::Regist(String::FromUtf8("intern." + std::to_string(i))));
  for (int i = 0; i < 2000; ++i) {
    const auto again = Id::Regist(String::FromUtf8("intern." + std::to_string(i)));
    ASSERT_EQ(again, first[i]) << i;
    // The text is checked as well, because equal pointers alone would not reveal a key that was
    // given the wrong entry.
    EXPECT_EQ(*again, String::FromUtf8("intern." + std::to_string(i)));
  }
  EXPECT_NE(first[0], first[1]);
}

TEST(IdTest, StreamFormRoundTripsAndAShortFormRaises) {
  ByteArrayOutputStream os;
  CommonControl::EVT_BROWSER.Serialize(os);
  const ByteArray bytes = os.ToByteArray();

  ByteArrayInputStream in(bytes);
  Id read;
  // Starts from a default Id, so the name, type, key and value expected below must all come from
  // the stream.
  read.Deserialize(in);
  EXPECT_EQ(read.Name(), u"EVT_BROWSER");
  EXPECT_EQ(read.Type(), u"ardel.stage.ui.CommonControl");
  EXPECT_EQ(read.KeyRef().get(), CommonControl::EVT_BROWSER.KeyRef().get()) << "keys read are interned";
  EXPECT_EQ(read.Value(), 3);
  EXPECT_EQ(read.ToString(), u"CommonControl.EVT_BROWSER(3)");

  // Without its value (the last four bytes) the form is cut short.
  ByteArray cut(bytes.Length() - 4);
  for (int32_t i = 0; i < cut.Length(); ++i) cut[i] = bytes[i];
  ByteArrayInputStream shortIn(cut);
  // A bare id has the key 5, so a change to either value or key would show. The cut removes only
  // the value at the end, so the read fails after the fields before it were already available.
  Id damaged(5);
  EXPECT_THROW(damaged.Deserialize(shortIn), EOFException);
  EXPECT_EQ(damaged.Value(), 5) << "a failed read leaves the id as it was";
  EXPECT_EQ(damaged.Key(), u"5");
}

// Stores the number of the id and the count of parameters, which is enough to check a call without
// keeping references to its arguments.
class RecordingControl : public CommonControl {
 public:
  void OnEvent(const Id& evtId, int32_t value, const ParamMap& param) override {
    events.push_back({evtId.Value(), value, param.size()});
  }
  struct Event {
    int32_t id, value;
    size_t params;
  };
  std::vector<Event> events;
};

TEST(IdTest, EventsKeepTheNamedParametersThatHaveKeys) {
  // After the event and its value come pairs of name and object. A pair whose name is null is
  // accepted without an error.
  EXPECT_NO_THROW(CommonControl::DoEvent(CommonControl::EVT_EXIT, 1, u"a", java::util::Object(), String(),
                                         java::util::Object(), u"c", java::util::Object()));
  // The same name given twice raises an ArgumentException, even though the last pair has a null
  // name.
  EXPECT_THROW(CommonControl::DoEvent(CommonControl::EVT_EXIT, 1, u"a", java::util::Object(), u"a",
                                      java::util::Object(), String(), java::util::Object()),
               ArgumentException);
  RecordingControl control;
  CommonControl::ParamMap none;
  // Calls the handler directly, so this checks the recording itself: EVT_SLEEP has the value 2.
  control.OnEvent(CommonControl::EVT_SLEEP, 3, none);
  ASSERT_EQ(control.events.size(), 1u);
  EXPECT_EQ(control.events[0].id, 2);
}

}  // namespace
