// Declared before a whole-program run's `Main`, so that it ends after the
// program: the services the program installed are taken away, so that the
// benchmarks run after it in the same process measure their own screens on
// their own stand-ins, not on the program's packs and pictures left behind
// (a screen drawing the program's pictures without the program's passes
// decoded them again every frame). The screens the run registered go with
// it too: a town benchmark run after it would otherwise build the fever
// notice, the yearly event and the high scores its events ask for. The
// town's shared picture pages go as well: the next run gathers its pictures
// into empty pages, as a new process does, not round the holes of this
// run's.
#pragma once

#include <string>

#include "framework/base/Service.h"
#include "framework/graphics/atlas/ImageAtlasManager.h"
#include "game/main/AppSetup.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"
#include "platform/plugin/DesktopJavaBridge.h"

namespace ardel::bench {

struct ProgramServicesRemoved {
  ProgramServicesRemoved() = default;
  ProgramServicesRemoved(const ProgramServicesRemoved&) = delete;
  ProgramServicesRemoved& operator=(const ProgramServicesRemoved&) = delete;
  ~ProgramServicesRemoved() {
    game::AppSetup::RemoveServices();
    game::ScreenRegistry::Clear();
    for (int32_t k = 0; k < game::GameForm::PICTURE_PAGE_COUNT; ++k)
      stage::ui::ImageAtlasManager::GetInstance().Dispose(game::GameForm::PICTURE_PAGE_FIRST + k);
  }
};

// The display metrics' refreshes so far, through the desktop bridge the
// program installed (once a second of the shell's clock). The call's name is
// made once, so that a frame may ask without allocating.
inline int32_t MetricsRefreshes() {
  static const std::string kRefresh = "android.view.Display.getMetrics";
  auto bridge =
      std::dynamic_pointer_cast<platform::DesktopJavaBridge>(Service<stage::native::JavaBridgeServices>::Installed());
  return bridge ? bridge->Calls(kRefresh) : 0;
}

}  // namespace ardel::bench
