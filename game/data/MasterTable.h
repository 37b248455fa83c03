// One master table as the registry holds it: slots of records, empty where an
// id has no record (at-id tables) or gap-free in id order (compacted tables).
// Every access is checked: a slot outside the table, an empty slot or an id
// no record has raises MasterDataException naming the table.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/DataErrors.h"

namespace ardel::game {

template <class T>
class MasterTable {
 public:
  using Ptr = std::shared_ptr<T>;

  MasterTable() = default;
  MasterTable(const char* file, std::vector<Ptr> slots)
      : file_(file), slots_(std::move(slots)), sorted_(InIdOrder(slots_)) {}
  // The same with the indices of the non-empty slots, in increasing order
  // (the loader knows them for a sparse table: the walks over its records
  // then skip the empty slots instead of passing each).
  MasterTable(const char* file, std::vector<Ptr> slots, std::vector<int32_t> filled)
      : file_(file), slots_(std::move(slots)), filled_(std::move(filled)), indexed_(true), sorted_(InIdOrder(slots_)) {}

  int32_t Length() const noexcept { return static_cast<int32_t>(slots_.size()); }
  bool Empty() const noexcept { return slots_.empty(); }
  const char* File() const noexcept { return file_; }

  // The slot at `index`, which may be empty; outside the table: error.
  const Ptr& Slot(int32_t index) const {
    if (index < 0 || index >= Length()) {
      throw MasterDataException(std::string(file_) + ": no slot " + std::to_string(index) + " (the table has " +
                                std::to_string(Length()) + ")");
    }
    return slots_[index];
  }
  // The record at `index`; an empty slot or one outside the table: error.
  T& operator[](int32_t index) const {
    const Ptr& p = Slot(index);
    if (!p) throw MasterDataException(std::string(file_) + ": slot " + std::to_string(index) + " is empty");
    return *p;
  }
  // The record at index id (at-id tables), or nullptr.
  T* TryAt(int32_t index) const noexcept { return index >= 0 && index < Length() ? slots_[index].get() : nullptr; }
  // The first record with that id, searched in table order (compacted
  // tables), or nullptr.
  T* Find(int32_t id) const noexcept { return FindPtr(id).get(); }
  // The same as the table's reference. An at-id table answers from the
  // slot of the id at once (a table holds one record per id: the reader
  // keeps an id's last line); others are searched.
  Ptr FindPtr(int32_t id) const noexcept {
    if (id >= 0 && id < Length()) {
      const Ptr& at = slots_[static_cast<size_t>(id)];
      if (at && at->id_ == id) return at;
    }
    if (sorted_) {
      // Slots without a gap in id order: the first of the id's records by
      // halving.
      const auto it =
          std::lower_bound(slots_.begin(), slots_.end(), id, [](const Ptr& p, int32_t v) { return p->id_ < v; });
      return it != slots_.end() && (*it)->id_ == id ? *it : nullptr;
    }
    for (const Ptr& p : slots_) {
      if (p && p->id_ == id) return p;
    }
    return nullptr;
  }
  // The same; none: error.
  T& Get(int32_t id) const {
    if (T* p = Find(id)) return *p;
    throw MasterDataException(std::string(file_) + ": no record with id " + std::to_string(id));
  }
  // The last record of the table; an empty table or an empty last slot: error.
  T& Last() const { return (*this)[Length() - 1]; }

  const std::vector<Ptr>& Slots() const noexcept { return slots_; }
  auto begin() const noexcept { return slots_.begin(); }
  auto end() const noexcept { return slots_.end(); }
  // Calls f(ptr) for every non-empty slot, in index order.
  template <class F>
  void ForEachRecord(F&& f) const {
    if (indexed_) {
      for (const int32_t i : filled_) f(slots_[static_cast<size_t>(i)]);
      return;
    }
    for (const Ptr& p : slots_) {
      if (p) f(p);
    }
  }

  // The non-empty slots in index order (the start-up compaction).
  MasterTable Compacted() const& {
    std::vector<Ptr> out;
    out.reserve(Records());
    ForEachRecord([&](const Ptr& p) { out.push_back(p); });
    return MasterTable(file_, std::move(out));
  }
  // The same, moving the records out of this table (left without slots).
  MasterTable Compacted() && {
    std::vector<Ptr> out;
    if (indexed_) {
      out.reserve(filled_.size());
      for (const int32_t i : filled_) out.push_back(std::move(slots_[static_cast<size_t>(i)]));
    } else {
      // In place: the records move to the front in one pass, the rest of
      // the slots (all empty now) go.
      size_t kept = 0;
      for (size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i]) continue;
        if (i != kept) slots_[kept] = std::move(slots_[i]);
        ++kept;
      }
      slots_.resize(kept);
      slots_.shrink_to_fit();
      out = std::move(slots_);
    }
    Clear();
    return MasterTable(file_, std::move(out));
  }

 private:
  size_t Records() const noexcept {
    if (indexed_) return filled_.size();
    return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(), [](const Ptr& p) { return p != nullptr; }));
  }
  void Clear() noexcept {
    slots_.clear();
    slots_.shrink_to_fit();
    filled_.clear();
    filled_.shrink_to_fit();
    indexed_ = false;
    sorted_ = false;
  }
  // Whether every slot holds a record and the ids never fall (a table that
  // can be searched by halving).
  static bool InIdOrder(const std::vector<Ptr>& slots) {
    if constexpr (requires(const T& t) { t.id_ < t.id_; }) {
      for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i] || (i > 0 && slots[i]->id_ < slots[i - 1]->id_)) return false;
      }
      return true;
    } else {
      return false;
    }
  }

  const char* file_ = "";
  std::vector<Ptr> slots_;
  // When indexed_: the indices of the non-empty slots, in increasing order.
  std::vector<int32_t> filled_;
  bool indexed_ = false;
  bool sorted_ = false;
};

}  // namespace ardel::game
