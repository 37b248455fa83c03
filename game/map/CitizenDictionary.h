// A map's residents by id, in the order they came: a list of (id, resident)
// pairs with an index from id to the first entry of that id. Every change
// of the list (and every access that could change an entry) marks the index
// stale, and the next look-up builds it again, so a look-up answers what a
// walk of the list from its start answers, in time independent of the
// list's length while the list stands still.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/base/String.h"

namespace ardel::game {

class Citizen;

class CitizenDictionary {
 public:
  using value_type = std::pair<String, std::shared_ptr<Citizen>>;
  using List = std::vector<value_type>;
  using iterator = List::iterator;
  using const_iterator = List::const_iterator;
  using size_type = List::size_type;

  CitizenDictionary() = default;
  CitizenDictionary(std::initializer_list<value_type> entries) : entries_(entries) {}
  CitizenDictionary(const CitizenDictionary& other) : entries_(other.entries_) {}
  CitizenDictionary& operator=(const CitizenDictionary& other) {
    entries_ = other.entries_;
    Changed();
    return *this;
  }
  CitizenDictionary& operator=(std::initializer_list<value_type> entries) {
    entries_ = entries;
    Changed();
    return *this;
  }

  // Reading.
  size_type size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  const_iterator cbegin() const { return entries_.cbegin(); }
  const_iterator cend() const { return entries_.cend(); }
  const value_type& at(size_type i) const { return entries_.at(i); }
  const value_type& operator[](size_type i) const { return entries_[i]; }
  const value_type* data() const { return entries_.data(); }
  const value_type& front() const { return entries_.front(); }
  const value_type& back() const { return entries_.back(); }

  // Access that may change entries: the index is built again on the next
  // look-up.
  iterator begin() { return Changed(), entries_.begin(); }
  iterator end() { return Changed(), entries_.end(); }
  value_type& at(size_type i) { return Changed(), entries_.at(i); }
  value_type& operator[](size_type i) { return Changed(), entries_[i]; }
  value_type* data() { return Changed(), entries_.data(); }
  value_type& front() { return Changed(), entries_.front(); }
  value_type& back() { return Changed(), entries_.back(); }

  // An entry appended to an index that is up to date joins it in place.
  template <class... Args>
  value_type& emplace_back(Args&&... args) {
    const bool current = indexed_ == changes_;
    Changed();
    value_type& added = entries_.emplace_back(std::forward<Args>(args)...);
    if (current) {
      index_.try_emplace(added.first, entries_.size() - 1);
      indexed_ = changes_;
    }
    return added;
  }
  void push_back(value_type entry) { emplace_back(std::move(entry)); }
  void clear() {
    Changed();
    entries_.clear();
  }
  void reserve(size_type n) { entries_.reserve(n); }
  iterator erase(const_iterator at) {
    Changed();
    return entries_.erase(at);
  }
  iterator erase(const_iterator first, const_iterator last) {
    Changed();
    return entries_.erase(first, last);
  }
  // Removes the entries `pred` holds for, keeping the others' order;
  // answers how many went.
  template <class Pred>
  size_type EraseIf(Pred&& pred) {
    Changed();
    return std::erase_if(entries_, std::forward<Pred>(pred));
  }

  // The resident of the first entry of `id`, or null.
  const std::shared_ptr<Citizen>* Find(const String& id) const {
    if (indexed_ != changes_) {
      index_.clear();
      index_.reserve(entries_.size());
      for (size_t i = 0; i < entries_.size(); ++i) index_.try_emplace(entries_[i].first, i);
      indexed_ = changes_;
    }
    const auto it = index_.find(id);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }

 private:
  void Changed() { ++changes_; }

  List entries_;
  // The index is that of the list as it stood at change `indexed_`.
  uint64_t changes_ = 1;
  mutable uint64_t indexed_ = 0;
  mutable std::unordered_map<String, size_t> index_;
};

}  // namespace ardel::game
