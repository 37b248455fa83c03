// The call stack at the moment something happened (a framework exception
// being made): the raw return addresses are taken at once, which is cheap;
// they become text (function, file and line) only when someone asks.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ardel {

class StackTrace {
 public:
  static constexpr int32_t MAX_FRAMES = 32;

  // No frames.
  StackTrace() noexcept = default;

  // The calling thread's stack, innermost first, without this call's own
  // frame; at most MAX_FRAMES frames.
  static StackTrace Capture() noexcept;

  int32_t Size() const noexcept { return count_; }
  bool Empty() const noexcept { return count_ == 0; }

  // One line per frame (inlined calls included), innermost first:
  // "   at <function> in <file>:<line>", or "   at <function>" without line
  // information, or "   at 0x<address>" without a symbol. Leading frames of
  // exception constructors are left out, so the first line is the code that
  // raised. Lines end with LF; no frames: the empty text.
  std::string ToText() const;

 private:
  std::array<void*, MAX_FRAMES> frames_{};
  int32_t count_ = 0;
};

}  // namespace ardel
