// A form's retained UI components: attaching, the lookups that also see the
// floating components of the other forms, updating and drawing.
#include <typeinfo>

#include "framework/form/FormBase.h"
#include "framework/form/FormManagerBase.h"

namespace ardel::stage::form {

namespace {

// The forms of the singleton manager's stack, bottom first, without `self`.
std::vector<std::shared_ptr<FormBase>> OtherForms(const FormBase* self) {
  std::vector<std::shared_ptr<FormBase>> out;
  std::shared_ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  // Without a manager the lookups see only the form's own list.
  if (!manager) return out;
  for (int32_t i = 0; i < manager->GetFormsNum(); ++i) {
    std::shared_ptr<FormBase> f = manager->GetForm(i);
    // The result holds shared pointers, so the forms stay alive while their components are being
    // matched.
    if (f && f.get() != self) out.push_back(std::move(f));
  }
  return out;
}

}  // namespace

FormBase::~FormBase() {
  for (const auto& c : components_) {
    // Components are shared and can outlive the form, so the back pointer is cleared here. One
    // that has since been attached to another form keeps its newer pointer.
    if (c && c->Form == this) c->Form = nullptr;
  }
}

std::shared_ptr<ui::UIComponent> FormBase::AddComponent(std::shared_ptr<ui::UIComponent> component,
                                                        ui::DisplayModes mode, int32_t layer) {
  // The component must not be null. Mode, layer, list entry and form are all set before
  // InvokeAddComponent, so the callback sees a fully attached component. Duplicates are not
  // filtered: adding one twice lists it twice, and it is then updated and drawn twice.
  component->DisplayMode = mode;
  component->Layer = layer;
  components_.push_back(component);
  component->Form = this;
  component->InvokeAddComponent(*this);
  return component;
}

void FormBase::RemoveComponent(ui::UIComponent& component) { component.InvokeRemoveComponent(*this); }

bool FormBase::IsTopForm() const {
  FormManagerBase* manager = formManager_;
  std::shared_ptr<FormManagerBase> single;
  if (!manager) {
    // A form without its own manager asks the singleton; the local shared pointer keeps that alive
    // until the comparison is done.
    single = FormManagerBase::GetInstance();
    manager = single.get();
  }
  return manager && manager->GetTopForm().get() == this;
}

std::shared_ptr<ui::UIComponent> FormBase::FindComponent(const Match& match) {
  for (const auto& c : components_)
    if (c && match(*c)) return c;
  // The form's own list had no match, so the other forms are tried, and there only Float
  // components count.
  for (const auto& f : OtherForms(this)) {
    for (const auto& c : f->components_)
      if (c && c->DisplayMode == ui::DisplayModes::Float && match(*c)) return c;
  }
  return nullptr;
}

std::vector<std::shared_ptr<ui::UIComponent>> FormBase::FindComponents(const Match& match) {
  // Collects in the order FindComponent searches, so the first entry is the one that lookup would
  // return.
  std::vector<std::shared_ptr<ui::UIComponent>> out;
  for (const auto& c : components_)
    if (c && match(*c)) out.push_back(c);
  for (const auto& f : OtherForms(this)) {
    for (const auto& c : f->components_)
      if (c && c->DisplayMode == ui::DisplayModes::Float && match(*c)) out.push_back(c);
  }
  return out;
}

std::shared_ptr<ui::UIComponent> FormBase::GetComponent(const std::type_info& type) {
  // Compares the exact class, so a component derived from the type is not found, whereas the
  // template GetComponent accepts derived classes too.
  return FindComponent([&](const ui::UIComponent& c) { return typeid(c) == type; });
}

std::vector<std::shared_ptr<ui::UIComponent>> FormBase::GetComponents(const std::type_info& type) {
  return FindComponents([&](const ui::UIComponent& c) { return typeid(c) == type; });
}

std::shared_ptr<ui::UIComponent> FormBase::GetComponent(const std::type_info& type, const String& name) {
  return FindComponent([&](const ui::UIComponent& c) { return typeid(c) == type && c.Name == name; });
}

std::shared_ptr<ui::UIComponent> FormBase::GetComponent(const String& name) {
  return FindComponent([&](const ui::UIComponent& c) { return c.Name == name; });
}

void FormBase::UpdateComponents() {
  // A copy: an update may attach or dispose components.
  const ui::ComponentList list = components_;
  // The test runs before the decrement takes effect: three entries are visited as 2, 1, 0, and an
  // empty list ends at once without the unsigned index wrapping into the loop.
  for (size_t i = list.size(); i-- > 0;) {
    if (list[i]->DisplayMode != ui::DisplayModes::Float) list[i]->Update();
  }
}

void FormBase::DrawComponents(ui::Graphics& g) {
  // Drawing from a copy keeps the loop valid if a Draw changes the list; a component added
  // meanwhile waits for the next call.
  const ui::ComponentList list = components_;
  for (const auto& c : list)
    if (c->DisplayMode == ui::DisplayModes::Form) c->Draw(g);
}

void FormBase::DrawComponents(ui::Graphics& g, int32_t beginLayer, int32_t lastLayer) {
  const ui::ComponentList list = components_;
  for (const auto& c : list) {
    // Both bounds are included: 2 to 4 draws layers 2, 3 and 4, and a begin above the last draws
    // nothing. Layers only filter; the drawing order stays that of the list.
    if (c->DisplayMode == ui::DisplayModes::Form && c->Layer >= beginLayer && c->Layer <= lastLayer) c->Draw(g);
  }
}

}  // namespace ardel::stage::form
