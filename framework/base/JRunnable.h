// A unit of work that a thread runs.
#pragma once

namespace ardel::java::lang {

class JRunnable {
 public:
  virtual ~JRunnable() = default;
  virtual void Run() = 0;
};

}  // namespace ardel::java::lang
