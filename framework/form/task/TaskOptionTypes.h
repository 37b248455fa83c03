// The fixed list of payload types a task list may carry through a stream.
// A task's option is written with the name its type was registered under
// (kept in the user text table) and re-created from that name when read;
// only types registered here in code can be re-created, so stored data never
// chooses a type of its own. An option of an unregistered type is not
// written.
#pragma once

#include <memory>
#include <type_traits>

#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "framework/io/serial/StreamUtil.h"

namespace ardel::stage::task {

class TaskOptionTypes {
 public:
  TaskOptionTypes() = delete;

  using Holds = bool (*)(const java::util::Object&);
  using WriteFn = void (*)(java::io::OutputStream&, const java::util::Object&);
  using ReadFn = java::util::Object (*)(java::io::InputStream&);
  struct Entry {
    String name;
    Holds holds;
    WriteFn write;
    ReadFn read;
  };

  // Makes T known under `fullName`: T is a shared reference to a class with
  // Serialize and Deserialize, or such a value type. A second registration
  // of a name replaces the first.
  template <class T>
  static void Register(const String& fullName) {
    Add(Entry{
        fullName, [](const java::util::Object& o) { return o.Is<T>(); },
        [](java::io::OutputStream& os, const java::util::Object& o) { util::StreamUtil::WriteObject(os, o.Cast<T>()); },
        [](java::io::InputStream& is) { return java::util::Object(util::StreamUtil::ReadObject<T>(is)); }});
  }
  // Forgets a name (for tests).
  static void Unregister(const String& fullName);

  // The entry of that name, or none.
  static std::shared_ptr<const Entry> Find(const String& fullName);
  // The entry whose type the option holds, or none.
  static std::shared_ptr<const Entry> FindFor(const java::util::Object& option);

 private:
  static void Add(Entry entry);
};

}  // namespace ardel::stage::task
