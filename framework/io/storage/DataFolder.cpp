/*
 * Works out the folder the application keeps its data in, and merges the folders of earlier
 * program names into it. Path computes its answer anew on each call, so a later Set or SetProgram
 * takes effect at once. SetProgram has to come before MoveEarlierFolders, which otherwise does
 * nothing. One mutex guards the settings; it is not recursive, so it is released before calling
 * another function that takes it.
 */
#include "framework/io/storage/DataFolder.h"

#include <cstdlib>
#include <mutex>

#include "framework/io/runtime/Config.h"

namespace ardel::stage::io {

namespace fs = std::filesystem;

namespace {

std::mutex dataFolderLock;
fs::path chosen;
std::string programName;
std::vector<std::string> earlierProgramNames;

fs::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? fs::path(value) : fs::path();
}

// The folder the convention's data folders lie in.
fs::path ConventionBase() {
  if (fs::path xdg = FromEnvironment("XDG_DATA_HOME"); xdg.is_absolute()) return xdg;
  fs::path home = FromEnvironment("HOME");
  if (home.empty()) home = ".";
  return home / ".local" / "share";
}

std::string ProgramName() {
  {
    std::lock_guard<std::mutex> hold(dataFolderLock);
    if (!programName.empty()) return programName;
  }
  return Config::APPLI_NAME.IsNullOrEmpty() ? std::string("ardelapp") : Config::APPLI_NAME.ToUtf8();
}

// Moves one entry; across file systems by a copy and a removal.
bool MoveEntry(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (!error) return true;
  // Only a move between file systems is retried as a copy; after any other failure the entry stays
  // where it is.
  if (error != std::errc::cross_device_link) return false;
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
  if (error) {
    // A partial copy must go, or the next run would take it for an entry the new folder already
    // has.
    fs::remove_all(to, error);
    return false;
  }
  fs::remove_all(from, error);
  return true;
}

}  // namespace

fs::path DataFolder::Path() {
  {
    std::lock_guard<std::mutex> hold(dataFolderLock);
    if (!chosen.empty()) return chosen;
  }
  if (fs::path env = FromEnvironment(ENV_VAR); !env.empty()) return env;
  return ConventionBase() / ProgramName();
}

void DataFolder::Set(const fs::path& folder) {
  std::lock_guard<std::mutex> hold(dataFolderLock);
  chosen = folder;
}

void DataFolder::SetProgram(const std::string& name, const std::vector<std::string>& earlierNames) {
  std::lock_guard<std::mutex> hold(dataFolderLock);
  programName = name;
  earlierProgramNames = earlierNames;
}

void DataFolder::MergeInto(const fs::path& from, const fs::path& to, MoveReport& report) {
  std::error_code error;
  if (!fs::is_directory(fs::symlink_status(from, error))) return;
  fs::create_directories(to, error);
  if (!fs::is_directory(to, error)) {
    report.kept.push_back(from);
    return;
  }
  // The entries are gathered before the first move, because changing a folder while iterating over
  // it may or may not show in the iteration.
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
    entries.push_back(it->path());
  }
  for (const fs::path& entry : entries) {
    const fs::path target = to / entry.filename();
    // Links are judged as themselves: a dangling link at the target still counts as an entry
    // there, and a linked folder is not merged into.
    const fs::file_status here = fs::symlink_status(entry, error);
    const fs::file_status there = fs::symlink_status(target, error);
    if (!fs::exists(there)) {
      if (MoveEntry(entry, target)) {
        ++report.moved;
      } else {
        report.kept.push_back(entry);
      }
    } else if (fs::is_directory(here) && fs::is_directory(there)) {
      MergeInto(entry, target, report);
    } else {
      report.kept.push_back(entry);
    }
  }
  if (fs::is_empty(from, error) && !error) fs::remove(from, error);
}

DataFolder::MoveReport DataFolder::MoveEarlierFolders() {
  MoveReport report;
  std::vector<std::string> earlier;
  {
    std::lock_guard<std::mutex> hold(dataFolderLock);
    if (!chosen.empty() || programName.empty()) return report;
    earlier = earlierProgramNames;
  }
  if (!FromEnvironment(ENV_VAR).empty()) return report;
  const fs::path base = ConventionBase(), folder = Path();
  for (const std::string& name : earlier) {
    // An empty name would make `base / name` the base itself and pull in the data of other
    // programs; the current name would merge the folder into itself.
    if (name.empty() || name == programName) continue;
    MergeInto(base / name, folder, report);
  }
  return report;
}

}  // namespace ardel::stage::io
