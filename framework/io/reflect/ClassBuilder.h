// Registration of a class in the class registry, member by member:
//
//   ClassBuilder<Sound>(u"Game", u"Game.Audio.Sound")
//       .Field(u"volume_", &Sound::volume_, MemberFlags().NonPublic())
//       .StaticField(u"COUNT", &Sound::COUNT)
//       .Property(u"Volume", &Sound::Volume, &Sound::SetVolume)
//       .Method(u"Play", &Sound::Play)
//       .Register();
//
// Members keep the order in which they are added (the declaration order that
// snapshots and the service setup walk). A class that lists its fields once
// (framework/base/FieldList.h) adds them all with DescribedFields; static
// settings kept in a FieldTable (framework/io/reflect/FieldTable.h) are
// added at once with StaticFields. Instance members reach objects whose
// run-time type is exactly C (the registry finds an object's class by that
// type).
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/base/FieldList.h"
#include "framework/io/reflect/ClassRegistry.h"
#include "framework/io/reflect/FieldTable.h"

namespace ardel::stage::util {

namespace detail {

template <class R, class... A, class F, std::size_t... I>
Object CallWith(F& f, const Array<Object>& args, std::index_sequence<I...>) {
  if constexpr (std::is_void_v<R>) {
    f(args[static_cast<int32_t>(I)].template Cast<std::decay_t<A>>()...);
    return Object();
  } else {
    return Object(f(args[static_cast<int32_t>(I)].template Cast<std::decay_t<A>>()...));
  }
}

}  // namespace detail

template <class C>
class ClassBuilder {
 public:
  ClassBuilder(String module, String fullName)
      : type_(std::make_shared<ReflectedType>(std::move(module), std::move(fullName), typeid(C))) {}

  // An instance field; a const member is read-only.
  template <class V>
  ClassBuilder& Field(String name, V C::*member, MemberFlags flags = {}) {
    using T = std::remove_const_t<V>;
    ReflectedField::Getter get = [member](void* o) { return Object(T(static_cast<C*>(o)->*member)); };
    ReflectedField::Setter set;
    if constexpr (std::is_const_v<V>) {
      flags.readOnly = true;
    } else {
      set = [member](void* o, const Object& v) { static_cast<C*>(o)->*member = v.Cast<T>(); };
    }
    return AddField(std::move(name), TypeOf<T>(), false, std::move(flags), std::move(get), std::move(set));
  }

  // A static field: the variable at `address`, which outlives the registry.
  template <class V>
  ClassBuilder& StaticField(String name, V* address, MemberFlags flags = {}) {
    using T = std::remove_const_t<V>;
    ReflectedField::Getter get = [address](void*) { return Object(T(*address)); };
    ReflectedField::Setter set;
    if constexpr (std::is_const_v<V>) {
      flags.readOnly = true;
    } else {
      set = [address](void*, const Object& v) { *address = v.Cast<T>(); };
    }
    return AddField(std::move(name), TypeOf<T>(), true, std::move(flags), std::move(get), std::move(set));
  }

  // Every entry of a field table as a static field, with the entry's flags.
  ClassBuilder& StaticFields(const FieldTable& table) {
    for (const FieldEntry& e : table.Entries()) {
      ReflectedField::Getter get = [e](void*) { return e.Get(); };
      ReflectedField::Setter set;
      if (!e.Flags().readOnly) set = [e](void*, const Object& v) { e.Set(v); };
      AddField(e.Name(), e.Type(), true, e.Flags(), std::move(get), std::move(set));
    }
    return *this;
  }

  // Every field that C lists (C::DescribeFields, its base classes' fields
  // included), instance and static, with the flags of the list.
  ClassBuilder& DescribedFields() {
    Add add{*this};
    VisitFields<C>(add);
    return *this;
  }

  // An instance property read by `getter(C&)` and written by `setter(C&, V)`
  // (member functions or callables); nullptr for no setter.
  template <class Get, class Set = std::nullptr_t>
  ClassBuilder& Property(String name, Get getter, Set setter = nullptr, bool isPublic = true) {
    using V = std::decay_t<std::invoke_result_t<Get&, C&>>;
    ReflectedProperty::Getter get = [getter](void* o) mutable {
      return Object(V(std::invoke(getter, *static_cast<C*>(o))));
    };
    ReflectedProperty::Setter set;
    if constexpr (!std::is_same_v<Set, std::nullptr_t>) {
      set = [setter](void* o, const Object& v) mutable { std::invoke(setter, *static_cast<C*>(o), v.Cast<V>()); };
    }
    type_->properties_.push_back(std::make_unique<ReflectedProperty>(type_.get(), std::move(name), TypeOf<V>(), false,
                                                                     isPublic, std::move(get), std::move(set)));
    return *this;
  }

