// A host without a window for the shell's tests: a screen size to set, keys
// to hold, and a record of what the shell asked of it (quits, sizes, pages,
// vibrations). Installed for one test with ScopedService.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/app/services/HostServices.h"
#include "framework/graphics/RecordingGraphics.h"

namespace ardel::testing {

class FakeHost : public stage::ui::HostServices {
 public:
  int32_t width = 1080;
  int32_t height = 1920;
  std::set<int32_t> held;
  int32_t quits = 0;
  std::vector<std::pair<int32_t, int32_t>> sizeRequests;
  std::vector<std::string> pages;
  std::shared_ptr<stage::ui::RecordingGraphics> graphics;

  int32_t ScreenWidth() override { return width; }
  int32_t ScreenHeight() override { return height; }
  void SetScreenSize(int32_t w, int32_t h) override { sizeRequests.emplace_back(w, h); }
  bool KeyHeld(int32_t code) override { return held.count(code) != 0; }
  bool AnyKeyHeld() override { return !held.empty(); }
  void Quit() override { ++quits; }
  bool OpenUrl(const String& url) override {
    pages.push_back(url.ToUtf8());
    return true;
  }
  std::shared_ptr<stage::ui::Graphics> ScreenGraphics() override { return graphics; }
};

}  // namespace ardel::testing
