// One step of a frame-driven sequence: what it does (its id), how often it
// has run, its parameters, an optional payload and drawing data, the next
// task of its chain and the heads of the child chains that run alongside it.
// A task whose id is Id::Empty() is finished; it counts as done once all its
// child chains have ended.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "framework/base/type/Point.h"
#include "framework/form/task/TaskFrameChecker.h"
#include "framework/io/serial/Id.h"

namespace ardel::java::io {
class InputStream;
class OutputStream;
}  // namespace ardel::java::io

namespace ardel::stage::ui {
class Graphics;
}

namespace ardel::stage::task {

class Task {
 public:
  using Ref = std::shared_ptr<Task>;

  // Drawing data of a task.
  class PaintInfo {
   public:
    using RenderDelegate =
        std::function<void(ui::Graphics& g, float x, float y, float h, int32_t sebId, int32_t frame)>;

    explicit PaintInfo(bool autoReset) : AutoReset(autoReset) {}

    // Position, sprite, frame, direction and state back to their first
    // values (the arguments, the reset flag and the renderer stay).
    void Reset();
    void SetSeb(int32_t seb, int32_t frame) {
      Seb = seb;
      Frame = frame;
    }
    PaintInfo& SetArgs(const Array<int32_t>& args) {
      Args = args;
      return *this;
    }
    PaintInfo& SetRender(RenderDelegate render) {
      Render = std::move(render);
      return *this;
    }

    type::PointF Pos{0.0f, 0.0f, 0.0f};
    int32_t Seb = -1;
    int32_t Frame = -1;
    int32_t Dir = -1;
    int32_t State = -1;
    Array<int32_t> Args;
    bool AutoReset;
    RenderDelegate Render;
  };

  // A finished task (id Id::Empty()).
  Task();
  Task(const ui::Id& id, const Array<int32_t>& param);
  Task(const ui::Id& id, const Array<int32_t>& ints, const Array<int64_t>& longs, const Array<float>& floats,
       const Array<String>& strs, java::util::Object option);
  // Ends long chains one link at a time (no recursion through Next).
  ~Task();
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  TaskFrameChecker& FrameChecker() noexcept { return frameChecker_; }

  // "[" + the id's text + ",Frame=" + Frame + "] ".
  String ToString() const;

  // The task with its next tasks, its child chains and its drawing data.
  // Both walk the structure without recursion, so chains of any length pass.
  // Options of types not registered with TaskOptionTypes are written as none.
  void Serialize(java::io::OutputStream& stream) const;
  // Reads into this task. Damaged data fails with IOException (a negative
  // count, child chains nested deeper than MAX_CHILD_DEPTH, an option type
  // that is not registered) or EOFException (data that ends early, a count
  // beyond the bytes left).
  void Deserialize(java::io::InputStream& stream);

  // Child chains nested deeper than this in stored data are refused.
  static constexpr int32_t MAX_CHILD_DEPTH = 64;

  ui::Id Id;
  int32_t Frame = -1;
  int32_t Count = -1;
  Array<int32_t> I;
  Array<int64_t> L;
  Array<float> F;
  Array<String> S;
  java::util::Object Opt;
  Ref Next;
  std::vector<Ref> Childs;
  std::shared_ptr<PaintInfo> Paint;

 private:
  TaskFrameChecker frameChecker_;
};

}  // namespace ardel::stage::task
