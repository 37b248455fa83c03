// The game's program: the desktop host around the game's application. The
// packaged data are read from the asset root: ARDEL_ASSET_DIR when set, else
// the installed one beside the program (<prefix>/share/ardel/assets for
// <prefix>/bin/island), else the build's asset folder.
#include <cstdlib>
#include <filesystem>

#include "framework/io/archive/PackagedAssetStore.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/main/Main.h"
#include "game/screens/ScreenSetup.h"
#include "platform/host/HostStartup.h"

namespace {

std::filesystem::path AssetRoot() {
  if (const char* dir = std::getenv("ARDEL_ASSET_DIR"); dir && *dir) return dir;
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "ardel" / "assets";
    if (std::filesystem::is_directory(installed / "Data", error)) return installed;
  }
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
  ardel::game::SetUpGameScreens();
  ardel::game::Main app;
  return ardel::platform::RunDesktopHost(argc, argv, app);
}
