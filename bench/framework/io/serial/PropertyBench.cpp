// A save record of about 1 MiB: a Property of 10,000 ints, 2,000 texts and
// some byte blocks. Saving is the binary form, its check value and the
// scrambler over the record; loading reverses it into a template container.
// Target: the binary form at least 300 MB/s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "BigEndian.h"
#include "PeerRatio.h"
#include "bench/framework/base/AllocationCount.h"
#include "framework/base/Array.h"
#include "framework/base/Utf.h"
#include "framework/io/codec/CRC64.h"
#include "framework/io/codec/EncodeUtil.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/serial/Property.h"

using ardel::Array;
using ardel::ByteArray;
using ardel::String;
using ardel::bench::ReadBigInt;
using ardel::stage::util::CRC64;
using ardel::stage::util::EncodeUtil;
using ardel::stage::util::Encrypter;
using ardel::stage::util::Property;

namespace {

// `scale` 1: about 1 MiB; the counts and block sizes grow with it.
Property SaveLikeProperty(double scale = 1.0) {
  std::mt19937 random(11);
  Property p;
  p.ints = Array<int32_t>(static_cast<int32_t>(10000 * scale));
  for (int32_t& v : p.ints) v = static_cast<int32_t>(random());
  p.lngs = Array<int64_t>(64);
  for (int64_t& v : p.lngs) v = static_cast<int64_t>(random()) << 20;
  std::vector<String> texts;
  for (int32_t i = 0; i < static_cast<int32_t>(2000 * scale); ++i) {
    std::u16string s = u"住民の名前と日記";
    for (int k = 0; k < 24; ++k) s += static_cast<char16_t>(u'あ' + (random() % 80));
    texts.emplace_back(s);
  }
  p.strs = Array<String>::FromVector(texts);
  std::vector<ByteArray> blocks;
  for (int i = 0; i < 8; ++i) {
    std::vector<uint8_t> b(static_cast<std::size_t>(96 * 1024 * scale));
    for (uint8_t& x : b) x = static_cast<uint8_t>(random());
    blocks.push_back(ByteArray::FromVector(b));
  }
  p.bins = Array<ByteArray>::FromVector(blocks);
  return p;
}

ByteArray Key() {
  return ByteArray::FromRange(Encrypter::DEFAULT_RECORD_KEY.begin(), Encrypter::DEFAULT_RECORD_KEY.end());
}

// The stored record: the 8-byte check value, then the payload, scrambled.
ByteArray Save(const Property& p, const ByteArray& key) {
  ByteArray payload = p.ToByteArray();
  ByteArray record(payload.Length() + CRC64::SIZE);
  EncodeUtil::LongToByteAry(CRC64::GetValue(payload), record, true);
  std::memcpy(record.data() + CRC64::SIZE, payload.data(), static_cast<std::size_t>(payload.Length()));
  Encrypter::Encode(record, key);
  return record;
}

void BM_Property_ToByteArray(benchmark::State& state) {
  const Property p = SaveLikeProperty();
  int64_t bytes = 0;
  for (auto _ : state) {
    ByteArray form = p.ToByteArray();
    bytes += form.Length();
    benchmark::DoNotOptimize(form.data());
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_Property_ToByteArray)->Unit(benchmark::kMillisecond);

void BM_Property_SaveRecord(benchmark::State& state) {
  const Property p = SaveLikeProperty();
  const ByteArray key = Key();
  int64_t bytes = 0;
  for (auto _ : state) {
    ByteArray record = Save(p, key);
    bytes += record.Length();
    benchmark::DoNotOptimize(record.data());
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_Property_SaveRecord)->Unit(benchmark::kMillisecond);

void BM_Property_LoadRecord(benchmark::State& state) {
  const ByteArray key = Key();
  const ByteArray stored = Save(SaveLikeProperty(), key);
  int64_t bytes = 0;
  for (auto _ : state) {
    ByteArray record = stored.Clone();
    Encrypter::Decode(record, key);
    ByteArray payload = ByteArray::FromRange(record.begin() + CRC64::SIZE, record.end());
    if (EncodeUtil::ByteAryToLong(record, true) != CRC64::GetValue(payload)) state.SkipWithError("check value");
    Property loaded;
    loaded.ints = Array<int32_t>(10000);  // the game's template of the current layout
    loaded.Load(payload);
    bytes += record.Length();
    benchmark::DoNotOptimize(loaded.strs.data());
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_Property_LoadRecord)->Unit(benchmark::kMillisecond);

// A form of repeated nested sections: a first nested entry of many small
// containers (half the form), then nested sections that each load one small
// form into that same entry again. Loading takes time linear in the form:
// 16 KiB, 64 KiB, 256 KiB and 1 MiB.
class RawForm {
 public:
  RawForm& Int(int32_t v) {
    for (int i = 3; i >= 0; --i) bytes_.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  RawForm& Block(const std::vector<uint8_t>& b) {
    Int(static_cast<int32_t>(b.size()));
    bytes_.insert(bytes_.end(), b.begin(), b.end());
    return *this;
  }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

ByteArray RepeatedNestedForm(int64_t total) {
  const int32_t small = static_cast<int32_t>(total / 2 / 20);    // 20 bytes per small container
  const int32_t repeats = static_cast<int32_t>(total / 2 / 16);  // 16 bytes per repeated section
  RawForm big;
  big.Int(1).Int(Property::TYPE_PRO).Int(small);
  for (int32_t i = 0; i < small; ++i) big.Block(RawForm().Int(1).Int(Property::TYPE_INT).Int(1).Int(i).Bytes());
  RawForm form;
  form.Int(1 + repeats).Int(Property::TYPE_PRO).Int(1).Block(big.Bytes());
  const std::vector<uint8_t> nothing = RawForm().Int(0).Bytes();
  for (int32_t r = 0; r < repeats; ++r) form.Int(Property::TYPE_PRO).Int(1).Block(nothing);
  return ByteArray::FromVector(form.Bytes());
}

void BM_Property_LoadRepeatedNested(benchmark::State& state) {
  const ByteArray form = RepeatedNestedForm(state.range(0));
  for (auto _ : state) {
    Property loaded;
    loaded.Load(form);
    benchmark::DoNotOptimize(loaded.pros.data());
  }
  state.SetBytesProcessed(state.iterations() * form.Length());
}
BENCHMARK(BM_Property_LoadRepeatedNested)
    ->Arg(16 << 10)
    ->Arg(64 << 10)
    ->Arg(256 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);

// The binary form of save-like containers of 16 KiB, 1 MiB and 16 MiB
// beside a hand-written big-endian writer and reader of the same fields
// (texts converted with the framework's UTF-8 functions in both).
double ScaleOf(int64_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

void SaveSizes(benchmark::internal::Benchmark* b) { b->Arg(16 << 10)->Arg(1 << 20)->Arg(16 << 20); }

class BigEndianWriter {
 public:
  void Int(int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    const uint8_t b[4] = {static_cast<uint8_t>(u >> 24), static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 8),
                          static_cast<uint8_t>(u)};
    out.insert(out.end(), b, b + 4);
  }
  void Long(int64_t v) {
    Int(static_cast<int32_t>(static_cast<uint64_t>(v) >> 32));
    Int(static_cast<int32_t>(v));
  }
  void Block(const void* p, std::size_t n) {
    Int(static_cast<int32_t>(n));
    out.insert(out.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
  }
  std::vector<uint8_t> out;
};

// Beside the peer: the same fields through the hand-written writer.
void BM_Property_Write(benchmark::State& state) {
  const Property p = SaveLikeProperty(ScaleOf(state.range(0)));
  ardel::bench::TimeWithPeer(
      state, [&] { benchmark::DoNotOptimize(p.ToByteArray()); },
      [&] {
        BigEndianWriter w;
        w.out.reserve(static_cast<std::size_t>(state.range(0)) + 4096);
        w.Int(5);
        w.Int(0);
        w.Int(0);
        w.Int(1);
        w.Int(p.ints.Length());
        for (int32_t v : p.ints) w.Int(v);
        w.Int(2);
        w.Int(p.lngs.Length());
        for (int64_t v : p.lngs) w.Long(v);
        w.Int(3);
        w.Int(p.strs.Length());
        for (const String& t : p.strs) {
          const std::string utf8 = ardel::Utf16ToUtf8(t.view());
          w.Block(utf8.data(), utf8.size());
        }
        w.Int(4);
        w.Int(p.bins.Length());
        for (const ByteArray& b : p.bins) w.Block(b.data(), static_cast<std::size_t>(b.Length()));
        benchmark::DoNotOptimize(ByteArray::FromVector(w.out));
      });
}
BENCHMARK(BM_Property_Write)->Apply(SaveSizes)->Unit(benchmark::kMicrosecond);
ARDEL_PEER_GOAL(BM_Property_Write, 1.0);

// The peer's result: plain arrays of the form's values.
struct PlainLoad {
  Array<int32_t> ints;
  Array<int64_t> lngs;
  Array<String> strs;
  Array<ByteArray> bins;
};

template <class T>
bool SameItems(const Array<T>& a, const Array<T>& b) {
  return a.Length() == b.Length() && std::equal(a.begin(), a.end(), b.begin());
}

bool SameBlocks(const Array<ByteArray>& a, const Array<ByteArray>& b) {
  if (a.Length() != b.Length()) return false;
  for (int32_t i = 0; i < a.Length(); ++i) {
    if (!SameItems(a[i], b[i])) return false;
  }
  return true;
}

// Beside the peer, which reads the same form into plain arrays of the same
// values in one pass; both sides' values are compared before the timing.
void BM_Property_Load(benchmark::State& state) {
  const double scale = ScaleOf(state.range(0));
  const ByteArray form = SaveLikeProperty(scale).ToByteArray();
  auto load = [&](Property& loaded) {
    loaded.ints = Array<int32_t>(static_cast<int32_t>(10000 * scale));  // the game's template
    loaded.Load(form);
  };
  auto ours = [&] {
    Property loaded;
    load(loaded);
    benchmark::DoNotOptimize(loaded.strs.data());
  };
  // `kept`, when given, receives the values read.
  auto peerInto = [&](PlainLoad* kept) {
    const uint8_t* p = form.data();
    Array<int32_t> ints;
    Array<int64_t> lngs;
    Array<String> strs;
    Array<ByteArray> bins;
    const int32_t sections = ReadBigInt(p);
    for (int32_t s = 0; s < sections; ++s) {
      const int32_t type = ReadBigInt(p);
      const int32_t count = ReadBigInt(p);
      if (type == 1) {
        ints = Array<int32_t>(count);
        for (int32_t& v : ints) v = ReadBigInt(p);
      } else if (type == 2) {
        lngs = Array<int64_t>(count);
        for (int64_t& v : lngs) {
          const uint32_t hi = static_cast<uint32_t>(ReadBigInt(p));
          v = static_cast<int64_t>(static_cast<uint64_t>(hi) << 32 | static_cast<uint32_t>(ReadBigInt(p)));
        }
      } else if (type == 3) {
        strs = Array<String>(count);
        for (String& t : strs) {
          const int32_t n = ReadBigInt(p);
          t = String(ardel::Utf8ToUtf16(p, static_cast<std::size_t>(n)));
          p += n;
        }
      } else if (type == 4) {
        bins = Array<ByteArray>(count);
        for (ByteArray& b : bins) {
          const int32_t n = ReadBigInt(p);
          b = ByteArray::FromRange(p, p + n);
          p += n;
        }
      }
    }
    benchmark::DoNotOptimize(strs.data());
    benchmark::DoNotOptimize(bins.data());
    if (kept) *kept = PlainLoad{ints, lngs, strs, bins};
  };
  auto peer = [&] { peerInto(nullptr); };
  {
    Property loaded;
    load(loaded);
    PlainLoad plain;
    peerInto(&plain);
    if (!SameItems(loaded.ints, plain.ints) || !SameItems(loaded.lngs, plain.lngs) ||
        !SameItems(loaded.strs, plain.strs) || !SameBlocks(loaded.bins, plain.bins)) {
      state.SkipWithError("the sides read different values");
      return;
    }
  }
  // The heap allocations of one load on each side, beside the times.
  const auto allocations = [](auto& side) {
    const uint64_t before = ardel::bench::AllocationCount();
    side();
    return static_cast<double>(ardel::bench::AllocationCount() - before);
  };
  state.counters["allocs"] = allocations(ours);
  state.counters["peer allocs"] = allocations(peer);
  ardel::bench::TimeWithPeer(state, ours, peer);
}
// In rounds, the median of their ratios read: a load's time moves with the
// state of the heap that the run has left (both sides alike within a
// round, not across rounds).
BENCHMARK(BM_Property_Load)
    ->Apply(SaveSizes)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(::ardel::bench::GROWTH_ROUNDS)
    ->ReportAggregatesOnly(true);
ARDEL_PEER_GOAL(BM_Property_Load, 1.0);

}  // namespace
