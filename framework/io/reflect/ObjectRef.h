// A reference to an object of a registered class, as the reflection services
// receive it: the object itself (its most-derived address, shared with the
// caller's reference) and its run-time type, by which the class registry
// finds the object's class. A default-made reference is null.
#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace ardel::stage::util {

class ObjectRef {
 public:
  ObjectRef() = default;
  template <class T>
  ObjectRef(const std::shared_ptr<T>& object) {  // NOLINT: a reference converts implicitly
    if (!object) return;
    if constexpr (std::is_polymorphic_v<T>) {
      ptr_ = std::shared_ptr<void>(object, const_cast<void*>(dynamic_cast<const void*>(object.get())));
      type_ = &typeid(*object);
    } else {
      ptr_ = std::shared_ptr<void>(object, const_cast<std::remove_const_t<T>*>(object.get()));
      type_ = &typeid(T);
    }
  }

  bool IsNull() const noexcept { return ptr_ == nullptr; }
  // The most-derived object; nullptr for null.
  void* Get() const noexcept { return ptr_.get(); }
  // The run-time type; typeid(void) for null.
  std::type_index Type() const noexcept { return *type_; }
  const std::type_info& TypeInfo() const noexcept { return *type_; }
  // The shared reference that keeps the object alive.
  const std::shared_ptr<void>& Shared() const noexcept { return ptr_; }
  // The same object.
  bool SameAs(const ObjectRef& other) const noexcept { return ptr_.get() == other.ptr_.get(); }

 private:
  std::shared_ptr<void> ptr_;
  const std::type_info* type_ = &typeid(void);
};

}  // namespace ardel::stage::util
