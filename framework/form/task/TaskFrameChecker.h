// Splits a task's running time into consecutive segments of frames. A
// handler calls Check (or End) once per segment in order; the first answers
// for frames 0 .. length - 1 of the task, the next for the frames after it,
// and so on, with Frame the frame within the segment last checked.
#pragma once

#include <cstdint>

namespace ardel::stage::task {

class Task;

class TaskFrameChecker {
 public:
  // Starts over for `task`'s current frame.
  void Init(const Task& task);
  // Whether the task is inside this segment: 0 <= f < length, where f is
  // the frame within it; for length 0, whether f is exactly 0.
  bool Check(int32_t length);
  // Whether this segment has started (f >= 0; for length 0, f = 0).
  bool End(int32_t length);
  // Whether the task's frame has passed every segment checked so far.
  bool IsFinished() const;

  // The frame within the segment last checked.
  int32_t Frame() const noexcept { return frameInSegment_; }
  // The summed length of the segments checked so far.
  int32_t Length() const noexcept { return length_; }
  operator int32_t() const noexcept { return frameInSegment_; }  // NOLINT: the checker reads as its frame

 private:
  // Takes one segment; answers the frame within it.
  int32_t Step(int32_t length);

  const Task* task_ = nullptr;
  int32_t frame_ = 0;
  int32_t frameInSegment_ = 0;
  int32_t length_ = 0;
};

}  // namespace ardel::stage::task
