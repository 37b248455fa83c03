// The retained UI component: attaching and detaching, searches, drawing,
// updating, touch forwarding, the layer callbacks, repaint requests, key
// focus and disposal.
#include "framework/graphics/component/UIComponent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/base/Arith.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/Service.h"

namespace ardel::stage::ui {

// ---- container searches ----

std::shared_ptr<UIComponent> IComponentContainer::AddComponent(std::shared_ptr<UIComponent> component) {
  // The defaults are read before the pointer is moved into the call below; reading them afterwards
  // would go through an empty pointer. The component must not be null here, unlike in the
  // three-argument form of UIComponent.
  const DisplayModes mode = component->DefaultDisplayMode;
  const int32_t layer = component->DefaultLayer;
  return AddComponent(std::move(component), mode, layer);
}

std::shared_ptr<UIComponent> IComponentContainer::GetComponent(const std::type_info& type) {
  // typeid on a reference gives the dynamic type, so a child of a class derived from the requested
  // one does not match.
  for (const auto& c : Components())
    if (const UIComponent& component = *c; typeid(component) == type) return c;
  return nullptr;
}

std::vector<std::shared_ptr<UIComponent>> IComponentContainer::GetComponents(const std::type_info& type) {
  std::vector<std::shared_ptr<UIComponent>> out;
  for (const auto& c : Components())
    if (const UIComponent& component = *c; typeid(component) == type) out.push_back(c);
  return out;
}

std::shared_ptr<UIComponent> IComponentContainer::GetComponent(const std::type_info& type, const String& name) {
  for (const auto& c : Components())
    if (const UIComponent& component = *c; typeid(component) == type && c->Name == name) return c;
  return nullptr;
}

std::shared_ptr<UIComponent> IComponentContainer::GetComponent(const String& name) {
  // Names need not be unique; the child attached first wins.
  for (const auto& c : Components())
    if (c->Name == name) return c;
  return nullptr;
}

// ---- construction and the tree ----

UIComponent::UIComponent(const String& name)
    : Name(name), keypad_(Service<ComponentHostServices>::Get()->MakeKeypad(*this)), offscreen_(*this) {}

UIComponent::~UIComponent() {
  // Current is a plain pointer shared by all components, so it must not outlive the one it points
  // to.
  if (Current == this) Current = nullptr;
}

ComponentForm* UIComponent::NearestForm(UIComponent* from) {
  // The walk starts at the component itself and climbs the Parent chain to the first one with a
  // form. It ends in null for a tree not yet under a form.
  for (UIComponent* c = from; c != nullptr; c = c->Parent)
    if (c->Form != nullptr) return c->Form;
  return nullptr;
}

std::shared_ptr<UIComponent> UIComponent::AddComponent(std::shared_ptr<UIComponent> component, DisplayModes mode,
                                                       int32_t layer) {
  if (!component) return nullptr;
  // A floating component is handed to the nearest form, which attaches it instead of this
  // component. Without a form it falls through and becomes a child here, but then the loops in
  // Draw and Update pass over it.
  if (mode == DisplayModes::Float) {
    if (ComponentForm* form = NearestForm(this)) {
      form->AddComponent(component, mode, layer);
      return component;
    }
  }
  component->DisplayMode = mode;
  component->Layer = layer;
  components_.push_back(component);
  // Parent and Form are set before InvokeAddComponent so that the OnAddComponent hook can already
  // use them.
  component->Parent = this;
  component->Form = NearestForm(this);
  component->InvokeAddComponent(*this);
  return component;
}

void UIComponent::RemoveComponent(UIComponent& component) { component.InvokeRemoveComponent(*this); }

void UIComponent::InvokeAddComponent(IComponentContainer& parent) {
  // The container is recorded first because ResetOffscreen builds a layer only while this list is
  // not empty.
  parentContainers_.push_back(&parent);
  OnAddComponent(parent);
  offscreen_.ResetOffscreen();
}

void UIComponent::InvokeRemoveComponent(IComponentContainer& parent) {
  // Dispose takes the component out of its owner's list, which may hold the last reference; this
  // one keeps it alive to the end of the method. lock() gives null instead of throwing when no
  // shared_ptr owns the component.
  const std::shared_ptr<UIComponent> self = weak_from_this().lock();
  if (auto it = std::find(parentContainers_.begin(), parentContainers_.end(), &parent); it != parentContainers_.end())
    parentContainers_.erase(it);
  OnRemoveComponent(parent);
  // Only leaving the last container disposes the component. The reset after it then just drops the
  // layer, or rebuilds it if another container remains.
  if (parentContainers_.empty()) Dispose();
  offscreen_.ResetOffscreen();
}

void UIComponent::Dispose() {
  const std::shared_ptr<UIComponent> self = weak_from_this().lock();
  auto drop = [this](ComponentList& list) {
    if (auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
        it != list.end())
      list.erase(it);
  };
  // A component directly under a form has no Parent and sits in the form's list; a nested one has
  // both set and sits only in its parent's list.
  if (Form != nullptr && Parent == nullptr) {
    drop(Form->Components());
    Form = nullptr;
  }
  if (Parent != nullptr) {
    drop(Parent->Components());
    Parent = nullptr;
    Form = nullptr;
  }
  // A kept component is detached from its owner but stays undisposed, children included, until
  // RemoveKeepComponents.
  if (keep_) return;
  // Each child's Dispose erases it from components_, so the loop runs over a copy. Children go
  // last attached first, and before this component's own OnDispose.
  const ComponentList children = components_;
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->Dispose();
  OnDispose();
  IsDispose = true;
}

// ---- place, keep, blur ----

void UIComponent::SetVisible(bool v) {
  // The hook runs on every call, even when the value is unchanged; the same holds for position and
  // size, which each visible draw sets again.
  visible_ = v;
  VisibleChanged();
}

void UIComponent::SetPosition(const type::PointF& p) {
  position_ = p;
  PositionChanged();
}

void UIComponent::SetSize(const type::SizeF& s) {
  size_ = s;
  SizeChanged();
}

void UIComponent::SetPosition(float x, float y, float width, float height) {
  SetPosition(type::PointF(x, y, 0));
  SetSize(type::SizeF(width, height));
}

bool UIComponent::Blur() const { return offscreen_.Object() ? offscreen_.Object()->Blur() : false; }

void UIComponent::SetBlur(bool value) {
  // The blur setting lives in the layer object alone, so without a layer the call has no effect.
  if (!offscreen_.Object()) return;
  const bool was = offscreen_.Object()->Blur();
  offscreen_.Object()->SetBlur(value);
  // Turning blur off forces the next DynamicRender past its checks, so the picture is drawn anew
  // even with no refresh pending.
  if (was && !value) forceRender_ = true;
}

int32_t UIComponent::BlurCount() const { return offscreen_.Object() ? offscreen_.Object()->BlurCount() : 2; }

void UIComponent::SetBlurCount(int32_t count) {
  if (offscreen_.Object()) offscreen_.Object()->SetBlurCount(count);
}

void UIComponent::SetKeep(bool keep) {
  // Turning keep on stores a strong reference that keeps the component alive after its owner lets
  // go. Turning it off clears only the flag; the reference stays listed until
  // RemoveKeepComponents, and the search stops a second entry.
  if (keep && !keep_) {
    const std::shared_ptr<UIComponent> self = weak_from_this().lock();
    if (self && std::find(keepComponents_.begin(), keepComponents_.end(), self) == keepComponents_.end())
      keepComponents_.push_back(self);
  }
  keep_ = keep;
}

void UIComponent::RemoveKeepComponents() {
  // The list is tested again on each round because a Dispose hook may change it. keep_ must be
  // cleared first, or Dispose would return early.
  while (!keepComponents_.empty()) {
    const std::shared_ptr<UIComponent> c = keepComponents_.back();
    keepComponents_.pop_back();
    if (!c->IsDispose) {
      c->keep_ = false;
      c->Dispose();
    }
  }
}

// ---- drawing and updating ----

void UIComponent::Draw(Graphics& g) {
  ComponentSurface* surface = Service<ComponentHostServices>::Get()->CurrentSurface();
  UIComponent* const savedCurrent = Current;
  Current = this;
  fontBuf_ = g.GetFont();
  // Enable is overwritten below for the length of this draw only; the scope exit puts it back,
  // along with the font, origin and Current, also when a hook throws.
  const bool savedEnable = Enable;
  const bool pushedOrigin = !Origin;
  if (pushedOrigin) g.PushOrigin(0, 0, false);
  ScopeExit restore{[this, &g, pushedOrigin, savedEnable, savedCurrent] {
    if (pushedOrigin) g.PopOrigin();
    g.SetFont(fontBuf_);
    Enable = savedEnable;
    Current = savedCurrent;
  }};
  fontBuf2_ = Font();
  g.SetFont(fontBuf2_);
  OnPreDraw(g, surface);
  if (PreDraw) PreDraw(*this, g, surface);
  // A nested component draws with its parent's Enable, whatever its own value, so a disabled
  // parent disables the whole branch. One directly under a form keeps its own value unless the
  // form is not on top. Floating ones are left alone.
  if (DisplayMode != DisplayModes::Float) {
    if (Parent != nullptr)
      Enable = Parent->Enable;
    else if (Form != nullptr && !Form->IsTopForm())
      Enable = false;
  }
  // At 255 no render mode is needed. Otherwise the two weights add up to 255: Alpha 100 pushes 100
  // and 155.
  if (Alpha != 255) {
    g.PushRenderMode(Graphics::OP_ADD, Alpha, 255 - Alpha);
    ScopeExit pop{[&g] { g.PopRenderMode(); }};
    Draw(g, position_.X, position_.Y, size_.Width, size_.Height);
  } else {
    Draw(g, position_.X, position_.Y, size_.Width, size_.Height);
  }
}

void UIComponent::Draw(Graphics& g, float x, float y, float width, float height) {
  if (!visible_) return;
  SetPosition(type::PointF(x, y, 0));
  SetSize(type::SizeF(width, height));
  // The first visible draw updates the component and renders its layer before anything is shown.
  // The count must rise first, since Update and DynamicRender both hold back while it is 0.
  if (++drawCall_ == 1) {
    Update(false);
    if (offscreen_.Enable() && offscreen_.Object()) offscreen_.Object()->Render();
  }
  // Tested after the first-draw step, so a component with Alpha 0 still counts as drawn and goes
  // on updating.
  if (Alpha < 1) return;
  ComponentSurface* surface = Service<ComponentHostServices>::Get()->CurrentSurface();
  // A disabled component is drawn with touch registration off; the former setting returns before
  // the children draw.
  if (surface != nullptr && !Enable) {
    const bool regist = surface->RegistTouch();
    surface->SetRegistTouch(false);
    ScopeExit restore{[surface, regist] { surface->SetRegistTouch(regist); }};
    OnDraw(g, x, y, width, height);
  } else {
    OnDraw(g, x, y, width, height);
  }
  // A copy, since hooks may attach or detach children during the loop. Float and Manual children
  // are not drawn here.
  const ComponentList children = components_;
  for (const auto& c : children)
    if (c->DisplayMode == DisplayModes::Form) c->Draw(g);
}

void UIComponent::Update(bool forceUpdate) {
  if (KeyInputMode == KeyInputModes::Modal && keypad_) keypad_->DecideKeyState();
  OnPreUpdate();
  if (PreUpdate) PreUpdate(*this);
  // Forcing skips these tests for this component only. The children below are updated with false
  // even when this one is hidden or disabled, and each applies its own tests.
  if (forceUpdate || (Enable && visible_ && drawCall_ > 0)) {
    ComponentHostServices& host = *Service<ComponentHostServices>::Get();
    UIComponent* const savedCurrent = Current;
    ComponentKeypad* const savedKeypad = host.CurrentKeypad();
    Current = this;
    if (KeyInputMode == KeyInputModes::Modal) host.SetCurrentKeypad(keypad_.get());
    // The modal test is captured by value so that the keypad is restored even if OnUpdate changes
    // KeyInputMode.
    ScopeExit restore{[&host, savedCurrent, savedKeypad, modal = KeyInputMode == KeyInputModes::Modal] {
      Current = savedCurrent;
      if (modal) host.SetCurrentKeypad(savedKeypad);
    }};
    OnUpdate();
  }
  const ComponentList children = components_;
  for (const auto& c : children)
    if (c->DisplayMode != DisplayModes::Float) c->Update(false);
}

// ---- touches ----

bool UIComponent::DoTouchEvent(const ComponentTouchEvent& e) { return Enable ? OnTouchEvent(e) : true; }

TouchValue UIComponent::DoGetTouchValue(int32_t type, int32_t index) {
  // A disabled component may still read its touch values during its own draw or update, when it is
  // Current.
  return Enable || Current == this ? GetTouchValue(type, index) : TouchValue::Empty();
}

bool UIComponent::DoSetTouchValue(int32_t type, const TouchValue& value) {
  return Enable || Current == this ? SetTouchValue(type, value) : false;
}

// ---- the layer's callbacks and repaint requests ----

void UIComponent::OffscreenLayout(int32_t& width, int32_t& height, Image::Format& format, Image::Filter& filterMode) {
  // An infinite size of either sign becomes the smallest int32_t instead of being converted.
  auto whole = [](float v) { return std::isinf(v) ? std::numeric_limits<int32_t>::min() : FloatTo<int32_t>(v); };
  width = whole(size_.Width);
  height = whole(size_.Height);
  format = Image::Format::ARGB32;
  filterMode = Image::Filter::Point;
  OnOffscreenLayout(width, height, format, filterMode);
}

bool UIComponent::StaticRender(Graphics& g, ui::Offscreen& offscreen) {
  OnStaticRender(g, offscreen);
  return true;
}

bool UIComponent::DynamicRender(Graphics& g, ui::Offscreen& offscreen) {
  // This hook runs before the tests, so a Refresh made in it still counts for this pass.
  OnPreDynamicRender(g, offscreen);
  if (!forceRender_) {
    if (Form == nullptr || drawCall_ == 0 || !RenderEnable) return false;
    // Under the top form every call draws; under another form only a pending refresh or an empty
    // layer does.
    if (!refresh_ && !offscreen.IsEmpty() && !Form->IsTopForm()) return false;
  }
  forceRender_ = false;
  g.GLClear(true, true, true, BackColor);
  // The static pass is repeated only for a refresh that was not limited to the dynamic part.
  if (refresh_ && dynamicOnly_ != 1) offscreen.RenderStatics();
  OnDynamicRender(g, offscreen);
  // Cleared last, so a Refresh made inside the drawing hooks above counts as answered by this
  // pass.
  refresh_ = false;
  dynamicOnly_ = -1;
  return true;
}

void UIComponent::Refresh(bool dynamicOnly) {
  // A request made under the lock is dropped, not postponed.
  if (RefreshLock) return;
  refresh_ = true;
  // A full request (0) outranks a dynamic-only one (1): Refresh(false) then Refresh(true) leaves
  // 0, and so does the reverse order.
  if (dynamicOnly_ != 0) dynamicOnly_ = dynamicOnly ? 1 : 0;
}

// ---- key focus ----

void UIComponent::WalkFocus(const ComponentList& list, bool topForm, ComponentKeypad*& best, int32_t& bestPriority) {
  for (const auto& c : list) {
    const bool floating = c->DisplayMode == DisplayModes::Float;
    // Outside the top form only floating components can take the focus. A component that fails the
    // test is passed over, but its children are still searched.
    if ((topForm || floating) && c->visible_ && c->Enable && c->KeyInputMode == KeyInputModes::Modal) {
      // Floating adds 1000, so a floating layer 0 outranks an ordinary layer 999.
      const int32_t priority = floating ? c->Layer + 1000 : c->Layer;
      // On equal priority the one visited later wins, so a child beats its parent and a later
      // sibling an earlier one.
      if (best == nullptr || priority >= bestPriority) best = c->keypad_.get(), bestPriority = priority;
    }
    WalkFocus(c->components_, topForm, best, bestPriority);
  }
}

ComponentKeypad* UIComponent::GetFocusKeypad(const std::vector<ComponentForm*>& forms, const ComponentForm* top,
                                             ComponentKeypad* fallback) {
  ComponentKeypad* best = nullptr;
  int32_t bestPriority = 0;
  // With the forms given bottom first, equal priorities go to the upper form.
  for (ComponentForm* f : forms)
    if (f != nullptr) WalkFocus(f->Components(), f == top, best, bestPriority);
  return best != nullptr ? best : fallback;
}

}  // namespace ardel::stage::ui
