// The language pack readers' growth with the pack's size: a chain of
// references (#i refers to #i+1) and a row of one repeated alignment prefix.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "PeerRatio.h"
#include "framework/text/LangPack.h"
#include "framework/text/TextOps.h"

using namespace ardel;
using namespace ardel::stage::util;

namespace {

// Pack rows "#i,=#i+1" of about `bytes` bytes, the last one plain; the
// template holds every record.
void BM_LangPackReferenceChain(benchmark::State& state) {
  std::u16string tmpl, rows;
  int32_t i = 1;
  while (static_cast<int64_t>(rows.size()) < state.range(0)) {
    tmpl += text::Decimal(i) + u",text," + text::Decimal(i) + u"-0,s\n";
    rows += u"#" + text::Decimal(i) + u",=#" + text::Decimal(i + 1) + u"\n";
    ++i;
  }
  tmpl += text::Decimal(i) + u",text," + text::Decimal(i) + u"-0,s\n";
  rows += u"#" + text::Decimal(i) + u",End";
  const String tmplText(tmpl), rowText(rows);
  for (auto _ : state) {
    state.PauseTiming();
    LangPackRecords records;
    LangPack::ReadTemplate(tmplText, records);
    state.ResumeTiming();
    PackHeader header;
    LangPack::ReadRows(rowText, records, header);
    LangPack::ResolveFormulas(records);
    benchmark::DoNotOptimize(records[1]->To);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
ARDEL_SIZE_GOAL_IN_ROUNDS(BM_LangPackReferenceChain, 20);

// One row of `bytes` bytes of repeated "<po=c>" before its text, whose
// source carries the prefix once: a call reads the row.
auto RepeatedPrefixAt(int64_t bytes) {
  auto records = std::make_shared<LangPackRecords>();
  LangPack::ReadTemplate(String(u"1,text,0-0,<po=c>Shop"), *records);
  std::u16string row = u"#1,";
  while (static_cast<int64_t>(row.size()) < bytes) row += u"<po=c>";
  return [records, rowText = String(row + u"Laden")] {
    PackHeader header;
    LangPack::ReadRows(rowText, *records, header);
    benchmark::DoNotOptimize((*records)[1]->To);
  };
}

void BM_LangPackRepeatedPrefix(benchmark::State& state) {
  auto read = RepeatedPrefixAt(state.range(0));
  for (auto _ : state) read();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
void BM_LangPackRepeatedPrefix_InTurns(benchmark::State& state) {
  ardel::bench::TimeInTurns(state, {ardel::bench::SIZE_SMALL, ardel::bench::SIZE_LARGE}, RepeatedPrefixAt);
}
ARDEL_SIZE_GOAL_IN_TURNS(BM_LangPackRepeatedPrefix, 20);

}  // namespace
