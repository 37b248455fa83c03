// FastLinkedList (pooled nodes, reuse, links) and VList (vector names over std::vector).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/base/FastLinkedList.h"
#include "framework/base/VList.h"

using namespace ardel;
using ardel::java::util::VList;
using ardel::stage::util::FastLinkedList;

namespace {

// Reads the pool figures of a list.
template <class T>
struct PoolProbe : FastLinkedList<T> {
  // The base depends on T, so its members are found only through this->. The probe adds no state
  // and changes nothing.
  std::size_t PoolSize() const { return this->buf_.size(); }
  int32_t Fresh() const { return this->bufIndex_; }
  const typename FastLinkedList<T>::Node* PoolNode(std::size_t i) const { return this->buf_[i].get(); }
};

// Follows Next from First and never asks Count, so a node missing from the chain shows even when
// the count is right.
template <class T>
std::vector<T> Forward(const FastLinkedList<T>& list) {
  std::vector<T> out;
  for (auto* n = list.First; n; n = n->Next) out.push_back(n->Value);
  return out;
}
// Follows Previous from Last, since an edit can leave one direction right and the other broken.
template <class T>
std::vector<T> Backward(const FastLinkedList<T>& list) {
  std::vector<T> out;
  for (auto* n = list.Last; n; n = n->Previous) out.push_back(n->Value);
  return out;
}

}  // namespace

TEST(FastLinkedListTest, NewListIsEmpty) {
  FastLinkedList<int> list;
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.First, nullptr);
  EXPECT_EQ(list.Last, nullptr);
  // Removing from an empty list, or removing null, does nothing: no throw, and no Count below
  // zero.
  list.RemoveFirst();
  list.RemoveLast();
  list.Remove(nullptr);
  EXPECT_EQ(list.Count(), 0);
}

TEST(FastLinkedListTest, LinksAndNodeReuse) {
  FastLinkedList<char> list;
  auto* a = list.AddLast('a');
  list.AddLast('b');
  list.AddFirst('d');
  EXPECT_EQ(Forward(list), (std::vector<char>{'d', 'a', 'b'}));
  EXPECT_EQ(Backward(list), (std::vector<char>{'b', 'a', 'd'}));
  EXPECT_EQ(list.Count(), 3);

  // Takes out the middle of d, a, b, so d and b must be joined in both directions while the outer
  // links stay null.
  list.Remove(a);
  EXPECT_EQ(Forward(list), (std::vector<char>{'d', 'b'}));
  EXPECT_EQ(list.First->Next, list.Last);
  EXPECT_EQ(list.Last->Previous, list.First);
  EXPECT_EQ(list.First->Previous, nullptr);
  EXPECT_EQ(list.Last->Next, nullptr);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.AddLast('e'), a);  // the removed node comes back first
  EXPECT_EQ(a->Value, 'e');

  // The list is d, b, e here; taking both ends leaves one node, which must be First and Last at
  // once.
  list.RemoveFirst();
  list.RemoveLast();
  EXPECT_EQ(Forward(list), (std::vector<char>{'b'}));
  EXPECT_EQ(list.First, list.Last);
}

TEST(FastLinkedListTest, PoolGrowsByFiftyAndReusesRemovedNodes) {
  PoolProbe<int> list;
  // Ten adds fit in a pool of 10; the eleventh makes it grow to 10 + 50 = 60.
  for (int i = 0; i < 10; ++i) list.AddLast(i);
  EXPECT_EQ(list.PoolSize(), 10u);
  list.AddLast(10);
  EXPECT_EQ(list.PoolSize(), 60u);
  for (int i = 11; i < 60; ++i) list.AddLast(i);
  EXPECT_EQ(list.PoolSize(), 60u);
  // The pool is full at 60 entries, so the node just removed must serve the next add; only a 61st
  // entry needs 60 + 50 = 110.
  auto* last = list.Last;
  list.Remove(last);
  EXPECT_EQ(list.AddLast(99), last);
  EXPECT_EQ(list.PoolSize(), 60u);
  list.AddLast(100);
  EXPECT_EQ(list.PoolSize(), 110u);

  // Many removals grow the free list; all its nodes are reused before fresh ones.
  int32_t fresh = list.Fresh();
  while (list.Count() > 0) list.RemoveFirst();
  // The loop before freed 61 nodes, so the free list just covers these 61 adds and the fresh index
  // must stay put.
  for (int i = 0; i < 61; ++i) list.AddFirst(i);
  EXPECT_EQ(list.Fresh(), fresh);
  EXPECT_EQ(list.Count(), 61);
}

TEST(FastLinkedListTest, AddAfterAndBeforeAtTheEdges) {
  FastLinkedList<int> list;
  FastLinkedList<int> other;
  auto* foreign = other.AddLast(0);
  EXPECT_EQ(list.AddAfter(foreign, 1), list.First);  // empty list: node ignored
  EXPECT_EQ(list.Count(), 1);
  list.AddAfter(nullptr, 3);   // appends
  list.AddBefore(nullptr, 0);  // prepends
  auto* one = list.First->Next;
  list.AddAfter(one, 2);
  EXPECT_EQ(Forward(list), (std::vector<int>{0, 1, 2, 3}));
  auto* tail = list.AddAfter(list.Last, 4);
  EXPECT_EQ(list.Last, tail);
  auto* head = list.AddBefore(list.First, -1);
  EXPECT_EQ(list.First, head);
  // The new head moved this entry from index 1 to 2, yet the node pointer still marks it, so 9
  // lands between 0 and 1.
  list.AddBefore(one, 9);
  EXPECT_EQ(Forward(list), (std::vector<int>{-1, 0, 9, 1, 2, 3, 4}));
  EXPECT_EQ(Backward(list), (std::vector<int>{4, 3, 2, 1, 9, 0, -1}));
}

