// An environment variable set for a benchmark's time, its earlier value (or
// its absence) put back after it, so that a benchmark run later in the same
// process meets the environment the binary started with.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace ardel::bench {

struct ScopedEnv {
  std::string name;
  std::optional<std::string> before;
  ScopedEnv(const char* n, const char* value) : name(n) {
    if (const char* v = std::getenv(n)) before = v;
    ::setenv(n, value, 1);
  }
  ~ScopedEnv() {
    if (before) {
      ::setenv(name.c_str(), before->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
};

}  // namespace ardel::bench
