// The modal message dialogs through the plugin bridge.
#include "framework/plugin/PluginDialogServices.h"

#include "framework/io/runtime/Dialog.h"
#include "framework/plugin/ArdelPlugin.h"

namespace ardel::stage::native {

// The script wins even on the device build, so scripted runs never wait for a real dialog.
// offDevice_ may be empty, and calling an empty std::function throws, hence the test before the
// scripted fallback.
int32_t PluginDialogServices::ShowNative(const ui::Dialog& dialog, const String& buttons) {
  if (scripted_) return ScriptedDialogServices::ShowNative(dialog, buttons);
  if (PluginBase::IsAndroidDevice())
    return ArdelPlugin::ShowDialog(dialog.Type(), dialog.Title(), dialog.Text(), buttons);
  if (offDevice_) return offDevice_(dialog.Type(), dialog.Title(), dialog.Text(), buttons);
  return ScriptedDialogServices::ShowNative(dialog, buttons);
}

}  // namespace ardel::stage::native
