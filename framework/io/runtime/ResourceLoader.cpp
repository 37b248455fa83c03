/*
 * Collects load tasks and runs the unfinished ones on a worker while the calling thread polls
 * their states. Add resolves a field or takes a function and queues a task; StartLoading marks
 * tasks as Loading and hands copies of their pointers to the worker, where CallBack executes each
 * one. The two threads meet in each task's state: CallBack writes the result or the error first
 * and the state last.
 */
#include "framework/io/runtime/ResourceLoader.h"

#include <algorithm>

#include "framework/base/JThread.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/services/ApplicationServices.h"
#include "framework/io/services/UiThreadServices.h"

namespace ardel::stage::util {

using java::lang::JThread;

void ResourceLoader::Add(const FieldSelector& selector, const String& resName, const ObjectRef& obj) {
  // An unknown class or field throws here, before anything is queued. The task keeps the address
  // of the registry's field, not a copy.
  Add(std::make_shared<LoadTask>(&GetField(obj, selector), resName, obj, nullptr));
}

void ResourceLoader::Add(const FieldSelector& selector, int32_t resRecord, const ObjectRef& obj,
                         std::shared_ptr<ui::ResourceManager> res) {
  Add(std::make_shared<LoadTask>(&GetField(obj, selector), resRecord, obj, std::move(res)));
}

void ResourceLoader::Add(std::function<void(const String&)> method, const String& name) {
  Add(std::make_shared<LoadTask>(std::move(method), name));
}

void ResourceLoader::Add(std::shared_ptr<LoadTask> task) {
  if (!task) throw ArgumentNullException("task");
  for (auto& t : tasks_) {
    // A task with neither a name nor a field equals no other and is appended.
    const bool same =
        task->Name.IsNull() ? t->FieldInfo == task->FieldInfo && task->FieldInfo != nullptr : t->Name == task->Name;
    if (same) {
      t = std::move(task);
      return;
    }
  }
  tasks_.push_back(std::move(task));
}

int32_t ResourceLoader::Progress() const {
  if (tasks_.empty()) return 0;
  const auto complete = std::count_if(tasks_.begin(), tasks_.end(),
                                      [](const auto& t) { return t->State() == LoadTask::States::Complete; });
  // Rounds down, so 2 of 3 tasks give 66 and 100 means that all are complete. Failed tasks do not
  // count.
  return std::min<int32_t>(100, static_cast<int32_t>(complete * 100 / static_cast<int64_t>(tasks_.size())));
}

void ResourceLoader::CallBack(LoadTask& task) {
  try {
    task.Execute();
    task.state_.store(LoadTask::States::Complete, std::memory_order_release);
  } catch (const java::lang::ThreadAbortSignal&) {
    // The waiting caller gets an ordinary error to rethrow, while the signal itself goes on and
    // ends the worker, so later tasks of the queue do not run.
    task.error_ = std::make_exception_ptr(InvalidOperationException("the application is ending"));
    task.state_.store(LoadTask::States::Failure, std::memory_order_release);
    throw;
  } catch (const std::exception&) {
    // Stored before the state, because StartLoading reads error_ as soon as it has seen Failure.
    task.error_ = std::current_exception();
    task.state_.store(LoadTask::States::Failure, std::memory_order_release);
  }
}

void ResourceLoader::StartLoading() {
  // Installed is tested first, so the thread check is made only where a UI thread service exists.
  if (Service<ui::UiThreadServices>::Installed() != nullptr && ui::UiThread::CheckUiThread()) {
    throw InvalidOperationException("resources cannot be loaded in the background from the UI thread");
  }

  std::vector<std::shared_ptr<LoadTask>> queued;
  for (const auto& t : tasks_) {
    if (t->State() == LoadTask::States::Complete) continue;
    t->error_ = nullptr;
    // Must happen before the worker starts. Otherwise the polling loop could find no task in
    // Loading and end before the first one had begun.
    t->state_.store(LoadTask::States::Loading, std::memory_order_release);
    queued.push_back(t);
  }

  if (!queued.empty()) {
    // The worker owns its tasks, so it may outlive this call (the caller
    // ends at a sleep once the application terminates).
    auto worker = std::make_shared<JThread>(std::function<void()>([queued] {
      for (const auto& t : queued) CallBack(*t);
    }));
    try {
      worker->Start();
    } catch (const std::exception&) {
      // No worker will ever move these tasks on, so they must not stay in Loading.
      for (const auto& t : queued) t->state_.store(LoadTask::States::None, std::memory_order_release);
      throw;
    }
    auto loading = [this] {
      return std::any_of(tasks_.begin(), tasks_.end(),
                         [](const auto& t) { return t->State() == LoadTask::States::Loading; });
    };
    while (loading()) JThread::Sleep(10);
    worker->Join();
  }

  for (const auto& t : tasks_) {
    if (t->State() == LoadTask::States::Failure) std::rethrow_exception(t->error_);
  }
}

const ReflectedField& ResourceLoader::GetField(const ObjectRef& obj, const FieldSelector& selector) {
  const String module = ui::ApplicationCalls::GetEntryAssembly().name;
  const ReflectedType* type = ClassRegistry::Instance().Find(module, selector.typeFullName_);
  if (type == nullptr) throw MissingMemberException(String(u"クラスが見つかりません:") + selector.typeFullName_);
  const ReflectedField* field = type->FindField(selector.fieldName_, true, false);
  if (field == nullptr) field = type->FindField(selector.fieldName_, false, false);
  if (field == nullptr) throw MissingMemberException(u"見つかりません");
  // The message names the object the caller has to pass: "game.images.list" yields "images",
  // "images.list" also "images", and a bare "list" yields "this". Static fields need no object.
  if (!field->IsStatic() && obj.IsNull()) {
    const std::u16string_view text = selector.text_.view();
    const std::size_t last = text.rfind(u'.');
    String owner = u"this";
    if (last != std::u16string_view::npos) {
      const std::size_t before = text.substr(0, last).rfind(u'.');
      owner = String(before == std::u16string_view::npos ? text.substr(0, last)
                                                         : text.substr(before + 1, last - before - 1));
    }
    throw ArgumentException(owner + u" を引数 obj に渡して下さい。");
  }
  return *field;
}

}  // namespace ardel::stage::util
