// A small world for the framework screens: a test shell with a screen of a
// chosen size (scale 100, so game pixels are screen pixels), a canvas, a
// form stack with a plain form at the bottom, and a surface that records the
// touch rectangles a drawing registers. Keys are pressed as clicks decided
// at once, then the form under test updates.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/ShellClock.h"
#include "framework/app/TestHost.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/surface/SurfaceManagerBase.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/time/TickStopwatch.h"
#include "tests/framework/app/FakeHost.h"
#include "tests/framework/form/surface/SurfaceFixture.h"

namespace ardel::stage::form::testing {

class ScreenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    clock->Advance(int64_t{1000} * 1000);
    ui::ShellClock::Use(clock);
    ui::Canvas::Install(canvas);
    FormManagerBase::Install(manager);
    manager->SetTargetFps(20);
    app.HostStart();
    manager->Push(bottom);
    Frame();
  }
  void TearDown() override {
    surface::SurfaceManagerBase::SetCurrentSurface(nullptr);
    FormManagerBase::Install(nullptr);
    ui::Canvas::Install(nullptr);
    ui::ShellClock::Use(nullptr);
    Config::ResetToDefaults();
  }
  void SetScreen(int32_t w, int32_t h) { host->width = w, host->height = h; }
  // One frame: the pass loop, then the repaint that re-arms the top form.
  void Frame() {
    clock->Advance(int64_t{50} * 1000);
    manager->Execute();
    manager->OnDraw();
  }
  // Runs frames until the form has been initialised.
  void Open(const std::shared_ptr<FormBase>& form) {
    manager->Push(form);
    Frame();
  }
  // One update of `form` with `key` pressed (0: none).
  void Press(FormBase& form, int32_t key) {
    canvas->DecideKeyState();  // the last press is let go
    if (key != 0) canvas->KeyClick(key);
    canvas->DecideKeyState();
    form.Update();
  }
  // The right soft key as the canvas shows it.
  void PressBack(FormBase& form) { Press(form, ui::Canvas::KEY_SOFT2); }
  // Draws `form` as the top form with touch registration open.
  std::vector<surface::TouchComponentRef> DrawTouches(FormBase& form) {
    surface->SetSize(host->width, host->height);
    surface->SetRegistTouch(true);
    surface->ClearTouchComponent();
    surface::SurfaceManagerBase::SetCurrentSurface(surface);
    form.Draw(g);
    surface::SurfaceManagerBase::SetCurrentSurface(nullptr);
    std::vector<surface::TouchComponentRef> out;
    for (int32_t i = 0; i < surface->GetComponentLength(); ++i) out.push_back(surface->GetComponent(i));
    return out;
  }

  std::shared_ptr<util::ManualTickSource> clock = std::make_shared<util::ManualTickSource>();
  std::shared_ptr<ardel::testing::FakeHost> host = [] {
    auto h = std::make_shared<ardel::testing::FakeHost>();
    h->width = 400, h->height = 300;
    h->graphics = std::make_shared<ui::RecordingGraphics>();
    return h;
  }();
  ScopedService<ui::HostServices> hostScope{host};
  ui::TestHost app;
  std::shared_ptr<ui::Canvas> canvas = std::make_shared<ui::Canvas>();
  std::shared_ptr<FormManagerBase> manager = std::make_shared<FormManagerBase>();
  std::shared_ptr<FormBase> bottom = std::make_shared<FormBase>(1);
  std::shared_ptr<surface::testing::RecordingSurface> surface = std::make_shared<surface::testing::RecordingSurface>();
  ui::RecordingGraphics g;
};

}  // namespace ardel::stage::form::testing
