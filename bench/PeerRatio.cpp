// The benchmark binary's entry point: runs the benchmarks as usual, then
// prints for each BM_X with a BM_X_Peer our time, the peer's, the ratio and
// its goal (from the medians when run with repetitions).
#include "PeerRatio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace ardel::bench {

namespace {

std::map<std::string, double>& Goals() {
  static std::map<std::string, double> goals;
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
      const std::string name = run.run_name.str();
      if (aggregate || medians_.count(name) == 0) times_[name] = run.GetAdjustedCPUTime();
      if (aggregate) medians_[name] = true;
      if (std::find(order_.begin(), order_.end(), name) == order_.end()) order_.push_back(name);
    }
  }

  void PrintRatios() const {
    std::printf("\n%-58s %14s %14s %8s %6s\n", "path (ours vs peer, per iteration)", "ours", "peer", "ratio", "goal");
    for (const std::string& name : order_) {
      const std::size_t at = name.find("_Peer");
      if (at == std::string::npos) continue;
      const std::string ours = name.substr(0, at) + name.substr(at + 5);
      const auto o = times_.find(ours);
      if (o == times_.end()) continue;
      const double peer = times_.at(name);
      const double ratio = o->second / peer;
      const auto goal = Goals().find(name.substr(0, at));
      std::printf("%-58s %14.1f %14.1f %8.2f ", ours.c_str(), o->second, peer, ratio);
      if (goal == Goals().end()) {
        std::printf("%6s\n", "-");
      } else {
        std::printf("%6.2f %s\n", goal->second, ratio <= goal->second ? "met" : "NOT MET");
      }
    }
    bool header = false;
    for (const auto& [name, goal] : SizeGoals()) {
      const auto small = times_.find(name + "/" + std::to_string(SIZE_SMALL));
      const auto large = times_.find(name + "/" + std::to_string(SIZE_LARGE));
      if (small == times_.end() || large == times_.end()) continue;
      if (!header) std::printf("\n%-58s %14s %14s %8s %6s\n", "reader growth (per iteration)", "256 KiB", "4 MiB", "ratio", "goal");
      header = true;
      const double ratio = large->second / small->second;
      std::printf("%-58s %14.1f %14.1f %8.2f %6.2f %s\n", name.c_str(), small->second, large->second, ratio, goal,
                  ratio <= goal ? "met" : "NOT MET");
    }
  }

 private:
  std::map<std::string, double> times_;
  std::map<std::string, bool> medians_;
  std::vector<std::string> order_;
};

}  // namespace

bool PeerGoal(const char* name, double maxRatio) {
  Goals()[name] = maxRatio;
  return true;
}

bool SizeGoal(const char* name, double maxRatio) {
  SizeGoals()[name] = maxRatio;
  return true;
}

}  // namespace ardel::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ardel::bench::PeerReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
