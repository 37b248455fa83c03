// The desktop host's preference store: the values in memory, kept in one small
// text file "prefs.txt" under a data folder.
//
// File form (UTF-8): the line "ardel-prefs 1", then one line per entry
// "<type>\t<key>\t<value>" with type i (int), f (float, shortest exact decimal)
// or s (string), and the line "end <number of entries>". Keys and strings
// escape "\\", tab, line feed and carriage return as \\ \t \n \r, and a lone
// surrogate unit as \uXXXX.
//
// Save writes a temporary file in the same folder ("prefs.txt.tmp-<process>-
// XXXXXX"), flushes it to disk and renames it over the file, so a crash
// leaves the old or the new file whole. Opening the store removes the
// temporary files of saves whose process no longer runs, and nothing else.
// A damaged file found when opening is moved aside (prefs.txt.damaged, or
// .damaged.1, .2 ...), reported through the log and DamagedCopy(), and the
// store starts empty; so is a file that cannot be read and a folder of that
// name. One that cannot be moved aside is an I/O error.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "framework/io/services/PreferenceStore.h"

namespace ardel::platform {

class FilePreferenceStore : public stage::io::MemoryPreferenceStore {
 public:
  static constexpr const char* FILE_NAME = "prefs.txt";

  // Opens the store of `folder` and reads its file when there is one (the
  // folder is made by the first Save when missing).
  explicit FilePreferenceStore(std::filesystem::path folder);

  // Writes every value to the file; a failure is an I/O error and leaves the
  // previous file as it was.
  void Save() override;

  const std::filesystem::path& FilePath() const noexcept { return file_; }
  // Where a damaged file was moved when the store was opened; empty when the
  // file was sound or missing.
  const std::filesystem::path& DamagedCopy() const noexcept { return damagedCopy_; }
  // What was wrong with that file (empty when nothing).
  const std::string& DamageReason() const noexcept { return damageReason_; }

  // The file text of `values` and its reading back; reading fails with a
  // format error naming the first damaged line.
  static std::string Format(const Values& values);
  static Values Parse(const std::string& text);

  // Whether `name` (a file of the store's folder) is a temporary file that a
  // killed save left behind.
  static bool IsLeftover(const std::string& name);

 private:
  void Load();
  void SweepLeftovers();

  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::filesystem::path damagedCopy_;
  std::string damageReason_;
  std::mutex saveLock_;
};

}  // namespace ardel::platform
