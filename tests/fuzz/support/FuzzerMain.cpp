// The libFuzzer entry points of a target program (one target per program).
// With ARDEL_FUZZ_WRITE_SEEDS=<folder> in the environment the program writes
// its seeds (made by our own writers) and its kept inputs into that folder as
// files and exits: that is how `make fuzz` fills each corpus.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/fuzz/support/FuzzTarget.h"
#include "tests/fuzz/support/KeptInputs.h"

namespace {

const ardel::fuzz::Target& TheTarget() {
  const auto& targets = ardel::fuzz::Targets();
  if (targets.size() != 1) {
    std::fprintf(stderr, "a fuzz program holds exactly one target, this one has %zu\n", targets.size());
    std::abort();
  }
  return targets.front();
}

void WriteFile(const std::filesystem::path& path, const ardel::ByteArray& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (bytes.Length() > 0) out.write(reinterpret_cast<const char*>(bytes.data()), bytes.Length());
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(2);
  }
}

void WriteSeeds(const std::filesystem::path& folder) {
  const ardel::fuzz::Target& target = TheTarget();
  std::filesystem::create_directories(folder);
  const ardel::fuzz::Seeds seeds = target.seeds();
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    WriteFile(folder / ("seed-" + std::to_string(i)), seeds[i]);
  }
  for (const auto& [file, bytes] : ardel::fuzz::KeptInputs(ARDEL_FUZZ_INPUTS, target.name)) {
    WriteFile(folder / ("kept-" + file.stem().string()), bytes);
  }
  std::printf("%s: %zu seeds\n", target.name, seeds.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* folder = std::getenv("ARDEL_FUZZ_WRITE_SEEDS")) {
    WriteSeeds(folder);
    std::exit(0);
  }
  TheTarget();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  ardel::fuzz::RunOne(TheTarget(), ardel::fuzz::Bytes(data, size));
  return 0;
}
