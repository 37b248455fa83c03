// The order of a frame's drawing work.
#include "framework/graphics/layer/FrameOrder.h"

#include "framework/graphics/layer/DeferredDestroy.h"
#include "framework/graphics/layer/Offscreen.h"

namespace ardel::stage::ui {

void FrameOrder::RunFrame() const {
  if (updates) updates();
  if (updatedEvent) updatedEvent();
  DeferredDestroy::RunDue();
  Offscreen::LayoutAll();
  Offscreen::RenderCameras();
  if (repaint) repaint();
}

}  // namespace ardel::stage::ui
