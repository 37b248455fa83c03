// The engine's scene as the framework sees it: named objects, each with a
// parent (or none) and script components, plus the text assets that the
// engine loads by path. Objects are found by name, created, parented and
// given components; the engine starts each component once (StartComponents
// stands for the engine's start of the frame).
//
// The scene belongs to the main thread: nothing here takes a lock.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "framework/io/reflect/TypeDesc.h"

namespace ardel::stage::util {

class GameObject;

// The base of script components.
class Component : public EngineObjectTag, public std::enable_shared_from_this<Component> {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // The object the component is attached to (null before it is attached, or
  // once the object is gone).
  std::shared_ptr<GameObject> GetGameObject() const noexcept { return owner_.lock(); }

  // Called once, when the engine starts the component.
  virtual void Start() {}

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Scene;
  std::weak_ptr<GameObject> owner_;
  bool attached_ = false;
  bool started_ = false;
};

class GameObject : public EngineObjectTag, public std::enable_shared_from_this<GameObject> {
 public:
  explicit GameObject(String name) : name_(std::move(name)) {}
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const String& Name() const noexcept { return name_; }

  std::shared_ptr<GameObject> Parent() const { return parent_.lock(); }
  // Puts the object under `parent` (null: at the top). An object cannot be
  // put under itself or one of its descendants (argument error).
  void SetParent(const std::shared_ptr<GameObject>& parent);

  // Attaches a new component of type C and answers it.
  template <class C>
  std::shared_ptr<C> AddComponent() {
    auto component = std::make_shared<C>();
    Attach(component);
    return component;
  }
  // Attaches `component` (which must not be attached yet: argument error).
  void Attach(const std::shared_ptr<Component>& component);

  // The first component that is a C, or null.
  template <class C>
  std::shared_ptr<C> GetComponent() const {
    for (const auto& c : components_) {
      if (auto hit = std::dynamic_pointer_cast<C>(c)) return hit;
    }
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& GetComponents() const noexcept { return components_; }

 private:
  String name_;
  std::weak_ptr<GameObject> parent_;
  std::vector<std::shared_ptr<Component>> components_;
};

class Scene {
 public:
  Scene() = delete;

  // Finds a text asset by path ("SerializedObjects/Sound"); absent when none.
  using TextAssetSource = std::function<String(const String& path)>;

  // The first object of that name, created first; null when there is none.
  static std::shared_ptr<GameObject> Find(const String& name);
  // A new object of that name at the top of the scene.
  static std::shared_ptr<GameObject> Create(const String& name);
  // The objects whose parent is `parent` (null: the top ones), in creation order.
  static std::vector<std::shared_ptr<GameObject>> Children(const std::shared_ptr<GameObject>& parent);
  // Starts every component that has not been started yet (also those that
  // a Start attaches meanwhile).
  static void StartComponents();
  // Removes every object.
  static void Clear();

  // The text asset at `path`, absent when there is none. By default it is
  // the packaged asset store's file that answers to `path` (the store's own
  // lookup, without the asset reader's "Data/" folder), read as UTF-8.
  static String LoadTextAsset(const String& path);
  // Installs where text assets come from; absent: the packaged asset store.
  static void SetTextAssetSource(TextAssetSource source);

 private:
  static inline std::vector<std::shared_ptr<GameObject>> objects_;
  static inline TextAssetSource textAssets_;
};

}  // namespace ardel::stage::util
