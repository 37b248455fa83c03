// The base of framework services that live as a script component on a named
// scene object, one object per service class T (the class's name without
// namespace; "Ardel<X>Interface" lives on the object "<X>"). Framework
// services (full name containing "framework") sit under the root object
// "ArdelFramework".
//
// The service class must be registered in the class registry (ClassBuilder)
// with its fields: outside the editor the shipped text asset
// "SerializedObjects/<class name>" gives the values of its non-public fields
// ("name = value" lines), and fields marked with ArdelFrameworkFieldAttribute
// are pushed into the property of the same name (first letter upper-cased, a
// trailing "_" dropped) or into the accessor registered for the field, in the
// creation pass (OnCreate) or the start pass (Start).
//
// Main thread only (the scene's).
#pragma once

#include <memory>
#include <vector>

#include "framework/io/reflect/ArdelFrameworkField.h"
#include "framework/io/reflect/ReflectionUtil.h"
#include "framework/io/reflect/Scene.h"
#include "framework/io/services/ApplicationServices.h"

namespace ardel::stage::util {

// What does not depend on the service class.
class InterfaceBaseCore : public Component {
 public:
  static constexpr const char16_t* ROOT_OBJECT = u"ArdelFramework";

  // Once: outside the editor LoadSerializedObjects, then Init. The
  // application shell calls it on the services under the root at start.
  void OnCreate();
  // The creation pass: InitField(true).
  virtual void Init();
  // When the engine starts the component: LoadSerializedObjects unless
  // OnCreate has run, then the start pass InitField(false).
  void Start() override;

  // Sets non-public fields from the shipped text asset. A line that fails
  // (no "=", no such field, a value that does not parse, a type that cannot
  // be read from text) is logged and skipped; a failure outside the lines is
  // logged and ends the load.
  void LoadSerializedObjects();

  // A service registers its accessors here with Add (empty in the base).
  virtual void OnInitFieldAccessor() {}
  void Add(const String& fieldName, std::function<Object()> getMethod, std::function<void(const Object&)> setMethod);
  // A fresh list: OnInitFieldAccessor's accessors.
  std::vector<ArdelFrameworkFieldAccessor> GetFieldAccessor();

  bool IsInitialized() const noexcept { return initialized_; }

  // The object name for a class name without namespace.
  static String ObjectName(const String& className);

 protected:
  InterfaceBaseCore() = default;

  // Pushes the marked fields of the pass `onCreate`.
  void InitField(bool onCreate);

  // The scene object of a service class: found, or created under the root
  // with a new component from `make`.
  static std::shared_ptr<GameObject> InstantiateObject(const ReflectedType& type,
                                                       const std::function<std::shared_ptr<Component>()>& make);

 private:
  const ReflectedType& Type() const;

  bool initialized_ = false;
  std::vector<ArdelFrameworkFieldAccessor> fieldAccessors_;
};

template <class T>
class InterfaceBase : public InterfaceBaseCore {
 public:
  // The installed application shell, or none.
  static ui::ApplicationServices* App() { return ui::ApplicationCalls::Shell().get(); }
  // The object name of T.
  static String Name() { return ObjectName(Registered().Name()); }
  // Whether an object of that name is in the scene.
  static bool Exist() { return Scene::Find(Name()) != nullptr; }
  // The T component of the object of that name, or null.
  static std::shared_ptr<T> GetInstance() {
    auto object = Scene::Find(Name());
    return object ? object->template GetComponent<T>() : nullptr;
  }
  // Finds or creates T's object: a new object gets a new T under the root
  // (framework services); an object without components gets a new T whose
  // shipped values are loaded at once; an object with one is left as it is.
  static std::shared_ptr<GameObject> Instantiate() {
    return InstantiateObject(Registered(), [] { return std::make_shared<T>(); });
  }

 protected:
  InterfaceBase() = default;

 private:
  static const ReflectedType& Registered() {
    if (const ReflectedType* t = ClassRegistry::Instance().FindByCppType(typeid(T))) return *t;
    throw MissingMemberException(String(u"クラスが見つかりません:") + ShortTypeName(typeid(T)));
  }
};

}  // namespace ardel::stage::util
