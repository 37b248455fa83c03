/*
 * Drives a chain of steps without blocking: Post and Wait set the routine to resume and its
 * follow-up, and MoveNext advances it. The first MoveNext runs start_; a step that sets no further
 * routine ends the chain.
 */
#include "game/services/ServerRoutine.h"

#include <chrono>
#include <thread>

#include "framework/app/IApplication.h"

namespace ardel::game {

void ServerRoutine::Post(const String& url, const Array<String>& keys, Then then) {
  stage::ui::IApplication* app = stage::ui::IApplication::GetCurrentApp();
  if (!app) {
    // No application to post through: the request fails.
    then(*this, String::Empty());
    return;
  }
  current_ = app->DoProcOnSrv(url, keys);
  posted_ = true;
  then_ = std::move(then);
}

void ServerRoutine::Wait(std::shared_ptr<stage::ui::Routine> routine, Then then) {
  current_ = std::move(routine);
  posted_ = false;
  then_ = std::move(then);
}

bool ServerRoutine::MoveNext() {
  if (!started_) {
    started_ = true;
    if (start_) start_(*this);
  }
  while (current_) {
    if (current_->MoveNext()) return true;
    current_ = nullptr;
    // Moved out and cleared before the call, because the step may itself call Post or Wait and
    // fill current_ and then_ again. The loop then begins that next routine in the same frame.
    Then then = std::move(then_);
    then_ = nullptr;
    if (then) then(*this, posted_ ? stage::ui::IApplication::GetRetOfSrvProc() : String::Empty());
  }
  return false;
}

void ServerRoutine::Run(std::shared_ptr<stage::ui::Routine> routine) {
  if (stage::ui::IApplication* app = stage::ui::IApplication::GetCurrentApp()) app->StartRoutine(std::move(routine));
}

void ServerRoutine::RunToEnd(stage::ui::Routine& routine, const std::function<void()>& frame) {
  // The step limit ends a routine that never finishes, after 100 seconds of sleeping at the least.
  for (int32_t i = 0; i < 100000 && routine.MoveNext(); ++i) {
    if (frame) frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace ardel::game
