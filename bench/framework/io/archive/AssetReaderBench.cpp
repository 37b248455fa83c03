// 10,000 packaged-asset lookups through the candidate paths, against a store
// of a few hundred files: a picture found at its last (tenth) candidate, a
// name that no candidate holds, and existence tests through the file list.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "framework/base/Service.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/plugin/DisplayMetrics.h"

namespace asset_reader_bench {

using ardel::String;
using ardel::stage::io::AssetReader;
using ardel::stage::io::PackagedAssetStore;

namespace {

constexpr int kLookups = 10000;

class HdpiDensity : public ardel::stage::native::DisplayMetricsServices {
 public:
  float Density() override { return 1.5f; }
};

// A fixture asset root, made once and removed at exit.
class AssetRoot {
 public:
  AssetRoot() {
    char pattern[] = "/tmp/ardel-asset-bench-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    root_ = pattern;
    std::string list;
    for (int i = 0; i < 400; ++i) {
      const std::string name = "ui/pic" + std::to_string(i) + ".png";
      Put("Data/" + name, std::string(64, 'x'));
      list += name + "\n";
    }
    Put("Data/ui/btn.png", std::string(256, 'b'));
    list += "ui/btn.png\n";
    Put("Data/filelist", list);
  }
  const std::filesystem::path& Path() const { return root_; }
  ~AssetRoot() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

 private:
  void Put(const std::string& path, const std::string& content) {
    const std::filesystem::path p = root_ / path;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
  }
  std::filesystem::path root_;
};

const AssetRoot& Fixture() {
  static AssetRoot root;
  return root;
}

// The fixture root and an hdpi screen while a benchmark runs; the root and
// the screen before are put back after it, so that the benchmarks after it
// in the same process (a whole program's boot among them) read their own
// assets.
class RootInUse {
 public:
  RootInUse() : previous_(PackagedAssetStore::Root()), density_(std::make_shared<HdpiDensity>()) {
    PackagedAssetStore::SetRoot(Fixture().Path());
    AssetReader::ResetToDefaults();
  }
  ~RootInUse() {
    PackagedAssetStore::SetRoot(previous_);
    AssetReader::ResetToDefaults();
  }
  RootInUse(const RootInUse&) = delete;
  RootInUse& operator=(const RootInUse&) = delete;

 private:
  std::filesystem::path previous_;
  ardel::ScopedService<ardel::stage::native::DisplayMetricsServices> density_;
};

// Found at the tenth candidate on an hdpi device: ten store lookups (each
// with and without its last extension) and one read.
void BM_AssetReader_GetData_LastCandidate_10k(benchmark::State& state) {
  const RootInUse root;
  const String file = u"ui/btn.png";
  for (auto _ : state) {
    for (int i = 0; i < kLookups; ++i) benchmark::DoNotOptimize(AssetReader::GetData(file));
  }
  state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_AssetReader_GetData_LastCandidate_10k)->Unit(benchmark::kMillisecond);

// No candidate is stored: every lookup misses, nothing is read.
void BM_AssetReader_GetData_Missing_10k(benchmark::State& state) {
  const RootInUse root;
  const String file = u"ui/none.png";
  for (auto _ : state) {
    for (int i = 0; i < kLookups; ++i) benchmark::DoNotOptimize(AssetReader::GetData(file));
  }
  state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_AssetReader_GetData_Missing_10k)->Unit(benchmark::kMillisecond);

// Existence through the shipped file list: set lookups only.
void BM_AssetReader_Exist_10k(benchmark::State& state) {
  const RootInUse root;
  const String file = u"ui/pic123.png";
  for (auto _ : state) {
    for (int i = 0; i < kLookups; ++i) benchmark::DoNotOptimize(AssetReader::Exist(file));
  }
  state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_AssetReader_Exist_10k)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace asset_reader_bench
