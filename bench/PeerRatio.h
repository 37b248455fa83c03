// Pairs a benchmark with its peer: a benchmark BM_X that times our path and
// its peer side by side (TimeWithPeer), or one named BM_X_Peer (same
// arguments) that times the library we are measured against, and the
// benchmark binary prints our time, the peer's and their ratio beside the goal.
// A reader's growth with its input size: a benchmark BM_X run with the input
// sizes of ARDEL_SIZE_STEPS (16 KiB to 4 MiB, its one argument) prints the
// ratio of its time at 4 MiB to its time at 256 KiB beside the goal (a 16x
// step: linear growth gives about 16).
// A path's growth with its input: a benchmark BM_X registered with
// ARDEL_GROWTH_GOAL runs at 1x, 4x and 16x a base size (its one argument)
// and prints its CPU time, or a counter, at each beside the ratios to 1x
// (linear growth gives about 4 and 16) and the goal for 16x.
// Either growth row registered in its _IN_TURNS form also has a BM_X_InTurns
// that times the sizes compared in turns; the table then reads its times
// and ratios (the median of its rounds) instead of the single runs'.
// The game's goals: a benchmark registered with ARDEL_GAME_GOAL prints, in
// the game's table, its time per iteration (wall or CPU, in milliseconds)
// or one of its counters beside the goal the game sets for it.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace ardel::bench {

// Registers the largest acceptable ratio (our time / the peer's) of the
// benchmark function `name`; answers a value for static initialisation.
bool PeerGoal(const char* name, double maxRatio);

// Registers the largest acceptable ratio of `name`'s time at 4 MiB to its
// time at 256 KiB.
bool SizeGoal(const char* name, double maxRatio);

// What a game goal bounds.
enum class Goal {
  WallMsAtMost,    // wall time per iteration, in milliseconds
  CpuMsAtMost,     // CPU time per iteration, in milliseconds
  CounterAtMost,   // the named counter
  CounterAtLeast,  // the named counter
};

// The scales of a growth benchmark.
constexpr int32_t GROWTH_SCALES[3] = {1, 4, 16};
// The rounds of a row measured in rounds (the _IN_ROUNDS and _IN_TURNS
// forms below, or a path timed with its peer registered with them), whose
// medians its table reads.
constexpr int32_t GROWTH_ROUNDS = 5;

// Registers the largest acceptable ratio of `name`'s CPU time (or its
// counter `counter`) at 16x to that at 1x. A ratio of 0 (NO_GOAL) makes the
// row one for comparison: shown with the others, without a goal.
bool GrowthGoal(const char* name, double maxRatio, const char* counter = nullptr);
constexpr double NO_GOAL = 0.0;

// Registers a game goal of the benchmark function `name` (every argument
// of it gets a row), labelled `label` in the table.
bool GameGoal(const char* name, const char* label, Goal kind, double value, const char* counter = nullptr);

// The CPU time the calling thread has used, in nanoseconds (the clock of the
// benchmarks' CPU time).
int64_t ThreadCpuNs();

// Records a repetition of a path timed with its peer: the CPU time each side
// took for `calls` calls.
void ReportWithPeer(benchmark::State& state, int64_t oursNs, int64_t peerNs, int64_t calls);

// About how long one side runs before the other takes its turn.
constexpr int64_t TURN_NS = 1'000'000;

// Times our path and its peer, each a callable doing the same work once, in
// turns: some calls of one (about TURN_NS together), then as many of the
// other, the side that goes first changing every iteration. Both thus meet
// the same load of the machine within milliseconds of each other, and the
// same state of the caches and the allocator, which separate benchmarks, run
// seconds apart, do not. Each side's CPU time per call and their ratio are
// the benchmark's counters "ours", "peer" (seconds) and "ratio".
template <class Ours, class Peer>
void TimeWithPeer(benchmark::State& state, Ours&& ours, Peer&& peer) {
  // One call of each first, untimed: both start warm, and the slower one
  // tells how many calls make a turn.
  const int64_t start = ThreadCpuNs();
  ours();
  const int64_t between = ThreadCpuNs();
  peer();
  const int64_t slower = std::max<int64_t>({1, between - start, ThreadCpuNs() - between});
  const int64_t calls = std::clamp<int64_t>(TURN_NS / slower, 1, 1 << 20);
  int64_t oursNs = 0, peerNs = 0, turns = 0;
  auto turn = [&](auto& side, int64_t& ns) {
    const int64_t from = ThreadCpuNs();
    for (int64_t k = 0; k < calls; ++k) side();
    ns += ThreadCpuNs() - from;
  };
  for (auto _ : state) {
    if (turns % 2 == 0) {
      turn(ours, oursNs);
      turn(peer, peerNs);
    } else {
      turn(peer, peerNs);
      turn(ours, oursNs);
    }
    ++turns;
  }
  ReportWithPeer(state, oursNs, peerNs, turns * calls);
}

