// The closed list of classes that the serializer's class-name forms may
// build. Reading a name never loads or resolves code: a name is found only
// when code registered it here, together with the bases it may be requested
// as, and a request for a type the class does not derive from fails before
// anything is constructed.
//
// A class takes part by registering once at start-up, beside its own code:
//   SerialClassRegistry::Register<MenuButton, MenuBase>(u"RuDoviRediro.MenuButton");
// (the name is its namespace, ".", and its simple name; the bases listed are
// checked at compile time). RegisterRuntimeClasses() is where the runtime's
// own classes are listed; each later class adds its line there when it is
// built. Tests register stand-ins and remove them with Unregister.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/String.h"

namespace ardel::RuDoviRediro {

class SerialClassRegistry {
 public:
  // One registered class: its name, its own type, and for itself and each
  // listed base a factory answering a new object as that type's pointer.
  struct Entry {
    String name;
    std::type_index self{typeid(void)};
    std::vector<std::pair<std::type_index, std::function<std::shared_ptr<void>()>>> makers;
  };

  template <class C, class... Bases>
  static void Register(const String& name) {
    static_assert(std::is_default_constructible_v<C>, "a registered class needs a parameterless constructor");
    static_assert((std::is_base_of_v<Bases, C> && ...), "every listed base must be a base of the class");
    Entry e;
    e.name = name;
    e.self = std::type_index(typeid(C));
    e.makers.emplace_back(std::type_index(typeid(C)), [] { return std::shared_ptr<void>(std::make_shared<C>()); });
    (e.makers.emplace_back(std::type_index(typeid(Bases)),
                           [] {
                             std::shared_ptr<Bases> p = std::make_shared<C>();
                             return std::shared_ptr<void>(p);
                           }),
     ...);
    Add(std::move(e));
  }
  static void Unregister(const String& name);

  // The registered name of a run-time class; ArgumentException when the
  // class is not registered.
  static String NameOf(const std::type_info& type);

  // A new object of the class registered as `name`, as a T. A name nobody
  // registered: ArgumentException; a class that is neither T nor registered
  // as deriving from T: InvalidCastException (nothing is constructed).
  template <class T>
  static std::shared_ptr<T> Create(const String& name) {
    std::function<std::shared_ptr<void>()> maker = MakerFor(name, std::type_index(typeid(T)));
    return std::static_pointer_cast<T>(maker());
  }

  // The classes of the screen runtime itself.
  static void RegisterRuntimeClasses();

 private:
  static void Add(Entry e);
  static std::function<std::shared_ptr<void>()> MakerFor(const String& name, std::type_index requested);
};

}  // namespace ardel::RuDoviRediro
