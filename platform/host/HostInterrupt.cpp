// The interrupt note and the modal box's watch.
#include "platform/host/HostInterrupt.h"

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

namespace ardel::platform {

namespace {

std::atomic<bool> interrupted{false};
extern "C" void OnInterrupt(int) { interrupted.store(true); }

// The program file a process runs (empty when it cannot be read).
std::string ProgramOf(const std::string& pid) {
  char buffer[4096];
  const std::string link = "/proc/" + pid + "/exe";
  const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer - 1);
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

// The parent of a process, from its status (-1 when it cannot be read).
long ParentOf(const std::string& pid) {
  std::ifstream status("/proc/" + pid + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("PPid:", 0) == 0) return std::strtol(line.c_str() + 5, nullptr, 10);
  }
  return -1;
}

// Stops the processes this one started that run this same program (the
// copies a modal box forks); others (a browser this one opened) are left.
void StopOwnCopies() {
  const long self = static_cast<long>(::getpid());
  const std::string program = ProgramOf("self");
  if (program.empty()) return;
  DIR* proc = ::opendir("/proc");
  if (!proc) return;
  while (const dirent* entry = ::readdir(proc)) {
    const std::string name = entry->d_name;
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    if (ParentOf(name) != self || ProgramOf(name) != program) continue;
    // The copy keeps this process's handlers: only a kill ends it.
    ::kill(static_cast<pid_t>(std::strtol(name.c_str(), nullptr, 10)), SIGKILL);
  }
  ::closedir(proc);
}

}  // namespace

struct InterruptScope::Saved {
  struct sigaction int_ {
  }, term_{};
};

InterruptScope::InterruptScope() : saved_(new Saved) {
  interrupted.store(false);
  struct sigaction a {};
  a.sa_handler = OnInterrupt;
  sigemptyset(&a.sa_mask);
  sigaction(SIGINT, &a, &saved_->int_);
  sigaction(SIGTERM, &a, &saved_->term_);
}

InterruptScope::~InterruptScope() {
  sigaction(SIGINT, &saved_->int_, nullptr);
  sigaction(SIGTERM, &saved_->term_, nullptr);
  delete saved_;
}

bool InterruptAsked() { return interrupted.load(); }

bool TakeInterrupt() { return interrupted.exchange(false); }

int32_t ShowUnlessInterrupted(const std::function<int32_t()>& show, int32_t onInterrupt) {
  if (InterruptAsked()) return onInterrupt;
  std::mutex lock;
  std::condition_variable changed;
  bool shown = false, stopped = false;
  // The watch looks at the note every 20 ms while the box is open.
  std::thread watch([&] {
    std::unique_lock<std::mutex> hold(lock);
    while (!shown) {
      if (InterruptAsked()) {
        hold.unlock();
        StopOwnCopies();
        hold.lock();
        stopped = true;
        // Looked at again: a box that had not forked its copy yet.
        changed.wait_for(hold, std::chrono::milliseconds(20));
        continue;
      }
      changed.wait_for(hold, std::chrono::milliseconds(20));
    }
  });
  const int32_t answer = show();
  {
    std::lock_guard<std::mutex> hold(lock);
    shown = true;
  }
  changed.notify_all();
  watch.join();
  return stopped || InterruptAsked() ? onInterrupt : answer;
}

}  // namespace ardel::platform
