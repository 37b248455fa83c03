// What booting a hosted game module asks of the host and the drawing layer:
// clearing the offscreen objects, swapping the application component on the
// host object and releasing every sound, resource pack and picture. The
// built-in answers do nothing beyond the scene's own objects (this build
// never boots another module); the shell and the drawing layer may install
// their own with Service<HostingServices>::Install.
#pragma once

#include <functional>
#include <memory>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/io/reflect/Scene.h"

namespace ardel::stage::ui {

class HostingServices {
 public:
  using MainFactory = std::function<std::shared_ptr<util::Component>()>;

  virtual ~HostingServices() = default;

  // Disposes every offscreen object of the host.
  virtual void DestroyOffscreens() { ARDEL_DEFAULT_SERVED(); }
  // Removes the running application component from `host` (the object named
  // "main" or "Main"); nothing for a host without one.
  virtual void DestroyApplication(const std::shared_ptr<util::GameObject>& host) {
    ARDEL_DEFAULT_SERVED();
    (void)host;
  }
  // The factory of the running application component of `host`, remembered
  // when the root first hands over; none when it cannot be told.
  virtual MainFactory RunningApplication(const std::shared_ptr<util::GameObject>& host) {
    ARDEL_DEFAULT_SERVED();
    (void)host;
    return {};
  }
  // Adds a new application component made by `create` to `host`.
  virtual void AttachApplication(const std::shared_ptr<util::GameObject>& host, const MainFactory& create) {
    ARDEL_DEFAULT_SERVED();
    if (create) host->Attach(create());
  }
  // Stops every sound; disposes every live resource pack and picture, last first.
  virtual void ReleaseAllResource() { ARDEL_DEFAULT_SERVED(); }
};

}  // namespace ardel::stage::ui
