// The program's start chooses the heap's policy for its whole run: the C
// library's fast lists are off (platform/host/ProcessHeap.h). A probe
// preloaded into the built program frees a run of small blocks as the program
// ends and reports how many bytes the fast lists then hold; the same probe in
// another program shows that it sees them where they are on.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace process_heap {

namespace fs = std::filesystem;

#if defined(ARDEL_HEAP_PROBE) && defined(ARDEL_ISLAND_PROGRAM)

class ProcessHeapTest : public ::testing::Test {
 protected:
  fs::path folder_;
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("ardel-heap-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "data");
  }
  void TearDown() override { fs::remove_all(folder_); }

  // `program` run with `args` and the probe preloaded: the bytes its fast
  // lists held at its end, or -1 when it failed or the probe wrote nothing.
  long long FastListBytesAtEnd(const char* program, const std::vector<std::string>& args) {
    const fs::path report = folder_ / "fast";
    fs::remove(report);
    std::cout.flush();
    const pid_t child = ::fork();
    if (child == 0) {
      ::setenv("LD_PRELOAD", ARDEL_HEAP_PROBE, 1);
      ::setenv("ARDEL_HEAP_PROBE_FILE", report.c_str(), 1);
      ::setenv("ARDEL_DATA_DIR", (folder_ / "data").c_str(), 1);
      ::setenv("ARDEL_ASSET_DIR", ARDEL_BUILD_ASSET_DIR, 1);
      if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) std::_Exit(126);
      std::vector<char*> argv{const_cast<char*>(program)};
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(program, argv.data());
      std::_Exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      return -1;
    }
    std::ifstream in(report);
    long long bytes = -1;
    if (!(in >> bytes)) return -1;
    return bytes;
  }
};

TEST_F(ProcessHeapTest, TheProgramRunsWithoutTheAllocatorsFastLists) {
  // Another program, on the C library's default policy: the probe's frees
  // land on the fast lists.
  EXPECT_GT(FastListBytesAtEnd("/bin/true", {}), 0);
  // The built program, started headless from an empty data folder: none do.
  EXPECT_EQ(FastListBytesAtEnd(ARDEL_ISLAND_PROGRAM, {"--headless", "--fixed-step", "--frames", "2"}), 0);
}

#else

TEST(ProcessHeapTest, TheProgramRunsWithoutTheAllocatorsFastLists) {
  GTEST_SKIP() << "the probe is built in the plain build only: the sanitizers' allocators replace the C library's";
}

#endif

}  // namespace process_heap
