// Segment bookkeeping of a running task.
#include "framework/form/task/TaskFrameChecker.h"

#include "framework/form/task/Task.h"

namespace ardel::stage::task {

// Measures a task's frame against consecutive segments, each Step taking its length off the frame
// left over. At Frame 12, Check(10) sees 12 and fails, then Check(5) sees 2 and holds.
void TaskFrameChecker::Init(const Task& task) {
  task_ = &task;
  frame_ = task.Frame;
  length_ = 0;
}

int32_t TaskFrameChecker::Step(int32_t length) {
  const int32_t f = frame_;
  frame_ = f - length;
  frameInSegment_ = f;
  length_ += length;
  return f;
}

bool TaskFrameChecker::Check(int32_t length) {
  const int32_t f = Step(length);
  return length > 0 ? (f >= 0 && f < length) : f == 0;
}

bool TaskFrameChecker::End(int32_t length) {
  const int32_t f = Step(length);
  return length > 0 ? f >= 0 : f == 0;
}

// With segments of 10 and 5 checked, this turns true at Frame 15.
bool TaskFrameChecker::IsFinished() const { return task_ != nullptr && task_->Frame >= length_; }

}  // namespace ardel::stage::task
