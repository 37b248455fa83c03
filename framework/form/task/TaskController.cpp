// The task controller's pass, its cursor and its searches.
#include "framework/form/task/TaskController.h"

#include <exception>

#include "framework/base/JString.h"
#include "framework/base/ScopeExit.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/serial/StreamUtil.h"

namespace ardel::stage::task {

using util::StreamUtil;

// Drives a tree of task chains one pass at a time. Update runs the first task through RunTask,
// which runs its child chains and then the handler, and moves along the chain for as long as tasks
// report done. A finished task is marked by an empty id and drops out of its chain when a pass
// reaches it. Add, BeginChilds and EndChilds build the tree around the cursor pointer_, which
// RunTask sets before the handler and RunHandler clears after it.
ui::Id TaskController::FirstId() const { return first_ ? first_->Id : ui::Id::Empty(); }

Task::Ref TaskController::Last() const {
  Task::Ref t = first_;
  while (t && t->Next) t = t->Next;
  return t;
}

void TaskController::Update() {
  if (!first_) return;
  OnBeginTask();
  while (first_) {
    // A task that is not done stays first and is run again by the next Update.
    if (!RunTask(first_)) break;
    first_ = first_->Next;
  }
  OnEndTask();
}

bool TaskController::RunTask(const Task::Ref& task) {
  for (;;) {
    // The child chains first: a chain whose task is done moves on at once.
    for (size_t i = 0; i < task->Childs.size();) {
      // A copy of the reference keeps the child alive while its slot is changed.
      Task::Ref c = task->Childs[i];
      bool ended = false;
      while (c && RunTask(c)) {
        c = c->Next;
        if (!c) break;
        // The slot now holds the chain's new head, so the next pass resumes there.
        task->Childs[i] = c;
      }
      if (!c) ended = true;
      // After an erase the next chain slides into slot i, so i advances only when the chain stays.
      if (ended)
        task->Childs.erase(task->Childs.begin() + static_cast<std::ptrdiff_t>(i));
      else
        ++i;
    }
    // A finished task may still be waiting for its children; its handler is not called again.
    if (task->Id.Value() == -1) break;
    pointer_ = task;
    // Frame starts at -1, so the handler sees 0 on its first run.
    ++task->Frame;
    ++task->Count;
    if (task->Paint && task->Paint->AutoReset) task->Paint->Reset();
    if (!DoTask) {
      task->Id = ui::Id::Empty();
      pointer_.reset();
      break;
    }
    // Must follow the frame increment, as the checker copies Frame.
    task->FrameChecker().Init(*task);
    // Noted before the handler can add children. If a childless task adds some at Frame 0, the
    // loop runs them and then calls the handler again with Frame 1, all in one pass.
    const bool hadChilds = !task->Childs.empty();
    bool finish = false;
    RunHandler(task, finish);
    if (finish) task->Id = ui::Id::Empty();
    // Children made by the handler of a childless task run in this pass,
    // and the task runs again after them.
    if (!finish && !hadChilds && !task->Childs.empty()) continue;
    break;
  }
  return task->Id.Value() == -1 && task->Childs.empty();
}

void TaskController::RunHandler(const Task::Ref& task, bool& finish) {
  // Clears the cursor on a normal return and on a throw alike, so a later Add does not land behind
  // this task.
  ScopeExit clearCursor([this] { pointer_.reset(); });
  try {
    DoTask(*this, task, finish);
  } catch (const std::exception& e) {
    const String what = dynamic_cast<const ardel::Exception*>(&e) ? static_cast<const ardel::Exception&>(e).Message()
                                                                  : String::FromUtf8(e.what());
    util::Log::Info(String(u"タスクの実行に失敗しました:") + task->ToString() + u" : " + what);
    throw;
  }
}

// Links the task in and leaves the cursor on it, so successive calls keep their order. With the
// cursor on A in A, C, adding B and then D gives A, B, D, C. The task's own Next is overwritten
// when it goes in front of or after another.
Task::Ref TaskController::Add(Task::Ref add) {
  if (beginInsert_) {
    if (first_) add->Next = first_;
    first_ = add;
    beginInsert_ = false;
  } else if (!first_) {
    first_ = add;
  } else if (pointer_) {
    add->Next = pointer_->Next;
    pointer_->Next = add;
  } else {
    Last()->Next = add;
  }
  pointer_ = add;
  return add;
}

// Only marks the task; the links stay until a pass moves past it.
void TaskController::Remove(Task& task) { task.Id = ui::Id::Empty(); }

void TaskController::Clear() {
  first_.reset();
  pointer_.reset();
}

void TaskController::BeginChilds() {
  // Child chains need a parent, so an empty controller gets a finished task that lasts until its
  // children end.
  if (Empty()) Add(std::make_shared<Task>());
  if (!pointer_) pointer_ = first_;
  if (!stack_) stack_ = std::make_unique<std::vector<Task::Ref>>();
  stack_->push_back(pointer_);
  // An already finished placeholder heads the chain, giving Add something to link behind; the pass
  // steps over it at once.
  auto head = std::make_shared<Task>();
  pointer_->Childs.push_back(head);
  pointer_ = head;
}

void TaskController::EndChilds() {
  if (!stack_ || stack_->empty()) return;
  // Back on the parent, so the next Add continues the parent's chain.
  pointer_ = stack_->back();
  stack_->pop_back();
}

namespace {

// Each task of the chain from `t`, and right after each its child chains.
void Walk(const Task::Ref& head, int32_t id, std::vector<Task::Ref>& found, bool firstOnly) {
  for (Task::Ref t = head; t; t = t->Next) {
    if (t->Id.Value() == id) {
      found.push_back(t);
      if (firstOnly) return;
    }
    for (const Task::Ref& c : t->Childs) {
      // Recursion goes as deep as the child nesting, not the chain length.
      Walk(c, id, found, firstOnly);
      if (firstOnly && !found.empty()) return;
    }
  }
}

}  // namespace

Task::Ref TaskController::Search(int32_t id) const {
  std::vector<Task::Ref> found;
  Walk(first_, id, found, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<Task::Ref> TaskController::SearchAll(int32_t id) const {
  std::vector<Task::Ref> found;
  Walk(first_, id, found, false);
  return found;
}

int32_t TaskController::GetTotal() const {
  int32_t n = 0;
  for (const Task* t = first_.get(); t; t = t->Next.get()) ++n;
  return n;
}

String TaskController::ToString() const {
  String out = String::Empty();
  int32_t index = 0;
  for (const Task* t = first_.get(); t; t = t->Next.get(), ++index) {
    if (index > 0) out += u"\n";
    out += String(u"[") + java::lang::JString::ValueOf(index) + u"] " + t->ToString();
  }
  return out;
}

void TaskController::Serialize(java::io::OutputStream& stream) const {
  StreamUtil::WriteBoolean(stream, first_ != nullptr);
  if (first_) first_->Serialize(stream);
}

void TaskController::Deserialize(java::io::InputStream& stream) {
  if (!StreamUtil::ReadBoolean(stream)) return;
  auto read = std::make_shared<Task>();
  // If reading throws, first_ has not been touched.
  read->Deserialize(stream);
  first_ = std::move(read);
}

}  // namespace ardel::stage::task
