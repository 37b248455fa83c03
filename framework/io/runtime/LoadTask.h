// One entry of the background resource loader (ResourceLoader.h): a field to
// fill with a resource pack read from a packaged folder or from a record of
// record store 1, or a function to run under a name. A field that already
// holds a value is left alone.
//
// The state is written by the loader's worker and read by the caller without
// a lock (one atomic word); the failure is published before the state.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "framework/base/String.h"
#include "framework/io/reflect/ClassRegistry.h"
#include "framework/io/runtime/ResourceManager.h"

namespace ardel::stage::util {

class LoadTask {
 public:
  enum class States : int32_t { None = 0, Loading = 1, Complete = 2, Failure = 3 };

  // Loading record `resRecord` of record store 1 into `field` of `obj` (null
  // for a static field), using the pack object `res` (a new one when null).
  LoadTask(const ReflectedField* field, int32_t resRecord, ObjectRef obj, std::shared_ptr<ui::ResourceManager> res);
  // Loading the packaged folder `resDirectory`.
  LoadTask(const ReflectedField* field, String resDirectory, ObjectRef obj, std::shared_ptr<ui::ResourceManager> res);
  // Running `method` with `name`.
  LoadTask(std::function<void(const String&)> method, String name);

  // Owner of an instance field; null for a static field.
  ObjectRef Object;
  // Name of a function task; absent for a field task.
  String Name;
  // The field to fill; null for a function task.
  const ReflectedField* FieldInfo = nullptr;
  // Record of record store 1; -1 when the pack comes from a folder.
  int32_t ResRecord = -1;
  String ResDirectory;
  std::function<void(const String&)> Method;
  // The pack object to load into; null: a new empty pack.
  std::shared_ptr<ui::ResourceManager> Resource;

  // Runs the task once; failures reach the caller.
  void Execute();

  States State() const noexcept { return state_.load(std::memory_order_acquire); }
  // The failure of the last run, or none.
  std::exception_ptr Error() const { return State() == States::Failure ? error_ : nullptr; }

 private:
  friend class ResourceLoader;

  std::atomic<States> state_{States::None};
  std::exception_ptr error_;
};

}  // namespace ardel::stage::util