  // A static property read by `getter()` and written by `setter(V)`.
  template <class Get, class Set = std::nullptr_t>
  ClassBuilder& StaticProperty(String name, Get getter, Set setter = nullptr, bool isPublic = true) {
    using V = std::decay_t<std::invoke_result_t<Get&>>;
    ReflectedProperty::Getter get = [getter](void*) mutable { return Object(V(std::invoke(getter))); };
    ReflectedProperty::Setter set;
    if constexpr (!std::is_same_v<Set, std::nullptr_t>) {
      set = [setter](void*, const Object& v) mutable { std::invoke(setter, v.Cast<V>()); };
    }
    type_->properties_.push_back(std::make_unique<ReflectedProperty>(type_.get(), std::move(name), TypeOf<V>(), true,
                                                                     isPublic, std::move(get), std::move(set)));
    return *this;
  }

  template <class R, class... A>
  ClassBuilder& Method(String name, R (C::*method)(A...), bool isPublic = true) {
    return AddMethod<R, A...>(std::move(name), false, isPublic, [method](void* o, const Array<Object>& args) {
      auto call = [&](auto&&... a) -> R { return (static_cast<C*>(o)->*method)(std::forward<decltype(a)>(a)...); };
      return detail::CallWith<R, A...>(call, args, std::index_sequence_for<A...>{});
    });
  }
  template <class R, class... A>
  ClassBuilder& Method(String name, R (C::*method)(A...) const, bool isPublic = true) {
    return AddMethod<R, A...>(std::move(name), false, isPublic, [method](void* o, const Array<Object>& args) {
      auto call = [&](auto&&... a) -> R { return (static_cast<C*>(o)->*method)(std::forward<decltype(a)>(a)...); };
      return detail::CallWith<R, A...>(call, args, std::index_sequence_for<A...>{});
    });
  }
  template <class R, class... A>
  ClassBuilder& StaticMethod(String name, R (*function)(A...), bool isPublic = true) {
    return AddMethod<R, A...>(std::move(name), true, isPublic, [function](void*, const Array<Object>& args) {
      return detail::CallWith<R, A...>(*function, args, std::index_sequence_for<A...>{});
    });
  }

  // Adds the class to the program's registry (see ClassRegistry::Register).
  const ReflectedType& Register() { return ClassRegistry::Instance().Register(type_); }

 private:
  struct Add {
    ClassBuilder& builder;
    template <class V, class B>
    void operator()(const char16_t* name, V B::*member, const MemberFlags& flags = {}) {
      builder.Field(String(name), static_cast<V C::*>(member), flags);
    }
    template <class V>
    void operator()(const char16_t* name, V* address, const MemberFlags& flags = {}) {
      builder.StaticField(String(name), address, flags);
    }
  };

  ClassBuilder& AddField(String name, const TypeDesc& type, bool isStatic, MemberFlags flags,
                         ReflectedField::Getter get, ReflectedField::Setter set) {
    type_->fields_.push_back(std::make_unique<ReflectedField>(type_.get(), std::move(name), type, isStatic,
                                                              std::move(flags), std::move(get), std::move(set)));
    return *this;
  }

  template <class R, class... A>
  ClassBuilder& AddMethod(String name, bool isStatic, bool isPublic, ReflectedMethod::Invoker invoke) {
    std::vector<const TypeDesc*> parameters{&TypeOf<std::decay_t<A>>()...};
    type_->methods_.push_back(std::make_unique<ReflectedMethod>(type_.get(), std::move(name), isStatic, isPublic,
                                                                std::move(parameters), std::move(invoke)));
    return *this;
  }

  std::shared_ptr<ReflectedType> type_;
};

// Registration of an enumeration (with a fixed underlying type, as every
// enum class has): its values are made from any number, as a cast does.
template <class E>
class EnumBuilder {
 public:
  EnumBuilder(String module, String fullName)
      : type_(std::make_shared<ReflectedType>(std::move(module), std::move(fullName), typeid(E))) {
    static_assert(std::is_enum_v<E>);
    type_->toEnum_ = [](int64_t value) {
      return Object(static_cast<E>(static_cast<std::underlying_type_t<E>>(value)));
    };
  }
  const ReflectedType& Register() { return ClassRegistry::Instance().Register(type_); }

 private:
  std::shared_ptr<ReflectedType> type_;
};

}  // namespace ardel::stage::util
