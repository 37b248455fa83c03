/*
 * Makes a folder named after the process id, sweeping away those of dead processes first. Each
 * folder made is noted in a locked list, which one exit handler walks to delete them.
 */
#include "tests/fuzz/support/RunFolder.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace ardel::fuzz {

namespace fs = std::filesystem;

namespace {

std::mutex madeLock;
std::vector<fs::path>& Made() {
  static std::vector<fs::path> made;
  return made;
}

void RemoveMade() {
  std::lock_guard<std::mutex> hold(madeLock);
  std::error_code ignored;
  for (const fs::path& folder : Made()) fs::remove_all(folder, ignored);
}

}  // namespace

fs::path RunFolder(const std::string& prefix) {
  std::error_code ec;
  const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  for (const auto& entry : fs::directory_iterator(base, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
    // Signal 0 only asks whether the process exists. ESRCH alone means it is gone; a refusal for
    // lack of permission means it lives, so its folder stays.
    if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ec);
  }
  const fs::path folder = base / (prefix + std::to_string(getpid()));
  // Process ids are reused, and the sweep spares a folder bearing our own living id.
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  std::lock_guard<std::mutex> hold(madeLock);
  // Made() builds its list before the handler is registered, so at exit the handler runs before
  // the list is destroyed.
  if (Made().empty()) std::atexit(RemoveMade);
  Made().push_back(folder);
  return folder;
}

}  // namespace ardel::fuzz