TEST(FastLinkedListTest, Find) {
  FastLinkedList<std::shared_ptr<String>> list;
  // Two separate objects with equal text: the finds below can match only by content, and the
  // direction of the search decides which node comes back.
  auto x1 = std::make_shared<String>(u"x"), x2 = std::make_shared<String>(u"x");
  list.AddLast(std::make_shared<String>(u"a"));
  auto* first = list.AddLast(x1);
  list.AddLast(nullptr);
  auto* second = list.AddLast(x2);
  EXPECT_EQ(list.Find(std::make_shared<String>(u"x")), first);
  EXPECT_EQ(list.FindLast(std::make_shared<String>(u"x")), second);
  EXPECT_EQ(list.Find(std::make_shared<String>(u"zz")), nullptr);
  EXPECT_EQ(list.Find(nullptr), list.First->Next->Next);  // a null value matches a null sought value
}

TEST(FastLinkedListTest, ClearMakesThePoolFreshAgain) {
  PoolProbe<int> list;
  list.AddLast(1);
  list.AddLast(2);
  // Clear then meets both a removed node and one in use; the next add must get pool node 0 with no
  // link left over.
  list.Remove(list.First);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.First, nullptr);
  auto* n = list.AddFirst(7);
  EXPECT_EQ(n, list.PoolNode(0));
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(n->Next, nullptr);
}

TEST(FastLinkedListTest, NodesNotInTheListAreRefused) {
  FastLinkedList<int> list;
  FastLinkedList<int> other;
  auto* a = list.AddLast(1);
  list.AddLast(2);
  auto* foreign = other.AddLast(3);
  list.Remove(a);
  EXPECT_THROW(list.Remove(a), InvalidOperationException);  // removed twice
  EXPECT_THROW(list.Remove(foreign), InvalidOperationException);
  // An empty list ignores the node given to AddAfter, but this one still holds 2, so a node from
  // elsewhere is refused and the entries stay as they were.
  EXPECT_THROW(list.AddAfter(foreign, 5), InvalidOperationException);
  EXPECT_THROW(list.AddBefore(a, 5), InvalidOperationException);
  EXPECT_EQ(Forward(list), (std::vector<int>{2}));
  EXPECT_EQ(list.Count(), 1);
  auto* stale = list.First;
  list.Clear();
  EXPECT_THROW(list.Remove(stale), InvalidOperationException);  // from before the Clear
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(other.Count(), 1);
}

TEST(VListTest, VectorNamesWithCheckedIndices) {
  VList<char> v{'a', 'b', 'c'};
  // Remove takes an index, while RemoveElement takes a value, drops one match per call and tells
  // whether it found any.
  v.Remove(1);
  EXPECT_EQ(v, (std::vector<char>{'a', 'c'}));
  VList<char> w{'a', 'b', 'b'};
  EXPECT_TRUE(w.RemoveElement('b'));
  EXPECT_EQ(w, (std::vector<char>{'a', 'b'}));
  EXPECT_FALSE(w.RemoveElement('z'));
  // Size() is a valid place to insert and appends. The insert at 0 then shifts a to index 1, where
  // SetElementAt replaces it.
  w.InsertElementAt('c', w.Size());
  w.InsertElementAt('0', 0);
  w.SetElementAt('A', 1);
  EXPECT_EQ(w, (std::vector<char>{'0', 'A', 'b', 'c'}));
  EXPECT_EQ(w.FirstElement(), '0');
  EXPECT_EQ(w.LastElement(), 'c');
  EXPECT_EQ(w.Get(2), 'b');

  VList<char> empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_THROW(empty.FirstElement(), IndexOutOfRangeException);
  EXPECT_THROW(empty.LastElement(), IndexOutOfRangeException);
  EXPECT_THROW(VList<char>(-1), IndexOutOfRangeException);
  EXPECT_EQ(VList<char>(8, 3).capacity(), 8u);
  std::vector<char> source{'x', 'y'};
  EXPECT_EQ(VList<char>(source).Size(), 2);
}

TEST(VListTest, OutOfRangeLeavesTheListUnchanged) {
  VList<int> v{1, 2, 3};
  EXPECT_THROW(v.Get(3), IndexOutOfRangeException);
  EXPECT_THROW(v.ElementAt(-1), IndexOutOfRangeException);
  // Inserting allows index 3, one past the last entry, so 4 is the first refused; Get, Remove and
  // Set already refuse 3.
  EXPECT_THROW(v.InsertElementAt(9, 4), IndexOutOfRangeException);
  EXPECT_THROW(v.InsertElementAt(9, -1), IndexOutOfRangeException);
  EXPECT_THROW(v.Remove(3), IndexOutOfRangeException);
  EXPECT_THROW(v.RemoveElementAt(-1), IndexOutOfRangeException);
  EXPECT_THROW(v.Set(9, 3), IndexOutOfRangeException);
  EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
  v.RemoveAllElements();
  EXPECT_EQ(v.Size(), 0);
}
