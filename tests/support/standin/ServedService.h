// Our online service run as the program a player starts (`serve`), for a
// test: on a free loopback port, its state and its log in `dir`, stopped by
// a signal. A test program that includes it defines ARDEL_SERVICE_PROGRAM.
//
// The service ends with the test program, also one that dies before its
// teardown (a failed check that aborts, a sanitizer's halt): it gets TERM
// when the thread that started it ends, so a service is started from the
// thread that runs the test. It holds none of the test program's
// descriptors: the test runner reads the program's output until every
// holder of it has closed it, and a service left holding it would keep the
// runner waiting. What the service writes to its error output is passed on
// to the test program's when it is stopped.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "framework/base/Exceptions.h"
#include "framework/online/CurlTransport.h"

namespace online_test {

// A loopback port nobody listens on now.
inline int FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
    addr.sin_port = 0;
  if (fd >= 0) close(fd);
  return ntohs(addr.sin_port);
}

class ServedService {
 public:
  explicit ServedService(const std::filesystem::path& dir)
      : port_(FreePort()), log_(dir / "out.log"), errors_(dir / "err.log") {
    std::filesystem::create_directories(dir);
    std::filesystem::remove(log_);
    std::filesystem::remove(errors_);
    const std::string port = std::to_string(port_);
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
      // Only calls that are safe between a fork and an exec from here on.
      if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) _exit(125);
      const int in = open("/dev/null", O_RDONLY);
      const int out = open(log_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      const int err = open(errors_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
      close_range(3, ~0U, 0);
      execl(ARDEL_SERVICE_PROGRAM, "ardel-online-standin", "serve", dir.c_str(), port.c_str(), nullptr);
      _exit(127);
    }
  }
  ~ServedService() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      PassOnErrors();
    }
  }
  ServedService(const ServedService&) = delete;
  ServedService& operator=(const ServedService&) = delete;

  // The address of `path` on the service.
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // A GET of `path`, tried until the service listens (at most 10 s).
  std::string Get(const std::string& path) {
    auto transport = ardel::stage::system::CurlTransport::ForLoopbackTests();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      try {
        const ardel::ByteArray b = transport->Get(ardel::String::FromUtf8(Url(path)), 4096);
        return std::string(b.begin(), b.end());
      } catch (const ardel::IOException&) {
        if (std::chrono::steady_clock::now() > until) return "(no answer)";
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
  }
  // The exit status after `signal` (128 + the signal when it killed it).
  int Stop(int signal) {
    kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    PassOnErrors();
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  std::string Log() const { return Read(log_); }
  pid_t Pid() const { return pid_; }

 private:
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void PassOnErrors() const {
    const std::string errors = Read(errors_);
    if (!errors.empty()) std::cerr << "the service's error output:\n" << errors;
  }

  pid_t pid_ = -1;
  int port_;
  std::filesystem::path log_;
  std::filesystem::path errors_;
};

}  // namespace online_test