// The same for sides whose every call starts from a state that the caller
// does not time: `oursReset` and `peerReset` put back, after each call of
// their side, the state the next call must start from (e.g. freeing what
// the call made), and only the calls themselves are timed, one by one, on
// both sides alike.
template <class Ours, class OursReset, class Peer, class PeerReset>
void TimeWithPeer(benchmark::State& state, Ours&& ours, OursReset&& oursReset, Peer&& peer, PeerReset&& peerReset) {
  auto timed = [](auto& side, auto& reset) {
    const int64_t from = ThreadCpuNs();
    side();
    const int64_t ns = ThreadCpuNs() - from;
    reset();
    return ns;
  };
  const int64_t slower = std::max<int64_t>({1, timed(ours, oursReset), timed(peer, peerReset)});
  const int64_t calls = std::clamp<int64_t>(TURN_NS / slower, 1, 1 << 20);
  int64_t oursNs = 0, peerNs = 0, turns = 0;
  auto turn = [&](auto& side, auto& reset, int64_t& ns) {
    for (int64_t k = 0; k < calls; ++k) ns += timed(side, reset);
  };
  for (auto _ : state) {
    if (turns % 2 == 0) {
      turn(ours, oursReset, oursNs);
      turn(peer, peerReset, peerNs);
    } else {
      turn(peer, peerReset, peerNs);
      turn(ours, oursReset, oursNs);
    }
    ++turns;
  }
  ReportWithPeer(state, oursNs, peerNs, turns * calls);
}

namespace detail {

// The turns of TimeInTurns and TimePreparedInTurns over `count` sizes:
// `run(k, n)` makes n calls at the k-th size and answers the CPU time they
// took, in nanoseconds.
template <class Run>
void RunInTurns(benchmark::State& state, std::size_t count, Run&& run) {
  // One call of each first, untimed: all start warm, and the slowest tells
  // how long a size's turn lasts.
  int64_t slowest = TURN_NS;
  for (std::size_t k = 0; k < count; ++k) slowest = std::max(slowest, run(k, 1));
  std::vector<int64_t> perTurn;
  for (std::size_t k = 0; k < count; ++k)
    perTurn.push_back(std::clamp<int64_t>(slowest / std::max<int64_t>(1, run(k, 1)), 1, 1 << 20));
  std::vector<int64_t> ns(count, 0);
  std::size_t first = 0;
  int64_t turns = 0;
  for (auto _ : state) {
    for (std::size_t j = 0; j < count; ++j) {
      const std::size_t k = (first + j) % count;
      ns[k] += run(k, perTurn[k]);
    }
    first = (first + 1) % count;
    ++turns;
  }
  if (turns == 0) return;
  std::vector<double> perCall;
  for (std::size_t k = 0; k < count; ++k)
    perCall.push_back(static_cast<double>(ns[k]) / static_cast<double>(turns * perTurn[k]) * 1e-9);
  for (std::size_t k = 0; k < count; ++k) {
    state.counters["at" + std::to_string(k)] = perCall[k];
    if (k > 0 && perCall[0] > 0) state.counters["x" + std::to_string(k)] = perCall[k] / perCall[0];
  }
}

}  // namespace detail

// Times one path at several input sizes in turns, as TimeWithPeer times a
// path and its peer: `at(size)` makes (untimed) a callable doing one call at
// that size, for each of `sizes`, smallest first. Every iteration runs each
// size for about the same time, in an order that turns every iteration, so
// that all sizes meet the same load of the machine, the same caches and the
// same heap within milliseconds of each other, which sizes run as separate
// benchmarks, minutes apart in a whole run, do not. Counters: "at<k>" the
// CPU time per call at the k-th size (seconds) and "x<k>" its ratio to the
// first size's (k >= 1).
template <class At>
void TimeInTurns(benchmark::State& state, std::initializer_list<int64_t> sizes, At&& at) {
  std::vector<decltype(at(int64_t{0}))> calls;
  for (const int64_t size : sizes) calls.push_back(at(size));
  detail::RunInTurns(state, calls.size(), [&](std::size_t k, int64_t n) {
    const int64_t from = ThreadCpuNs();
    for (int64_t c = 0; c < n; ++c) calls[k]();
    return ThreadCpuNs() - from;
  });
}

// The same for a path whose every call needs a state made for it that the
// caller does not time (e.g. a town built to be passed over once): `at(size)`
// makes (untimed) a callable that makes that state and answers a callable
// doing one call on it. Only that call is timed, one by one; making the
// state, and dropping the call and what it holds after it, are not.
template <class At>
void TimePreparedInTurns(benchmark::State& state, std::initializer_list<int64_t> sizes, At&& at) {
  std::vector<decltype(at(int64_t{0}))> prepares;
  for (const int64_t size : sizes) prepares.push_back(at(size));
  detail::RunInTurns(state, prepares.size(), [&](std::size_t k, int64_t n) {
    int64_t ns = 0;
    for (int64_t c = 0; c < n; ++c) {
      auto call = prepares[k]();
      const int64_t from = ThreadCpuNs();
      call();
      ns += ThreadCpuNs() - from;
    }
    return ns;
  });
}

