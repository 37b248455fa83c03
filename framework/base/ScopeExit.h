// Runs a piece of work when the scope ends, also when an exception leaves it:
//   ScopeExit restore{[&] { g.PopMatrix(); }};
#pragma once

#include <utility>

namespace ardel {

template <class F>
class ScopeExit {
 public:
  explicit ScopeExit(F f) : f_(std::move(f)) {}
  ~ScopeExit() { f_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  F f_;
};

template <class F>
ScopeExit(F) -> ScopeExit<F>;

}  // namespace ardel
