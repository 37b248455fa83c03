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
  const std::u16string line =
      u"<0>さんが港で<1>を<2>匹買いました。Harbour <3> at <4>:<5>, <6> and <7> left <8> for <9>.\n";
  std::u16string text;
  text.reserve(static_cast<std::size_t>(units) + line.size());
  while (static_cast<int64_t>(text.size()) < units) text += line;
  return String(std::move(text));
}

const String kParts = u"島民\t魚\t3\tmarket\t7\t30\tAya\tKen\tthe ferry\tthe mainland";

// Arguments: the size in units, and 1 when one "<" stands just before the
// text's first marker ("<<0>"), which may join into a new marker.
void FillArgs(benchmark::internal::Benchmark* b) {
  for (int bracket : {0, 1}) {
    for (int size : {16 << 10, 1 << 20, 16 << 20}) b->Args({size, bracket});
  }
}

String FillText(const benchmark::State& state) {
  const String text = MarkedText(state.range(0));
  return state.range(1) == 0 ? text : String(u"<" + text.str());
}

// Beside the peer: one pass that copies the text between markers and puts
// each part in at its marker, the parts split from the same tab-separated
// text.
void BM_StringUtil_Fill(benchmark::State& state) {
  const String text = FillText(state);
  ardel::bench::TimeWithPeer(
      state, [&] { benchmark::DoNotOptimize(StringUtil::Replace(text, kParts)); },
      [&] {
        std::vector<std::u16string_view> parts;
        const std::u16string_view all = kParts.view();
        for (std::size_t from = 0;;) {
          const std::size_t tab = all.find(u'\t', from);
          parts.push_back(all.substr(from, tab == std::u16string_view::npos ? std::u16string_view::npos : tab - from));
          if (tab == std::u16string_view::npos) break;
          from = tab + 1;
        }
        const std::u16string_view v = text.view();
        std::u16string out;
        out.reserve(v.size() + v.size() / 4);
        std::size_t from = 0;
        for (std::size_t i = v.find(u'<'); i != std::u16string_view::npos; i = v.find(u'<', i + 1)) {
          if (i + 2 < v.size() && v[i + 1] >= u'0' && v[i + 1] <= u'9' && v[i + 2] == u'>') {
            out.append(v.substr(from, i - from));
            out.append(parts[static_cast<std::size_t>(v[i + 1] - u'0')]);
            from = i + 3;
            i += 2;
          }
        }
        out.append(v.substr(from));
        benchmark::DoNotOptimize(String(std::move(out)));
      });
}
BENCHMARK(BM_StringUtil_Fill)->Apply(FillArgs)->Unit(benchmark::kMicrosecond);
ARDEL_PEER_GOAL(BM_StringUtil_Fill, 1.0);

// About `units` units of comma-separated fields, some with spaces to trim.
String FieldText(int64_t units) {
  const std::u16string line = u"住民,12345, 港の市場 ,fish,,Aya and Ken,3.5\n";
  std::u16string text;
  text.reserve(static_cast<std::size_t>(units) + line.size());
  while (static_cast<int64_t>(text.size()) < units) text += line;
  return String(std::move(text));
}

// Beside the peer: each piece cut from the text, trimmed and kept as a text.
void BM_StringUtil_Split(benchmark::State& state) {
  const String text = FieldText(state.range(0));
  ardel::bench::TimeWithPeer(
      state, [&] { benchmark::DoNotOptimize(StringUtil::Split(text, u",")); },
      [&] {
        const std::u16string_view v = text.view();
        std::vector<std::u16string> pieces;
        for (std::size_t from = 0;;) {
          const std::size_t at = v.find(u',', from);
          std::size_t b = from, e = at == std::u16string_view::npos ? v.size() : at;
          while (b < e && v[b] <= u' ') ++b;
          while (e > b && v[e - 1] <= u' ') --e;
          pieces.emplace_back(v.substr(b, e - b));
          if (at == std::u16string_view::npos) break;
          from = at + 1;
        }
        benchmark::DoNotOptimize(pieces);
      });
}
BENCHMARK(BM_StringUtil_Split)->Arg(16 << 10)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMicrosecond);
ARDEL_PEER_GOAL(BM_StringUtil_Split, 1.0);

}  // namespace
