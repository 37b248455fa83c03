// The desktop's answers to the plugin bridge's Java calls: each call goes
// to its class's table (platform/plugin/java/).
#include "platform/plugin/DesktopJavaBridge.h"

#include <SDL.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "framework/app/services/HostServices.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/plugin/services/EditorWindowServices.h"
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform {

using stage::native::JavaException;

#if defined(__SANITIZE_THREAD__)
// Whether Make may use a pooled object again. One compiler family announces the sanitizer by a
// macro, another through __has_feature, which is tested on a line of its own because a
// preprocessor without it could not parse the call.
constexpr bool kReuseObjects = false;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
constexpr bool kReuseObjects = false;
#else
constexpr bool kReuseObjects = true;
#endif
#else
constexpr bool kReuseObjects = true;
#endif

namespace {

// Gives the place and size of the window whose GL context is current on the calling thread, in
// SDL's window coordinates. A thread without a current context gets no rectangle.
class EditorWindow : public stage::native::EditorWindowServices {
 public:
  std::optional<std::array<float, 4>> GameViewRect() override {
    SDL_Window* w = SDL_GL_GetCurrentWindow();
    if (!w) return std::nullopt;
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(w, &x, &y);
    SDL_GetWindowSize(w, &width, &height);
    return std::array<float, 4>{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                                static_cast<float>(height)};
  }
};

}  // namespace

namespace javaclass {

// The cast gives null for an empty reference and for an object that is not the bridge's own, so
// both end in the same exception. The result is a plain reference: the caller's `ref` must keep
// the object held while it is used.
Object& Of(const JavaRef& ref) {
  auto* o = dynamic_cast<Object*>(ref.get());
  if (!o) throw JavaException("java.lang.NullPointerException");
  return *o;
}

// Throws in every case, which is why the value-returning lookups below can end with it and return
// nothing.
void Missing(const std::string& what) { throw JavaException("java.lang.NoSuchMethodError: " + what); }

std::string Utf8(const String& s) { return s.OrEmpty().empty() ? std::string() : s.ToUtf8(); }

std::shared_ptr<Object> Call::Make(std::string_view kind) const { return bridge.Make(kind); }

// For a static method whose class counts neither Every nor Found, the handler has to call this for
// the call to be counted. Call, GetStatic, SetStatic and Get have already counted before they run
// a handler.
void Call::Count() const { bridge.Count(owner, member); }

// The bridge's mutex is not recursive: a handler holding this guard must not call Make, Count, Sql
// or Notifications, which lock it themselves.
std::lock_guard<std::mutex> Call::Lock() const { return std::lock_guard<std::mutex>(bridge.lock_); }

// Takes no lock itself, so a handler holds Lock() for as long as it uses the state.
BridgeState& Call::State() const { return bridge.state_; }

DesktopSqlStore& Call::Sql() const { return bridge.Sql(); }

DesktopNotifications& Call::Notifications() const { return bridge.Notifications(); }

}  // namespace javaclass

using javaclass::Of;
using javaclass::Utf8;

// The view outlives the lock: entries are not erased, and an unordered_map does not move its
// elements when it grows. Callers may therefore keep it for the whole call.
std::string_view DesktopJavaBridge::Name(const String& name) {
  std::lock_guard<std::mutex> g(lock_);
  const std::u16string& units = name.OrEmpty();
  if (auto it = names_.find(std::u16string_view(units)); it != names_.end()) return it->second;
  return names_.emplace(units, Utf8(name)).first->second;
}

// Joins the key in the shared scratch_, so lock_ must be held. The result points into kinds_ and
// not into scratch_, which the next call overwrites.
std::string_view DesktopJavaBridge::KindLocked(std::string_view prefix, std::string_view name) {
  scratch_.assign(prefix).append(name);
  if (auto it = kinds_.find(std::string_view(scratch_)); it != kinds_.end()) return *it;
  return *kinds_.insert(scratch_).first;
}

std::shared_ptr<DesktopJavaBridge::Object> DesktopJavaBridge::Make(std::string_view prefix, std::string_view name) {
  std::lock_guard<std::mutex> g(lock_);
  const std::string_view kind = KindLocked(prefix, name);
  // Counts handles given out, whether the object is new or used again; Release counts them down.
  ++live_;
  // An object that only the pool still holds is free: no one can reach it
  // again but through the pool (the bridge hands out no weak references).
  // The fence orders its last holder's work before its use again; the
  // ThreadSanitizer does not follow fences, so its build makes every object
  // new.
  for (const std::shared_ptr<Object>& o : pool_) {
    // A count of 1 is the pool's own hold. With counts of 2, 1 and 1 the second object is taken.
    // lock_ keeps two threads from choosing the same one.
    if (!kReuseObjects || o.use_count() != 1) continue;
    std::atomic_thread_fence(std::memory_order_acquire);  // its last holder's writes are done
    o->kind = kind;
    // Without this the new object would still answer with its previous holder's fields.
    o->fields.Clear();
    // The returned copy raises the count to 2 before the lock is let go, so the next Make already
    // sees the object as held.
    return o;
  }
  auto o = std::make_shared<Object>();
  o->kind = kind;
  if (kReuseObjects) pool_.push_back(o);
  return o;
}

void DesktopJavaBridge::Count(std::string_view owner, std::string_view method) {
  std::lock_guard<std::mutex> g(lock_);
  countKey_.assign(owner);
  // FindClass passes no method, so its calls count under the class name alone, with no dot.
  if (!method.empty()) countKey_.append(1, '.').append(method);
  if (auto it = calls_.find(countKey_); it != calls_.end()) {
    ++it->second;
  } else {
    calls_.emplace(countKey_, 1);
  }
}

int32_t DesktopJavaBridge::Calls(const std::string& member) const {
  std::lock_guard<std::mutex> g(lock_);
  auto it = calls_.find(member);
  return it == calls_.end() ? 0 : it->second;
}

int32_t DesktopJavaBridge::Live() const {
  std::lock_guard<std::mutex> g(lock_);
  return live_;
}

// Only the count changes here. The object becomes free for Make when the last reference to it is
// gone, so each handle is to be released once for Live to stay right. Empty and foreign references
// are ignored.
void DesktopJavaBridge::Release(const JavaRef& object) {
  if (!dynamic_cast<Object*>(object.get())) return;
  std::lock_guard<std::mutex> g(lock_);
  --live_;
}

String DesktopJavaBridge::PackageName() { return u"ardel.island"; }

std::pair<String, String> DesktopJavaBridge::SystemLocale() {
  // The messages' locale as the C runtime chooses it: LC_ALL, LC_MESSAGES,
  // then LANG.
  std::string name;
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // A variable set to nothing is passed over as if it were not set.
    if (v && *v) {
      name = v;
      break;
    }
  }
  // Drops the encoding and the modifier: "de_DE.UTF-8" becomes "de_DE". A name with neither is
  // kept whole, since substr takes npos as the rest.
  const std::string base = name.substr(0, name.find_first_of(".@"));
  if (base.empty() || base == "C" || base == "POSIX") return {u"ja", u"JP"};
  const icu::Locale locale = icu::Locale::createCanonical(base.c_str());
  if (locale.isBogus() || std::string(locale.getLanguage()).empty()) return {u"ja", u"JP"};
  // The country may be empty: "de" answers "de" and an empty string.
  return {String::FromUtf8(locale.getLanguage()), String::FromUtf8(locale.getCountry())};
}

