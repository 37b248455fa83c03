// The benchmark binary's entry point: runs the benchmarks as usual, then
// prints for each BM_X timed with its peer (or with a BM_X_Peer) our time,
// the peer's, the ratio and its goal (from the medians when run with
// repetitions; for a path timed with its peer, the median of the
// repetitions' ratios).
// The repetitions of all benchmarks run interleaved in a random order, so a
// path and its peer each meet the machine's load across the whole run rather
// than whatever ran beside one of them; the tables keep the order in which
// the benchmarks are registered.
#include "PeerRatio.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <climits>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/ProcessHeap.h"

namespace ardel::bench {

namespace {

std::map<std::string, double>& Goals() {
  static std::map<std::string, double> goals;
  return goals;
}

struct GameGoalEntry {
  std::string name, label, counter;
  Goal kind;
  double value;
};

std::vector<GameGoalEntry>& GameGoals() {
  static std::vector<GameGoalEntry> goals;
  return goals;
}

// One run's figures for the game's table.
struct Figures {
  std::string function;
  double wallMs = 0, cpuMs = 0;
  std::map<std::string, double> counters;
};

// Per growth benchmark: its largest acceptable 16x/1x ratio and the counter
// it is measured by (empty: its CPU time).
std::multimap<std::string, std::pair<double, std::string>>& GrowthGoals() {
  static std::multimap<std::string, std::pair<double, std::string>> goals;
  return goals;
}

std::map<std::string, double>& SizeGoals() {
  static std::map<std::string, double> goals;
  return goals;
}

// Keeps the time per iteration of every run (the median when there are
// repetitions) while the console reporter prints as usual.
class PeerReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool aggregate = run.run_type == Run::RT_Aggregate;
      if (aggregate && run.aggregate_name != "median") continue;
      // A row measured in rounds is named as its single run is, so that
      // the tables find its sizes.
      benchmark::BenchmarkName named = run.run_name;
      named.repetitions.clear();
      const std::string name = named.str();
      if (aggregate || medians_.count(name) == 0) times_[name] = run.GetAdjustedCPUTime();
      if (aggregate || medians_.count(name) == 0) {
        const double toMs = 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        Figures& f = figures_[name];
        f.function = run.run_name.function_name;
        f.wallMs = run.GetAdjustedRealTime() * toMs;
        f.cpuMs = run.GetAdjustedCPUTime() * toMs;
        f.counters.clear();
        for (const auto& [counter, c] : run.counters) f.counters[counter] = c.value;
      }
      if (aggregate || medians_.count(name) == 0) {
        const auto ours = run.counters.find("ours");
        const auto peer = run.counters.find("peer");
        const auto ratio = run.counters.find("ratio");
        if (ours != run.counters.end() && peer != run.counters.end() && ratio != run.counters.end()) {
          const double toUnit = benchmark::GetTimeUnitMultiplier(run.time_unit);
          withPeer_[name] = {ours->second.value * toUnit, peer->second.value * toUnit, ratio->second.value};
        }
      }
      if (aggregate) medians_[name] = true;
      order_.emplace(std::pair{run.family_index, run.per_family_instance_index}, name);
    }
  }

  void PrintRatios() const {
    std::printf("\n%-58s %14s %14s %8s %6s\n", "path (ours vs peer, per iteration)", "ours", "peer", "ratio", "goal");
    for (const auto& [place, name] : order_) {
      std::string ours, function;
      double oursTime = 0, peerTime = 0, ratio = 0;
      if (const auto pair = withPeer_.find(name); pair != withPeer_.end()) {
        ours = name;
        function = figures_.at(name).function;
        oursTime = pair->second.ours;
        peerTime = pair->second.peer;
        ratio = pair->second.ratio;
      } else {
        const std::size_t at = name.find("_Peer");
        if (at == std::string::npos) continue;
        ours = name.substr(0, at) + name.substr(at + 5);
        function = name.substr(0, at);
        const auto o = times_.find(ours);
        if (o == times_.end()) continue;
        oursTime = o->second;
        peerTime = times_.at(name);
        ratio = oursTime / peerTime;
      }
      const auto goal = Goals().find(function);
      std::printf("%-58s %14.1f %14.1f %8.2f ", ours.c_str(), oursTime, peerTime, ratio);
      if (goal == Goals().end()) {
        std::printf("%6s\n", "-");
      } else {
        std::printf("%6.2f %s\n", goal->second, ratio <= goal->second ? "met" : "NOT MET");
      }
    }
    bool header = false;
    for (const auto& [name, goal] : SizeGoals()) {
      double small = 0, large = 0, ratio = 0;
      if (!InTurns(name, 1, small, large, ratio)) {
        const auto s = times_.find(name + "/" + std::to_string(SIZE_SMALL));
        const auto l = times_.find(name + "/" + std::to_string(SIZE_LARGE));
        if (s == times_.end() || l == times_.end()) continue;
        small = s->second;
        large = l->second;
        ratio = large / small;
      }
      if (!header)
        std::printf("\n%-58s %14s %14s %8s %6s\n", "reader growth (per iteration)", "256 KiB", "4 MiB", "ratio",
                    "goal");
      header = true;
      std::printf("%-58s %14.1f %14.1f %8.2f %6.2f %s\n", name.c_str(), small, large, ratio, goal,
                  ratio <= goal ? "met" : "NOT MET");
    }
    PrintGrowth();
    PrintGameGoals();
  }

  // The growth benchmarks at 1x, 4x and 16x their input: linear growth
  // gives ratios of about 4 and 16.
  void PrintGrowth() const {
    bool header = false;
    for (const auto& [name, goal] : GrowthGoals()) {
      double at[3] = {0, 0, 0};
      double r4 = 0, r16 = 0;
      bool all = true;
      const bool inTurns =
          goal.second.empty() && InTurns(name, 1, at[0], at[1], r4) && InTurns(name, 2, at[0], at[2], r16);
      const int32_t scales[3] = {GROWTH_SCALES[0], GROWTH_SCALES[1], GROWTH_SCALES[2]};
      for (int k = 0; k < 3 && !inTurns; ++k) {
        const auto f = figures_.find(name + "/" + std::to_string(scales[k]));
        if (f == figures_.end()) {
          all = false;
          break;
        }
        if (goal.second.empty()) {
          at[k] = f->second.cpuMs;
        } else {
          const auto c = f->second.counters.find(goal.second);
          if (c == f->second.counters.end()) {
            all = false;
            break;
          }
          at[k] = c->second;
        }
      }
      if (!all || at[0] <= 0) continue;
      if (!header) {
        std::printf("\n%-46s %8s %12s %12s %12s %7s %7s %6s\n", "growth with the input (1x, 4x, 16x)", "measure", "1x",
                    "4x", "16x", "4x/1x", "16x/1x", "goal");
      }
      header = true;
      if (!inTurns) {
        r4 = at[1] / at[0];
        r16 = at[2] / at[0];
      }
      std::printf("%-46s %8s %12.3f %12.3f %12.3f %7.2f %7.2f ", name.c_str(),
                  goal.second.empty() ? "cpu ms" : goal.second.c_str(), at[0], at[1], at[2], r4, r16);
      if (goal.first <= NO_GOAL) {
        std::printf("%6s\n", "-");
      } else {
        std::printf("%6.2f %s\n", goal.first, r16 <= goal.first ? "met" : "NOT MET");
      }
    }
  }

  // A row whose sizes were timed in turns (name_InTurns): the medians of
  // its rounds' times per call at the first and the k-th size, in
  // milliseconds, and of their ratios.
  bool InTurns(const std::string& name, int k, double& first, double& at, double& ratio) const {
    const auto f = figures_.find(name + "_InTurns");
    if (f == figures_.end()) return false;
    const auto& c = f->second.counters;
    const auto a0 = c.find("at0"), ak = c.find("at" + std::to_string(k)), xk = c.find("x" + std::to_string(k));
    if (a0 == c.end() || ak == c.end() || xk == c.end()) return false;
    first = a0->second * 1e3;
    at = ak->second * 1e3;
    ratio = xk->second;
    return true;
  }

  void PrintGameGoals() const {
    bool header = false;
    for (const GameGoalEntry& goal : GameGoals()) {
      for (const auto& [place, name] : order_) {
        const auto f = figures_.find(name);
        if (f == figures_.end() || f->second.function != goal.name) continue;
        double value = 0;
        const char* unit = "ms";
        switch (goal.kind) {
          case Goal::WallMsAtMost:
            value = f->second.wallMs;
            break;
          case Goal::CpuMsAtMost:
            value = f->second.cpuMs;
            break;
          case Goal::CounterAtMost:
          case Goal::CounterAtLeast: {
            const auto c = f->second.counters.find(goal.counter);
            if (c == f->second.counters.end()) continue;
            value = c->second;
            unit = goal.counter.c_str();
            break;
          }
        }
        const bool atMost = goal.kind != Goal::CounterAtLeast;
        const bool met = atMost ? value <= goal.value : value >= goal.value;
        if (!header) std::printf("\n%-44s %-22s %14s %16s\n", "the game's goals", "benchmark", "measured", "goal");
        header = true;
        std::printf("%-44s %-22s %10.3f %-3s %2s %10.3f %s\n", goal.label.c_str(), name.c_str(), value, unit,
                    atMost ? "<=" : ">=", goal.value, met ? "met" : "NOT MET");
      }
    }
  }

 private:
  std::map<std::string, Figures> figures_;
  std::map<std::string, double> times_;
  std::map<std::string, bool> medians_;
  // A path timed with its peer: both times per call, in the run's unit, and
  // their ratio.
  struct WithPeer {
    double ours, peer, ratio;
  };
  std::map<std::string, WithPeer> withPeer_;
  // The runs by their place among the registered benchmarks (family, then
  // its arguments).
  std::map<std::pair<int64_t, int64_t>, std::string> order_;
};

}  // namespace

