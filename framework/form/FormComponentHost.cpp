// The shell's and the form stack's answers to the components and layers.
#include "framework/form/FormComponentHost.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/Keypad.h"
#include "framework/app/services/HostServices.h"
#include "framework/base/Service.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/surface/SurfaceManagerBase.h"
#include "framework/graphics/component/UIComponent.h"

namespace ardel::stage::form {

std::shared_ptr<ui::ComponentKeypad> FormComponentHost::MakeKeypad(ui::UIComponent& owner) {
  return std::make_shared<ui::Keypad>(owner.Name);
}

ui::ComponentKeypad* FormComponentHost::CurrentKeypad() { return &ui::Canvas::GetInstance()->CurrentKeypad(); }

void FormComponentHost::SetCurrentKeypad(ui::ComponentKeypad* keypad) {
  ui::Canvas::GetInstance()->SetCurrentKeypad(dynamic_cast<ui::Keypad*>(keypad));
}

ui::ComponentSurface* FormComponentHost::CurrentSurface() {
  return surface::SurfaceManagerBase::CurrentSurface().get();
}

void FormComponentHost::Install(bool on) {
  Service<ui::ComponentHostServices>::Install(on ? std::make_shared<FormComponentHost>() : nullptr);
  Service<ui::LayerHostServices>::Install(on ? std::make_shared<FormLayerHost>() : nullptr);
}

ui::Graphics* FormLayerHost::BeginPaint(ui::Graphics& g, int32_t meshId) {
  return ui::Canvas::GetInstance()->BeginPaint(&g, meshId);
}

void FormLayerHost::EndPaint(ui::Graphics& g, int32_t meshId) { ui::Canvas::GetInstance()->EndPaint(&g, meshId); }

ui::Graphics* FormLayerHost::BeginAlterStaticRender(ui::Graphics& g, int32_t meshId) {
  return ui::Canvas::GetInstance()->BeginAlterStaticRender(&g, meshId);
}

void FormLayerHost::EndAlterStaticRender(ui::Graphics& g, int32_t meshId) {
  ui::Canvas::GetInstance()->EndAlterStaticRender(&g, meshId);
}

bool FormLayerHost::IsFormChanging() { return FormManagerBase::GetInstance()->IsFormChanging(); }

bool FormLayerHost::IsApplicationRendering() {
  ui::IApplication* app = ui::IApplication::GetCurrentApp();
  return app != nullptr && app->IsRendering();
}

String FormLayerHost::DeviceModel() { return Service<ui::HostServices>::Get()->DeviceModel(); }

}  // namespace ardel::stage::form