String DesktopJavaBridge::SystemTimeZone() {
  if (const char* tz = std::getenv("TZ"); tz && *tz) {
    // TZ may be written ":Europe/Berlin" or as a path into the zone folder. The colon goes first,
    // then everything through "zoneinfo/" (9 characters), so "/usr/share/zoneinfo/Europe/Berlin"
    // also yields "Europe/Berlin".
    std::string id = tz[0] == ':' ? tz + 1 : tz;
    const size_t at = id.find("zoneinfo/");
    if (at != std::string::npos) id = id.substr(at + 9);
    return String::FromUtf8(id);
  }
  std::error_code error;
  // With the error code nothing is thrown: where the file is missing or is no link, the search
  // goes on to ICU's own detection.
  const std::filesystem::path target = std::filesystem::read_symlink("/etc/localtime", error);
  if (!error) {
    const std::string t = target.string();
    const size_t at = t.find("zoneinfo/");
    if (at != std::string::npos) return String::FromUtf8(t.substr(at + 9));
  }
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
  icu::UnicodeString id;
  if (zone) zone->getID(id);
  std::string utf8;
  id.toUTF8String(utf8);
  return utf8.empty() ? String(u"GMT") : String::FromUtf8(utf8);
}

int32_t DesktopJavaBridge::RawOffset(const String& id) {
  const std::string utf8 = Utf8(id);
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(utf8)));
  // In milliseconds and without daylight saving: "Europe/Berlin" gives 3600000 in summer too.
  return zone ? zone->getRawOffset() : 0;
}

