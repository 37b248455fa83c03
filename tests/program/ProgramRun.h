// Putting back what a run of the program from a test leaves set in the
// test's process, once the run is over.
#pragma once

#include <filesystem>

#include "framework/base/JThread.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/runtime/ActionReplay.h"
#include "framework/io/storage/DataFolder.h"

namespace ardel::testing {

// After a run in `folder`: the replay player stopped; the town's layers
// disposed (their list is the process's, and the next start in this
// process must not draw them); the abort flag of a run that quit the game
// cleared (the next start needs it clear); the data folder and the asset
// root put back; and the run's folder removed.
inline void EndProgramRun(const std::filesystem::path& folder) {
  stage::ui::ActionReplay::Reset();
  stage::ui::Offscreen::DisposeAll();
  java::lang::JThread::abort_.store(false);
  stage::io::DataFolder::Set({});
  stage::io::PackagedAssetStore::SetRoot({});
  std::filesystem::remove_all(folder);
}

// After a store was made in `scratch` for a run to start from: the data
// folder put back and the scratch folder removed.
inline void DropScratchStore(const std::filesystem::path& scratch) {
  stage::io::DataFolder::Set({});
  std::filesystem::remove_all(scratch);
}

}  // namespace ardel::testing
