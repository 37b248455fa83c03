// Task records and their drawing data.
#include "framework/form/task/Task.h"

#include <utility>

#include "framework/base/JString.h"

namespace ardel::stage::task {

void Task::PaintInfo::Reset() {
  Pos = type::PointF(0.0f, 0.0f, 0.0f);
  Seb = -1;
  Frame = -1;
  Dir = -1;
  State = -1;
}

Task::Task() : Id(ui::Id::Empty()) {}

Task::Task(const ui::Id& id, const Array<int32_t>& param) : Id(id), I(param) {}

Task::Task(const ui::Id& id, const Array<int32_t>& ints, const Array<int64_t>& longs, const Array<float>& floats,
           const Array<String>& strs, java::util::Object option)
    : Id(id), I(ints), L(longs), F(floats), S(strs), Opt(std::move(option)) {}

Task::~Task() {
  // A chain held only here would otherwise end by one destructor call per
  // link, nested as deep as the chain is long.
  std::vector<Ref> pending;
  if (Next) pending.push_back(std::move(Next));
  for (Ref& c : Childs)
    if (c) pending.push_back(std::move(c));
  Childs.clear();
  while (!pending.empty()) {
    Ref t = std::move(pending.back());
    pending.pop_back();
    if (t.use_count() != 1) continue;
    if (t->Next) pending.push_back(std::move(t->Next));
    for (Ref& c : t->Childs)
      if (c) pending.push_back(std::move(c));
    t->Childs.clear();
  }
}

String Task::ToString() const {
  return String(u"[") + Id.ToString() + u",Frame=" + java::lang::JString::ValueOf(static_cast<int64_t>(Frame)) + u"] ";
}

}  // namespace ardel::stage::task
