// One Java class as the desktop bridge answers it: a table of handlers by
// member name for its static methods, its static fields, the static fields
// it lets be set, its constructor, and its objects' methods and fields.
// Each class the bridge knows has its table in its own file of this folder;
// JavaClasses.cpp lists them.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/app/services/HostServices.h"
#include "framework/plugin/services/JavaBridgeServices.h"
#include "platform/plugin/DesktopJavaBridge.h"

namespace ardel::platform::javaclass {

using JavaRef = stage::native::JavaRef;
using JavaValue = stage::native::JavaValue;
using JavaArgs = stage::native::JavaArgs;

// An object's fields in the order first set. An object is used again once
// no one holds it (DesktopJavaBridge::Make), with its fields emptied but
// their room kept.
class Fields {
 public:
  JavaValue& operator[](std::string_view name) {
    for (auto& [key, value] : items_) {
      if (key == name) return value;
    }
    return items_.emplace_back(std::string(name), JavaValue()).second;
  }
  const JavaValue* Find(std::string_view name) const {
    for (const auto& [key, value] : items_) {
      if (key == name) return &value;
    }
    return nullptr;
  }
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  void Clear() { items_.clear(); }

 private:
  std::vector<std::pair<std::string, JavaValue>> items_;
};

struct Object : stage::native::JavaObject {
  // One of the bridge's kept kinds: "class:" and the name for a class
  // handle, the class name for an object. Alive as long as the bridge.
  std::string_view kind;
  Fields fields;
};

// The object `ref` holds; a NullPointerException for none or another's.
Object& Of(const JavaRef& ref);
// A NoSuchMethodError for `what`.
[[noreturn]] void Missing(const std::string& what);
// A text in UTF-8, empty for none.
std::string Utf8(const String& s);
// The host the program runs in (its screen, window and device).
std::shared_ptr<stage::ui::HostServices> Host();

// One call as a handler sees it.
struct Call {
  DesktopJavaBridge& bridge;
  // The object called, or the one just made (none for a static member).
  Object* self;
  // The class's name (a static member) or the object's kind.
  std::string_view owner;
  std::string_view member;
  const JavaArgs& args;
  // The value a static field is set to.
  const JavaValue* value = nullptr;

  // "owner.member", for an error.
  std::string Qualified() const { return std::string(owner) + "." + std::string(member); }
  // The argument at `i`; a NoSuchMethodError when the call has fewer.
  const JavaValue& Arg(size_t i) const {
    if (i >= args.size()) Missing(Qualified() + " (arguments)");
    return args[i];
  }
  Object& Self() const { return *self; }
  // An object of the kind `kind` (DesktopJavaBridge::Make).
  std::shared_ptr<Object> Make(std::string_view kind) const;
  // Counts the call under "owner.member".
  void Count() const;
  // The bridge's own state, read and written under Lock().
  std::lock_guard<std::mutex> Lock() const;
  BridgeState& State() const;
  DesktopSqlStore& Sql() const;
  DesktopNotifications& Notifications() const;
};

using Handler = JavaValue (*)(const Call&);

// A member's name and its handler.
struct Entry {
  std::string_view name;
  Handler handler;
};

// When a static method call counts: before its method is looked up (an
// unknown method counts too), once it is found, or where its handler says.
enum class Counting { Every, Found, Handler };

struct JavaClass {
  std::string_view name;
  // FindClass answers a handle to it.
  bool findable = false;
  Counting counting = Counting::Found;
  std::span<const Entry> statics{};
  std::span<const Entry> staticFields{};
  // SetStatic, the value in Call::value; counted once found.
  std::span<const Entry> staticSetters{};
  // New: fills the object just made (Call::self); none where the class
  // cannot be made.
  Handler make = nullptr;
  // Its objects' methods (each call counted) and the fields asked before
  // an object's own.
  std::span<const Entry> methods{};
  std::span<const Entry> fields{};
};

// The handler named `name` in `entries`, none when there is none.
inline Handler Find(std::span<const Entry> entries, std::string_view name) {
  for (const Entry& e : entries) {
    if (e.name == name) return e.handler;
  }
  return nullptr;
}

// The class named `name`, none for one the bridge does not know.
const JavaClass* FindClass(std::string_view name);

// The classes, each defined in its own file.
extern const JavaClass kActivity;
extern const JavaClass kAdMobView;
extern const JavaClass kBuild;
extern const JavaClass kBuildVersion;
extern const JavaClass kConfig;
extern const JavaClass kContext;
extern const JavaClass kCustomTabsHelper;
extern const JavaClass kCustomTabsIntent;
extern const JavaClass kCustomTabsIntentBuilder;
extern const JavaClass kDisplay;
extern const JavaClass kDisplayMetrics;
extern const JavaClass kFile;
extern const JavaClass kFileProvider;
extern const JavaClass kGles20;
extern const JavaClass kIntent;
extern const JavaClass kIntentCompat;
extern const JavaClass kInterstitial;
extern const JavaClass kList;
extern const JavaClass kLocale;
extern const JavaClass kPackageManager;
extern const JavaClass kPoint;
extern const JavaClass kProcess;
extern const JavaClass kRuntime;
extern const JavaClass kStagePlayer;
extern const JavaClass kTimeZone;
extern const JavaClass kUri;
extern const JavaClass kUserManager;
extern const JavaClass kUtility;
extern const JavaClass kWindowManager;

}  // namespace ardel::platform::javaclass
