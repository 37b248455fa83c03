#include "framework/io/storage/DataFolder.h"

#include <cstdlib>
#include <mutex>

#include "framework/io/runtime/Config.h"

namespace ardel::stage::io {

namespace {

std::mutex dataFolderLock;
std::filesystem::path chosen;

std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path DataFolder::Path() {
  {
    std::lock_guard<std::mutex> hold(dataFolderLock);
    if (!chosen.empty()) return chosen;
  }
  if (std::filesystem::path env = FromEnvironment(ENV_VAR); !env.empty()) return env;
  const std::string app = Config::APPLI_NAME.IsNullOrEmpty() ? std::string("ardelapp") : Config::APPLI_NAME.ToUtf8();
  if (std::filesystem::path xdg = FromEnvironment("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / app;
  std::filesystem::path home = FromEnvironment("HOME");
  if (home.empty()) home = ".";
  return home / ".local" / "share" / app;
}

void DataFolder::Set(const std::filesystem::path& folder) {
  std::lock_guard<std::mutex> hold(dataFolderLock);
  chosen = folder;
}

}  // namespace ardel::stage::io
