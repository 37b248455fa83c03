// The application's data folder on this desktop host, where the record
// folder "rs" and the files folder "files" live. In order:
// 1. the folder set with Set (the command line's choice, and tests);
// 2. the environment variable ARDEL_DATA_DIR when it is set and not empty;
// 3. the platform convention: $XDG_DATA_HOME/<application name> when
//    XDG_DATA_HOME is an absolute path, else ~/.local/share/<application
//    name> (the current folder stands for the home folder when HOME is unset).
// The application name is Config::APPLI_NAME.
#pragma once

#include <filesystem>

namespace ardel::stage::io {

class DataFolder {
 public:
  static constexpr const char* ENV_VAR = "ARDEL_DATA_DIR";

  DataFolder() = delete;

  static std::filesystem::path Path();
  // Sets the folder; an empty path goes back to the environment and the
  // convention.
  static void Set(const std::filesystem::path& folder);
};

}  // namespace ardel::stage::io
