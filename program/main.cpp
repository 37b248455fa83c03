// The game's program: the desktop host around the game's application. The
// packaged data are read from the asset root: ARDEL_ASSET_DIR when set, else
// the build's asset folder.
#include <cstdlib>
#include <filesystem>

#include "framework/io/archive/PackagedAssetStore.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/main/Main.h"
#include "platform/host/HostStartup.h"

namespace {

std::filesystem::path AssetRoot() {
  if (const char* dir = std::getenv("ARDEL_ASSET_DIR"); dir && *dir) return dir;
#ifdef ARDEL_BUILD_ASSET_DIR
  return ARDEL_BUILD_ASSET_DIR;
#else
  return {};
#endif
}

}  // namespace

int main(int argc, char** argv) {
  ardel::stage::io::PackagedAssetStore::SetRoot(AssetRoot());
  ardel::game::RegisterCommonScreens();
  ardel::game::Main app;
  return ardel::platform::RunDesktopHost(argc, argv, app);
}
