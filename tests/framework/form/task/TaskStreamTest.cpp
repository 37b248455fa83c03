/*
 * Writes lines of tasks into memory, reads them back and checks the fields, the exact bytes or the
 * failure. A stream starts with a flag that says whether a task follows; after its own fields a
 * task carries its next task, its child lines and its paint. The stream names an option's type by
 * a text table id, so reading needs both the registration in TaskOptionTypes and the table entry.
 * A read that throws leaves the controller's tasks as they were. The fixture resets the shared
 * table and registration around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/form/task/TaskController.h"
#include "framework/form/task/TaskOptionTypes.h"
#include "framework/io/serial/ISerializable.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "framework/text/table/TextTable.h"

namespace ardel::stage::task {
namespace {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using util::StreamUtil;

// A payload that writes itself.
class Payload : public util::ISerializable {
 public:
  int32_t value = 0;
  void Serialize(java::io::OutputStream& s) const override { StreamUtil::WriteInt(s, value); }
  void Deserialize(java::io::InputStream& s) override { value = StreamUtil::ReadInt(s); }
};
// A payload of a type nobody registered.
class Stranger : public Payload {};

constexpr const char16_t* PAYLOAD = u"Test.Payload";

class TaskStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::TextTable::Reset();
    TaskOptionTypes::Register<std::shared_ptr<Payload>>(PAYLOAD);
  }
  void TearDown() override {
    TaskOptionTypes::Unregister(PAYLOAD);
    ui::TextTable::Reset();
  }

  static ByteArray Write(const TaskController& c) {
    ByteArrayOutputStream out;
    c.Serialize(out);
    return out.ToByteArray();
  }
  static std::vector<uint8_t> Bytes(const ByteArray& a) { return std::vector<uint8_t>(a.begin(), a.end()); }
  static void Read(TaskController& c, const ByteArray& bytes) {
    ByteArrayInputStream in(bytes);
    c.Deserialize(in);
  }
};

TEST_F(TaskStreamTest, FieldsChildrenPaintAndOptionRoundTrip) {
  TaskController c;
  auto payload = std::make_shared<Payload>();
  payload->value = 77;
  // 5000000000 does not fit 32 bits, so a narrowed field would show, and String() checks that a
  // null text comes back as null.
  auto t = std::make_shared<Task>(ui::Id(3), Array<int32_t>({1, 2}), Array<int64_t>({5000000000LL}),
                                  Array<float>({0.5f}), Array<String>({u"a", String()}), java::util::Object(payload));
  t->Frame = 4;
  t->Count = 6;
  t->Paint = std::make_shared<Task::PaintInfo>(false);
  t->Paint->Pos = type::PointF(1.5f, 2.5f, 3.5f);
  t->Paint->SetSeb(8, 9);
  t->Paint->Dir = 2;
  t->Paint->SetArgs(Array<int32_t>({7}));
  c.Add(t);
  c.BeginChilds();
  c.Add(std::make_shared<Task>(ui::Id(10), Array<int32_t>()));
  c.EndChilds();
  c.Add(std::make_shared<Task>(ui::Id(4), Array<int32_t>()));

  TaskController back;
  Read(back, Write(c));
  const Task::Ref r = back.First();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Id.Value(), 3);
  EXPECT_EQ(r->Frame, 4);
  EXPECT_EQ(r->Count, 6);
  EXPECT_EQ(r->I[1], 2);
  EXPECT_EQ(r->L[0], 5000000000LL);
  EXPECT_EQ(r->F[0], 0.5f);
  EXPECT_EQ(r->S[0], u"a");
  EXPECT_TRUE(r->S[1].IsNull());
  ASSERT_TRUE(r->Opt.Is<std::shared_ptr<Payload>>());
  EXPECT_EQ(r->Opt.Cast<std::shared_ptr<Payload>>()->value, 77);
  ASSERT_NE(r->Paint, nullptr);
  EXPECT_EQ(r->Paint->Pos.H, 3.5f);
  EXPECT_EQ(r->Paint->Seb, 8);
  EXPECT_EQ(r->Paint->Frame, 9);
  EXPECT_EQ(r->Paint->Dir, 2);
  EXPECT_EQ(r->Paint->State, -1);
  EXPECT_EQ(r->Paint->Args[0], 7);
  EXPECT_FALSE(r->Paint->AutoReset);
  ASSERT_EQ(r->Childs.size(), 1u);
  // The head of a child line has id -1 and is written like a task; the real child 10 is its Next.
  EXPECT_EQ(r->Childs[0]->Id.Value(), -1);
  ASSERT_NE(r->Childs[0]->Next, nullptr);
  EXPECT_EQ(r->Childs[0]->Next->Id.Value(), 10);
  ASSERT_NE(r->Next, nullptr);
  EXPECT_EQ(r->Next->Id.Value(), 4);
  EXPECT_EQ(r->Next->Paint, nullptr);
  // GetTotal counts the top line: tasks 3 and 4, not the child 10.
  EXPECT_EQ(back.GetTotal(), 2);
  // The same bytes again.
  EXPECT_EQ(Bytes(Write(back)), Bytes(Write(c)));
}

TEST_F(TaskStreamTest, OneTaskByteForByte) {
  auto t = std::make_shared<Task>(ui::Id(2), Array<int32_t>({9}));
  t->Frame = 1;
  TaskController c;
  c.Add(t);
  ByteArrayOutputStream expected;
  StreamUtil::WriteBoolean(expected, true);
  StreamUtil::WriteObject(expected, t->Id);
  for (int32_t v : {1, -1, 1, 9, -1, -1, -1}) StreamUtil::WriteInt(expected, v);
  StreamUtil::WriteBoolean(expected, false);  // option
  StreamUtil::WriteBoolean(expected, false);  // next
  StreamUtil::WriteInt(expected, 0);          // children
  StreamUtil::WriteBoolean(expected, false);  // paint
  EXPECT_EQ(Bytes(Write(c)), Bytes(expected.ToByteArray()));
}

// The lookup goes by the exact type held: Stranger derives from the registered Payload and still
// counts as unregistered. The option is dropped without an error and reads back as null.
TEST_F(TaskStreamTest, UnregisteredOptionsAreNotWritten) {
  TaskController c;
  c.Add(std::make_shared<Task>(ui::Id(1), Array<int32_t>(), Array<int64_t>(), Array<float>(), Array<String>(),
                               java::util::Object(std::make_shared<Stranger>())));
  TaskController back;
  Read(back, Write(c));
  EXPECT_TRUE(back.First()->Opt.IsNull());
}

TEST_F(TaskStreamTest, StreamNamingAnUnregisteredTypeFails) {
  TaskController c;
  auto payload = std::make_shared<Payload>();
  c.Add(std::make_shared<Task>(ui::Id(1), Array<int32_t>(), Array<int64_t>(), Array<float>(), Array<String>(),
                               java::util::Object(payload)));
  const ByteArray bytes = Write(c);
  // The bytes were written while the type was known, so the failure comes from reading. Task 42
  // must survive it, which means the old tasks may not be given up before the whole read has
  // succeeded.
  TaskOptionTypes::Unregister(PAYLOAD);
  TaskController back;
  back.Add(std::make_shared<Task>(ui::Id(42), Array<int32_t>()));
  EXPECT_THROW(Read(back, bytes), IOException);
  EXPECT_EQ(back.FirstId().Value(), 42);
  // A name id the text table does not hold fails the same way.
  TaskOptionTypes::Register<std::shared_ptr<Payload>>(PAYLOAD);
  // The type is registered again, so the reset table is the one thing left to make this read fail.
  ui::TextTable::Reset();
  EXPECT_THROW(Read(back, bytes), IOException);
  EXPECT_EQ(back.FirstId().Value(), 42);
}

TEST_F(TaskStreamTest, FalseFlagKeepsTheTasks) {
  TaskController c;
  c.Add(std::make_shared<Task>(ui::Id(5), Array<int32_t>()));
  ByteArrayOutputStream out;
  // A false leading flag means no tasks follow; the controller is left alone instead of being
  // emptied.
  StreamUtil::WriteBoolean(out, false);
  Read(c, out.ToByteArray());
  EXPECT_EQ(c.FirstId().Value(), 5);
}

TEST_F(TaskStreamTest, LongChainRoundTrips) {
  constexpr int32_t N = 100000;
  TaskController c;
  // Few distinct ids (each distinct id is interned once); the frames tell
  // the tasks apart.
  for (int32_t i = 0; i < N; ++i) c.Add(std::make_shared<Task>(ui::Id(i % 8), Array<int32_t>()))->Frame = i;
  TaskController back;
  Read(back, Write(c));
  ASSERT_EQ(back.GetTotal(), N);
  int32_t expected = 0;
  bool inOrder = true;
  for (const Task* t = back.First().get(); t; t = t->Next.get(), ++expected)
    inOrder = inOrder && t->Frame == expected && t->Id.Value() == expected % 8;
  EXPECT_TRUE(inOrder);
  // Tasks own their Next by shared_ptr. Releasing the first of 100000 linked tasks directly would
  // nest one destructor in another down the chain and could exhaust the stack, so Clear has to
  // take the chain apart step by step.
  back.Clear();  // and it ends without deep destructor calls
  EXPECT_TRUE(back.Empty());
}

TEST_F(TaskStreamTest, DamagedStreamsFailCleanly) {
  // One task whose child count is replaced.
  auto withChildCount = [](int32_t count) {
    ByteArrayOutputStream out;
    StreamUtil::WriteBoolean(out, true);
    StreamUtil::WriteObject(out, ui::Id(1));
    // Frame 0, Count 0 and four absent arrays; the two flags after them say no option and no next
    // task, which brings the stream to the child count.
    for (int32_t v : {0, 0, -1, -1, -1, -1}) StreamUtil::WriteInt(out, v);
    StreamUtil::WriteBoolean(out, false);
    StreamUtil::WriteBoolean(out, false);
    StreamUtil::WriteInt(out, count);
    return out.ToByteArray();
  };
  TaskController c;
  c.Add(std::make_shared<Task>(ui::Id(9), Array<int32_t>()));
  EXPECT_THROW(Read(c, withChildCount(-1)), IOException);
  // 1 << 30 children are announced and the bytes end soon after, so the read runs out of input; a
  // count below 0 is refused as such.
  EXPECT_THROW(Read(c, withChildCount(1 << 30)), EOFException);
  const ByteArray whole = Write(c);
  ByteArray half(whole.Length() / 2);
  for (int32_t i = 0; i < half.Length(); ++i) half[i] = whole[i];
  EXPECT_THROW(Read(c, half), EOFException);
  EXPECT_EQ(c.FirstId().Value(), 9);
}

TEST_F(TaskStreamTest, DeepChildNestingIsRefused) {
  auto nested = [](int32_t depth) {
    auto c = std::make_unique<TaskController>();
    c->Add(std::make_shared<Task>(ui::Id(0), Array<int32_t>()));
    for (int32_t i = 0; i < depth; ++i) {
      // There is no EndChilds, so each round goes one level deeper: depth 3 gives task 0 with 1
      // below it, 2 below 1 and 3 below 2.
      c->BeginChilds();
      c->Add(std::make_shared<Task>(ui::Id(i + 1), Array<int32_t>()));
    }
    return c;
  };
  TaskController ok;
  Read(ok, Write(*nested(Task::MAX_CHILD_DEPTH / 2)));
  // The deepest task has an id equal to the depth, so finding it proves that the lowest level came
  // back.
  EXPECT_NE(ok.Search(Task::MAX_CHILD_DEPTH / 2), nullptr);
  TaskController deep;
  EXPECT_THROW(Read(deep, Write(*nested(Task::MAX_CHILD_DEPTH + 1))), IOException);
  EXPECT_TRUE(deep.Empty());
}

}  // namespace
}  // namespace ardel::stage::task
