// Runs chains of tasks, once per frame: each pass runs the current task of
// the top-level chain through the owner's handler (after its child chains),
// and a task that is done is replaced by the next one of its chain, which
// runs in the same pass. Tasks are added at the cursor: after the running
// task while a handler runs, at the end otherwise, into a child chain
// between BeginChilds and EndChilds.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "framework/form/task/Task.h"

namespace ardel::stage::task {

class TaskController {
 public:
  // The handler sets `finish` when the task is finished; its answer is not used.
  using DoTaskDelegate = std::function<bool(TaskController& controller, const Task::Ref& task, bool& finish)>;

  TaskController() = default;
  explicit TaskController(DoTaskDelegate method) : DoTask(std::move(method)) {}
  virtual ~TaskController() = default;

  void SetDoTaskMethod(DoTaskDelegate method) { DoTask = std::move(method); }

  const Task::Ref& First() const noexcept { return first_; }
  // The first task's id, Id::Empty() when there is none.
  ui::Id FirstId() const;
  bool Empty() const noexcept { return first_ == nullptr; }
  // The last task of the top-level chain, none when empty.
  Task::Ref Last() const;

  // One pass (see the class comment). A handler's exception clears the
  // cursor, is logged and reaches the caller.
  void Update();
  virtual Task::Ref Add(Task::Ref add);
  // The next Add puts its task at the front.
  void BeginInsert() { beginInsert_ = true; }
  // Finishes the task at its next run (once its children are done).
  static void Remove(Task& task);
  // Forgets the first task and the cursor.
  virtual void Clear();
  void BeginChilds();
  void EndChilds();

  // Depth first: each task of a chain, and right after it its child chains.
  Task::Ref Search(int32_t id) const;
  std::vector<Task::Ref> SearchAll(int32_t id) const;
  // The number of tasks in the top-level chain.
  int32_t GetTotal() const;
  // "[index] " + the task's text per task of the top-level chain, joined by "\n".
  String ToString() const;

  // A truth value (whether there is a first task), then the first task.
  virtual void Serialize(java::io::OutputStream& stream) const;
  // A true flag replaces the first task with the one read (only once it is
  // read whole); a false flag leaves the controller as it is.
  virtual void Deserialize(java::io::InputStream& stream);

  DoTaskDelegate DoTask;

 protected:
  virtual void OnBeginTask() {}
  virtual void OnEndTask() {}

 private:
  // Runs a task after its child chains; answers whether it is done.
  bool RunTask(const Task::Ref& task);
  void RunHandler(const Task::Ref& task, bool& finish);

  Task::Ref first_;
  Task::Ref pointer_;
  std::unique_ptr<std::vector<Task::Ref>> stack_;
  bool beginInsert_ = false;
};

}  // namespace ardel::stage::task
