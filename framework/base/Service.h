// The one way a lower area reaches a service of a higher area: the lower area
// declares the service class T in its own services/ folder (its virtual
// members are the off-device answers), the higher area derives from it and
// installs its object at start-up. Until then, and after Install(nullptr),
// Get() answers a default-made T. ScopedService installs for one scope (a
// test) and puts back what was there before. The framework's own seams for
// the platform and for tests (the preference store, the file system, the
// clock seam, the stage engine) are installed the same way. Every answer of
// the built-in default is counted under T's name (DefaultsServed), and an
// installed T is known there by name, so a test of the whole program sees
// which seams run their default.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

#include "framework/base/DefaultsServed.h"

namespace ardel {

// The type of Service<T>'s built-in default: T itself, unless the header
// that declares T names another (a specialisation beside T, for an abstract
// T with a default implementation).
template <class T>
struct ServiceDefault {
  using Type = T;
};

template <class T>
class Service {
 public:
  Service() = delete;

  // The services in force: the installed ones, else the built-in default.
  static std::shared_ptr<T> Get() {
    std::shared_ptr<T> s = installed_.load();
    if (s) return s;
    static DefaultsServed::Counter& served = DefaultsServed::CounterOf(DefaultsServed::TypeKey(__PRETTY_FUNCTION__));
    served.fetch_add(1, std::memory_order_relaxed);
    return Default();
  }
  // The installed services only (absent while the default serves).
  static std::shared_ptr<T> Installed() { return installed_.load(); }
  // Installs `services` (absent: back to the built-in default).
  static void Install(std::shared_ptr<T> services) {
    if (services) {
      static const bool known = (DefaultsServed::AddSeam(DefaultsServed::TypeKey(__PRETTY_FUNCTION__),
                                                         [] { return installed_.load() != nullptr; }),
                                 true);
      (void)known;
    }
    installed_.store(std::move(services));
    installs_.fetch_add(1, std::memory_order_release);
  }
  // Installs an object that someone else owns (the caller keeps it alive
  // until it calls Uninstall).
  static void InstallUnowned(T* services) { Install(std::shared_ptr<T>(std::shared_ptr<T>(), services)); }
  // Back to the default, but only when `services` is the one installed.
  static void Uninstall(const T* services) {
    std::shared_ptr<T> expected = installed_.load();
    while (expected.get() == services && services != nullptr) {
      if (installed_.compare_exchange_weak(expected, nullptr)) {
        installs_.fetch_add(1, std::memory_order_release);
        return;
      }
    }
  }
  // Counts the changes of the installed services: code that keeps what Get
  // answered between calls asks again when the count has moved.
  static uint64_t Installs() { return installs_.load(std::memory_order_acquire); }
  // The built-in default (made on first use). It is never destroyed: objects
  // torn down at exit (a singleton's destructor) may still ask for their
  // services after the function-local statics made later are gone.
  static const std::shared_ptr<T>& Default() {
    static const std::shared_ptr<T>* const builtIn =
        new std::shared_ptr<T>(std::make_shared<typename ServiceDefault<T>::Type>());
    return *builtIn;
  }

 private:
  static inline std::atomic<std::shared_ptr<T>> installed_;
  static inline std::atomic<uint64_t> installs_{0};
};

// Installs services for the lifetime of the object and then puts back the
// services that were installed before (none: the default). Made without
// services it gives the scope the default, so a test fixture holding one
// starts from the default and restores what it found, whatever its tests
// install in between.
template <class T>
class ScopedService {
 public:
  ScopedService() : ScopedService(nullptr) {}
  explicit ScopedService(std::shared_ptr<T> services) : previous_(Service<T>::Installed()) {
    Service<T>::Install(std::move(services));
  }
  ~ScopedService() { Service<T>::Install(std::move(previous_)); }
  ScopedService(const ScopedService&) = delete;
  ScopedService& operator=(const ScopedService&) = delete;

 private:
  std::shared_ptr<T> previous_;
};

}  // namespace ardel
