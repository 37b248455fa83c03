// What the shell's permission requests (IApplication::RequestPermission)
// need of the plugin bridge: whether a permission is granted, whether only
// the settings page can grant it now, the system request and the settings
// page. The built-in answers are the desktop's: everything is granted.
#pragma once

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {

class PermissionServices {
 public:
  virtual ~PermissionServices() = default;
  virtual bool HasPermission(const String& name) {
    ARDEL_DEFAULT_SERVED();
    (void)name;
    return true;
  }
  virtual bool CheckPermissionConfirmAfter(const String& name) {
    ARDEL_DEFAULT_SERVED();
    (void)name;
    return false;
  }
  // Asks the system; its answer comes back through IApplication::OnPermit
  // or OnNotPermit.
  virtual void RequestPermission2(const String& name) {
    ARDEL_DEFAULT_SERVED();
    (void)name;
  }
  virtual void ShowDetailsSettings() { ARDEL_DEFAULT_SERVED(); }
};

}  // namespace ardel::stage::ui
