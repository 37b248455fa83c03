// The master tables' loading speed: the whole bundled set as the boot step
// loads it (goal: under 50 ms, and at most 1.5 times a plain one-pass split
// and convert of the same table bytes, timed beside it), and a synthetic
// building-type table of 10,000 lines parsed on its own (goal: at least
// 100 MB/s, beside the same peer), each with its allocations per line
// (numbers are parsed from views: only records, arrays and texts allocate).
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "PeerRatio.h"
#include "bench/framework/base/AllocationCount.h"
#include "bench/game/data/BundledTables.h"
#include "framework/io/archive/JarInflater.h"
#include "game/data/Data.h"

namespace {

using ardel::ByteArray;
using ardel::game::ChipModelData;
using ardel::game::Data;

int64_t Lines(const std::string& text) {
  int64_t n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

// The peer: one pass over a table's bytes that splits the lines at LF and
// the fields at TAB and converts each field, a decimal number to an int and
// anything else to a text of its own, into fresh output. The table's end is
// the end of its text.
struct PeerTable {
  std::vector<int64_t> numbers;
  std::vector<std::string> texts;
  int64_t lines = 0;
};

PeerTable SplitAndConvert(std::string_view text) {
  PeerTable out;
  out.numbers.reserve(text.size() / 2);
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    if (!lineEnd) lineEnd = end;
    if (lineEnd > p) ++out.lines;
    while (p < lineEnd) {
      const char* f = static_cast<const char*>(std::memchr(p, '\t', static_cast<size_t>(lineEnd - p)));
      if (!f) f = lineEnd;
      int64_t v = 0;
      const auto r = std::from_chars(p, f, v);
      if (r.ec == std::errc() && r.ptr == f) {
        out.numbers.push_back(v);
      } else {
        out.texts.emplace_back(p, f);
      }
      p = f + (f < lineEnd ? 1 : 0);
    }
    p = lineEnd + 1;
  }
  return out;
}

// The bundled tables' bytes as the archive stores them, one text each.
std::vector<std::string> BundledTableTexts(const ByteArray& archive) {
  ardel::stage::util::JarInflater jar(archive);
  std::vector<std::string> texts;
  for (int32_t n = 0; n < Data::num; ++n) {
    const ByteArray b = jar.GetData(ardel::String::FromUtf8(Data::FileName(n)));
    texts.emplace_back(reinterpret_cast<const char*>(b.data()), static_cast<size_t>(b.Length()));
  }
  return texts;
}

// The registry as the boot finds it: the program loads the tables once, at
// its boot, into a registry that holds none yet (only the reboot after a
// data transfer loads over earlier tables), so a measured load starts from
// one whose tables are empty, the tables of the load before it dropped
// untimed. A table read from an empty text keeps one empty slot where the
// boot's has none: 71 small blocks more to free in each measured load.
class EmptyTables : public ardel::game::TableSource {
 public:
  std::optional<std::string> Read(const char*) const override { return std::string(); }
};

void EmptyRegistry() {
  int32_t progress = 0;
  Data::GetInstance().Load(EmptyTables{}, progress);
}

void LoadBundledSet(const ByteArray& archive) {
  int32_t progress = 0;
  Data::GetInstance().Load(archive, progress);
  Data::GetInstance().InitAllData();
  benchmark::DoNotOptimize(progress);
}

// The boot step's load (the tables from the archive's bytes and the
// start-up pass, into the empty registry) beside the peer over the same 71
// tables' bytes, whose tables are kept likewise until the next call starts
// from none (each side's teardown untimed).
void BM_MasterData_LoadBundledSetVsPeer(benchmark::State& state) {
  const ByteArray archive = ardel::bench::BundledArchive();
  const std::vector<std::string> texts = BundledTableTexts(archive);
  int64_t bytes = 0;
  for (const auto& t : texts) bytes += static_cast<int64_t>(t.size());
  std::vector<PeerTable> peerTables;
  ardel::bench::TimeWithPeer(
      state, [&] { LoadBundledSet(archive); }, [] { EmptyRegistry(); },
      [&] {
        peerTables.reserve(texts.size());
        for (const auto& t : texts) peerTables.push_back(SplitAndConvert(t));
        benchmark::DoNotOptimize(peerTables.data());
      },
      [&] { std::vector<PeerTable>().swap(peerTables); });
  state.counters["table bytes"] = static_cast<double>(bytes);
  // The benchmarks run after this one in the same process find the bundled
  // set loaded once and for all; the last reset above left the tables empty.
  LoadBundledSet(archive);
}
BENCHMARK(BM_MasterData_LoadBundledSetVsPeer)->Unit(benchmark::kMillisecond);
// Measured 1.48 (0.36 ms beside 0.25 ms; one core, median of 6 runs
// interleaved with the loader as it was before, which gave 1.54 so measured
// and 1.65 as measured before, with the previous load's teardown timed; load
// 9 to 10). The field reads without a handler each (the record's reader
// names the failing field) took about a twentieth of ours. What is left is
// mostly the texts' own UTF-16 storage (one allocation and a decoding each,
// about a fifth), the number fields (about a quarter: the digits one at a
// time; summing a word's digits at once made the whole 1.74, and putting
// every field's read inline into the record's reader 1.77), the building
// types' 10,001 at-id slots, made and dropped before the start-up compaction
// (about 4%), and the archive's own table and data block (about 5%). The
// allocator weighs on both sides alike: a larger per-thread cache of freed
// blocks speeds ours and the peer by the same tenth.
ARDEL_PEER_GOAL(BM_MasterData_LoadBundledSetVsPeer, 1.5);

void BM_MasterData_LoadBundledSet(benchmark::State& state) {
  const ByteArray archive = ardel::bench::BundledArchive();
  int64_t lines = 0;
  {
    int32_t progress = 0;
    Data::GetInstance().Load(archive, progress);
    for (int32_t n = 0; n < Data::num; ++n) {
      for (const auto& r : Data::GetInstance().GetData(n)) lines += r != nullptr;
    }
  }
  uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    EmptyRegistry();
    state.ResumeTiming();
    const uint64_t before = ardel::bench::AllocationCount();
    LoadBundledSet(archive);
    allocations += ardel::bench::AllocationCount() - before;
  }
  state.SetBytesProcessed(state.iterations() * archive.Length());
  state.counters["allocs/line"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations()) / static_cast<double>(lines);
}
BENCHMARK(BM_MasterData_LoadBundledSet)->Unit(benchmark::kMillisecond);

