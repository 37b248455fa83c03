// A save record of about 1 MiB: a Property of 10,000 ints, 2,000 texts and
// some byte blocks. Saving is the binary form, its check value and the
// scrambler over the record; loading reverses it into a template container.
// Target: the binary form at least 300 MB/s.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "framework/base/Array.h"
#include "framework/io/codec/CRC64.h"
#include "framework/io/codec/EncodeUtil.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/serial/Property.h"

using ardel::Array;
using ardel::ByteArray;
using ardel::String;
using ardel::stage::util::CRC64;
using ardel::stage::util::EncodeUtil;
using ardel::stage::util::Encrypter;
using ardel::stage::util::Property;

namespace {

Property SaveLikeProperty() {
  std::mt19937 random(11);
  Property p;
  p.ints = Array<int32_t>(10000);
  for (int32_t& v : p.ints) v = static_cast<int32_t>(random());
  p.lngs = Array<int64_t>(64);
  for (int64_t& v : p.lngs) v = static_cast<int64_t>(random()) << 20;
  std::vector<String> texts;
  for (int32_t i = 0; i < 2000; ++i) {
    std::u16string s = u"住民の名前と日記";
    for (int k = 0; k < 24; ++k) s += static_cast<char16_t>(u'あ' + (random() % 80));
    texts.emplace_back(s);
  }
  p.strs = Array<String>::FromVector(texts);
  std::vector<ByteArray> blocks;
  for (int i = 0; i < 8; ++i) {
    std::vector<uint8_t> b(96 * 1024);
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
  const int32_t small = static_cast<int32_t>(total / 2 / 20);   // 20 bytes per small container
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
BENCHMARK(BM_Property_LoadRepeatedNested)->Arg(16 << 10)->Arg(64 << 10)->Arg(256 << 10)->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
