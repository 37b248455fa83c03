// Work on the engine's audio runs on the main (UI) thread: from another
// thread it is queued there and waited for.
#pragma once

#include <utility>

#include "framework/app/IApplication.h"

namespace ardel::stage::ui::sound_thread {

template <class F>
auto OnMain(F method) {
  return IApplication::RunOnUiThread(std::move(method), true);
}

}  // namespace ardel::stage::ui::sound_thread
