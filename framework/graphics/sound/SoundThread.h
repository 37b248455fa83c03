// Work on the engine's audio runs on the main (UI) thread: from another
// thread it is queued there and waited for.
#pragma once

#include <utility>

#include "framework/io/runtime/UiThread.h"

namespace ardel::stage::ui::sound_thread {

template <class F>
auto OnMain(F method) {
  return UiThread::RunOnUiThread(std::move(method), true);
}

}  // namespace ardel::stage::ui::sound_thread
