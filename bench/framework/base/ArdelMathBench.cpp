// The hit tests of touch handling and drawing, over a fixed set of 1024
// random shapes per iteration; none of them allocates.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "AllocationCount.h"
#include "framework/base/math/ArdelMath.h"

using namespace ardel;
using ardel::stage::math::ArdelMath;
using ardel::stage::type::CircleF;
using ardel::stage::type::PointF;
using ardel::stage::type::RectF;

namespace {

// Also the modulus by which the tests below wrap to a neighbouring shape: at i = 1023, (i + 1) %
// 1024 is 0, so no index runs past the end.
constexpr int kShapes = 1024;

struct Shapes {
  std::vector<PointF> points;
  std::vector<RectF> rects;
  std::vector<CircleF> circles;
};

// Makes the shapes on the first call and hands the same ones to every benchmark after it. The
// fixed seed repeats the random sequence from run to run, so timings compare like with like.
const Shapes& RandomShapes() {
  static const Shapes shapes = [] {
    Shapes s;
    std::mt19937 random(1);
    // Sizes start at 1, so no rectangle or circle is empty; positions lie from 0 up to, but not
    // including, 480.
    std::uniform_real_distribution<float> coord(0.0f, 480.0f), size(1.0f, 120.0f);
    for (int i = 0; i < kShapes; ++i) {
      s.points.emplace_back(coord(random), coord(random), 0.0f);
      s.rects.emplace_back(coord(random), coord(random), size(random), size(random));
      s.circles.emplace_back(coord(random), coord(random), 0.0f, size(random));
    }
    return s;
  }();
  return shapes;
}

template <class Test>
void RunHitTest(benchmark::State& state, Test test) {
  // Must come before the count is read: the first call fills the vectors, and their allocations
  // would otherwise be charged to the hit test.
  const Shapes& s = RandomShapes();
  const uint64_t before = ardel::bench::AllocationCount();
  for (auto _ : state) {
    int hits = 0;
    for (int i = 0; i < kShapes; ++i) hits += test(s, i) ? 1 : 0;
    // Without a use of the sum the compiler could drop the tests whose cost is measured.
    benchmark::DoNotOptimize(hits);
  }
  const uint64_t allocs = ardel::bench::AllocationCount() - before;
  state.SetItemsProcessed(state.iterations() * kShapes);
  // The total over the whole run, not per iteration, so even a single stray allocation shows.
  state.counters["allocs"] = static_cast<double>(allocs);
}

void BM_ArdelMath_CheckHitPointRect(benchmark::State& state) {
  RunHitTest(state, [](const Shapes& s, int i) { return ArdelMath::CheckHitPointRect(s.points[i], s.rects[i]); });
}
BENCHMARK(BM_ArdelMath_CheckHitPointRect);

void BM_ArdelMath_CheckHitRect(benchmark::State& state) {
  RunHitTest(state,
             [](const Shapes& s, int i) { return ArdelMath::CheckHitRect(s.rects[i], s.rects[(i + 1) % kShapes]); });
}
BENCHMARK(BM_ArdelMath_CheckHitRect);

void BM_ArdelMath_CheckHitCircle(benchmark::State& state) {
  RunHitTest(state, [](const Shapes& s, int i) {
    return ArdelMath::CheckHitCircle(s.circles[i], s.circles[(i + 1) % kShapes]);
  });
}
BENCHMARK(BM_ArdelMath_CheckHitCircle);

void BM_ArdelMath_CheckHitPointTriangle(benchmark::State& state) {
  RunHitTest(state, [](const Shapes& s, int i) {
    // A point against the triangle of the next three points, the window sliding by one: i = 1022
    // takes points 1022, 1023, 0 and 1.
    return ArdelMath::CheckHitPointTriangle(s.points[i], s.points[(i + 1) % kShapes], s.points[(i + 2) % kShapes],
                                            s.points[(i + 3) % kShapes]);
  });
}
BENCHMARK(BM_ArdelMath_CheckHitPointTriangle);

void BM_ArdelMath_CheckHitLine(benchmark::State& state) {
  RunHitTest(state, [](const Shapes& s, int i) {
    return static_cast<bool>(ArdelMath::CheckHitLine(s.points[i], s.points[(i + 1) % kShapes],
                                                     s.points[(i + 2) % kShapes], s.points[(i + 3) % kShapes]));
  });
}
BENCHMARK(BM_ArdelMath_CheckHitLine);

void BM_ArdelMath_CheckHitLineCircle(benchmark::State& state) {
  RunHitTest(state, [](const Shapes& s, int i) {
    return static_cast<bool>(ArdelMath::CheckHitLineCircle(s.points[i], s.points[(i + 1) % kShapes], s.circles[i]));
  });
}
BENCHMARK(BM_ArdelMath_CheckHitLineCircle);

void BM_ArdelMath_CheckHitLineRect(benchmark::State& state) {
  RunHitTest(state, [](const Shapes& s, int i) {
    const RectF& r = s.rects[i];
    return ArdelMath::CheckHitLineRect(s.points[i], s.points[(i + 1) % kShapes], r.X, r.Y, r.Width, r.Height);
  });
}
BENCHMARK(BM_ArdelMath_CheckHitLineRect);

// The town screen's cell pick: a diamond of four corners.
void BM_ArdelMath_IsContainPoint(benchmark::State& state) {
  // Built here, outside the lambda, so that making the array is neither timed nor counted.
  const Array<PointF> diamond{PointF(240, 200, 0), PointF(280, 220, 0), PointF(240, 240, 0), PointF(200, 220, 0)};
  RunHitTest(state, [&](const Shapes& s, int i) {
    // Squeezes the points into a box just around the diamond, x from 192 to 288 and y from 196 to
    // 244, so that both hits and misses can occur. The point (240, 240) becomes (240, 220), the
    // diamond's centre.
    return ArdelMath::IsContainPoint(diamond, s.points[i].X * 0.2f + 192, s.points[i].Y * 0.1f + 196);
  });
}
BENCHMARK(BM_ArdelMath_IsContainPoint);

}  // namespace
