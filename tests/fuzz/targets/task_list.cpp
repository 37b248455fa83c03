// A saved task list: the user text table (which keeps the payloads' type
// names), then the task controller's chains with their payloads, child
// chains and drawing data. Payload types come only from the registered list;
// a list read writes itself back in a form that reads to the same list.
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
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_task_list {

using ardel::Array;
using ardel::ByteArray;
using ardel::String;
using ardel::java::io::ByteArrayInputStream;
using ardel::java::io::ByteArrayOutputStream;
using ardel::stage::task::Task;
using ardel::stage::task::TaskController;
using ardel::stage::task::TaskOptionTypes;
using ardel::stage::ui::Id;
using ardel::stage::ui::TextTable;
using ardel::stage::util::StreamUtil;

// A payload with a text and an optional payload inside it.
class Payload : public ardel::stage::util::ISerializable {
 public:
  int32_t value = 0;
  String text;
  std::shared_ptr<Payload> inner;
  void Serialize(ardel::java::io::OutputStream& s) const override {
    StreamUtil::WriteInt(s, value);
    StreamUtil::WriteString(s, text);
    StreamUtil::WriteObject(s, inner);
  }
  void Deserialize(ardel::java::io::InputStream& s) override {
    value = StreamUtil::ReadInt(s);
    text = StreamUtil::ReadString(s);
    inner = StreamUtil::ReadObject<std::shared_ptr<Payload>>(s);
  }
};
class Marker : public Payload {};

void RegisterTypes() {
  static const bool registered = [] {
    TaskOptionTypes::Register<std::shared_ptr<Payload>>(u"Town.Payload");
    TaskOptionTypes::Register<std::shared_ptr<Marker>>(u"Town.Marker");
    return true;
  }();
  (void)registered;
}

// The table and the list as a save holds them. Writing the list registers
// the payloads' type names, so the table is written after it.
std::vector<uint8_t> Saved(const TaskController& c) {
  ByteArrayOutputStream list;
  c.Serialize(list);
  ByteArrayOutputStream table;
  TextTable::Serialize(table);
  std::vector<uint8_t> bytes = table.ToByteArray().ToVector();
  const std::vector<uint8_t> tail = list.ToByteArray().ToVector();
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  return bytes;
}

ardel::fuzz::Seeds Seeds() {
  RegisterTypes();
  ardel::fuzz::Seeds seeds;
  TextTable::Reset();
  {
    TaskController empty;
    seeds.push_back(ByteArray::FromVector(Saved(empty)));
  }
  {
    TextTable::SetTag(u"tasks");
    TextTable::Regist(u"unrelated text");
    TaskController c;
    auto payload = std::make_shared<Payload>();
    payload->value = 42;
    payload->text = u"広場";
    payload->inner = std::make_shared<Payload>();
    auto first =
        std::make_shared<Task>(Id(3), Array<int32_t>({1, 2}), Array<int64_t>({5000000000LL}), Array<float>({0.5f}),
                               Array<String>({u"a", String()}), ardel::java::util::Object(payload));
    first->Frame = 4;
    first->Paint = std::make_shared<Task::PaintInfo>(false);
    first->Paint->SetSeb(8, 9);
    first->Paint->SetArgs(Array<int32_t>({7}));
    c.Add(first);
    c.BeginChilds();
    c.Add(std::make_shared<Task>(Id(10), Array<int32_t>()));
    c.Add(std::make_shared<Task>(Id(11), Array<int32_t>(), Array<int64_t>(), Array<float>(), Array<String>(),
                                 ardel::java::util::Object(std::make_shared<Marker>())));
    c.EndChilds();
    c.Add(std::make_shared<Task>(Id(4), Array<int32_t>()));
    c.Add(std::make_shared<Task>());
    seeds.push_back(ByteArray::FromVector(Saved(c)));
  }
  TextTable::Reset();
  return seeds;
}

// Reads a saved table and list; none when the bytes are refused.
std::unique_ptr<TaskController> Read(const std::vector<uint8_t>& bytes) {
  TextTable::Reset();
  ByteArrayInputStream in(ByteArray::FromVector(bytes));
  TextTable::Deserialize(in);
  auto c = std::make_unique<TaskController>();
  c->Deserialize(in);
  return c;
}

void One(const ByteArray& input) {
  RegisterTypes();
  const std::unique_ptr<TaskController> c = Read(input.ToVector());
  c->ToString();
  c->SearchAll(-7);
  // A text that holds U+FFFD reads back by the text decoder's rule (as
  // Shift_JIS when it decodes cleanly so), so the written form settles only
  // after one round.
  const std::vector<uint8_t> first = Saved(*c);
  std::vector<uint8_t> saved;
  std::unique_ptr<TaskController> back;
  try {
    back = Read(first);
    saved = Saved(*back);
    back = Read(saved);
  } catch (const ardel::Exception&) {
    ardel::fuzz::Check(false, "a written task list reads back");
  }
  ardel::fuzz::Check(back->GetTotal() == c->GetTotal(), "a written task list keeps its length");
  ardel::fuzz::Check(Saved(*back) == saved, "a written task list reads back to the same list");
  TextTable::Reset();
}

}  // namespace fuzz_task_list

ARDEL_FUZZ_TARGET(task_list, fuzz_task_list::Seeds, fuzz_task_list::One);
