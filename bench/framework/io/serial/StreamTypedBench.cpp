// The serializer's typed forms, which writing and reading share as one walk:
// typed arrays of ints, texts and points (about 40 KiB to 100 KiB each) and
// the geometry forms one value at a time. Goal: no slower than the writer
// and reader they replaced, which were written out per type.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "framework/base/Array.h"
#include "framework/io/serial/StreamUtil.h"

using ardel::Array;
using ardel::ByteArray;
using ardel::String;
using ardel::java::io::ByteArrayInputStream;
using ardel::java::io::ByteArrayOutputStream;
using ardel::stage::type::Point;
using ardel::stage::util::StreamUtil;

namespace {

// The fixed seed gives the write and the read benchmark the same 10000 values.
Array<int32_t> Ints() {
  std::mt19937 random(3);
  Array<int32_t> a(10000);
  for (int32_t& v : a) v = static_cast<int32_t>(random());
  return a;
}

// The running number makes each text distinct, with one to four digits at its end (0 to 1999).
Array<String> Texts() {
  Array<String> a(2000);
  for (int32_t i = 0; i < a.Length(); ++i) a[i] = String(u"住民の日記 ") + String::FromUtf8(std::to_string(i));
  return a;
}

// Point 2 is (2, -2, 6): the coordinates differ from one another in every point but the first, and
// the second one is never positive.
Array<Point> Points() {
  Array<Point> a(4000);
  for (int32_t i = 0; i < a.Length(); ++i) a[i] = Point(i, -i, i * 3);
  return a;
}

// A fresh stream in each iteration keeps os.Size() to that iteration's bytes, so the sum is the
// total written. Creating the stream and growing it are part of the time.
template <class A>
void WriteTyped(benchmark::State& state, const A& value) {
  int64_t bytes = 0;
  for (auto _ : state) {
    ByteArrayOutputStream os;
    StreamUtil::WriteValue(os, value);
    bytes += os.Size();
    benchmark::DoNotOptimize(os);
  }
  state.SetBytesProcessed(bytes);
}

// The value is written once, outside the timing, with the same WriteValue that WriteTyped
// measures. Reading moves the stream forward, so each iteration opens a new one over the same
// bytes. ReadValue takes its type from A, which must be the type that was written.
template <class A>
void ReadTyped(benchmark::State& state, const A& value) {
  ByteArrayOutputStream os;
  StreamUtil::WriteValue(os, value);
  const ByteArray data = os.ToByteArray();
  for (auto _ : state) {
    ByteArrayInputStream in(data);
    A read = StreamUtil::ReadValue<A>(in);
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * data.Length());
}

void BM_Typed_WriteInts(benchmark::State& state) { WriteTyped(state, Ints()); }
void BM_Typed_ReadInts(benchmark::State& state) { ReadTyped(state, Ints()); }
void BM_Typed_WriteTexts(benchmark::State& state) { WriteTyped(state, Texts()); }
void BM_Typed_ReadTexts(benchmark::State& state) { ReadTyped(state, Texts()); }
void BM_Typed_WritePoints(benchmark::State& state) { WriteTyped(state, Points()); }
void BM_Typed_ReadPoints(benchmark::State& state) { ReadTyped(state, Points()); }

// Times writing and reading together, so one item is a point written and read back.
void BM_Geometry_PointRoundTrip(benchmark::State& state) {
  const Array<Point> points = Points();
  for (auto _ : state) {
    ByteArrayOutputStream os;
    for (const Point& p : points) StreamUtil::WritePoint(os, p);
    ByteArrayInputStream in(os.ToByteArray());
    int64_t sum = 0;
    // This loop takes its count from points, because the writing loop puts out points alone and no
    // length. The sum uses every result; for X from 0 to 3999 it is 7998000.
    for (int32_t i = 0; i < points.Length(); ++i) sum += StreamUtil::ReadPoint(in).X;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * points.Length());
}

}  // namespace

BENCHMARK(BM_Typed_WriteInts);
BENCHMARK(BM_Typed_ReadInts);
BENCHMARK(BM_Typed_WriteTexts);
BENCHMARK(BM_Typed_ReadTexts);
BENCHMARK(BM_Typed_WritePoints);
BENCHMARK(BM_Typed_ReadPoints);
BENCHMARK(BM_Geometry_PointRoundTrip);
