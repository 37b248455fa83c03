// The framework's retained UI element: an abstract base for controls that
// live in a tree under a form, are updated and drawn every frame with it,
// take part in touch dispatch and key focus, and may draw themselves into an
// off-screen layer of their own (UIOffscreen) with a static and a dynamic
// pass. Subclasses override the hooks. Components are held by
// std::shared_ptr; a form outlives the components attached to it.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "framework/base/type/Point.h"
#include "framework/base/type/Size.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/component/IComponentContainer.h"
#include "framework/graphics/component/TouchValue.h"
#include "framework/graphics/component/UIOffscreen.h"
#include "framework/graphics/services/ComponentHostServices.h"

namespace ardel::stage::ui {

class ComponentTouchEvent;

// The public methods do the bookkeeping and call the protected hooks, which subclasses override.
// Ownership runs downwards through components_; Parent, Form and the parent container list are
// plain pointers back up.
class UIComponent : public IComponentContainer, public std::enable_shared_from_this<UIComponent> {
 public:
  using PreUpdateDelegate = std::function<void(UIComponent& component)>;
  using PreDrawDelegate = std::function<void(UIComponent& component, Graphics& g, ComponentSurface* surface)>;

  // The ComponentHostServices service must be in place before a component is constructed, since
  // the constructor asks it for the keypad.
  explicit UIComponent(const String& name);
  ~UIComponent() override;
  // Not copyable: the layer holder refers to this very object, and the layer's callbacks capture
  // its address.
  UIComponent(const UIComponent&) = delete;
  UIComponent& operator=(const UIComponent&) = delete;

  // Container.
  ComponentList& Components() override { return components_; }
  // Returns the component passed in, or null for null. A Float request may end up in the form's
  // list instead of this one.
  std::shared_ptr<UIComponent> AddComponent(std::shared_ptr<UIComponent> component, DisplayModes mode,
                                            int32_t layer) override;
  using IComponentContainer::AddComponent;
  // Leaves the work to the child's InvokeRemoveComponent, which disposes it once no container is
  // left.
  void RemoveComponent(UIComponent& component) override;
  void InvokeAddComponent(IComponentContainer& parent);
  void InvokeRemoveComponent(IComponentContainer& parent);
  // Not empty means attached, which is what UIOffscreen tests before it builds a layer.
  const std::vector<IComponentContainer*>& ParentContainers() const { return parentContainers_; }

  // Place and visibility.
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  const type::PointF& Position() const { return position_; }
  void SetPosition(const type::PointF& p);
  const type::SizeF& Size() const { return size_; }
  void SetSize(const type::SizeF& s);
  // Sets the position first, then the size, so PositionChanged still sees the old size.
  void SetPosition(float x, float y, float width, float height);

  // Null unless the component is modal; OwnKeypad gives the keypad in either mode.
  ComponentKeypad* Keypad() const { return KeyInputMode == KeyInputModes::Modal ? keypad_.get() : nullptr; }
  ComponentKeypad* OwnKeypad() const { return keypad_.get(); }
  UIOffscreen& Offscreen() { return offscreen_; }
  bool Blur() const;
  void SetBlur(bool value);
  // Gives 2 while there is no layer to ask.
  int32_t BlurCount() const;
  void SetBlurCount(int32_t count);
  bool Keep() const { return keep_; }
  // While set, Dispose detaches the component without disposing it.
  void SetKeep(bool keep);
  static void RemoveKeepComponents();
  int32_t DrawCall() const { return drawCall_; }

  // Draws at the stored place with font, origin, Enable and alpha prepared, then hands over to the
  // overload with coordinates, which stores the place it is given.
  void Draw(Graphics& g);
  void Draw(Graphics& g, float x, float y, float width, float height);
  void Update() { Update(false); }
  // Runs the pre-update hooks every time, but OnUpdate only when forced, or when enabled, visible
  // and drawn at least once.
  void Update(bool forceUpdate);

  // A disabled component answers true without calling OnTouchEvent, the same answer as the default
  // hook gives.
  bool DoTouchEvent(const ComponentTouchEvent& e);
  TouchValue DoGetTouchValue(int32_t type, int32_t index);
  bool DoSetTouchValue(int32_t type, const TouchValue& value);

  // The layer's callbacks.
  void OffscreenLayout(int32_t& width, int32_t& height, Image::Format& format, Image::Filter& filterMode);
  bool StaticRender(Graphics& g, ui::Offscreen& offscreen);
  // False means nothing was drawn in this pass.
  bool DynamicRender(Graphics& g, ui::Offscreen& offscreen);
  void Refresh() { Refresh(false); }
  // Only marks the component; the drawing happens in the next DynamicRender that passes its
  // checks.
  void Refresh(bool dynamicOnly);
  bool RefreshPending() const { return refresh_; }
  int32_t PendingDynamicOnly() const { return dynamicOnly_; }

  // An override must call this version, which detaches the component and disposes the children.
  virtual void Dispose();

  // The keypad of the visible, enabled modal component of highest priority
  // over the forms (bottom first; `top` is the top form), or `fallback`.
  static ComponentKeypad* GetFocusKeypad(const std::vector<ComponentForm*>& forms, const ComponentForm* top,
                                         ComponentKeypad* fallback);

