// The plugin bridge's generic calls and its one test of the build. Every
// Java call of the bridge runs on the UI thread: the caller hands it over as
// a UI-thread task and waits (in 1 ms sleeps when it is another thread, with
// no time-out); a failure on the Java side comes back to the caller as it
// was raised.
//
// An *Android device build* is the phone build (Config::APPLI_TYPE is
// APPLITYPE_ANDROID) outside the editor that has a Java bridge to call: on
// this desktop that is the program with its desktop layer installed
// (platform/plugin). Only then does the bridge touch Java; everywhere else
// (the editor, tests, builds without the layer) every operation answers its
// off-device default.
#pragma once

#include <vector>

#include <memory>

#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/plugin/services/JavaBridgeServices.h"

namespace ardel::stage::native {

class PluginBase {
 public:
  PluginBase() = delete;

  // See above.
  static bool IsAndroidDevice() {
    return Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::STAGE_EDITOR && HasBridge();
  }
  // Whether a Java bridge is installed (the host runs the plugin).
  static bool HasBridge() { return Service<JavaBridgeServices>::Installed() != nullptr; }
  // The bridge in force.
  static std::shared_ptr<JavaBridgeServices> Bridge() { return Service<JavaBridgeServices>::Get(); }
  // The host's activity class, whose static field `currentActivity` holds the
  // running activity.
  static constexpr const char16_t* ACTIVITY_CLASS = u"ardel.stage.player.StagePlayer";

  // Runs `work` on the UI thread and waits for it: at once on the UI
  // thread, else queued. Its failure reaches the caller.
  template <class F>
  static auto OnUi(F work) {
    return ui::UiThread::RunOnUiThread(std::move(work), true);
  }

  // One bridge call each, as a waited UI-thread task. They make no test of
  // the build of their own: callers use them on Android device builds.
  static void CallStatic(const JavaRef& cls, const String& method, const JavaArgs& args) {
    OnUi([&] { Bridge()->CallStatic(cls, method, args); });
  }
  static void Call(const JavaRef& object, const String& method, const JavaArgs& args) {
    OnUi([&] { Bridge()->Call(object, method, args); });
  }
  template <class T>
  static T CallStatic(const JavaRef& cls, const String& method, const JavaArgs& args) {
    return OnUi([&] { return Bridge()->CallStatic(cls, method, args).template As<T>(); });
  }
  template <class T>
  static T Call(const JavaRef& object, const String& method, const JavaArgs& args) {
    return OnUi([&] { return Bridge()->Call(object, method, args).template As<T>(); });
  }
  template <class T>
  static T GetStatic(const JavaRef& cls, const String& field) {
    return OnUi([&] { return Bridge()->GetStatic(cls, field).template As<T>(); });
  }
  template <class T>
  static T Get(const JavaRef& object, const String& field) {
    return OnUi([&] { return Bridge()->Get(object, field).template As<T>(); });
  }
};

// Releases every object kept on the way when it goes, also when a call
// failed, the last kept first.
struct Releases {
  std::vector<JavaRef> held;
  JavaRef Keep(JavaRef r) {
    held.push_back(r);
    return r;
  }
  ~Releases() {
    std::shared_ptr<JavaBridgeServices> bridge = PluginBase::Bridge();
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
      if (*it) bridge->Release(*it);
    }
  }
};

// Drives a Java job that runs on its own: the static method starts it and
// answers the job (an object with isRunning() and getResult()), which is
// polled once per UI-thread run of the queue until it has ended.
class AsyncThread {
 public:
  AsyncThread() = delete;

  // The job's result text; none when no job was started (off the device,
  // or the method answered none) or when the job answered none.
  static String CallStatic(const JavaRef& javaClass, const String& methodName, const JavaArgs& args);
};

}  // namespace ardel::stage::native