// Made at the first use. The reference is used after lock_ is let go, which works because the
// object is not replaced while the bridge lives and has a lock of its own.
DesktopNotifications& DesktopJavaBridge::Notifications() {
  std::lock_guard<std::mutex> g(lock_);
  if (!notifications_) notifications_ = std::make_unique<DesktopNotifications>();
  return *notifications_;
}

DesktopSqlStore& DesktopJavaBridge::Sql() {
  std::lock_guard<std::mutex> g(lock_);
  // The data folder is read only at this first use, so it must be in place by then; a later change
  // does not move the store.
  if (!sql_) sql_ = std::make_unique<DesktopSqlStore>(stage::io::DataFolder::Path() / "plugin" / "local.db");
  return *sql_;
}

DesktopJavaBridge::JavaRef DesktopJavaBridge::FindClass(const String& name) {
  const std::string_view n = Name(name);
  const javaclass::JavaClass* cls = javaclass::FindClass(n);
  if (!cls || !cls->findable) throw JavaException("java.lang.ClassNotFoundException: " + std::string(n));
  Count(n, {});
  // A class handle is an ordinary object whose kind is "class:" and the name. The static calls cut
  // the prefix off again, while an object from New has the bare class name as its kind.
  return Make("class:", n);
}

DesktopJavaBridge::JavaRef DesktopJavaBridge::New(const String& name, const JavaArgs& args) {
  const std::string_view n = Name(name);
  const javaclass::JavaClass* cls = javaclass::FindClass(n);
  if (!cls || !cls->make) throw JavaException("java.lang.ClassNotFoundException: " + std::string(n));
  Count(n, "<init>");
  auto made = Make(n);
  // `made` holds the object while the class's `make` fills it through the plain pointer.
  cls->make(javaclass::Call{*this, made.get(), n, "<init>", args});
  return made;
}

namespace {

// The argument list of the calls that reach a field, which have none.
const DesktopJavaBridge::JavaArgs kNoArgs;

// The class a class handle of the kind `kind` stands for; none for an
// object's kind or a class without answers.
const javaclass::JavaClass* HandleClass(std::string_view kind) {
  constexpr std::string_view prefix = "class:";
  return kind.starts_with(prefix) ? javaclass::FindClass(kind.substr(prefix.size())) : nullptr;
}

}  // namespace

