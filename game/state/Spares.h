// Records let go of and kept for the next one made, so that a steady frame
// makes no new ones: a spare is taken only while no one else holds it.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/base/KeptScratch.h"

namespace ardel::game {

// The record `held` when no one else holds it (leaving `held` empty); none
// otherwise.
template <class T>
std::shared_ptr<T> TakeIfFree(std::shared_ptr<T>& held) {
  if (held.use_count() != 1) return nullptr;
  return std::move(held);
}

// A spare that no one else holds, taken from `spares`; none without one.
template <class T, class A>
std::shared_ptr<T> TakeSpare(std::vector<std::shared_ptr<T>, A>& spares) {
  if (spares.empty()) return nullptr;
  std::shared_ptr<T> spare = TakeIfFree(spares.back());
  if (spare) spares.pop_back();
  return spare;
}

namespace spare_detail {

template <class T>
void Renew(T& field, const T& fresh) {
  field = fresh;
}
template <class T, class A>
void Renew(std::vector<T, A>& field, const std::vector<T, A>& fresh) {
  field.assign(fresh.begin(), fresh.end());
}
// A record of the field's own (as a fresh one's defaults are) is written
// over when no one else holds it.
template <class T>
void Renew(std::shared_ptr<T>& field, const std::shared_ptr<T>& fresh) {
  if (!fresh) {
    field = nullptr;
  } else if (field && field != fresh && field.use_count() == 1) {
    *field = *fresh;
  } else {
    field = std::make_shared<T>(*fresh);
  }
}

template <class R>
struct Renewer {
  R& spare;
  const R& fresh;
  template <class Name, class T, class C, class... Flags>
  void operator()(Name&&, T C::*field, Flags&&...) {
    Renew(spare.*field, fresh.*field);
  }
};

}  // namespace spare_detail

// Sets every listed field of `spare` to a freshly made record's value,
// keeping the storage the spare's lists and own records already have.
template <class R>
void RenewSpare(R& spare) {
  static const R fresh;
  spare_detail::Renewer<R> renewer{spare, fresh};
  R::DescribeFields(renewer);
}

// `spare` made over as a fresh record, or a new record without one.
template <class R>
std::shared_ptr<R> RenewedOrNew(std::shared_ptr<R> spare) {
  if (!spare) return std::make_shared<R>();
  RenewSpare(*spare);
  return spare;
}

// Keeps `let` among at most `max` spares when no one else holds it.
template <class T, class A>
void KeepSpare(std::vector<std::shared_ptr<T>, A>& spares, std::shared_ptr<T> let, size_t max) {
  if (let && let.use_count() == 1 && spares.size() < max) spares.push_back(std::move(let));
}

// Tops `spares` up to `count` (at most `max`) with records that `make`
// gives, its storage made ready for `max` so that keeping one later makes
// none.
template <class T, class A, class Make>
void TopUpSpares(std::vector<std::shared_ptr<T>, A>& spares, size_t count, size_t max, Make&& make) {
  spares.reserve(max);
  const size_t want = count < max ? count : max;
  while (spares.size() < want) spares.push_back(make());
}

// Runs `each` on the entries of `list` as they were when called (a run may
// change the list), until it answers false when it answers at all. They are
// written into the storage that `kept` holds between calls and given back
// there emptied; a call inside another one finds none and makes its own.
template <class T, class A, class B, class Each>
void ForEachAsFound(const std::vector<std::shared_ptr<T>, A>& list, std::vector<std::shared_ptr<T>, B>& kept,
                    Each&& each) {
  std::vector<std::shared_ptr<T>, B> found = std::move(kept);
  found.assign(list.begin(), list.end());
  for (const auto& e : found) {
    if constexpr (std::is_void_v<decltype(each(*e))>) {
      each(*e);
    } else if (!each(*e)) {
      break;
    }
  }
  found.clear();
  kept = std::move(found);
}

namespace spare_detail {

// A record is kept only while no one else holds it; a text or other value
// keeps its storage.
template <class T, class A>
void Keep(std::vector<std::shared_ptr<T>, A>& spares, std::shared_ptr<T>&& let, size_t max) {
  KeepSpare(spares, std::move(let), max);
}
template <class T, class A>
void Keep(std::vector<T, A>& spares, T&& let, size_t max) {
  if (spares.size() < max) spares.push_back(std::move(let));
}

}  // namespace spare_detail

// Appends `value` to `list`, written over the storage of a spare when there
// is one.
template <class E, class A, class B>
void PushOverSpare(std::vector<E, A>& list, std::vector<E, B>& spares, const E& value) {
  if (spares.empty()) {
    list.push_back(value);
    return;
  }
  list.push_back(std::move(spares.back()));
  spares.pop_back();
  list.back() = value;
}

// Empties `list`, keeping its entries among at most `max` spares.
template <class E, class A, class B>
void ClearIntoSpares(std::vector<E, A>& list, std::vector<E, B>& spares, size_t max) {
  for (E& e : list) spare_detail::Keep(spares, std::move(e), max);
  list.clear();
}

// Removes the entries of `list` that are `gone`, in order, keeping them
// among at most `max` spares.
template <class E, class A, class B, class Gone>
void RemoveIntoSpares(std::vector<E, A>& list, std::vector<E, B>& spares, size_t max, Gone&& gone) {
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    E& e = list[i];
    if (gone(e)) {
      spare_detail::Keep(spares, std::move(e), max);
    } else if (kept++ != i) {
      list[kept - 1] = std::move(e);
    }
  }
  list.resize(kept);
}

// Lists that a routine fills on every call, kept from call to call so that a
// steady day makes none (a call made while another holds them gets lists of
// its own), and emptied as each call ends, so that they keep no record
// alive. `Lists` has Clear().
template <class Lists>
class KeptLists {
 public:
  KeptLists() = default;
  ~KeptLists() { held_->Clear(); }
  KeptLists(const KeptLists&) = delete;
  KeptLists& operator=(const KeptLists&) = delete;
  Lists* operator->() { return &*held_; }
  // The kept lists, for making room ahead of the calls.
  static Lists& Shared() { return KeptScratch<Lists>::Shared(); }

 private:
  KeptScratch<Lists> held_;
};

}  // namespace ardel::game