  String Name;
  // Not owned. Set on attaching and cleared by Dispose.
  ComponentForm* Form = nullptr;
  UIComponent* Parent = nullptr;
  // Starts false. During a draw it may hold the parent's value instead of the component's own.
  bool Enable = false;
  int32_t Layer = 0;
  int32_t BackColor = 0;
  int32_t ForeColor = 0;
  KeyInputModes KeyInputMode = KeyInputModes::Disable;
  std::shared_ptr<void> Tag;
  std::shared_ptr<void> Option;
  bool IsDispose = false;
  // From 0 to 255; below 1 neither the component nor its children are drawn.
  int32_t Alpha = 255;
  DisplayModes DisplayMode = DisplayModes::Form;
  // Used with DefaultLayer by the one-argument AddComponent, so set both before attaching.
  DisplayModes DefaultDisplayMode = DisplayModes::Form;
  int32_t DefaultLayer = 0;
  // False stops DynamicRender, except for the one pass forced by turning blur off.
  bool RenderEnable = true;
  // When false, Draw pushes an origin of 0, 0 around the whole drawing and pops it afterwards.
  bool Origin = true;
  PreUpdateDelegate PreUpdate;
  PreDrawDelegate PreDraw;

  // The component now being drawn or updated. Nested calls save the former value and put it back.
  static inline UIComponent* Current = nullptr;
  // One lock for all components; while it is set, Refresh does nothing.
  static inline bool RefreshLock = false;

 protected:
  virtual void PositionChanged() {}
  virtual void SizeChanged() {}
  virtual void VisibleChanged() {}
  virtual void OnDispose() {}
  // Runs before the PreDraw delegate and before Enable is taken from the parent.
  virtual void OnPreDraw(Graphics& g, ComponentSurface* surface) { (void)g, (void)surface; }
  virtual void OnDraw(Graphics& g, float x, float y, float width, float height) {
    (void)g, (void)x, (void)y, (void)width, (void)height;
  }
  virtual void OnPreUpdate() {}
  virtual void OnUpdate() {}
  virtual bool OnTouchEvent(const ComponentTouchEvent& e) { return (void)e, true; }
  virtual TouchValue GetTouchValue(int32_t type, int32_t index) { return (void)type, (void)index, TouchValue::Empty(); }
  virtual bool SetTouchValue(int32_t type, const TouchValue& value) { return (void)type, (void)value, false; }
  // Receives the values OffscreenLayout has already filled in and may replace them.
  virtual void OnOffscreenLayout(int32_t& width, int32_t& height, Image::Format& format, Image::Filter& filterMode) {
    (void)width, (void)height, (void)format, (void)filterMode;
  }
  virtual void OnStaticRender(Graphics& g, ui::Offscreen& offscreen) { (void)g, (void)offscreen; }
  virtual void OnPreDynamicRender(Graphics& g, ui::Offscreen& offscreen) { (void)g, (void)offscreen; }
  virtual void OnDynamicRender(Graphics& g, ui::Offscreen& offscreen) { (void)g, (void)offscreen; }
  virtual void OnAddComponent(IComponentContainer& parent) { (void)parent; }
  virtual void OnRemoveComponent(IComponentContainer& parent) { (void)parent; }

 private:
  friend class UIOffscreen;
  static ComponentForm* NearestForm(UIComponent* from);
  static void WalkFocus(const ComponentList& list, bool topForm, ComponentKeypad*& best, int32_t& bestPriority);

  // Counts draws made while visible; 0 holds back OnUpdate and the dynamic pass.
  int32_t drawCall_ = 0;
  type::PointF position_;
  type::SizeF size_;
  bool refresh_ = false;
  // Kind of the pending refresh: -1 none, 0 full, 1 dynamic part only.
  int32_t dynamicOnly_ = -1;
  bool visible_ = true;
  std::shared_ptr<ComponentKeypad> keypad_;
  UIOffscreen offscreen_;
  ComponentList components_;
  // Holds one entry per attachment; when the last goes, the component is disposed.
  std::vector<IComponentContainer*> parentContainers_;
  // Set when blur is turned off; lets one DynamicRender skip its checks.
  bool forceRender_ = false;
  // The caller's font, put back after the draw.
  Font fontBuf_;
  Font fontBuf2_;
  bool keep_ = false;

  // Strong references to kept components, shared by the class and emptied by RemoveKeepComponents.
  static inline std::vector<std::shared_ptr<UIComponent>> keepComponents_;
};

// The templates are defined here because the cast needs the complete UIComponent, which the
// container header only declares. Code that calls them must include this header.
template <class T>
std::shared_ptr<T> IComponentContainer::GetComponent() {
  for (const auto& c : Components())
    if (auto t = std::dynamic_pointer_cast<T>(c)) return t;
  return nullptr;
}

template <class T>
std::shared_ptr<T> IComponentContainer::GetComponent(const String& name) {
  // Both tests must hold for the same child; one with the right name but another type is passed
  // over.
  for (const auto& c : Components())
    if (auto t = std::dynamic_pointer_cast<T>(c); t && c->Name == name) return t;
  return nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> IComponentContainer::GetComponents() {
  std::vector<std::shared_ptr<T>> out;
  // The result keeps the order of attachment and shares ownership of the children.
  for (const auto& c : Components())
    if (auto t = std::dynamic_pointer_cast<T>(c)) out.push_back(std::move(t));
  return out;
}

}  // namespace ardel::stage::ui
