// A routine of the account pages that the application resumes once a frame:
// a chain of form posts to the maker's account server (each one the shell's
// server procedure), or of other routines it waits for, where each step's
// reply decides what follows.
#pragma once

#include <functional>
#include <memory>

#include "framework/app/Routine.h"
#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::game {

class ServerRoutine : public stage::ui::Routine, public std::enable_shared_from_this<ServerRoutine> {
 public:
  using Then = std::function<void(ServerRoutine& r, const String& reply)>;
  using Start = std::function<void(ServerRoutine& r)>;

  explicit ServerRoutine(Start start) : start_(std::move(start)) {}

  // Posts `keys` as "keyword1".."keywordN" to `url`; `then` gets the reply
  // (empty: the request failed).
  void Post(const String& url, const Array<String>& keys, Then then);
  // Waits for another routine, then goes on with `then` (no reply).
  void Wait(std::shared_ptr<stage::ui::Routine> routine, Then then);

  bool MoveNext() override;

  // Starts a routine on the application (it runs from the next frame).
  static void Run(std::shared_ptr<stage::ui::Routine> routine);
  // Runs a routine to its end here (tests and callers off the frame loop);
  // `frame` is called between steps.
  static void RunToEnd(stage::ui::Routine& routine, const std::function<void()>& frame = nullptr);

 private:
  Start start_;
  bool started_ = false;
  std::shared_ptr<stage::ui::Routine> current_;
  bool posted_ = false;
  Then then_;
};

}  // namespace ardel::game
