// Decoding of stored texts of unknown encoding (StringUtil::GetString), which
// every string of a save record or an archive passes through; placeholder
// filling of long texts beside one plain pass over the text.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "PeerRatio.h"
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

// About `units` units of text with the markers <0> to <9> spread through it.
String MarkedText(int64_t units) {
  const std::u16string line = u"<0>さんが港で<1>を<2>匹買いました。Harbour <3> at <4>:<5>, <6> and <7> left <8> for <9>.\n";
  std::u16string text;
  text.reserve(static_cast<std::size_t>(units) + line.size());
  while (static_cast<int64_t>(text.size()) < units) text += line;
  return String(std::move(text));
}

const String kParts = u"島民\t魚\t3\tmarket\t7\t30\tAya\tKen\tthe ferry\tthe mainland";

void BM_StringUtil_Fill(benchmark::State& state) {
  const String text = MarkedText(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(StringUtil::Replace(text, kParts));
  state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_StringUtil_Fill)->Arg(16 << 10)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMicrosecond);

// The peer: one pass that copies the text and puts each part in at its
// marker, the parts split from the same tab-separated text.
void BM_StringUtil_Fill_Peer(benchmark::State& state) {
  const String text = MarkedText(state.range(0));
  for (auto _ : state) {
    std::vector<std::u16string_view> parts;
    const std::u16string_view all = kParts.view();
    for (std::size_t from = 0;;) {
      const std::size_t tab = all.find(u'\t', from);
      parts.push_back(all.substr(from, tab == std::u16string_view::npos ? std::u16string_view::npos : tab - from));
      if (tab == std::u16string_view::npos) break;
      from = tab + 1;
    }
    const std::u16string& v = text.str();
    std::u16string out;
    out.reserve(v.size() + v.size() / 4);
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (v[i] == u'<' && i + 2 < v.size() && v[i + 1] >= u'0' && v[i + 1] <= u'9' && v[i + 2] == u'>') {
        out += parts[static_cast<std::size_t>(v[i + 1] - u'0')];
        i += 2;
      } else {
        out += v[i];
      }
    }
    benchmark::DoNotOptimize(String(std::move(out)));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_StringUtil_Fill_Peer)->Arg(16 << 10)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMicrosecond);
ARDEL_PEER_GOAL(BM_StringUtil_Fill, 1.5);

}  // namespace