int64_t ThreadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

void ReportWithPeer(benchmark::State& state, int64_t oursNs, int64_t peerNs, int64_t calls) {
  if (calls <= 0 || peerNs <= 0) return;
  state.counters["ours"] = static_cast<double>(oursNs) / static_cast<double>(calls) * 1e-9;
  state.counters["peer"] = static_cast<double>(peerNs) / static_cast<double>(calls) * 1e-9;
  state.counters["ratio"] = static_cast<double>(oursNs) / static_cast<double>(peerNs);
}

bool PeerGoal(const char* name, double maxRatio) {
  Goals()[name] = maxRatio;
  return true;
}

bool GameGoal(const char* name, const char* label, Goal kind, double value, const char* counter) {
  GameGoals().push_back(GameGoalEntry{name, label, counter ? counter : "", kind, value});
  return true;
}

bool GrowthGoal(const char* name, double maxRatio, const char* counter) {
  GrowthGoals().emplace(name, std::pair<double, std::string>{maxRatio, counter ? counter : ""});
  return true;
}

bool SizeGoal(const char* name, double maxRatio) {
  SizeGoals()[name] = maxRatio;
  return true;
}

}  // namespace ardel::bench

int main(int argc, char** argv) {
  // The heap policy the program's main chooses, so that every row runs on the
  // heap a player's program runs on.
  ardel::platform::ChooseProcessHeap();
  // One reuse policy for every allocation of every benchmark: blocks come
  // from the heap, never from pages mapped for them alone, and freed memory
  // stays with the process. By default the allocator maps a block of
  // 128 KiB or more on its own until a freed block of its size raises that
  // bound (to 32 MiB at most), and gives the heap's freed top back to the
  // kernel, so the same path got fresh, kernel-cleared pages on every
  // iteration in one repetition and reused ones in the next, depending on
  // which benchmark happened to run before it, and a path and its peer of
  // nearly the same output size could each get the other policy.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  // Interleaving goes before the caller's flags, so that one of them still
  // decides (the last of a flag wins).
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> args(argv, argv + argc);
  args.insert(args.begin() + (argc > 0 ? 1 : 0), interleave);
  args.push_back(nullptr);
  int count = static_cast<int>(args.size()) - 1;
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  ardel::bench::PeerReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
