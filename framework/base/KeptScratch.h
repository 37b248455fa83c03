// Working storage that a routine fills on each call and keeps on its thread
// from call to call, so that a steady run allocates nothing once the storage
// has grown. A call made while another one holds it (a nested or re-entrant
// call) gets storage of its own for its duration.
//   KeptScratch<Lists> lists;   // the thread's kept Lists, or an own one
//   lists->found.push_back(x);
#pragma once

#include <optional>

namespace ardel {

template <class T>
class KeptScratch {
 public:
  KeptScratch() : kept_(!Slot().inUse) {
    if (kept_) Slot().inUse = true;
  }
  ~KeptScratch() {
    if (kept_) Slot().inUse = false;
  }
  KeptScratch(const KeptScratch&) = delete;
  KeptScratch& operator=(const KeptScratch&) = delete;

  T& operator*() { return kept_ ? Slot().value : (own_ ? *own_ : own_.emplace()); }
  T* operator->() { return &**this; }
  // True when this call holds the thread's kept storage.
  bool Kept() const { return kept_; }

  // The thread's kept storage, for making room ahead of the calls.
  static T& Shared() { return Slot().value; }

 private:
  struct Held {
    T value{};
    bool inUse = false;
  };
  static Held& Slot() {
    thread_local Held held;
    return held;
  }
  bool kept_;
  std::optional<T> own_;
};

}  // namespace ardel
