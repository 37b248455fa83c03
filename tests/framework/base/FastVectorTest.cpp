// FastVector: fixed-increment growth, buffer-only index checks, leftovers past
// the count, identity and equality searches.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "framework/base/FastVector.h"

using namespace ardel;
using ardel::stage::util::FastVector;

namespace {

using Text = std::shared_ptr<String>;

// Each member is a separate object with its own text. Comparing shared pointers compares
// addresses, so the expectations built from these check which object sits in a slot, not just what
// it says.
struct Items {
  Text a = std::make_shared<String>(u"a");
  Text b = std::make_shared<String>(u"b");
  Text c = std::make_shared<String>(u"c");
  Text x = std::make_shared<String>(u"x");
};

// Reads the public buffer directly and stops at the count, so leftovers in later slots never show
// up in the result.
std::vector<Text> Elements(const FastVector<Text>& v) {
  std::vector<Text> out;
  for (int32_t i = 0; i < v.elementCount; ++i) out.push_back(v.elementData[i]);
  return out;
}

// Adds one element at a time to a default vector, so the capacity grows in steps of 2. Three items
// therefore end in a buffer of 4 with one spare null slot, which several tests rely on.
FastVector<Text> Make(std::initializer_list<Text> items) {
  FastVector<Text> v;
  for (const Text& t : items) v.AddElement(t);
  return v;
}

}  // namespace

TEST(FastVectorTest, GrowsByTheFixedIncrement) {
  FastVector<Text> v;
  EXPECT_EQ(v.Size(), 0);
  EXPECT_EQ(v.Capacity(), 0);
  EXPECT_TRUE(v.IsEmpty());
  EXPECT_TRUE(v.elementData == nullptr);
  std::vector<int32_t> capacities;
  for (int i = 0; i < 5; ++i) {
    v.AddElement(nullptr);
    capacities.push_back(v.Capacity());
    EXPECT_EQ(v.bufSize_, v.elementData.Length());
  }
  // Growth happens when an element finds the buffer full: the first makes it 2, the third 4 and
  // the fifth 6. The increment is added, the capacity is not doubled.
  EXPECT_EQ(capacities, (std::vector<int32_t>{2, 2, 4, 4, 6}));

  // An initial capacity of zero or less allocates nothing, and the increment is still the default
  // 2.
  for (int32_t initial : {0, -3}) {
    FastVector<Text> none(initial);
    EXPECT_TRUE(none.elementData == nullptr);
    EXPECT_EQ(none.capacityIncrement, 2);
  }
  FastVector<Text> big(5, 10);
  // The sixth element overflows the initial 5 slots, and one increment of 10 makes 15.
  for (int i = 0; i < 6; ++i) big.AddElement(nullptr);
  EXPECT_EQ(big.Capacity(), 15);
}

TEST(FastVectorTest, WithoutAUsableIncrementAFullVectorRefusesToGrow) {
  Items it;
  for (int32_t increment : {0, -1}) {
    SCOPED_TRACE(increment);
    FastVector<Text> v(2, increment);
    v.AddElement(it.a);
    v.AddElement(it.b);
    // A second handle to the same storage. Comparing it later shows that the failed calls did not
    // swap in another buffer.
    Array<Text> buffer = v.elementData;
    EXPECT_ANY_THROW(v.AddElement(it.c));
    // The insertion at 0 must fail before it shifts anything, or a and b would no longer be in
    // their places.
    EXPECT_ANY_THROW(v.InsertElementAt(it.c, 0));
    EXPECT_EQ(Elements(v), (std::vector<Text>{it.a, it.b}));
    EXPECT_TRUE(v.elementData.SameAs(buffer));
    EXPECT_EQ(v.bufSize_, 2);
  }
}

TEST(FastVectorTest, InsertAndRemoveKeepLeftovers) {
  Items it;
  FastVector<Text> v = Make({it.a, it.b});
  // The buffer of 2 is full, so this insertion both grows it to 4 and moves a and b up by one.
  v.InsertElementAt(it.x, 0);
  EXPECT_EQ(Elements(v), (std::vector<Text>{it.x, it.a, it.b}));
  // An index equal to the count is accepted and appends.
  v.InsertElementAt(it.c, v.Size());
  EXPECT_EQ(Elements(v), (std::vector<Text>{it.x, it.a, it.b, it.c}));

  FastVector<Text> w = Make({it.a, it.b, it.c});
  // Removal moves b and c down by one and lowers the count to 2, without clearing slot 2, which
  // still refers to c.
  w.RemoveElementAt(0);
  EXPECT_EQ(Elements(w), (std::vector<Text>{it.b, it.c}));
  EXPECT_EQ(w.ElementAt(2), it.c);  // the former last element stays in its slot
  // Raising the count within the buffer does not clear the slots it uncovers, so the leftover c
  // becomes an element again, now present twice.
  w.SetSize(3);
  EXPECT_EQ(Elements(w), (std::vector<Text>{it.b, it.c, it.c}));
  w.RemoveElementAt(2);  // the last one: its slot becomes null
  EXPECT_EQ(w.ElementAt(2), nullptr);
}