// 10,000 building-type lines: the bundled café's line with ids spread over
// ten types of 1,000 each.
std::string SyntheticBuildingTable() {
  int32_t progress = 0;
  Data::GetInstance().Load(ardel::bench::BundledArchive(), progress);
  Data::GetInstance().InitAllData();
  std::ifstream in(std::filesystem::path(ARDEL_GAME_TABLES) / "ChipModel.txt", std::ios::binary);
  std::string line;
  std::string cafe;
  while (std::getline(in, line)) {
    if (line.rfind("3000\t", 0) == 0) cafe = line.substr(4);
  }
  std::string text;
  for (int32_t k = 0; k < 10000; ++k) {
    const int32_t type = 3 + k / 1000;
    text += std::to_string(type * 1000 + k % 1000) + cafe + "\n";
  }
  return text;
}

void BM_MasterData_ParseBuildingTypes(benchmark::State& state) {
  const std::string text = SyntheticBuildingTable();
  const uint64_t before = ardel::bench::AllocationCount();
  for (auto _ : state) {
    auto slots = Data::ParseTable<ChipModelData>("ChipModel.txt", text);
    benchmark::DoNotOptimize(slots.data());
  }
  const double allocations = static_cast<double>(ardel::bench::AllocationCount() - before) / state.iterations();
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  state.counters["allocs/line"] = allocations / static_cast<double>(Lines(text));
}
BENCHMARK(BM_MasterData_ParseBuildingTypes)->Unit(benchmark::kMillisecond);

// The same large table beside the peer.
void BM_MasterData_ParseBuildingTypesVsPeer(benchmark::State& state) {
  const std::string text = SyntheticBuildingTable();
  ardel::bench::TimeWithPeer(
      state,
      [&] {
        auto slots = Data::ParseTable<ChipModelData>("ChipModel.txt", text);
        benchmark::DoNotOptimize(slots.data());
      },
      [&] {
        PeerTable table = SplitAndConvert(text);
        benchmark::DoNotOptimize(table.numbers.data());
      });
}
BENCHMARK(BM_MasterData_ParseBuildingTypesVsPeer)->Unit(benchmark::kMillisecond);
// Measured 1.22 (one core, median of 5 interleaved with the loader as it
// was before, which gave 1.30; load 15).
ARDEL_PEER_GOAL(BM_MasterData_ParseBuildingTypesVsPeer, 1.5);

}  // namespace
