// The companion Android plugin's facade. What the lower areas ask of it
// (preference store, device user, trusted clock, capture folder, share
// chooser) is declared where io needs it:
// framework/io/services/ArdelPluginServices.h, with the off-device answers and
// the root-folder rule of the preference keys. The bridge installs its
// implementation with Service<ArdelPluginServices>::Install.
#pragma once

#include "framework/io/services/ArdelPluginServices.h"

namespace ardel::stage::native {

// The preference calls under the root folder, the user, clock, capture and
// share calls, RootFolder / SetRootFolder and Services().
class ArdelPlugin : public ArdelPluginCalls {
 public:
  ArdelPlugin() = delete;
};

}  // namespace ardel::stage::native
