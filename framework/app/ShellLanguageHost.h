// What the translator asks of the shell (framework/text/services/
// LanguageHostServices.h): the frame counter, the canvas's input device,
// whether game-pad glyphs are shown and the per-frame hook, which the shell's update step runs after the Updated
// event. Installed by the shell when it records its UI thread.
#pragma once

#include <functional>
#include <mutex>

#include "framework/text/services/LanguageHostServices.h"

namespace ardel::stage::ui {

class ShellLanguageHost : public util::LanguageHostServices {
 public:
  int32_t TotalFrames() override;
  // The canvas's current input device.
  util::InputDevices LastInputDevice() override;
  // Joystick::IsShown: the console texts apply while it holds.
  bool JoystickShown() override;
  // The translator's page views (a language-pack choice) go to the online
  // client's analytics.
  void TrackPageView(int32_t kind, const String& property, const std::vector<String>& path) override;
  void DispatchPageView() override;
  void SetFrameHook(std::function<void()> hook) override {
    std::lock_guard<std::mutex> hold(lock_);
    hook_ = std::move(hook);
  }
  // Runs the hook once (the shell's update step).
  void RunFrameHook() {
    std::function<void()> h;
    {
      std::lock_guard<std::mutex> hold(lock_);
      h = hook_;
    }
    if (h) h();
  }

 private:
  std::mutex lock_;
  std::function<void()> hook_;
};

}  // namespace ardel::stage::ui
