// The stream form of a task: its own fields, its option, the next task of
// its chain, its child chains and its drawing data, nested in that order.
// Chains can be long (one level of nesting per link), so both directions
// keep their place on a list of their own instead of the call stack.
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/form/task/Task.h"
#include "framework/form/task/TaskOptionTypes.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/text/table/TextTable.h"

namespace ardel::stage::task {

using util::StreamUtil;

namespace {

// The fewest bytes a stored task takes: the id's presence byte, frame and
// count, four absent arrays, the option, next and paint flags and the child
// count.
constexpr int64_t MIN_TASK_BYTES = 1 + 4 + 4 + 4 * 4 + 1 + 1 + 4 + 1;

void WriteHead(java::io::OutputStream& os, const Task& t) {
  StreamUtil::WriteObject(os, t.Id);
  StreamUtil::WriteInt(os, t.Frame);
  StreamUtil::WriteInt(os, t.Count);
  StreamUtil::WriteArray(os, t.I, 4);
  StreamUtil::WriteArray(os, t.L, 4);
  StreamUtil::WriteArray(os, t.F, 4);
  StreamUtil::WriteArray(os, t.S, 4);
  const auto type = TaskOptionTypes::FindFor(t.Opt);
  StreamUtil::WriteBoolean(os, type != nullptr);
  if (type) {
    StreamUtil::WriteInt(os, ui::TextTable::Regist(type->name));
    type->write(os, t.Opt);
  }
}

void ReadHead(java::io::InputStream& is, Task& t) {
  t.Id = StreamUtil::ReadObject<ui::Id>(is);
  t.Frame = StreamUtil::ReadInt(is);
  t.Count = StreamUtil::ReadInt(is);
  t.I = StreamUtil::ReadArray<Array<int32_t>>(is, 4);
  t.L = StreamUtil::ReadArray<Array<int64_t>>(is, 4);
  t.F = StreamUtil::ReadArray<Array<float>>(is, 4);
  t.S = StreamUtil::ReadArray<Array<String>>(is, 4);
  t.Opt = java::util::Object();
  if (StreamUtil::ReadBoolean(is)) {
    const int32_t nameId = StreamUtil::ReadInt(is);
    const String name = ui::TextTable::Get(nameId);
    const auto type = TaskOptionTypes::Find(name);
    if (name.IsNull()) throw IOException("Task option type id " + std::to_string(nameId) + " has no name");
    if (!type) throw IOException(String(u"Task option type not registered: ") + name);
    t.Opt = type->read(is);
  }
}

void WritePaint(java::io::OutputStream& os, const Task& t) {
  StreamUtil::WriteBoolean(os, t.Paint != nullptr);
  if (!t.Paint) return;
  const Task::PaintInfo& p = *t.Paint;
  StreamUtil::WritePointF(os, p.Pos);
  StreamUtil::WriteInt(os, p.Seb);
  StreamUtil::WriteInt(os, p.Frame);
  StreamUtil::WriteInt(os, p.Dir);
  StreamUtil::WriteInt(os, p.State);
  StreamUtil::WriteArray(os, p.Args, 4);
  StreamUtil::WriteBoolean(os, p.AutoReset);
}

void ReadPaint(java::io::InputStream& is, Task& t) {
  t.Paint.reset();
  if (!StreamUtil::ReadBoolean(is)) return;
  auto p = std::make_shared<Task::PaintInfo>(true);
  p->Pos = StreamUtil::ReadPointF(is);
  p->Seb = StreamUtil::ReadInt(is);
  p->Frame = StreamUtil::ReadInt(is);
  p->Dir = StreamUtil::ReadInt(is);
  p->State = StreamUtil::ReadInt(is);
  p->Args = StreamUtil::ReadArray<Array<int32_t>>(is, 4);
  p->AutoReset = StreamUtil::ReadBoolean(is);
  t.Paint = std::move(p);
}

// Where the walk is in one task: its head and next task (Head), its child
// count (Count), its children one by one and then its drawing data (Childs).
enum class Stage { Head, Count, Childs };

}  // namespace

void Task::Serialize(java::io::OutputStream& os) const {
  struct Place {
    const Task* task;
    Stage stage;
    size_t child;
  };
  std::vector<Place> walk{{this, Stage::Head, 0}};
  while (!walk.empty()) {
    const size_t at = walk.size() - 1;
    const Task& t = *walk[at].task;
    switch (walk[at].stage) {
      case Stage::Head:
        WriteHead(os, t);
        StreamUtil::WriteBoolean(os, t.Next != nullptr);
        walk[at].stage = Stage::Count;
        if (t.Next) walk.push_back({t.Next.get(), Stage::Head, 0});
        break;
      case Stage::Count: {
        int32_t count = 0;
        for (const Ref& c : t.Childs) count += c != nullptr;
        StreamUtil::WriteInt(os, count);
        walk[at].stage = Stage::Childs;
        break;
      }
      case Stage::Childs: {
        size_t& i = walk[at].child;
        while (i < t.Childs.size() && !t.Childs[i]) ++i;
        if (i < t.Childs.size()) {
          const Task* child = t.Childs[i++].get();
          walk.push_back({child, Stage::Head, 0});
        } else {
          WritePaint(os, t);
          walk.pop_back();
        }
        break;
      }
    }
  }
}

void Task::Deserialize(java::io::InputStream& is) {
  struct Place {
    Task* task;
    Stage stage;
    int32_t childsLeft;
    int32_t depth;
  };
  std::vector<Place> walk{{this, Stage::Head, 0, 0}};
  while (!walk.empty()) {
    const size_t at = walk.size() - 1;
    Task& t = *walk[at].task;
    const int32_t depth = walk[at].depth;
    switch (walk[at].stage) {
      case Stage::Head:
        ReadHead(is, t);
        t.Next.reset();
        t.Childs.clear();
        walk[at].stage = Stage::Count;
        if (StreamUtil::ReadBoolean(is)) {
          t.Next = std::make_shared<Task>();
          walk.push_back({t.Next.get(), Stage::Head, 0, depth});
        }
        break;
      case Stage::Count: {
        const int32_t count = StreamUtil::ReadInt(is);
        if (count < 0) throw IOException("Task: negative child count " + std::to_string(count));
        if (count > 0 && depth >= MAX_CHILD_DEPTH)
          throw IOException("Task: child chains nested deeper than " + std::to_string(MAX_CHILD_DEPTH));
        StreamUtil::CheckRemaining(is, count * MIN_TASK_BYTES);
        walk[at].childsLeft = count;
        walk[at].stage = Stage::Childs;
        break;
      }
      case Stage::Childs:
        if (walk[at].childsLeft > 0) {
          --walk[at].childsLeft;
          t.Childs.push_back(std::make_shared<Task>());
          walk.push_back({t.Childs.back().get(), Stage::Head, 0, depth + 1});
        } else {
          ReadPaint(is, t);
          walk.pop_back();
        }
        break;
    }
  }
}

}  // namespace ardel::stage::task
