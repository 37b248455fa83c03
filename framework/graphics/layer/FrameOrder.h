// The order of a frame's drawing work, which the application shell runs once
// per host frame: the updates, the updated event, every off-screen layer's
// layout step, the layer cameras by depth (each followed by its
// composition), then the screen's repaint. The shell gives the steps that
// are its own; the layer steps are the drawing layer's.
#pragma once

#include <functional>

namespace ardel::stage::ui {

class FrameOrder {
 public:
  std::function<void()> updates;
  std::function<void()> updatedEvent;
  std::function<void()> repaint;

  // Runs one frame's steps in order. A failing step passes its failure on;
  // the steps after it do not run in that frame.
  void RunFrame() const;
};

}  // namespace ardel::stage::ui
