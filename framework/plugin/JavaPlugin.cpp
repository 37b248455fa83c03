// The Java runtime's locale, time zone and memory answers.
#include "framework/plugin/JavaPlugin.h"

namespace ardel::stage::native {

namespace {

// The off-device answers, one copy: the base runtime's built-in ones.
JavaPluginServices& OffDevice() {
  // Made on the first call and kept to the end of the program. It is a plain JavaPluginServices
  // and not the installed service: that one may be JavaRuntimeServices, which asks JavaPlugin
  // again and would never come to an answer.
  static JavaPluginServices builtIn;
  return builtIn;
}

// Calls `method` on the object `first` answered, and lets go of that object
// afterwards, also when the call fails.
JavaValue CallOnResult(const JavaRef& first, const String& method, const JavaArgs& args = {}) {
  std::shared_ptr<JavaBridgeServices> bridge = PluginBase::Bridge();
  // The destructor runs after the call's value has been made and also when Call throws. Only then
  // does the caller convert the value with As, so `first` is already released by that time.
  struct Release {
    const JavaRef& r;
    ~Release() {
      if (r) PluginBase::Bridge()->Release(r);
    }
  } release{first};
  return bridge->Call(first, method, args);
}

}  // namespace

// init_ is set last: when a class lookup throws, the flag stays as it was and the next operation
// tries again. Off the device only the flag is set and the classes stay null.
void JavaPlugin::Init() {
  if (PluginBase::IsAndroidDevice()) {
    std::shared_ptr<JavaBridgeServices> bridge = PluginBase::Bridge();
    JavaRef locale = bridge->FindClass(u"java.util.Locale");
    JavaRef zone = bridge->FindClass(u"java.util.TimeZone");
    JavaRef runtime = bridge->FindClass(u"java.lang.Runtime");
    // Taken after the three lookups, so no Java call runs under the lock and the three classes
    // change together.
    std::lock_guard<std::mutex> g(lock_);
    locale_ = locale, timeZone_ = zone, runtime_ = runtime;
  }
  init_.store(true);
}

void JavaPlugin::EnsureInit() {
  // A device build reached after a start off the device binds its classes
  // then.
  bool unbound = false;
  if (init_.load() && PluginBase::IsAndroidDevice()) {
    std::lock_guard<std::mutex> g(lock_);
    // locale_ stands for all three classes, since Init sets and Reset clears them together.
    unbound = !locale_;
  }
  // The guard above has ended by here. Init takes lock_ itself, and a std::mutex locked twice by
  // one thread would hang.
  if (!init_.load() || unbound) Init();
}

void JavaPlugin::Reset() {
  std::lock_guard<std::mutex> g(lock_);
  locale_ = timeZone_ = runtime_ = nullptr;
  init_.store(false);
}

Array<String> JavaPlugin::GetDefaultLocale() {
  return PluginBase::OnUi([]() -> Array<String> {
    EnsureInit();
    if (!PluginBase::IsAndroidDevice()) return OffDevice().JavaPluginServices::GetDefaultLocale();
    const JavaRef locale = PluginBase::Bridge()->CallStatic(locale_, u"getDefault", {}).As<JavaRef>();
    std::shared_ptr<JavaBridgeServices> bridge = PluginBase::Bridge();
    // CallOnResult does not fit here: it lets go of the object after one call, and the locale has
    // to answer two.
    struct Release {
      const JavaRef& r;
      ~Release() {
        if (r) PluginBase::Bridge()->Release(r);
      }
    } release{locale};
    const String language = bridge->Call(locale, u"getLanguage", {}).As<String>();
    const String country = bridge->Call(locale, u"getCountry", {}).As<String>();
    return Array<String>{language, country};
  });
}

String JavaPlugin::GetDefaultTimeZone() {
  return PluginBase::OnUi([]() -> String {
    EnsureInit();
    if (!PluginBase::IsAndroidDevice()) return OffDevice().JavaPluginServices::GetDefaultTimeZone();
    const JavaRef zone = PluginBase::Bridge()->CallStatic(timeZone_, u"getDefault", {}).As<JavaRef>();
    return CallOnResult(zone, u"getID").As<String>();
  });
}

// The raw offset is in milliseconds and leaves out daylight saving: on the device "Asia/Tokyo"
// gives 9 * 3,600,000 = 32,400,000. Java answers GMT for a zone id it does not know, so such a
// name gives 0 and no failure.
int32_t JavaPlugin::GetUtcOffset(const String& timezone) {
  return PluginBase::OnUi([&]() -> int32_t {
    EnsureInit();
    if (!PluginBase::IsAndroidDevice()) return OffDevice().JavaPluginServices::GetUtcOffset(timezone);
    const JavaRef zone =
        PluginBase::Bridge()->CallStatic(timeZone_, u"getTimeZone", {JavaValue(timezone)}).As<JavaRef>();
    return CallOnResult(zone, u"getRawOffset").As<int32_t>();
  });
}

int64_t JavaPlugin::FreeMemory() {
  return PluginBase::OnUi([]() -> int64_t {
    EnsureInit();
    if (!PluginBase::IsAndroidDevice()) return OffDevice().JavaPluginServices::FreeMemory();
    const JavaRef rt = PluginBase::Bridge()->CallStatic(runtime_, u"getRuntime", {}).As<JavaRef>();
    return CallOnResult(rt, u"freeMemory").As<int64_t>();
  });
}

// The heap Java holds at the moment, not the most it may grow to; taking FreeMemory from it gives
// the part in use.
int64_t JavaPlugin::TotalMemory() {
  return PluginBase::OnUi([]() -> int64_t {
    EnsureInit();
    if (!PluginBase::IsAndroidDevice()) return OffDevice().JavaPluginServices::TotalMemory();
    const JavaRef rt = PluginBase::Bridge()->CallStatic(runtime_, u"getRuntime", {}).As<JavaRef>();
    return CallOnResult(rt, u"totalMemory").As<int64_t>();
  });
}

}  // namespace ardel::stage::native
