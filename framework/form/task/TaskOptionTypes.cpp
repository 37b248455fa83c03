// The registered payload types of task lists.
#include "framework/form/task/TaskOptionTypes.h"

#include <mutex>
#include <vector>

namespace ardel::stage::task {

namespace {

// Keeps the shared list of payload types behind one mutex, searched by name or by the type an
// option holds. Entries are constant and shared, so a lookup result stays valid after the lock is
// released, even if its name is replaced or unregistered meanwhile.
struct Registry {
  std::mutex lock;
  std::vector<std::shared_ptr<const TaskOptionTypes::Entry>> entries;
};

Registry& R() {
  static Registry r;
  return r;
}

}  // namespace

void TaskOptionTypes::Add(Entry entry) {
  Registry& r = R();
  std::lock_guard<std::mutex> hold(r.lock);
  auto made = std::make_shared<const Entry>(std::move(entry));
  for (auto& e : r.entries)
    if (e->name == made->name) {
      // Replaced in its slot, so the name keeps its place in the search order of FindFor.
      e = made;
      return;
    }
  r.entries.push_back(std::move(made));
}

void TaskOptionTypes::Unregister(const String& fullName) {
  Registry& r = R();
  std::lock_guard<std::mutex> hold(r.lock);
  std::erase_if(r.entries, [&](const auto& e) { return e->name == fullName; });
}

std::shared_ptr<const TaskOptionTypes::Entry> TaskOptionTypes::Find(const String& fullName) {
  if (fullName.IsNull()) return nullptr;
  Registry& r = R();
  std::lock_guard<std::mutex> hold(r.lock);
  for (const auto& e : r.entries)
    if (e->name == fullName) return e;
  return nullptr;
}

std::shared_ptr<const TaskOptionTypes::Entry> TaskOptionTypes::FindFor(const java::util::Object& option) {
  if (option.IsNull()) return nullptr;
  Registry& r = R();
  std::lock_guard<std::mutex> hold(r.lock);
  // The first match in list order wins. The test runs under the lock, so it must not call back
  // into this registry.
  for (const auto& e : r.entries)
    if (e->holds(option)) return e;
  return nullptr;
}

}  // namespace ardel::stage::task
