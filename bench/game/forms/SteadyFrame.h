// The steady frame of a screen on the recording back end, run as the form
// manager and the repaint run it (update, touch registration, drawing, end
// of registration), with the heap allocations of each measured frame
// counted (the goal is none). The shell is idle: no keys, no touches. The
// debug overlay of the top screen's name (an outlined text) is off unless
// `debugName` asks for it. ARDEL_STEADY_GL=1 runs the same frames on the GL
// back end over llvmpipe, as the program draws them, each frame cleared and
// presented as the host's are.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

#include "bench/framework/base/AllocationCount.h"
#include "bench/framework/base/ScopedEnv.h"
#include "bench/platform/LlvmpipeBackend.h"
#include "framework/base/Service.h"
#include "framework/form/surface/TouchOption.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/io/runtime/Config.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"

namespace ardel::bench {

// A shell whose top form is the measured screen and whose keys are idle.
class IdleHost : public surface::ScreenHostServices {
 public:
  FormRef top;
  FormRef TopForm() override { return top; }
  FormRef CurrentForm() override { return top; }
  bool IsFormManagerPaused() override { return false; }
  bool IsKeyHeld(int32_t) override { return false; }
  bool IsKeyPulse(int32_t) override { return false; }
  bool IsKeyRepeat(int32_t) override { return false; }
  int32_t KeyState() override { return 0; }
  String ShownSoftLabel(int32_t) override { return String(); }
  int64_t NowMillis() override { return 0; }
};

// Times the steady frames of the screen `make()` builds, after 80 frames
// that take it past its opening, fill the pools and show each state of the
// layouts' blinking elements twice (they blink every 20 frames), so that
// the recording back end has met both orders of the frame's draws, and
// then until the back end's log has not grown for 80 frames (a screen
// whose number of draws varies, falling confetti, reaches its busiest
// frames; at most 2,000 frames), so that what is counted is the screen's
// allocations and not the recording's; reports allocs/frame and the draws
// of the last frame (draws/frame, how busy the screen is). On the GL back
// end the warm-up is 400 frames.
template <class Make>
void SteadyFrames(benchmark::State& state, Make make, bool debugName = false) {
  const char* glEnv = std::getenv("ARDEL_STEADY_GL");
  const bool onGl = glEnv != nullptr && glEnv[0] == '1';
  auto recording = std::make_shared<stage::ui::backend::RecordingBackend>(240, 240);
  std::shared_ptr<platform::GlRenderBackend> gl;
  std::optional<ardel::bench::ScopedEnv> oneDrawingThread;
  if (onGl) {
    oneDrawingThread.emplace("LP_NUM_THREADS", "1");
    gl = LlvmpipeBackend(state, 240, 240);
    if (!gl) return;
    stage::ui::backend::RenderBackend::Install(gl);
  } else {
    stage::ui::backend::RenderBackend::Install(recording);
  }
  const bool debug = stage::Config::DEBUG;
  stage::Config::DEBUG = debugName;
  {
    auto host = std::make_shared<IdleHost>();
    ScopedService<surface::ScreenHostServices> scope{host};
    auto view = surface::GameView::GetInstance();
    view->SetLocation(0, 0);
    view->SetSize(240, 240);
    view->SetScaleRatio(100);
    auto screen = make();
    host->top = screen;
    stage::ui::Graphics g;
    std::size_t draws = 0;
    auto frame = [&] {
      const int64_t drawsAt = gl ? gl->DrawCalls() : 0;
      if (gl) gl->ClearScreen({0, 0, 0, 1}, true);
      screen->Update();
      view->ClearTouchComponent();
      view->BeginTouchRegist(g);
      screen->Draw(g);
      view->EndTouchRegist(g);
      stage::surface::TouchOption::ReleasePool();
      if (gl) {
        gl->Present();
        draws = static_cast<std::size_t>(gl->DrawCalls() - drawsAt);
        return;
      }
      draws = 0;
      for (const auto& call : recording->Calls()) {
        if (call.kind == stage::ui::backend::RecordedCall::Kind::Draw ||
            call.kind == stage::ui::backend::RecordedCall::Kind::DrawMesh)
          ++draws;
      }
      recording->ClearCalls();
    };
    constexpr int kWarmUp = 80, kMostWarmUp = 2000;
    uint64_t growths = recording->LogGrowths();
    for (int i = 0, still = 0; gl ? i < 5 * kWarmUp : i < kWarmUp || (still < kWarmUp && i < kMostWarmUp); ++i) {
      frame();
      still = recording->LogGrowths() == growths ? still + 1 : 0;
      growths = recording->LogGrowths();
    }
    CountAllocationsPerIteration(state, "allocs/frame", [&] { frame(); });
    state.counters["draws/frame"] = static_cast<double>(draws);
    view->ClearTouchComponent();
    view->SetRegistTouch(false);
    host->top.reset();
  }
  stage::Config::DEBUG = debug;
  stage::ui::backend::RenderBackend::Install(nullptr);
}

}  // namespace ardel::bench
