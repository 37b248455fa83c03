// A text buffer of the drawing thread that a draw call translates into: kept
// from call to call (one per nesting level, as a draw may draw again), so a
// cached translation is copied into a buffer that already has the room.
#pragma once

#include <cstddef>
#include <deque>

#include "framework/base/String.h"

namespace ardel::stage::ui {

class ScratchText {
 public:
  ScratchText() : level_(Level()++) {
    // A deque keeps the outer levels' buffers where they are while it grows.
    if (Buffers().size() <= level_) Buffers().emplace_back();
  }
  ~ScratchText() { --Level(); }
  ScratchText(const ScratchText&) = delete;
  ScratchText& operator=(const ScratchText&) = delete;

  String& Get() { return Buffers()[level_]; }

 private:
  static std::size_t& Level() {
    thread_local std::size_t level = 0;
    return level;
  }
  static std::deque<String>& Buffers() {
    thread_local std::deque<String> buffers;
    return buffers;
  }
  std::size_t level_;
};

}  // namespace ardel::stage::ui
