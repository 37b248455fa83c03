// Vector: the operation table's edges, shared storage with the untyped view,
// equality by storage, and the fail-fast enumeration.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Vector.h"

using namespace ardel;
using namespace ardel::java::util;

namespace {

using Text = std::shared_ptr<String>;
// Each call allocates a new object, so two calls with the same characters give different pointers.
// The tests below need this to tell equality of text from identity of the object.
Text T(const char16_t* s) { return std::make_shared<String>(s); }

// Reads by index through ElementAt and not through the enumerator, so the tests that compare
// contents do not depend on how enumeration behaves.
std::vector<int> Contents(const Vector<int>& v) {
  std::vector<int> out;
  for (int32_t i = 0; i < v.Size(); ++i) out.push_back(v.ElementAt(i));
  return out;
}

// Every call fills a newly constructed vector, so two results never share storage even when built
// from the same items.
Vector<int> Make(std::initializer_list<int> items) {
  Vector<int> v;
  for (int x : items) v.AddElement(x);
  return v;
}

}  // namespace

// What the ends give depends on the element type: a null reference for Text and 0 for int. Only
// access by index throws on an empty vector.
TEST(VectorTest, EmptyVectorAnswersNullAtTheEnds) {
  Vector<Text> v;
  EXPECT_EQ(v.FirstElement(), nullptr);
  EXPECT_EQ(v.LastElement(), nullptr);
  EXPECT_TRUE(v.IsEmpty());
  EXPECT_THROW(v.ElementAt(0), IndexOutOfRangeException);
  Vector<int> n;
  EXPECT_EQ(n.FirstElement(), 0);
  EXPECT_EQ(n.Size(), 0);
}

