// Pairs a benchmark with its peer: a benchmark named BM_X_Peer (same
// arguments) times the library we are measured against, and the benchmark
// binary prints our time, the peer's and their ratio beside the goal.
#pragma once

namespace ardel::bench {

// Registers the largest acceptable ratio (our time / the peer's) of the
// benchmark function `name`; answers a value for static initialisation.
bool PeerGoal(const char* name, double maxRatio);

}  // namespace ardel::bench

#define ARDEL_PEER_GOAL(name, maxRatio) \
  [[maybe_unused]] static const bool name##_goal = ::ardel::bench::PeerGoal(#name, maxRatio)
