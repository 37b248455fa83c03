// The application's data folder on this desktop host, where the preferences,
// the record folder "rs" and the files folder "files" live. In order:
// 1. the folder set with Set (the command line's choice, and tests);
// 2. the environment variable ARDEL_DATA_DIR when it is set and not empty;
// 3. the platform convention: $XDG_DATA_HOME/<program name> when
//    XDG_DATA_HOME is an absolute path, else ~/.local/share/<program name>
//    (the current folder stands for the home folder when HOME is unset).
// The program name is the one the program sets at its start (SetProgram),
// so that the folder is the same before and after the game's settings are
// read; without one it is Config::APPLI_NAME.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ardel::stage::io {

class DataFolder {
 public:
  static constexpr const char* ENV_VAR = "ARDEL_DATA_DIR";

  DataFolder() = delete;

  static std::filesystem::path Path();
  // Sets the folder; an empty path goes back to the environment and the
  // convention.
  static void Set(const std::filesystem::path& folder);
  // The program's own name for the convention's folder, and the names of
  // the folders beside it that earlier builds kept their data in.
  static void SetProgram(const std::string& name, const std::vector<std::string>& earlierNames);

  // What a move of earlier data folders did.
  struct MoveReport {
    int32_t moved = 0;                        // files and folders moved
    std::vector<std::filesystem::path> kept;  // left where they were: the new folder has its own
  };
  // When the folder is the convention's, moves everything in the earlier
  // builds' folders beside it into it and removes the emptied folders; an
  // entry the folder already has is never replaced (it stays where it was).
  // Errors are reported in the answer, never thrown.
  static MoveReport MoveEarlierFolders();
  // Moves the contents of `from` into `to` on the same rule (folders in
  // both are merged entry by entry), then removes `from` when it is empty.
  static void MergeInto(const std::filesystem::path& from, const std::filesystem::path& to, MoveReport& report);
};

}  // namespace ardel::stage::io
