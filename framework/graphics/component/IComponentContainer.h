// The container side of the retained UI components, shared by forms and
// components: the list of attached components, attaching, detaching and the
// searches among the direct children by type and by name. A form is a
// container that also answers whether it is the top form and holds floating
// components.
#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "framework/base/String.h"

namespace ardel::stage::ui {

class UIComponent;

enum class DisplayModes : int32_t { Form = 0, Float = 1, Manual = 2 };
enum class KeyInputModes : int32_t { Disable = 0, Modeless = 1, Modal = 2 };

using ComponentList = std::vector<std::shared_ptr<UIComponent>>;

class IComponentContainer {
 public:
  virtual ~IComponentContainer() = default;

  virtual ComponentList& Components() = 0;
  virtual std::shared_ptr<UIComponent> AddComponent(std::shared_ptr<UIComponent> component, DisplayModes mode,
                                                    int32_t layer) = 0;
  virtual std::shared_ptr<UIComponent> AddComponent(std::shared_ptr<UIComponent> component);
  virtual void RemoveComponent(UIComponent& component) = 0;

  // The first child that is a T (subclasses included), with that name.
  template <class T>
  std::shared_ptr<T> GetComponent();
  template <class T>
  std::shared_ptr<T> GetComponent(const String& name);
  template <class T>
  std::vector<std::shared_ptr<T>> GetComponents();
  // The children of exactly that type.
  std::shared_ptr<UIComponent> GetComponent(const std::type_info& type);
  std::vector<std::shared_ptr<UIComponent>> GetComponents(const std::type_info& type);
  std::shared_ptr<UIComponent> GetComponent(const std::type_info& type, const String& name);
  std::shared_ptr<UIComponent> GetComponent(const String& name);
};

// What a component needs of its form.
class ComponentForm : public IComponentContainer {
 public:
  virtual bool IsTopForm() const = 0;
};

}  // namespace ardel::stage::ui
