// The program's modal message dialogs through the plugin bridge: on the
// Android device build each is the plugin's dialog (on this desktop, the
// desktop layer's message box); elsewhere (the editor, which has no
// dialog tool here) the host's own answer given at construction, the same
// message box. Runs that answer from a script (headless runs, tests) keep
// the scripted answers and the record of what was shown.
#pragma once

#include <functional>

#include "framework/base/String.h"
#include "framework/io/runtime/ScriptedDialogs.h"

namespace ardel::stage::native {

class PluginDialogServices : public ui::ScriptedDialogServices {
 public:
  // A message dialog's result code for its type, title, message and button
  // labels (comma-separated, none for the type's own).
  using Show = std::function<int32_t(int32_t type, const String& title, const String& msg, const String& buttons)>;
  PluginDialogServices(bool scripted, Show offDevice) : scripted_(scripted), offDevice_(std::move(offDevice)) {}

  int32_t ShowNative(const ui::Dialog& dialog, const String& buttons) override;

 private:
  bool scripted_;
  Show offDevice_;
};

}  // namespace ardel::stage::native
