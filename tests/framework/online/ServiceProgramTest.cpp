// The online service as the program a player starts (`serve`): it answers on
// loopback at the port it was given, logs each request without its query,
// stops cleanly on TERM and on Ctrl-C (INT) with its state closed, and a
// second run keeps what the first one stored.
#include <signal.h>
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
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

}  // namespace