TEST(FastVectorTest, EmptyingWithAndWithoutTheBuffer) {
  Items it;
  FastVector<Text> v = Make({it.a, it.b, it.c});
  // Only the count is reset. The references stay in the buffer, so SetSize(2) below brings a and b
  // back.
  v.RemoveAllElementsKeep();
  EXPECT_EQ(v.Size(), 0);
  EXPECT_EQ(v.Capacity(), 4);
  v.SetSize(2);
  EXPECT_EQ(Elements(v), (std::vector<Text>{it.a, it.b}));

  // This handle keeps the buffer reachable after the vector lets go of it, so that its slots can
  // be inspected.
  Array<Text> old = v.elementData;
  v.RemoveAllElements();
  EXPECT_EQ(v.Capacity(), 0);
  EXPECT_TRUE(v.elementData == nullptr);
  for (const Text& slot : old) EXPECT_EQ(slot, nullptr);  // every slot was cleared
  v.AddElement(it.a);
  EXPECT_EQ(v.Capacity(), 2);
}

TEST(FastVectorTest, SetSizeAndTrimToSize) {
  Items it;
  FastVector<Text> v = Make({it.a, it.b, it.c});
  // Shrinking also cuts the buffer to the new size. That drops b and c for good, which is why the
  // later SetSize(5) shows null slots instead of leftovers.
  v.SetSize(1);
  EXPECT_EQ(Elements(v), (std::vector<Text>{it.a}));
  EXPECT_EQ(v.Capacity(), 1);
  v.SetSize(5);  // larger than the buffer: the new slots are null
  EXPECT_EQ(v.Capacity(), 5);
  EXPECT_EQ(Elements(v), (std::vector<Text>{it.a, nullptr, nullptr, nullptr, nullptr}));
  v.SetSize(0);
  EXPECT_FALSE(v.elementData == nullptr);  // a buffer of length 0, not none
  EXPECT_EQ(v.Capacity(), 0);
  // The buffer exists but has no slot 0, so this is an index error. With no buffer at all, as
  // after the trim at the end of this test, the same call is a null reference error.
  EXPECT_THROW(v.FirstElement(), IndexOutOfRangeException);

  FastVector<Text> n = Make({it.a});
  // A negative size is refused before anything changes, so the element is still there.
  EXPECT_THROW(n.SetSize(-1), OverflowException);
  EXPECT_EQ(Elements(n), (std::vector<Text>{it.a}));

  FastVector<Text> t = Make({it.a, it.b, it.c});
  t.TrimToSize();
  EXPECT_EQ(t.Capacity(), 3);
  t.RemoveAllElementsKeep();
  // Trimming with a count of 0 removes the buffer entirely, unlike SetSize(0), which leaves one of
  // length 0.
  t.TrimToSize();
  EXPECT_TRUE(t.elementData == nullptr);
  EXPECT_THROW(t.FirstElement(), NullReferenceException);
}