// The input sizes of a size benchmark: 16 KiB, 64 KiB, 256 KiB, 1 MiB, 4 MiB.
constexpr int64_t SIZE_SMALL = 256 * 1024;
constexpr int64_t SIZE_LARGE = 4 * 1024 * 1024;

}  // namespace ardel::bench

#define ARDEL_PEER_GOAL(name, maxRatio) \
  [[maybe_unused]] static const bool name##_goal = ::ardel::bench::PeerGoal(#name, maxRatio)

#define ARDEL_GAME_GOAL(name, ...) \
  [[maybe_unused]] static const bool name##_game_goal = ::ardel::bench::GameGoal(#name, __VA_ARGS__)

#define ARDEL_GROWTH_GOAL(name, maxRatio, ...)                             \
  BENCHMARK(name)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond); \
  [[maybe_unused]] static const bool name##_growth_goal =                  \
      ::ardel::bench::GrowthGoal(#name, maxRatio __VA_OPT__(, ) __VA_ARGS__)

// Another measure of a growth benchmark: its counter `counter`.
#define ARDEL_GROWTH_COUNTER_GOAL(name, maxRatio, counter)            \
  [[maybe_unused]] static const bool name##_##counter##_growth_goal = \
      ::ardel::bench::GrowthGoal(#name, maxRatio, #counter)

#define ARDEL_SIZE_STEPS RangeMultiplier(4)->Range(16 * 1024, ::ardel::bench::SIZE_LARGE)->Unit(benchmark::kMillisecond)
#define ARDEL_SIZE_GOAL(name, maxRatio) \
  BENCHMARK(name)->ARDEL_SIZE_STEPS;    \
  [[maybe_unused]] static const bool name##_size_goal = ::ardel::bench::SizeGoal(#name, maxRatio)

// The same rows measured in GROWTH_ROUNDS rounds, each size's median taken:
// for a path whose time at one size moves with the machine's other work
// (its cache shared, its pages cleared), so that one spell of that work
// during one size's single run does not read as growth. The rounds of every
// benchmark run interleaved across the whole run.
#define ARDEL_SIZE_GOAL_IN_ROUNDS(name, maxRatio)                                                            \
  BENCHMARK(name)->ARDEL_SIZE_STEPS->Repetitions(::ardel::bench::GROWTH_ROUNDS)->ReportAggregatesOnly(true); \
  [[maybe_unused]] static const bool name##_size_goal = ::ardel::bench::SizeGoal(#name, maxRatio)
// The same rows with their sizes timed in turns within each of
// GROWTH_ROUNDS rounds (TimeInTurns), the table reading the median of the
// rounds' times and ratios: for a path whose time moves with the state the
// run has left behind it (the heap, the caches, the machine's load), so
// that the sizes compared meet the same one. `name` runs each size once as
// usual (its own lines, its counters); `name##_InTurns` times the sizes the
// table compares in turns.
#define ARDEL_SIZE_GOAL_IN_TURNS(name, maxRatio)   \
  BENCHMARK(name)->ARDEL_SIZE_STEPS;               \
  BENCHMARK(name##_InTurns)                        \
      ->Unit(benchmark::kMillisecond)              \
      ->Repetitions(::ardel::bench::GROWTH_ROUNDS) \
      ->ReportAggregatesOnly(true);                \
  [[maybe_unused]] static const bool name##_size_goal = ::ardel::bench::SizeGoal(#name, maxRatio)
#define ARDEL_GROWTH_GOAL_IN_TURNS(name, maxRatio)                         \
  BENCHMARK(name)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond); \
  BENCHMARK(name##_InTurns)                                                \
      ->Unit(benchmark::kMillisecond)                                      \
      ->Repetitions(::ardel::bench::GROWTH_ROUNDS)                         \
      ->ReportAggregatesOnly(true);                                        \
  [[maybe_unused]] static const bool name##_growth_goal = ::ardel::bench::GrowthGoal(#name, maxRatio)
#define ARDEL_GROWTH_GOAL_IN_ROUNDS(name, maxRatio, ...)  \
  BENCHMARK(name)                                         \
      ->Arg(1)                                            \
      ->Arg(4)                                            \
      ->Arg(16)                                           \
      ->Unit(benchmark::kMillisecond)                     \
      ->Repetitions(::ardel::bench::GROWTH_ROUNDS)        \
      ->ReportAggregatesOnly(true);                       \
  [[maybe_unused]] static const bool name##_growth_goal = \
      ::ardel::bench::GrowthGoal(#name, maxRatio __VA_OPT__(, ) __VA_ARGS__)
