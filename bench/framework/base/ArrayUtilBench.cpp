// The array sorts: the stable sort beside std::stable_sort with the same
// comparison on 1,000 / 10,000 / 100,000 elements, the quick sort on 1,000
// and 5,000. Each call restores the
// unsorted data into the same list first; once the quick sort's range stack
// has grown, neither sort allocates.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "AllocationCount.h"
#include "PeerRatio.h"
#include "framework/base/ArrayUtil.h"
#include "framework/base/NumberText.h"

using namespace ardel;
using ardel::stage::util::ArrayUtil;

namespace {

const ArrayUtil::CompareMethod<int32_t> kAscending = [](const int32_t& a, const int32_t& b) -> int64_t {
  return static_cast<int64_t>(a) - b;
};

std::vector<int32_t> RandomInts(int64_t n) {
  std::mt19937 random(static_cast<uint32_t>(n));
  std::vector<int32_t> v(static_cast<std::size_t>(n));
  for (int32_t& x : v) x = static_cast<int32_t>(random() % 100000);
  return v;
}

template <class T, class Sort>
void RunSort(benchmark::State& state, const std::vector<T>& source, Sort sort) {
  Array<T> list = Array<T>::FromVector(source);
  sort(list);  // warms the range stack up
  const uint64_t before = ardel::bench::AllocationCount();
  for (auto _ : state) {
    std::copy(source.begin(), source.end(), list.begin());
    sort(list);
    benchmark::ClobberMemory();
  }
  const uint64_t allocs = ardel::bench::AllocationCount() - before;
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(source.size()));
  state.counters["allocs"] = static_cast<double>(allocs);
}

// Beside the peer: the standard library's stable sort, through the same
// comparison, on its own copy of the data.
void BM_ArrayUtil_Sort(benchmark::State& state) {
  const std::vector<int32_t> source = RandomInts(state.range(0));
  Array<int32_t> list = Array<int32_t>::FromVector(source);
  Array<int32_t> peerList = Array<int32_t>::FromVector(source);
  auto ours = [&] {
    std::copy(source.begin(), source.end(), list.begin());
    ArrayUtil::Sort(list, kAscending, nullptr);
    benchmark::ClobberMemory();
  };
  ours();  // warms the range stack up
  const uint64_t before = ardel::bench::AllocationCount();
  for (int k = 0; k < 8; ++k) ours();
  const uint64_t allocs = ardel::bench::AllocationCount() - before;
  ardel::bench::TimeWithPeer(state, ours, [&] {
    std::copy(source.begin(), source.end(), peerList.begin());
    std::stable_sort(peerList.begin(), peerList.end(),
                     [](const int32_t& a, const int32_t& b) { return kAscending(a, b) < 0; });
    benchmark::ClobberMemory();
  });
  state.counters["allocs"] = static_cast<double>(allocs);
}
BENCHMARK(BM_ArrayUtil_Sort)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
ARDEL_PEER_GOAL(BM_ArrayUtil_Sort, 2.0);

void BM_ArrayUtil_QuickSort(benchmark::State& state) {
  RunSort(state, RandomInts(state.range(0)), [](Array<int32_t>& l) { ArrayUtil::QuickSort(l, kAscending, nullptr); });
}
BENCHMARK(BM_ArrayUtil_QuickSort)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// With a change callback that exchanges the elements itself.
void BM_ArrayUtil_QuickSortWithChange(benchmark::State& state) {
  RunSort(state, RandomInts(state.range(0)), [](Array<int32_t>& l) {
    const ArrayUtil::ChangeMethod change = [&l](int32_t i, int32_t j) { std::swap(l[i], l[j]); };
    ArrayUtil::QuickSort(l, kAscending, change);
  });
}
BENCHMARK(BM_ArrayUtil_QuickSortWithChange)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Texts with the built-in comparer (the culture's collation).
void BM_ArrayUtil_QuickSortTexts(benchmark::State& state) {
  std::vector<String> texts;
  for (int32_t v : RandomInts(state.range(0))) texts.push_back(String(u"住民") + FormatInt(v));
  RunSort(state, texts, [](Array<String>& l) { ArrayUtil::QuickSort(l, nullptr, nullptr); });
}
BENCHMARK(BM_ArrayUtil_QuickSortTexts)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
