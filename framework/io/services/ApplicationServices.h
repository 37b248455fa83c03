// What the lower areas need of the application shell: the game's module,
// system properties, the data folder, the user-interface scale and the common
// control. The shell (framework/app, `IApplication`) installs itself when it
// records its UI thread; while none is installed the built-in answers are
// those of no shell: an empty module, no properties, no data folder, scale
// 100. ApplicationCalls makes the calls the way the framework does (the
// shell's facade offers them under the same names).
#pragma once

#include <memory>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/io/reflect/Assembly.h"
#include "framework/io/runtime/ApplicationManager.h"
#include "framework/io/serial/CommonControl.h"

namespace ardel::stage::ui {

class ApplicationServices {
 public:
  virtual ~ApplicationServices() = default;

  // The module the shell found at start.
  virtual Assembly EntryAssembly() const {
    ARDEL_DEFAULT_SERVED();
    return Assembly{};
  }
  // A system property: "microedition.platform" or "Platform" give the
  // device model; absent for what the shell does not know.
  virtual String Property(const String& key) const {
    ARDEL_DEFAULT_SERVED();
    (void)key;
    return String();
  }
  // The application's data folder.
  virtual String DataPath() const {
    ARDEL_DEFAULT_SERVED();
    return String();
  }
  // The user-interface scale in percent.
  virtual float ScaleRatio(bool forceAuto) const {
    ARDEL_DEFAULT_SERVED();
    (void)forceAuto;
    return 100.0f;
  }
  // The application's common control.
  CommonControl& Control() { return commonControl_; }

 private:
  CommonControl commonControl_;
};

class ApplicationCalls {
 public:
  ApplicationCalls() = delete;

  // The installed shell, or none.
  static std::shared_ptr<ApplicationServices> Shell() { return Service<ApplicationServices>::Installed(); }

  // The game's module: the hosted game's while one is loaded, else the
  // module the shell found at start (an empty one while there is no shell).
  static Assembly GetEntryAssembly() {
    if (std::shared_ptr<const Assembly> hosted = ApplicationManager::CurrentAssembly()) return *hosted;
    return Service<ApplicationServices>::Get()->EntryAssembly();
  }
  static String GetProperty(const String& key) { return Service<ApplicationServices>::Get()->Property(key); }
  static String GetDataPath() { return Service<ApplicationServices>::Get()->DataPath(); }
  // The user-interface scale in percent (100 while there is no shell).
  static float GetScaleRatio(bool forceAuto) { return Service<ApplicationServices>::Get()->ScaleRatio(forceAuto); }
  static CommonControl& GetCommonControl() { return Service<ApplicationServices>::Get()->Control(); }
};

}  // namespace ardel::stage::ui
