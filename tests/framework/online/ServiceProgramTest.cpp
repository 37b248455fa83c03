// The online service as the program a player starts (`serve`): it answers on
// loopback at the port it was given, logs each request without its query,
// stops cleanly on TERM and on Ctrl-C (INT) with its state closed, and a
// second run keeps what the first one stored. A test program killed before
// its teardown takes the service it started with it.
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/framework/online/OnlineTestSupport.h"
#include "tests/support/standin/ServedService.h"

using namespace ardel;
namespace fs = std::filesystem;

namespace {

using online_test::ServedService;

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
    ServedService service(dir);
    EXPECT_EQ(service.Get("/island/collect?uid=secret"), "GIF89a");
    EXPECT_EQ(service.Stop(r.signal), 0) << "a clean stop on signal " << r.signal;
    const std::string log = service.Log();
    EXPECT_NE(log.find("GET /island/collect 200"), std::string::npos) << log;
    EXPECT_EQ(log.find("secret"), std::string::npos) << "no query in the log";
    EXPECT_NE(log.find("service stopped"), std::string::npos) << log;
    EXPECT_EQ(Hits(dir), r.hitsAfter) << "the state of every run kept";
  }
}

// Whether `pid`'s open descriptors include the pipe whose end `fd` is.
bool HoldsPipe(pid_t pid, int fd) {
  struct stat pipe {};
  if (fstat(fd, &pipe) != 0) return false;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
    struct stat held {};
    if (stat(entry.path().c_str(), &held) == 0 && held.st_dev == pipe.st_dev && held.st_ino == pipe.st_ino) return true;
  }
  return false;
}

// A test program that dies before its teardown (here killed outright, with
// its output a pipe as the test runner gives it) leaves no service running
// and none holding its output: the runner reads that output to its end.
TEST(ServiceProgramTest, AProgramKilledBeforeItsTeardownTakesItsServiceWithIt) {
  online_test::TempFolders folders;
  const fs::path dir = folders.Root() / "service";
  // The orphaned service is handed to this process, to be waited for.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  int output[2], told[2];
  ASSERT_EQ(pipe(output), 0);
  ASSERT_EQ(pipe(told), 0);
  const pid_t program = fork();
  ASSERT_GE(program, 0);
  if (program == 0) {
    dup2(output[1], 1);
    dup2(output[1], 2);
    close(output[0]);
    close(output[1]);
    close(told[0]);
    auto* service = new ServedService(dir);  // never stopped
    const pid_t pid = service->Pid();
    if (write(told[1], &pid, sizeof pid) != sizeof pid) _exit(1);
    for (;;) pause();
  }
  close(output[1]);
  close(told[1]);
  pid_t service = -1;
  ASSERT_EQ(read(told[0], &service, sizeof service), static_cast<ssize_t>(sizeof service));
  close(told[0]);
  const bool listening = online_test::WaitFor([&] {
    std::ifstream in(dir / "out.log");
    std::string line;
    return std::getline(in, line) && line.find("service listening") != std::string::npos;
  });
  EXPECT_TRUE(listening) << "the service started";
  EXPECT_FALSE(HoldsPipe(service, output[0])) << "the service holds the program's output";

  kill(program, SIGKILL);
  waitpid(program, nullptr, 0);
  int status = 0;
  const bool ended = online_test::WaitFor([&] { return waitpid(service, &status, WNOHANG) == service; }, 30);
  EXPECT_TRUE(ended) << "the service still runs after the program that started it died";
  if (ended) {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the service stopped cleanly: " << status;
  } else {
    kill(service, SIGKILL);
    waitpid(service, nullptr, 0);
  }
  pollfd end{output[0], POLLIN, 0};
  char byte = 0;
  EXPECT_TRUE(poll(&end, 1, 5000) == 1 && read(output[0], &byte, 1) == 0) << "the program's output reaches its end";
  close(output[0]);
  prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
