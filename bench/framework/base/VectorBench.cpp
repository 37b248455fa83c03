// The two growable lists on their common paths: FastVector add/remove (the
// effect lists' pattern: fill, then empty from the front or keep the buffer)
// and Vector add/get.
#include <benchmark/benchmark.h>

#include <memory>

#include "framework/base/FastVector.h"
#include "framework/base/Vector.h"

namespace {

// The frame stays 0, so the sums below come to 0; they exist to make the loops read through each
// pointer.
struct Effect {
  int frame = 0;
};
using EffectRef = std::shared_ptr<Effect>;

void BM_FastVectorAddRemoveFirst(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  // One Effect serves every element, so the loop times the list and the handling of references,
  // not the making of Effects.
  EffectRef e = std::make_shared<Effect>();
  for (auto _ : state) {
    // A new list each iteration, so growing from empty is part of the time.
    ardel::stage::util::FastVector<EffectRef> v;
    for (int i = 0; i < n; ++i) v.AddElement(e);
    while (v.elementCount > 0) v.RemoveElementAt(0);
    benchmark::DoNotOptimize(v.elementData.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FastVectorAddRemoveFirst)->Arg(8)->Arg(32)->Arg(128);

void BM_FastVectorRefillKeep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  EffectRef e = std::make_shared<Effect>();
  // Declared outside the loop, unlike the list above, so that its buffer can carry over from one
  // iteration to the next.
  ardel::stage::util::FastVector<EffectRef> v;
  for (auto _ : state) {
    // Clearing comes first, so each pass starts empty and ends with n elements; the first pass
    // clears a list that is already empty.
    v.RemoveAllElementsKeep();
    for (int i = 0; i < n; ++i) v.AddElement(e);
    benchmark::DoNotOptimize(v.elementData.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FastVectorRefillKeep)->Arg(8)->Arg(32)->Arg(128);

void BM_VectorAddGet(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  EffectRef e = std::make_shared<Effect>();
  for (auto _ : state) {
    ardel::java::util::Vector<EffectRef> v;
    for (int i = 0; i < n; ++i) v.AddElement(e);
    int sum = 0;
    for (int i = 0; i < n; ++i) sum += v.ElementAt(i)->frame;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_VectorAddGet)->Arg(8)->Arg(32)->Arg(128);

void BM_VectorRangeFor(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ardel::java::util::Vector<EffectRef> v;
  // Here each element has its own Effect, and filling happens before the timed loop, so only the
  // walk over 32 separate objects is measured.
  for (int i = 0; i < n; ++i) v.AddElement(std::make_shared<Effect>());
  for (auto _ : state) {
    int sum = 0;
    for (const EffectRef& x : v) sum += x->frame;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_VectorRangeFor)->Arg(32);

}  // namespace
