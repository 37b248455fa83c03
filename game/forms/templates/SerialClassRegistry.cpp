/*
 * Keeps the process-wide table that ties a serialized class name to a run-time type and its
 * factories. Registration goes through Add, writing looks up a name with NameOf, and reading gets
 * a factory from MakerFor. One mutex guards the table in all of these.
 */
#include "game/forms/templates/SerialClassRegistry.h"

#include <algorithm>

#include "game/forms/templates/FormEditorCamera.h"
#include "game/forms/templates/MenuBase.h"
#include "game/forms/widgets/Gauge.h"
#include "game/forms/widgets/MySprite.h"

namespace ardel::RuDoviRediro {
namespace {

std::mutex& Lock() {
  static std::mutex m;
  return m;
}
// Built on first use, so a registration made during static initialization finds a ready table.
std::vector<SerialClassRegistry::Entry>& Entries() {
  static std::vector<SerialClassRegistry::Entry> entries;
  return entries;
}

}  // namespace

void SerialClassRegistry::Add(Entry e) {
  std::lock_guard<std::mutex> guard(Lock());
  auto& entries = Entries();
  // An entry sharing either the name or the type is replaced, which keeps both lookups
  // unambiguous. The lambda refers to e, so e may be moved only after the erase.
  auto same = [&](const Entry& x) { return x.name == e.name || x.self == e.self; };
  entries.erase(std::remove_if(entries.begin(), entries.end(), same), entries.end());
  entries.push_back(std::move(e));
}

void SerialClassRegistry::Unregister(const String& name) {
  std::lock_guard<std::mutex> guard(Lock());
  auto& entries = Entries();
  entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Entry& x) { return x.name == name; }),
                entries.end());
}

String SerialClassRegistry::NameOf(const std::type_info& type) {
  std::lock_guard<std::mutex> guard(Lock());
  for (const Entry& e : Entries()) {
    // Compares the exact type; an object of an unregistered subclass does not fall back to its
    // base's name.
    if (e.self == std::type_index(type)) return e.name;
  }
  throw ArgumentException("SaveOrLoad: the class of the object is not registered for serialization");
}

// Returns a copy of the factory, so the object is constructed after the lock is released and its
// constructor may use the registry without deadlocking.
std::function<std::shared_ptr<void>()> SerialClassRegistry::MakerFor(const String& name, std::type_index requested) {
  std::lock_guard<std::mutex> guard(Lock());
  for (const Entry& e : Entries()) {
    if (e.name != name) continue;
    for (const auto& m : e.makers) {
      if (m.first == requested) return m.second;
    }
    throw InvalidCastException(u"SaveOrLoad: " + name + u" is not of the requested type");
  }
  throw ArgumentException(u"SaveOrLoad: no class named " + name);
}

void SerialClassRegistry::RegisterRuntimeClasses() {
  // Each runtime class that travels by name registers here with its bases.
  Register<MenuButton>(u"RuDoviRediro.MenuButton");
  Register<MySprite>(u"RuDoviRediro.MySprite");
  // Listing MySprite lets this name be requested as a MySprite too.
  Register<Gauge, MySprite>(u"RuDoviRediro.Gauge");
  Register<FormEditorCamera>(u"RuDoviRediro.FormEditorCamera");
}

}  // namespace ardel::RuDoviRediro
