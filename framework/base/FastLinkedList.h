// A doubly linked list whose nodes come from a pool that the list owns, so
// that adding and removing stop allocating once the pool is large enough.
// Callers receive node pointers from the add and find operations and walk the
// list through First, Last, Next and Previous. A node pointer is good until
// that node is removed or the list is cleared: afterwards the list may hand the
// same node out again with another value. Values are held, not owned.
//
// Nodes remember which list's chain holds them, so a node that is not in this
// list at that moment (already removed, from before a Clear, or of another
// list) is refused with an invalid-operation error instead of corrupting the
// chain. The pool and the free list grow by EXPAND slots and never shrink.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/ElementEquality.h"
#include "framework/base/Exceptions.h"

namespace ardel::stage::util {

template <class T>
class FastLinkedList;

template <class T>
class FastLinkedListNode final {
 public:
  T Value{};
  FastLinkedListNode* Next = nullptr;
  FastLinkedListNode* Previous = nullptr;

  FastLinkedListNode() = default;
  explicit FastLinkedListNode(T value) : Value(std::move(value)) {}

 private:
  friend class FastLinkedList<T>;
  // The list whose chain holds this node; none while fresh or free.
  const FastLinkedList<T>* owner_ = nullptr;
};

template <class T>
class FastLinkedList {
 public:
  using Node = FastLinkedListNode<T>;
  static constexpr int32_t EXPAND = 50;

 protected:
  int32_t bufIndex_ = 0;
  std::vector<std::unique_ptr<Node>> buf_;
  int32_t invalidListNum_ = 0;
  std::vector<Node*> invalidList_;
  int32_t count_ = 0;

 public:
  Node* First = nullptr;
  Node* Last = nullptr;

  // A pool of 10 fresh nodes and a free list of 10 slots.
  FastLinkedList() {
    buf_.reserve(10);
    for (int i = 0; i < 10; ++i) buf_.push_back(std::make_unique<Node>());
    invalidList_.assign(10, nullptr);
    Clear();
  }
  // The nodes belong to this list: it is neither copied nor moved.
  FastLinkedList(const FastLinkedList&) = delete;
  FastLinkedList& operator=(const FastLinkedList&) = delete;

  int32_t Count() const noexcept { return count_; }

  // Every pool node becomes available again; the nodes keep their old values
  // and links until they are reused, and the pool keeps its size.
  void Clear() {
    for (Node* n = First; n; n = n->Next) {
      if (n->owner_ != this) break;
      n->owner_ = nullptr;
    }
    bufIndex_ = 0;
    invalidListNum_ = 0;
    count_ = 0;
    First = nullptr;
    Last = nullptr;
  }

  Node* AddFirst(T value) {
    Node* n = Take(std::move(value));
    if (First) {
      n->Next = First;
      First->Previous = n;
    }
    First = n;
    if (!Last) Last = n;
    return n;
  }

  Node* AddLast(T value) {
    Node* n = Take(std::move(value));
    if (Last) {
      n->Previous = Last;
      Last->Next = n;
    }
    Last = n;
    if (!First) First = n;
    return n;
  }

  // On an empty list AddFirst (`node` ignored); with no node AddLast.
  Node* AddAfter(Node* node, T value) {
    if (count_ == 0) return AddFirst(std::move(value));
    if (!node) return AddLast(std::move(value));
    CheckMember(node);
    Node* n = Take(std::move(value));
    n->Previous = node;
    n->Next = node->Next;
    if (node->Next) node->Next->Previous = n;
    node->Next = n;
    if (node == Last) Last = n;
    return n;
  }

  // On an empty list or with no node AddFirst.
  Node* AddBefore(Node* node, T value) {
    if (count_ == 0 || !node) return AddFirst(std::move(value));
    CheckMember(node);
    Node* n = Take(std::move(value));
    n->Previous = node->Previous;
    n->Next = node;
    if (node->Previous) node->Previous->Next = n;
    node->Previous = n;
    if (node == First) First = n;
    return n;
  }

  // Unlinks the node and puts it on the free list; no node: nothing. The
  // removed node keeps its value and links until it is taken again.
  void Remove(Node* node) {
    if (!node) return;
    CheckMember(node);
    if (node->Previous) node->Previous->Next = node->Next;
    if (node->Next) node->Next->Previous = node->Previous;
    if (node == First) First = node->Next;
    if (node == Last) Last = node->Previous;
    if (invalidListNum_ == static_cast<int32_t>(invalidList_.size())) {
      invalidList_.resize(invalidList_.size() + EXPAND, nullptr);
    }
    invalidList_[static_cast<std::size_t>(invalidListNum_++)] = node;
    node->owner_ = nullptr;
    --count_;
  }
  void RemoveFirst() {
    if (count_ > 0) Remove(First);
  }
  void RemoveLast() {
    if (count_ > 0) Remove(Last);
  }

  // From the head, the first node whose value equals `value` (the value
  // type's own equality; a null value matches a null value), or none.
  Node* Find(const T& value) const {
    for (Node* n = First; n; n = n->Next) {
      if (ElementEquals(n->Value, value)) return n;
    }
    return nullptr;
  }
  // From the tail, likewise.
  Node* FindLast(const T& value) const {
    for (Node* n = Last; n; n = n->Previous) {
      if (ElementEquals(n->Value, value)) return n;
    }
    return nullptr;
  }

 private:
  void CheckMember(const Node* node) const {
    if (node->owner_ != this) throw InvalidOperationException("The node is not in this list.");
  }

  // A node from the free list (last in, first out), else a fresh pool node
  // (the pool grows by EXPAND when used up); its value set, its links cleared.
  Node* Take(T value) {
    Node* n;
    if (invalidListNum_ > 0) {
      n = invalidList_[static_cast<std::size_t>(--invalidListNum_)];
    } else {
      if (bufIndex_ == static_cast<int32_t>(buf_.size())) {
        buf_.reserve(buf_.size() + EXPAND);
        for (int i = 0; i < EXPAND; ++i) buf_.push_back(std::make_unique<Node>());
      }
      n = buf_[static_cast<std::size_t>(bufIndex_++)].get();
    }
    n->Value = std::move(value);
    n->Next = nullptr;
    n->Previous = nullptr;
    n->owner_ = this;
    ++count_;
    return n;
  }
};

}  // namespace ardel::stage::util