DesktopJavaBridge::JavaValue DesktopJavaBridge::CallStatic(const JavaRef& cls, const String& method,
                                                           const JavaArgs& args) {
  // Asked every frame (the scale ratio), so the call's name is put together
  // only for an error; the count builds its key in a kept buffer.
  const std::string_view kind = Of(cls).kind;
  const std::string_view m = Name(method);
  // 6 is the length of "class:". For an object's kind the cut name serves only the error text, as
  // HandleClass then finds no class.
  const std::string_view owner = kind.substr(6);
  const javaclass::Call call{*this, nullptr, owner, m, args};
  if (const javaclass::JavaClass* c = HandleClass(kind)) {
    // Every counts a call before the lookup, so an unknown method is counted too; Found counts
    // only a method that has a handler.
    if (c->counting == javaclass::Counting::Every) Count(owner, m);
    if (const javaclass::Handler handler = javaclass::Find(c->statics, m)) {
      if (c->counting == javaclass::Counting::Found) Count(owner, m);
      return handler(call);
    }
  }
  javaclass::Missing(call.Qualified());
}

DesktopJavaBridge::JavaValue DesktopJavaBridge::Call(const JavaRef& object, const String& method,
                                                     const JavaArgs& args) {
  Object& o = Of(object);
  const std::string_view m = Name(method);
  // Counted before the lookup, so a method that ends in Missing is counted as well.
  Count(o.kind, m);
  const javaclass::Call call{*this, &o, o.kind, m, args};
  if (const javaclass::JavaClass* c = javaclass::FindClass(o.kind)) {
    if (const javaclass::Handler handler = javaclass::Find(c->methods, m)) return handler(call);
  }
  javaclass::Missing(call.Qualified());
}

DesktopJavaBridge::JavaValue DesktopJavaBridge::GetStatic(const JavaRef& cls, const String& field) {
  const std::string_view kind = Of(cls).kind;
  const std::string_view f = Name(field);
  const std::string_view owner = kind.substr(6);
  Count(owner, f);
  const javaclass::Call call{*this, nullptr, owner, f, kNoArgs};
  if (const javaclass::JavaClass* c = HandleClass(kind)) {
    if (const javaclass::Handler handler = javaclass::Find(c->staticFields, f)) return handler(call);
  }
  javaclass::Missing(call.Qualified());
}

void DesktopJavaBridge::SetStatic(const JavaRef& cls, const String& field, const JavaValue& value) {
  const std::string_view kind = Of(cls).kind;
  const std::string_view f = Name(field);
  const std::string_view owner = kind.substr(6);
  // The setter reads the new value through this pointer, which holds only for the length of the
  // call.
  const javaclass::Call call{*this, nullptr, owner, f, kNoArgs, &value};
  if (const javaclass::JavaClass* c = HandleClass(kind)) {
    if (const javaclass::Handler handler = javaclass::Find(c->staticSetters, f)) {
      // Unlike GetStatic, this counts only a field that has a setter.
      Count(owner, f);
      handler(call);
      return;
    }
  }
  javaclass::Missing(call.Qualified());
}

DesktopJavaBridge::JavaValue DesktopJavaBridge::Get(const JavaRef& object, const String& field) {
  Object& o = Of(object);
  const std::string_view f = Name(field);
  Count(o.kind, f);
  if (const javaclass::JavaClass* c = javaclass::FindClass(o.kind)) {
    // A handler comes before the stored fields, so it hides a stored field of the same name.
    if (const javaclass::Handler handler = javaclass::Find(c->fields, f))
      return handler(javaclass::Call{*this, &o, o.kind, f, kNoArgs});
  }
  const JavaValue* value = o.fields.Find(f);
  if (!value) throw JavaException("java.lang.NoSuchFieldError: " + std::string(o.kind) + "." + std::string(f));
  return *value;
}

void InstallDesktopPlugin() {
  Service<stage::native::JavaBridgeServices>::Install(std::make_shared<DesktopJavaBridge>());
  Service<stage::native::EditorWindowServices>::Install(std::make_shared<EditorWindow>());
}

void RemoveDesktopPlugin() {
  // Taken out in the reverse order of InstallDesktopPlugin.
  Service<stage::native::EditorWindowServices>::Install(nullptr);
  Service<stage::native::JavaBridgeServices>::Install(nullptr);
}

}  // namespace ardel::platform
