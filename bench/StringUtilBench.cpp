// Decoding of stored texts of unknown encoding (StringUtil::GetString), which
// every string of a save record or an archive passes through.
#include <benchmark/benchmark.h>

#include "framework/base/StringEx.h"
#include "framework/base/StringUtil.h"

using namespace ardel;
using ardel::java::lang::StringEx;
using ardel::stage::util::StringUtil;

namespace {

// About 64 KiB of mixed Japanese and ASCII text.
String SampleText() {
  const String line = u"島の町に新しい住民がやってきました。Welcome to the island, 住民番号 12345！\n";
  std::u16string text;
  while (StringEx::GetBytes(String(text)).Length() < 64 * 1024) text += line.str();
  return String(std::move(text));
}

void GetStringOf(benchmark::State& state, const ByteArray& bytes) {
  for (auto _ : state) benchmark::DoNotOptimize(StringUtil::GetString(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.Length());
}

void BM_GetStringUtf8(benchmark::State& state) {
  static const ByteArray bytes = StringEx::GetBytes(SampleText());
  GetStringOf(state, bytes);
}
BENCHMARK(BM_GetStringUtf8);

void BM_GetStringShiftJis(benchmark::State& state) {
  static const ByteArray bytes = StringEx::GetBytes(SampleText(), u"Shift_JIS");
  GetStringOf(state, bytes);
}
BENCHMARK(BM_GetStringShiftJis);

}  // namespace
