// The UI component's layer holder.
#include "framework/graphics/component/UIOffscreen.h"

#include "framework/graphics/component/UIComponent.h"

namespace ardel::stage::ui {

UIOffscreen::~UIOffscreen() {
  // Disposed explicitly, since others may still share the layer object.
  if (object_) object_->Dispose();
}

void UIOffscreen::SetEnable(bool enable) {
  // An unchanged value must not reset, as that would throw away the layer and its picture.
  if (enable == enable_) return;
  enable_ = enable;
  ResetOffscreen();
}

void UIOffscreen::SetDensity(int32_t density) {
  if (density == density_) return;
  density_ = density;
  ResetOffscreen();
}

void UIOffscreen::SetOrder(int32_t order) {
  if (order == order_) return;
  order_ = order;
  ResetOffscreen();
}

void UIOffscreen::ResetOffscreen() {
  if (object_) object_->Dispose();
  object_.reset();
  // A disabled or unattached component is left without a layer; attaching calls this again.
  if (!enable_ || com_.ParentContainers().empty()) return;
  // The callbacks hold a plain pointer, so the layer must be disposed before the component goes,
  // as the destructor does.
  UIComponent* c = &com_;
  object_ = ui::Offscreen::CreateOffscreen(
      [c](Graphics& g, ui::Offscreen& o) { return c->DynamicRender(g, o); },
      [c](Graphics& g, ui::Offscreen& o) { return c->StaticRender(g, o); },
      [c](int32_t& w, int32_t& h, Image::Format& f, Image::Filter& m) { c->OffscreenLayout(w, h, f, m); }, order_,
      density_);
  object_->SetUseLowDepthScaling(false);
}

}  // namespace ardel::stage::ui
