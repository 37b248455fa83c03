// The resource archive reader: opening an archive of 5,000 entries, and
// 10,000 lookups by name in it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/archive/JarInflater.h"
#include "tools/archive/ArchiveTool.h"

using ardel::ByteArray;
using ardel::String;
using ardel::stage::Config;
using ardel::stage::util::JarInflater;
using ardel::tools::archive::ArchiveEntry;

namespace {

constexpr int kEntries = 5000;
constexpr int kLookups = 10000;

std::string EntryName(int i) { return "drawable-hdpi/Japanese.lproj/pack" + std::to_string(i % 50) + "/Entry" + std::to_string(i) + ".png"; }

ByteArray ArchiveOf5000() {
  std::vector<ArchiveEntry> entries;
  for (int i = 0; i < kEntries; ++i) {
    ArchiveEntry e;
    e.name = EntryName(i);
    e.content.assign(static_cast<std::size_t>(64 + i % 512), static_cast<uint8_t>(i));
    entries.push_back(std::move(e));
  }
  const std::vector<uint8_t> bytes = ardel::tools::archive::WriteArchive(entries);
  return ByteArray::FromVector(bytes);
}

// Target: below 10 ms.
void BM_JarInflater_Open5000(benchmark::State& state) {
  const ByteArray bytes = ArchiveOf5000();
  for (auto _ : state) {
    JarInflater jar(bytes);
    benchmark::DoNotOptimize(jar.GetFiles().Length());
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_JarInflater_Open5000)->Unit(benchmark::kMillisecond);

// Lookups of names in other letter case, as callers write them, one in ten
// missing. Each lookup tries the name's density and language candidate paths
// (ten without a language pack). Target: below 300 ms for the 10,000.
void BM_JarInflater_Lookup10000(benchmark::State& state) {
  Config::PRINT = false;
  const JarInflater jar(ArchiveOf5000());
  std::vector<String> names;
  for (int i = 0; i < kLookups; ++i) {
    std::string name = EntryName(i % 10 == 9 ? kEntries + i : (i * 7) % kEntries);
    name[0] = 'D';
    names.push_back(String::FromUtf8(name));
  }
  for (auto _ : state) {
    int64_t total = 0;
    for (const String& name : names) total += jar.GetSize(name);
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kLookups);
  Config::PRINT = true;
}
BENCHMARK(BM_JarInflater_Lookup10000)->Unit(benchmark::kMillisecond);

}  // namespace
