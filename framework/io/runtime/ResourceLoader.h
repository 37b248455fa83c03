// Fills a list of fields with resource packs on a worker thread while the
// caller waits, reporting progress in percent. Tasks run one after another,
// in list order, on one worker (a JThread); the caller of StartLoading polls
// their states every 10 ms. A failing task does not stop the others:
// StartLoading raises the first failure in list order once all have finished,
// and a later StartLoading runs the failed and unstarted tasks again.
//
// Packs are read through the packaged asset store, whose every access runs on
// the UI thread; StartLoading therefore refuses to run on the UI thread of a
// running application shell (it would wait for itself).
#pragma once

#include <memory>
#include <vector>

#include "framework/io/runtime/LoadTask.h"

namespace ardel::stage::util {

// Names a field of one of the game's classes: the declaring class's full
// name, the field's name, and the member-access expression as the caller
// wrote it ("images.list"), which messages quote (the field's name when not
// given).
struct FieldSelector {
  FieldSelector(String typeFullName, String fieldName, String text = String())
      : typeFullName_(std::move(typeFullName)),
        fieldName_(std::move(fieldName)),
        text_(text.IsNull() ? fieldName_ : std::move(text)) {}

  String typeFullName_;
  String fieldName_;
  String text_;
};

class ResourceLoader {
 public:
  ResourceLoader() = default;

  // A field task loading the packaged folder `resName` into the selected
  // field (owner `obj`, null for a static field).
  void Add(const FieldSelector& selector, const String& resName, const ObjectRef& obj = ObjectRef());
  // A field task loading record `resRecord` of record store 1, into the pack
  // object `res` (a new one when null).
  void Add(const FieldSelector& selector, int32_t resRecord, const ObjectRef& obj = ObjectRef(),
           std::shared_ptr<ui::ResourceManager> res = nullptr);
  // A function task.
  void Add(std::function<void(const String&)> method, const String& name);
  // Replaces the first task that equals `task` (the same name when `task`
  // has one, else the same field), in its place; otherwise appends it.
  void Add(std::shared_ptr<LoadTask> task);

  const std::vector<std::shared_ptr<LoadTask>>& Tasks() const noexcept { return tasks_; }

  // Complete tasks × 100 / tasks, at most 100; 0 without tasks.
  int32_t Progress() const;

  // Runs every task that is not complete and returns when none is loading;
  // then raises the first failure in list order, if any.
  void StartLoading();

  // The worker's entry for one task: Execute, then Complete or Failure.
  static void CallBack(LoadTask& task);

  // The selected field: the declaring class in the game's module
  // (ApplicationCalls::GetEntryAssembly), the field by name among static and
  // instance, public and non-public fields. No such field: "見つかりません";
  // an instance field without `obj`: the segment of the expression before
  // its last "." ("this" without one) + " を引数 obj に渡して下さい。".
  static const ReflectedField& GetField(const ObjectRef& obj, const FieldSelector& selector);

 private:
  std::vector<std::shared_ptr<LoadTask>> tasks_;
};

}  // namespace ardel::stage::util
