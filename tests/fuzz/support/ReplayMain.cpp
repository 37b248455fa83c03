// The replay of fuzz targets in the ordinary test suite: every seed and every
// kept input of the targets named on the command line (all targets when none
// is named) goes once through its reader, under whatever sanitizers the build
// has. A fault aborts the program; success prints what ran.
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/fuzz/support/FuzzTarget.h"
#include "tests/fuzz/support/KeptInputs.h"

int main(int argc, char** argv) {
  int ran = 0;
  for (const ardel::fuzz::Target& target : ardel::fuzz::Targets()) {
    bool wanted = argc < 2;
    for (int i = 1; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], target.name) == 0;
    if (!wanted) continue;
    const ardel::fuzz::Seeds seeds = target.seeds();
    for (const ardel::ByteArray& seed : seeds) ardel::fuzz::RunOne(target, seed);
    const auto kept = ardel::fuzz::KeptInputs(ARDEL_FUZZ_INPUTS, target.name);
    for (const auto& [file, bytes] : kept) {
      std::printf("%s: %s\n", target.name, file.filename().c_str());
      std::fflush(stdout);
      ardel::fuzz::RunOne(target, bytes);
    }
    std::printf("%s: %zu seeds, %zu kept inputs\n", target.name, seeds.size(), kept.size());
    ++ran;
  }
  if (ran == 0 || (argc >= 2 && ran != argc - 1)) {
    std::fprintf(stderr, "unknown fuzz target named\n");
    return 2;
  }
  return 0;
}
