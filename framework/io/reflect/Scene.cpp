#include "framework/io/reflect/Scene.h"

#include <string_view>

#include "framework/base/Exceptions.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/runtime/UiThread.h"

namespace ardel::stage::util {

namespace {

// The text assets shipped with the program: the packaged asset store's file
// that answers to `path` (SerializedObjects/Sound.txt answers to
// "SerializedObjects/Sound"), from the store's root, not from the asset
// reader's "Data/" folder. Read on the UI thread like every store access, and
// decoded as UTF-8. Failures of the store reach the caller.
String PackagedTextAsset(const String& path) {
  const ByteArray bytes = ui::UiThread::RunOnUiThread([&path]() { return io::PackagedAssetStore::Load(path); }, true);
  if (bytes.IsNull()) return String();
  return String::FromUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.Length()));
}

}  // namespace

void GameObject::SetParent(const std::shared_ptr<GameObject>& parent) {
  for (auto p = parent; p; p = p->Parent()) {
    if (p.get() == this) throw ArgumentException(String(u"the object ") + name_ + u" cannot be put under itself");
  }
  parent_ = parent;
}

void GameObject::Attach(const std::shared_ptr<Component>& component) {
  if (!component) throw ArgumentNullException("component");
  if (component->attached_) throw ArgumentException("the component is attached already");
  component->attached_ = true;
  component->owner_ = weak_from_this();
  components_.push_back(component);
}

std::shared_ptr<GameObject> Scene::Find(const String& name) {
  for (const auto& o : objects_) {
    if (o->Name() == name) return o;
  }
  return nullptr;
}

std::shared_ptr<GameObject> Scene::Create(const String& name) {
  auto object = std::make_shared<GameObject>(name);
  objects_.push_back(object);
  return object;
}

std::vector<std::shared_ptr<GameObject>> Scene::Children(const std::shared_ptr<GameObject>& parent) {
  std::vector<std::shared_ptr<GameObject>> out;
  for (const auto& o : objects_) {
    if (o->Parent() == parent) out.push_back(o);
  }
  return out;
}

void Scene::StartComponents() {
  // Indices, not iterators: a Start may create objects or attach components.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    const std::shared_ptr<GameObject> object = objects_[i];
    for (std::size_t j = 0; j < object->GetComponents().size(); ++j) {
      const std::shared_ptr<Component> component = object->GetComponents()[j];
      if (component->started_) continue;
      component->started_ = true;
      component->Start();
    }
  }
}

void Scene::Clear() { objects_.clear(); }

String Scene::LoadTextAsset(const String& path) { return textAssets_ ? textAssets_(path) : PackagedTextAsset(path); }

void Scene::SetTextAssetSource(TextAssetSource source) { textAssets_ = std::move(source); }

}  // namespace ardel::stage::util
