// Web addresses handed to the system's opener.
#include "platform/plugin/DesktopOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string>
#include <thread>

#include "framework/io/runtime/Log.h"

extern char** environ;

namespace ardel::platform {

bool DesktopOpener::Acceptable(const String& url) {
  if (url.IsNullOrEmpty()) return false;
  const std::string u = url.ToUtf8();
  if (u.rfind("https://", 0) != 0 && u.rfind("http://", 0) != 0) return false;
  const size_t host = u.find("://") + 3;
  if (host >= u.size() || u[host] == '/') return false;  // no host
  for (unsigned char c : u) {
    if (c <= 0x20 || c >= 0x7f) return false;
    if (std::strchr(";|`$<>\\\"'(){}", c) != nullptr) return false;
  }
  return true;
}

bool DesktopOpener::Open(const String& url, bool wait) {
  if (!Acceptable(url)) {
    stage::util::Log::HostLog(u"[OpenURL] refused: " + stage::util::Log::RedactUrl(url).OrEmpty());
    return false;
  }
  std::string address = url.ToUtf8();
  char* argv[] = {const_cast<char*>(PROGRAM), address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, PROGRAM, nullptr, nullptr, argv, environ) != 0) {
    stage::util::Log::HostLog(String(u"[OpenURL] the opener could not be started"));
    return false;
  }
  if (wait) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  // The opener ends on its own once it has handed the address on; a thread
  // of its own collects it so that no finished process is left behind.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace ardel::platform
