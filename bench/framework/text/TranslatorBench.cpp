// The translator on its hot paths: one frame of cached lookups with the
// expiry walk (answered as a text, and written into the drawing thread's
// scratch text as a draw call does, with the allocations per frame), and the
// rewrite of a 10,000-line packaged table by a pack.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/framework/base/AllocationCount.h"
#include "framework/graphics/ScratchText.h"
#include "framework/text/LangPack.h"
#include "framework/text/LangPackRewrite.h"
#include "framework/text/Language.h"
#include "framework/text/TextOps.h"
#include "framework/text/services/LanguageHostServices.h"

using namespace ardel;
using namespace ardel::stage::util;

namespace {

class FrameHost : public LanguageHostServices {
 public:
  int32_t TotalFrames() override { return frame; }
  int32_t frame = 0;
};

// A frame: 2,000 lookups over 500 distinct texts (all cached after the first
// frame), then the per-frame expiry walk. Argument 1: each lookup is written
// into a scratch text (TranslatedText) instead of answered as a new text.
void BM_TranslateCacheFrame(benchmark::State& state) {
  auto host = std::make_shared<FrameHost>();
  Service<LanguageHostServices>::Install(host);
  Language::ResetState();
  TextRows rows;
  std::vector<String> texts;
  for (int i = 0; i < 500; ++i) {
    const std::u16string name = u"町の施設 " + text::Decimal(i);
    texts.emplace_back(std::u16string_view(name));
    rows.push_back({texts.back(), String(u"Facility " + text::Decimal(i))});
  }
  Language::SetTextTable(rows);
  const bool scratch = state.range(0) == 1;
  auto frame = [&] {
    ++host->frame;
    for (int i = 0; i < 2000; ++i) {
      if (scratch) {
        ardel::stage::ui::ScratchText into;
        benchmark::DoNotOptimize(&Language::TranslatedText(texts[i % 500], true, into.Get()));
      } else {
        benchmark::DoNotOptimize(Language::TranslateText(texts[i % 500], true));
      }
    }
    Language::RemoveExpiredTranslateCache();
  };
  frame();  // fills the cache and the scratch text
  ardel::bench::CountAllocationsPerIteration(state, "allocs/frame", frame);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2000);
  Language::ResetState();
  Service<LanguageHostServices>::Install(nullptr);
}
BENCHMARK(BM_TranslateCacheFrame)->Arg(0)->Arg(1);

// A 10,000-line tab-separated table with a pack record in every other line.
void BM_ConvertLanguagePack(benchmark::State& state) {
  std::u16string tmpl, pack, body;
  for (int i = 0; i < 10000; ++i) {
    body += u"id" + text::Decimal(i) + u"\t店の名前 " + text::Decimal(i) + u"\t100\t200\n";
    if (i % 2 == 0) {
      tmpl += text::Decimal(i + 1) + u",text," + text::Decimal(i) + u"-1,Shop " + text::Decimal(i) + u"\n";
      pack += u"\"#" + text::Padded(i + 1, 5) + u"\",\"Laden " + text::Decimal(i) + u"\"\n";
    }
  }
  LangPackRecords records;
  const TemplateLists lists = LangPack::ReadTemplate(String(tmpl), records);
  PackHeader header;
  LangPack::ReadRows(String(pack), records, header);
  const LineIndex lines = LangPack::BuildLineIndex(lists);
  const FormatTable formats = LangPack::ReadFormats(u"text,10,9");
  const ByteArray data = text::EncodeUtf8(body);
  for (auto _ : state)
    benchmark::DoNotOptimize(LangPackRewrite::ConvertLanguagePack(u"text.txt", data, lines, formats));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * data.Length());
}
BENCHMARK(BM_ConvertLanguagePack);

}  // namespace
