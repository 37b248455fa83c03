// The plugin wrapper's calls: Init on the calling thread, the rest on the UI
// thread.
#include "game/main/AppPlugin.h"

#include "framework/app/IApplication.h"
#include "game/main/services/AppPluginServices.h"

namespace ardel::game {

void AppPlugin::Init(int32_t language, bool log) { AppPluginServices::Get()->Init(language, log); }

void AppPlugin::Finish() {
  stage::ui::IApplication::RunOnUiThread([] { AppPluginServices::Get()->Finish(); }, true);
}

int32_t AppPlugin::ShowPurchaseLog(const String& title, int32_t num, const String& text, bool log) {
  return stage::ui::IApplication::RunOnUiThread(
      [&] { return AppPluginServices::Get()->ShowPurchaseLog(title, num, text, log); }, true);
}

void AppPlugin::LaunchMailer(const String& subject, const String& text) {
  stage::ui::IApplication::RunOnUiThread([&] { AppPluginServices::Get()->LaunchMailer(subject, text); }, true);
}

}  // namespace ardel::game
