// The online service as the program a player starts (`serve`): it answers on
// loopback at the port it was given, logs each request without its query,
// stops cleanly on TERM and on Ctrl-C (INT) with its state closed, and a
// second run keeps what the first one stored.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "framework/base/Exceptions.h"
#include "framework/online/CurlTransport.h"
#include "tests/framework/online/OnlineTestSupport.h"

using namespace ardel;
namespace fs = std::filesystem;

namespace {

// A port nobody listens on now.
int FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

class ServedService {
 public:
  ServedService(const fs::path& dir, int port) : port_(port), log_(dir / "out.log") {
    fs::create_directories(dir);
    fs::remove(log_);
    pid_ = fork();
    if (pid_ == 0) {
      if (!std::freopen(log_.c_str(), "a", stdout)) _exit(126);
      execl(ARDEL_SERVICE_PROGRAM, "ardel-online-standin", "serve", dir.c_str(), std::to_string(port).c_str(), nullptr);
      _exit(127);
    }
  }
  ~ServedService() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  // A GET of `path`, tried until the service listens (at most 10 s).
  std::string Get(const std::string& path) {
    auto transport = stage::system::CurlTransport::ForLoopbackTests();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      try {
        return online_test::Str(transport->Get(
            String::FromUtf8("http://127.0.0.1:" + std::to_string(port_) + path), 4096));
      } catch (const IOException&) {
        if (std::chrono::steady_clock::now() > until) return "(no answer)";
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
  }
  // The exit status after `signal`.
  int Stop(int signal) {
    kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  std::string Log() const {
    std::ifstream in(log_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  pid_t pid_ = -1;
  int port_;
  fs::path log_;
};

int Hits(const fs::path& dir) {
  sqlite3* db = nullptr;
  int n = -1;
  if (sqlite3_open_v2((dir / "state.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM hits WHERE tag = 'island'", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return n;
}

TEST(ServiceProgramTest, ServesLogsStopsCleanlyAndKeepsItsStateAcrossRuns) {
  online_test::TempFolders folders;
  const fs::path dir = folders.Root() / "service";
  struct Run {
    int signal;
    int hitsAfter;
  } runs[] = {{SIGTERM, 1}, {SIGINT, 2}};
  for (const Run& r : runs) {
    const int port = FreePort();
    ServedService service(dir, port);
    EXPECT_EQ(service.Get("/island/collect?uid=secret"), "GIF89a");
    EXPECT_EQ(service.Stop(r.signal), 0) << "a clean stop on signal " << r.signal;
    const std::string log = service.Log();
    EXPECT_NE(log.find("GET /island/collect 200"), std::string::npos) << log;
    EXPECT_EQ(log.find("secret"), std::string::npos) << "no query in the log";
    EXPECT_NE(log.find("service stopped"), std::string::npos) << log;
    EXPECT_EQ(Hits(dir), r.hitsAfter) << "the state of every run kept";
  }
}

}  // namespace
