// The game's program: the desktop host around the game's application. The
// packaged data are read from the asset root: ARDEL_ASSET_DIR when set, else
// the installed one beside the program (<prefix>/share/ardel/assets for
// <prefix>/bin/island), else the build's asset folder.
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/storage/DataFolder.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/main/Main.h"
#include "game/screens/ScreenSetup.h"
#include "game/services/ServiceSetup.h"
#include "platform/host/HostStartup.h"
#include "platform/host/ProcessHeap.h"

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

// How long ago the process started (its start as the kernel keeps it, in
// clock ticks since the machine's boot), so that the boot's measurement
// includes the loading of the program before main; zero when it cannot be
// read.
std::chrono::steady_clock::duration ProcessAge() {
  std::ifstream in("/proc/self/stat");
  std::string stat;
  std::getline(in, stat);
  // The fields after the command's closing parenthesis: state is field 3,
  // the start time field 22.
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return {};
  std::string field;
  size_t at = close + 2;
  for (int32_t n = 3; n <= 22 && at < stat.size(); ++n) {
    const size_t end = stat.find(' ', at);
    field = stat.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  const long ticks = ::sysconf(_SC_CLK_TCK);
  timespec now{};
  if (ticks <= 0 || field.empty() || ::clock_gettime(CLOCK_BOOTTIME, &now) != 0) return {};
  const double started = std::strtod(field.c_str(), nullptr) / static_cast<double>(ticks);
  const double age = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
  if (age < 0 || age > 60) return {};
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(age));
}

}  // namespace

int main(int argc, char** argv) {
  ardel::platform::ChooseProcessHeap();
  ardel::game::Main::SetProcessStart(std::chrono::steady_clock::now() - ProcessAge());
  ardel::stage::io::PackagedAssetStore::SetRoot(AssetRoot());
  // The data folder is named after the program; earlier builds kept the
  // preferences under the framework's name and the saves under the game's.
  ardel::stage::io::DataFolder::SetProgram("island", {"ardelapp", "Brindle"});
  ardel::game::RegisterCommonScreens();
  ardel::game::SetUpGameScreens();
  ardel::game::SetUpGameServices();
  ardel::game::Main app;
  return ardel::platform::RunDesktopHost(argc, argv, app);
}