TEST(VectorTest, OutOfRangeCallsFailAndLeaveTheVectorUnchanged) {
  struct Case {
    const char* name;
    std::function<void(Vector<int>&)> call;
  };
  // clang-format off
  const Case cases[] = {
      {"InsertElementAt size+1", [](Vector<int>& v) { v.InsertElementAt(9, v.Size() + 1); }},
      {"InsertElementAt -1", [](Vector<int>& v) { v.InsertElementAt(9, -1); }},
      {"Add(index) size+1", [](Vector<int>& v) { v.Add(v.Size() + 1, 9); }},
      {"ElementAt size", [](Vector<int>& v) { v.ElementAt(v.Size()); }},
      {"Get -1", [](Vector<int>& v) { v.Get(-1); }},
      {"SetElementAt size", [](Vector<int>& v) { v.SetElementAt(9, v.Size()); }},
      {"Set -1", [](Vector<int>& v) { v.Set(9, -1); }},
      {"RemoveElementAt size", [](Vector<int>& v) { v.RemoveElementAt(v.Size()); }},
      {"Remove(index) -1", [](Vector<int>& v) { v.Remove(-1); }},
      {"IndexOf from size+1", [](Vector<int>& v) { v.IndexOf(1, v.Size() + 1); }},
      {"IndexOf from -1", [](Vector<int>& v) { v.IndexOf(1, -1); }},
      {"LastIndexOf from size", [](Vector<int>& v) { v.LastIndexOf(1, v.Size()); }},
      {"LastIndexOf from -1", [](Vector<int>& v) { v.LastIndexOf(1, -1); }},
      {"SetSize -1", [](Vector<int>& v) { v.SetSize(-1); }},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Puts the row's name into any failure message, since the assertions in this loop are shared
    // by all rows.
    SCOPED_TRACE(c.name);
    Vector<int> v = Make({1, 2, 3});
    // Taken after Make, whose own additions may count as changes, so the comparison below covers
    // the failing call alone.
    uint32_t mods = v.List()->ModCount();
    // The limits differ by operation. Inserting and IndexOf accept an index equal to the size, so
    // their rows use size+1, while reading, setting, removing and LastIndexOf already fail at the
    // size itself.
    EXPECT_THROW(c.call(v), IndexOutOfRangeException);
    EXPECT_EQ(Contents(v), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(v.List()->ModCount(), mods);
  }
  EXPECT_THROW(Vector<int>(-1), IndexOutOfRangeException);
  EXPECT_THROW(Vector<int>(-1, 5), IndexOutOfRangeException);
}

TEST(VectorTest, InsertAddAndRemove) {
  Vector<int> v = Make({1, 2});
  // InsertElementAt takes the value first and the index second, the reverse of Add below. The
  // steps give {0, 1, 2}, then {0, 1, 2, 3}, then {0, 7, 1, 2, 3}.
  v.InsertElementAt(0, 0);
  v.InsertElementAt(3, v.Size());  // appends
  v.Add(1, 7);                     // index first
  EXPECT_EQ(Contents(v), (std::vector<int>{0, 7, 1, 2, 3}));
  v.AddElement(7);
  EXPECT_TRUE(v.RemoveElement(7));  // only the first of two
  EXPECT_EQ(Contents(v), (std::vector<int>{0, 1, 2, 3, 7}));
  EXPECT_FALSE(v.RemoveElement(42));
  v.Remove(0);  // by index for an int vector
  EXPECT_EQ(Contents(v), (std::vector<int>{1, 2, 3, 7}));
  // The value is 5 and the index 3, so the trailing 7 is replaced and the size stays 4.
  v.SetElementAt(5, 3);
  EXPECT_EQ(v.LastElement(), 5);
  EXPECT_EQ(v.FirstElement(), 1);
}

TEST(VectorTest, Searches) {
  Vector<int> v = Make({4, 5, 4, 6});
  EXPECT_EQ(v.IndexOf(4), 0);
  EXPECT_EQ(v.IndexOf(4, 1), 2);
  // A start equal to the size is a valid request that has nothing left to examine, so it answers
  // -1 instead of throwing.
  EXPECT_EQ(v.IndexOf(4, v.Size()), -1);
  EXPECT_EQ(v.LastIndexOf(4), 2);
  // The search runs backwards from the start, which is included: index 1 holds 5, then index 0
  // holds 4.
  EXPECT_EQ(v.LastIndexOf(4, 1), 0);
  EXPECT_EQ(v.LastIndexOf(9), -1);
  EXPECT_TRUE(v.Contains(6));
  EXPECT_FALSE(v.Contains(7));

  Vector<int> empty;
  EXPECT_EQ(empty.IndexOf(1), -1);
  EXPECT_EQ(empty.LastIndexOf(1), -1);
  // On an empty vector a start of -1 is accepted, although the same start throws on a filled one.
  // A start of 0 equals the size and still fails.
  EXPECT_EQ(empty.LastIndexOf(1, -1), -1);
  EXPECT_THROW(empty.LastIndexOf(1, 0), IndexOutOfRangeException);
  EXPECT_EQ(empty.IndexOf(1, 0), -1);
}

TEST(VectorTest, ElementEqualityOfReferences) {
  // Distinct but equal texts match by the text's own equality; null matches only null.
  Text s1 = T(u"a"), s2 = T(u"a");
  Vector<Text> v;
  v.AddElement(s1);
  v.AddElement(nullptr);
  v.AddElement(s2);
  EXPECT_TRUE(v.Contains(s2));
  // The answer is 0 although the very object s2 sits at index 2, because s1 at index 0 has equal
  // text.
  EXPECT_EQ(v.IndexOf(s2), 0);
  EXPECT_EQ(v.IndexOf(nullptr), 1);
  EXPECT_EQ(v.LastIndexOf(s1), 2);

  // Removes s1, the first equal element, and not s2 itself; the null therefore moves from index 1
  // to 0.
  EXPECT_TRUE(v.Remove(s2));
  EXPECT_EQ(v.IndexOf(nullptr), 0);

  // Objects whose type defines no equality match by identity only.
  struct Plain {};
  auto p1 = std::make_shared<Plain>(), p2 = std::make_shared<Plain>();
  Vector<std::shared_ptr<Plain>> w;
  w.AddElement(p1);
  EXPECT_FALSE(w.Contains(p2));
  EXPECT_TRUE(w.Contains(p1));
  EXPECT_FALSE(w.Contains(nullptr));
}

TEST(VectorTest, SizeAndCapacity) {
  Vector<Text> v;
  v.SetSize(3);
  EXPECT_EQ(v.Size(), 3);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(v.ElementAt(i), nullptr);
  int32_t cap = v.Capacity();
  v.SetSize(0);
  EXPECT_TRUE(v.IsEmpty());
  EXPECT_EQ(v.Capacity(), cap);

  // Each step of SetSize is one change of the elements.
  Vector<int> n = Make({1, 2, 3, 4, 5});
  uint32_t before = n.List()->ModCount();
  n.SetSize(2);
  // Going from five elements to two drops three, and the count rises by one for each.
  EXPECT_EQ(n.List()->ModCount() - before, 3u);
  EXPECT_EQ(Contents(n), (std::vector<int>{1, 2}));
  n.SetSize(4);
  // The regained places hold 0, not the 3 and 4 that stood there before the vector was shortened.
  EXPECT_EQ(Contents(n), (std::vector<int>{1, 2, 0, 0}));

  Vector<int> c(4);
  EXPECT_EQ(c.Capacity(), 4);
  c.EnsureCapacity(100);
  EXPECT_EQ(c.Capacity(), 100);
  // A request below the present capacity, even a negative one, is ignored: it neither shrinks the
  // storage nor throws.
  c.EnsureCapacity(2);
  c.EnsureCapacity(-5);
  EXPECT_EQ(c.Capacity(), 100);
  for (int x : {1, 2, 3}) c.AddElement(x);
  c.TrimToSize();
  EXPECT_EQ(c.Capacity(), 3);
  c.AddElement(4);  // grows again
  EXPECT_GE(c.Capacity(), 4);

  // Clearing an empty vector still counts as a change; the capacity stays.
  Vector<int> e(8);
  before = e.List()->ModCount();
  e.RemoveAllElements();
  EXPECT_NE(e.List()->ModCount(), before);
  EXPECT_EQ(e.Capacity(), 8);
}

TEST(VectorTest, CopyIntoAndToArray) {
  Vector<int> v = Make({1, 2, 3, 4, 5});
  Array<int> two(2);
  // Copies as many elements as fit. The two-element array gets 1 and 2 without an error, and the
  // seven-element one keeps its last two 9s.
  v.CopyInto(two);
  EXPECT_TRUE(ElementsEqual(two, Array<int>{1, 2}));
  Array<int> wide{9, 9, 9, 9, 9, 9, 9};
  v.CopyInto(wide);
  EXPECT_TRUE(ElementsEqual(wide, Array<int>{1, 2, 3, 4, 5, 9, 9}));
  v.CopyInto(Array<int>());  // absent: nothing
  EXPECT_TRUE(ElementsEqual(v.ToArray(), Array<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Vector<int>().ToArray().Length(), 0);
}

TEST(VectorTest, TypedAndUntypedViewsShareStorage) {
  Vector<Text> typed;
  // Creates a second handle on the same storage, so the additions made through either one below
  // show up in both.
  Vector<> untyped = typed;
  EXPECT_TRUE(typed.Equals(untyped));
  EXPECT_TRUE(untyped.Equals(typed));
  EXPECT_TRUE(typed == untyped);
  EXPECT_TRUE(typed.Equals(static_cast<const java::lang::JObject*>(&untyped)));
  EXPECT_FALSE(typed.Equals(static_cast<const java::lang::JObject*>(nullptr)));
  // Equal vectors must have equal hash codes, whichever view is asked.
  EXPECT_EQ(typed.GetHashCode(), untyped.GetHashCode());

  Text a = T(u"a");
  untyped.AddElement(a);
  typed.AddElement(T(u"b"));
  ASSERT_EQ(typed.Size(), 2);
  EXPECT_EQ(typed.ElementAt(0), a);
  EXPECT_EQ(*untyped.ElementAt(1).Cast<Text>(), u"b");

  // Two vectors built alike are not equal; contents are never compared.
  Vector<int> x = Make({1}), y = Make({1});
  EXPECT_FALSE(x == y);
  EXPECT_FALSE(x.Equals(y));
  Vector<int> alias = x;  // a copy is the same vector
  EXPECT_TRUE(alias == x);
}

TEST(VectorTest, AnElementOfAnotherTypeIsACastError) {
  Vector<Text> typed;
  typed.AddElement(T(u"a"));
  Vector<> untyped = typed;
  // The untyped view accepts an int into storage that a Text view also uses. The mismatch surfaces
  // only when the typed view reads that element; Size needs no cast and still works.
  untyped.AddElement(42);
  EXPECT_THROW(typed.ElementAt(1), InvalidCastException);
  EXPECT_THROW(typed.LastElement(), InvalidCastException);
  EXPECT_THROW(typed.ToArray(), InvalidCastException);
  EXPECT_EQ(typed.Size(), 2);
  EXPECT_EQ(untyped.ElementAt(1).Cast<int>(), 42);
  // A null element reads as null through any view.
  untyped.AddElement(nullptr);
  EXPECT_EQ(typed.ElementAt(2), nullptr);
  // Searches of the typed view simply do not match elements of other types.
  EXPECT_EQ(typed.IndexOf(nullptr), 2);
  EXPECT_EQ(untyped.IndexOf(42), 1);
  EXPECT_EQ(untyped.IndexOf(static_cast<int64_t>(42)), -1);  // another type
}

TEST(VectorTest, AbsentVector) {
  Vector<int> none = nullptr;
  EXPECT_TRUE(none == nullptr);
  EXPECT_TRUE(none == Vector<int>(nullptr));
  // An absent vector differs from an empty one: it has no storage, so even Size throws.
  EXPECT_FALSE(none == Vector<int>());
  EXPECT_THROW(none.Size(), NullReferenceException);
  EXPECT_THROW(none.AddElement(1), NullReferenceException);
  EXPECT_THROW(for (int x : none)(void) x, NullReferenceException);
}

TEST(VectorTest, EnumerationYieldsTheElementsThenEnds) {
  Vector<int> v = Make({1, 2, 3});
  std::vector<int> seen;
  for (int x : v) seen.push_back(x);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  for (int x : Vector<int>()) ADD_FAILURE() << x;

  auto e = v.GetEnumerator();
  EXPECT_THROW(e.Current(), InvalidOperationException);
  EXPECT_THROW(e.Reset(), NotSupportedException);
  int n = 0;
  while (e.MoveNext()) ++n;
  EXPECT_EQ(n, 3);
  EXPECT_FALSE(e.MoveNext());
  // A change during a walk normally makes the next MoveNext throw, but after the end it just keeps
  // answering false.
  v.AddElement(4);  // the ended enumerator has let go of the storage
  EXPECT_FALSE(e.MoveNext());

  auto d = v.GetEnumerator();
  ASSERT_TRUE(d.MoveNext());
  d.Dispose();
  EXPECT_FALSE(d.MoveNext());
}

TEST(VectorTest, EnumerationFailsFastAfterAChange) {
  struct Case {
    const char* name;
    std::function<void(Vector<int>&)> change;
    bool fails;
  };
  // clang-format off
  const Case cases[] = {
      {"remove", [](Vector<int>& v) { v.RemoveElementAt(0); }, true},
      {"replace", [](Vector<int>& v) { v.SetElementAt(9, 0); }, true},
      {"add through the untyped view", [](Vector<int>& v) { Vector<>(v).AddElement(9); }, true},
      {"clear", [](Vector<int>& v) { v.RemoveAllElements(); }, true},
      {"trim", [](Vector<int>& v) { v.TrimToSize(); }, false},
      {"ensure capacity", [](Vector<int>& v) { v.EnsureCapacity(64); }, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vector<int> v = Make({1, 2, 3});
    int steps = 0;
    auto walk = [&] {
      for (int x : v) {
        (void)x;
        // Changes the vector during the first step only. When the change counts, the following
        // advance throws with steps at 1; otherwise all three elements are visited.
        if (steps++ == 0) c.change(v);
      }
    };
    if (c.fails) {
      EXPECT_THROW(walk(), InvalidOperationException);
      EXPECT_EQ(steps, 1);
    } else {
      EXPECT_NO_THROW(walk());
      EXPECT_EQ(steps, 3);
    }
  }
  // The change made before the first step does not count.
  Vector<int> v = Make({1, 2});
  // The enumerator exists before the addition but has not advanced yet, so the walk includes the
  // new element and counts 3, not 2.
  auto e = v.GetEnumerator();
  v.AddElement(3);
  int n = 0;
  while (e.MoveNext()) ++n;
  EXPECT_EQ(n, 3);
}
