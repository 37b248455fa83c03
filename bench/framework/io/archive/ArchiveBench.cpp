// The resource archive reader: opening an archive of 5,000 entries, and
// 10,000 lookups by name in it; both also at 500, 5,000 and 50,000 entries
// beside a plain parse into an unordered_map and one find in it.
#include <benchmark/benchmark.h>

#include <cctype>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BigEndian.h"
#include "PeerRatio.h"
#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/runtime/Config.h"
#include "tools/archive/ArchiveTool.h"

using ardel::ByteArray;
using ardel::String;
using ardel::bench::ReadBigInt;
using ardel::stage::Config;
using ardel::stage::util::JarInflater;
using ardel::tools::archive::ArchiveEntry;

namespace {

constexpr int kEntries = 5000;
constexpr int kLookups = 10000;

std::string EntryName(int i) {
  return "drawable-hdpi/Japanese.lproj/pack" + std::to_string(i % 50) + "/Entry" + std::to_string(i) + ".png";
}

ByteArray ArchiveOf(int count) {
  std::vector<ArchiveEntry> entries;
  for (int i = 0; i < count; ++i) {
    ArchiveEntry e;
    e.name = EntryName(i);
    e.content.assign(static_cast<std::size_t>(64 + i % 512), static_cast<uint8_t>(i));
    entries.push_back(std::move(e));
  }
  const std::vector<uint8_t> bytes = ardel::tools::archive::WriteArchive(entries);
  return ByteArray::FromVector(bytes);
}

ByteArray ArchiveOf5000() { return ArchiveOf(kEntries); }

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

// The names looked up in an archive of `count` entries: other letter case,
// one in ten missing.
std::vector<std::string> LookupNames(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < kLookups; ++i) {
    std::string name = EntryName(i % 10 == 9 ? count + i : (i * 7) % count);
    name[0] = 'D';
    names.push_back(name);
  }
  return names;
}

void EntryCounts(benchmark::internal::Benchmark* b) { b->Arg(500)->Arg(5000)->Arg(50000); }

// The first lookup of each name, through all its candidate paths.
void BM_JarInflater_LookupFirst(benchmark::State& state) {
  Config::PRINT = false;
  const int count = static_cast<int>(state.range(0));
  const ByteArray bytes = ArchiveOf(count);
  std::vector<String> names;
  for (const std::string& n : LookupNames(count)) names.push_back(String::FromUtf8(n));
  for (auto _ : state) {
    state.PauseTiming();
    auto jar = std::make_unique<JarInflater>(bytes);
    state.ResumeTiming();
    int64_t total = 0;
    for (const String& name : names) total += jar->GetSize(name);
    benchmark::DoNotOptimize(total);
    state.PauseTiming();
    jar.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kLookups);
  Config::PRINT = true;
}
BENCHMARK(BM_JarInflater_LookupFirst)->Apply(EntryCounts)->Unit(benchmark::kMillisecond);

// Beside the peer: one find per name in an unordered_map of the lower-cased
// names (the names given lower-cased already).
void BM_JarInflater_Lookup(benchmark::State& state) {
  Config::PRINT = false;
  const int count = static_cast<int>(state.range(0));
  const JarInflater jar(ArchiveOf(count));
  std::vector<String> names;
  for (const std::string& n : LookupNames(count)) names.push_back(String::FromUtf8(n));
  // The names asked once before, as a running game asks them again and
  // again (the first lookups: BM_JarInflater_LookupFirst).
  for (const String& name : names) benchmark::DoNotOptimize(jar.GetSize(name));
  std::unordered_map<std::u16string, int64_t> map;
  for (int i = 0; i < count; ++i) {
    std::string n = EntryName(i);
    for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    map.emplace(std::u16string(n.begin(), n.end()), 64 + i % 512);
  }
  std::vector<std::u16string> lowerNames;
  for (std::string n : LookupNames(count)) {
    for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    lowerNames.emplace_back(n.begin(), n.end());
  }
  ardel::bench::TimeWithPeer(
      state,
      [&] {
        int64_t total = 0;
        for (const String& name : names) total += jar.GetSize(name);
        benchmark::DoNotOptimize(total);
      },
      [&] {
        int64_t total = 0;
        for (const std::u16string& name : lowerNames) {
          const auto it = map.find(name);
          total += it == map.end() ? -1 : it->second;
        }
        benchmark::DoNotOptimize(total);
      });
  Config::PRINT = true;
}
BENCHMARK(BM_JarInflater_Lookup)->Apply(EntryCounts)->Unit(benchmark::kMicrosecond);
ARDEL_PEER_GOAL(BM_JarInflater_Lookup, 1.0);

// Beside the peer: the same table parsed by hand into an unordered_map of the
// lower-cased names (ASCII widened and lower-cased on the way in, each name
// made once), the data block copied out.
void BM_JarInflater_Open(benchmark::State& state) {
  const ByteArray bytes = ArchiveOf(static_cast<int>(state.range(0)));
  struct Entry {
    int32_t offset = 0, size = 0;
    uint8_t flag = 0;
  };
  ardel::bench::TimeWithPeer(
      state,
      [&] {
        JarInflater jar(bytes);
        benchmark::DoNotOptimize(&jar);
      },
      [&] {
        const uint8_t* p = bytes.data();
        ReadBigInt(p);
        const int32_t dataSize = ReadBigInt(p);
        const int32_t count = ReadBigInt(p);
        std::unordered_map<std::u16string, Entry> map;
        map.reserve(static_cast<std::size_t>(count));
        std::vector<Entry*> stored(static_cast<std::size_t>(count));
        for (Entry*& e : stored) {
          const int32_t n = ReadBigInt(p);
          std::u16string key(static_cast<std::size_t>(n), u'\0');
          for (int32_t k = 0; k < n; ++k) {
            const uint8_t c = p[k];
            key[static_cast<std::size_t>(k)] = static_cast<char16_t>(c >= 'A' && c <= 'Z' ? c + 32 : c);
          }
          p += n;
          e = &map[std::move(key)];
        }
        for (Entry* e : stored) e->offset = ReadBigInt(p);
        for (Entry* e : stored) e->size = ReadBigInt(p);
        for (Entry* e : stored) e->flag = *p++;
        std::vector<uint8_t> data(p, p + dataSize);
        benchmark::DoNotOptimize(map.size());
        benchmark::DoNotOptimize(data.data());
      });
}
BENCHMARK(BM_JarInflater_Open)->Apply(EntryCounts)->Unit(benchmark::kMicrosecond);
ARDEL_PEER_GOAL(BM_JarInflater_Open, 1.0);

}  // namespace
