// The shell's answers to the off-screen layers.
#include "framework/app/ShellLayerHost.h"

#include "framework/app/IApplication.h"

namespace ardel::stage::ui {

// With no running application or no form manager there is no form change to report, so both cases
// answer false.
bool ShellLayerHost::IsFormChanging() {
  IApplication* app = IApplication::GetCurrentApp();
  if (!app) return false;
  const std::shared_ptr<FormStackServices> forms = app->GetFormManager();
  return forms && forms->IsFormChanging();
}

// Safe to ask before an application exists: the null test comes first and gives false.
bool ShellLayerHost::IsApplicationRendering() {
  IApplication* app = IApplication::GetCurrentApp();
  return app && app->IsRendering();
}

String ShellLayerHost::DeviceModel() { return Service<HostServices>::Get()->DeviceModel(); }

}  // namespace ardel::stage::ui