TEST(FastVectorTest, SlotAccessIsCheckedAgainstTheBufferOnly) {
  Items it;
  FastVector<Text> v = Make({it.a, it.b, it.c});  // buffer of 4
  EXPECT_EQ(v.ElementAt(3), nullptr);             // past the count, inside the buffer
  // Writing to the spare slot 3 stores x without raising the count, so x is reachable by index but
  // is not yet an element.
  v.SetElementAt(it.x, 3);
  EXPECT_EQ(v.Size(), 3);
  EXPECT_EQ(v.LastIndexOf(it.x, 3), 3);  // searches past the count too

  // Each call takes the vector as a parameter, so every row runs on a new one and cannot be
  // affected by the row before.
  struct Case {
    const char* name;
    std::function<void(FastVector<Text>&)> call;
  };
  // clang-format off
  const Case outside[] = {
      {"ElementAt buffer", [](FastVector<Text>& w) { w.ElementAt(4); }},
      {"ElementAt -1", [](FastVector<Text>& w) { w.ElementAt(-1); }},
      {"SetElementAt buffer", [](FastVector<Text>& w) { w.SetElementAt(nullptr, 4); }},
      {"RemoveElementAt buffer", [](FastVector<Text>& w) { w.RemoveElementAt(4); }},
      {"InsertElementAt -1", [](FastVector<Text>& w) { w.InsertElementAt(nullptr, -1); }},
      {"InsertElementAt past the buffer", [](FastVector<Text>& w) { w.InsertElementAt(nullptr, 7); }},
      {"IndexOf -1", [](FastVector<Text>& w) { w.IndexOf(nullptr, -1); }},
      {"IndexOfFast -1", [](FastVector<Text>& w) { w.IndexOfFast(nullptr, -1); }},
      {"LastIndexOf buffer", [](FastVector<Text>& w) { w.LastIndexOf(nullptr, 4); }},
      {"LastIndexOfFast buffer", [](FastVector<Text>& w) { w.LastIndexOfFast(nullptr, 4); }},
  };
  // clang-format on
  for (const Case& c : outside) {
    // Names the failing row in the output, since all rows share the same expectations.
    SCOPED_TRACE(c.name);
    FastVector<Text> w = Make({it.a, it.b, it.c});
    EXPECT_THROW(c.call(w), IndexOutOfRangeException);
    EXPECT_EQ(Elements(w), (std::vector<Text>{it.a, it.b, it.c}));
    // A refused insertion must not have grown the buffer on its way to failing.
    EXPECT_EQ(w.Capacity(), 4);
  }
  // A backward search starting at -1 has nothing to look at and reports not found, whereas a
  // forward search from -1 throws.
  EXPECT_EQ(v.LastIndexOf(it.a, -1), -1);
  EXPECT_EQ(v.IndexOf(it.a, 3), -1);  // at the count: no search

  FastVector<Text> none;
  EXPECT_THROW(none.ElementAt(0), NullReferenceException);
  EXPECT_THROW(none.FirstElement(), NullReferenceException);
  EXPECT_THROW(none.LastElement(), NullReferenceException);
  FastVector<Text> emptied = Make({it.a});
  emptied.RemoveAllElementsKeep();
  EXPECT_EQ(emptied.FirstElement(), it.a);  // no emptiness check: the leftover
  // The last element is looked up at count - 1, which is -1 here. FirstElement reads slot 0 and
  // still finds the leftover.
  EXPECT_THROW(emptied.LastElement(), IndexOutOfRangeException);
}

TEST(FastVectorTest, RemovingAtOrPastTheCountDoesNotLowerIt) {
  Items it;
  FastVector<Text> v = Make({it.a, it.b, it.c});
  // Slot 3 is inside the buffer of 4 but past the count of 3, so the call is accepted and no
  // element goes away.
  v.RemoveElementAt(3);
  EXPECT_EQ(Elements(v), (std::vector<Text>{it.a, it.b, it.c}));
  v.RemoveAllElementsKeep();
  // The count has to stop at 0. If it fell to -1, the AddElement below could not put x in the
  // first slot and give a size of 1.
  v.RemoveElementAt(0);
  EXPECT_EQ(v.Size(), 0);
  v.AddElement(it.x);  // still usable
  EXPECT_EQ(Elements(v), (std::vector<Text>{it.x}));
}

TEST(FastVectorTest, TextValuesHaveNoIdentityOfTheirOwn) {
  // Texts held as values: an equal text is the text itself, in every search.
  // Held by reference, two equal texts stay apart in the identity searches.
  const String s1 = u"same";
  // Built in two steps so that the text is equal to s1 without being a copy of it.
  String s2 = u"sa";
  s2 += u"me";  // made apart from s1
  FastVector<String> values;
  values.AddElement(s1);
  EXPECT_TRUE(values.ContainsFast(s2));
  EXPECT_EQ(values.IndexOfFast(s2), 0);
  EXPECT_TRUE(values.RemoveElementFast(s2));
  EXPECT_EQ(values.Size(), 0);

  // Each make_shared creates its own object, so r1 and r2 have different addresses and equal
  // texts. The Fast search tells them apart, while Contains compares the texts.
  const auto r1 = std::make_shared<String>(s1), r2 = std::make_shared<String>(s2);
  FastVector<std::shared_ptr<String>> refs;
  refs.AddElement(r1);
  EXPECT_FALSE(refs.ContainsFast(r2));
  EXPECT_TRUE(refs.ContainsFast(r1));
  EXPECT_TRUE(refs.Contains(r2));
}

TEST(FastVectorTest, EqualityAndIdentitySearches) {
  Text s1 = std::make_shared<String>(u"same"), s2 = std::make_shared<String>(u"same");
  FastVector<Text> v;
  v.AddElement(s1);
  EXPECT_TRUE(v.Contains(s2));
  EXPECT_FALSE(v.ContainsFast(s2));
  // The identity form finds no s2 in the list and removes nothing. The equality form below accepts
  // s2 as equal to s1 and removes it.
  EXPECT_FALSE(v.RemoveElementFast(s2));
  EXPECT_EQ(v.Size(), 1);
  EXPECT_TRUE(v.RemoveElement(s2));
  EXPECT_EQ(v.Size(), 0);

  Items it;
  FastVector<Text> n = Make({it.a, nullptr, it.b, nullptr});
  EXPECT_EQ(n.IndexOf(nullptr), 1);
  EXPECT_EQ(n.LastIndexOf(nullptr), 3);
  // The start index is inclusive: searching from 2 skips the null at 1 and finds the one at 3.
  EXPECT_EQ(n.IndexOfFast(nullptr, 2), 3);
  EXPECT_EQ(n.LastIndexOfFast(it.a), 0);
  EXPECT_EQ(n.IndexOf(it.a, n.Size()), -1);
  n.RemoveAllElementsKeep();
  // The forward search is bounded by the count, now 0, although a is still in slot 0.
  EXPECT_EQ(n.IndexOf(it.a), -1);  // leftovers are not elements
}

TEST(FastVectorTest, CopyIntoNeedsRoomForEveryElement) {
  Items it;
  FastVector<Text> v = Make({it.a, it.b, it.c});
  Array<Text> room(4);
  v.CopyInto(room);
  EXPECT_EQ(room[2], it.c);
  Array<Text> shortArray(2);
  // Elements are copied in order until the target runs out: a and b arrive, and c at index 2
  // throws. A caller that catches this is left with a partly filled array.
  EXPECT_THROW(v.CopyInto(shortArray), IndexOutOfRangeException);
  EXPECT_EQ(shortArray[1], it.b);  // the positions that fit were written
  // A default-constructed Array has no storage, which is reported as a null reference and not as a
  // bad index.
  EXPECT_THROW(v.CopyInto(Array<Text>()), NullReferenceException);
}

TEST(FastVectorTest, TextShowsTheBufferSize) {
  FastVector<Text> v;
  for (int i = 0; i < 3; ++i) v.AddElement(nullptr);
  std::u16string text = v.ToString().str();
  // The number shown is the buffer length, 4, although three elements were added.
  EXPECT_TRUE(text.ends_with(u":size=4")) << v.ToString();
  FastVector<Text> w;
  EXPECT_NE(v.GetHashCode(), w.GetHashCode());
}

TEST(FastVectorTest, Enumeration) {
  Items it;
  FastVector<Text> v = Make({it.a, it.b, it.c});
  ASSERT_EQ(v.Capacity(), 4);
  std::vector<Text> seen;
  for (const Text& t : v) seen.push_back(t);
  EXPECT_EQ(seen, (std::vector<Text>{it.a, it.b, it.c}));

  auto e = v.GetEnumerator();
  int n = 0;
  while (e.MoveNext()) ++n;
  EXPECT_EQ(n, 3);
  // Once the end is reached, a further MoveNext keeps returning false.
  EXPECT_FALSE(e.MoveNext());
  EXPECT_THROW(e.Reset(), NotSupportedException);

  // A vector without a buffer must enumerate as empty instead of failing on the absent array.
  for (const Text& t : FastVector<Text>()) ADD_FAILURE() << t;
  FastVector<Text> kept = Make({it.a});
  kept.RemoveAllElementsKeep();
  EXPECT_FALSE(kept.GetEnumerator().MoveNext());

  // Removing while walking is not detected, and stays within the buffer.
  int steps = 0;
  for (const Text& t : v) {
    (void)t;
    // Emptying during the first step drops the buffer and sets the count to 0. The walk has to
    // notice the new count before reading another slot, so it ends after one step.
    if (steps++ == 0) v.RemoveAllElements();
  }
  EXPECT_EQ(steps, 1);
}

TEST(FastVectorTest, UntypedForm) {
  FastVector<> v;
  v.AddElement(1);
  v.AddElement(String(u"two"));
  EXPECT_TRUE(v.Contains(String(u"two")));
  // The stored 1 is an int and the one searched for is an int64_t. Untyped equality compares the
  // type as well as the number, so there is no match.
  EXPECT_EQ(v.IndexOf(static_cast<int64_t>(1)), -1);
  EXPECT_EQ(v.ElementAt(0).Cast<int>(), 1);
}
