/*
 * Exercises the array, list and map templates of mfc/afx.h and their typed variants through their
 * public calls. Contents are read back as std::vector, by items() for arrays and walk() for maps,
 * so one comparison checks values, order and length together. Refused calls are collected as
 * lambdas in a table and run through throwsInvalidArg(), after which the container is checked
 * again to show that nothing moved. The tests share no container. FloorKey and its HashKey
 * specialisation at the end show how a map takes a key type of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "mfc/afx.h"

namespace {

// Each element is narrowed to int, so that arrays of int, UINT and DWORD can be compared with the
// same kind of literal. It fits small test values only.
template <class A>
std::vector<int> items(const A& a) {
  std::vector<int> out;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) out.push_back(static_cast<int>(a[i]));
  return out;
}

// Runs f and answers whether it threw CInvalidArgException* (which it ends).
bool throwsInvalidArg(const std::function<void()>& f) {
  try {
    // Only CInvalidArgException* is caught. Another exception leaves this helper and fails the
    // test, so a wrong exception type isn't taken for a refusal.
    f();
  } catch (CInvalidArgException* e) {
    // The exception is thrown as a pointer, so catching it does not end its life; without Delete a
    // heap-made one would leak.
    e->Delete();
    return true;
  }
  return false;
}

TEST(CArrayTest, InsertRemoveAndGrow) {
  CArray<int, int> a;
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(a.GetUpperBound(), -1);
  EXPECT_EQ(a.GetData(), nullptr);
  EXPECT_EQ(a.Add(1), 0);
  EXPECT_EQ(a.Add(2), 1);
  a.InsertAt(0, 0);
  // Index 3 equals the size at this point, which is a valid place to insert: the elements are 0,
  // 1, 2 and the copies follow them.
  a.InsertAt(3, 9, 2);  // at the end, two copies
  EXPECT_EQ(items(a), (std::vector<int>{0, 1, 2, 9, 9}));
  // The size is 5, so indexes 5 and 6 become zeros, the 5 lands at index 7 and the size becomes 8.
  a.InsertAt(7, 5);  // past the end: the gap is zero-filled
  EXPECT_EQ(items(a), (std::vector<int>{0, 1, 2, 9, 9, 0, 0, 5}));
  // The second argument is a count, not an end index: indexes 3 to 6 (9, 9, 0, 0) go and the last
  // 5 moves down to index 3.
  a.RemoveAt(3, 4);
  EXPECT_EQ(items(a), (std::vector<int>{0, 1, 2, 5}));
  a.RemoveAt(0);
  EXPECT_EQ(items(a), (std::vector<int>{1, 2, 5}));
  // The size grows from 3 to 6, with zeros at the skipped indexes 3 and 4.
  a.SetAtGrow(5, 7);
  EXPECT_EQ(items(a), (std::vector<int>{1, 2, 5, 0, 0, 7}));
  a.SetAt(0, 3);
  a.ElementAt(1) = 4;
  a[2] = 6;
  EXPECT_EQ(a.GetAt(0) + a.GetAt(1) + a.GetAt(2), 13);
  EXPECT_EQ(a.GetCount(), 6);
  EXPECT_EQ(a.GetUpperBound(), 5);
  // Shrinking drops the 6 at index 2. Growing back to 4 must give zeros there and not the old
  // values, which catches an array that only changes its count.
  a.SetSize(2);
  EXPECT_EQ(items(a), (std::vector<int>{3, 4}));
  a.SetSize(4);
  EXPECT_EQ(items(a), (std::vector<int>{3, 4, 0, 0}));
  int sum = 0;
  for (int v : a) sum += v;
  EXPECT_EQ(sum, 7);
  a.RemoveAll();
  EXPECT_EQ(a.GetSize(), 0);
}

TEST(CArrayTest, AppendCopyAndInsertArray) {
  CUIntArray a, b;
  a.Add(1);
  a.Add(2);
  b.Add(8);
  b.Add(9);
  // Append answers the index of the first element it added, which is the old size: 2 here, and 4
  // for the self append below.
  EXPECT_EQ(a.Append(b), 2);
  EXPECT_EQ(items(a), (std::vector<int>{1, 2, 8, 9}));
  EXPECT_EQ(a.Append(a), 4);  // self append doubles
  EXPECT_EQ(items(a), (std::vector<int>{1, 2, 8, 9, 1, 2, 8, 9}));
  a.Copy(b);
  EXPECT_EQ(items(a), (std::vector<int>{8, 9}));
  // The source goes in as a block before index 1, so 8, 9 is split into 8, then 8, 9, then 9.
  a.InsertAt(1, &b);
  EXPECT_EQ(items(a), (std::vector<int>{8, 8, 9, 9}));
  // The source's own elements shift when the gap is opened, so an insert that read them afterwards
  // would copy the wrong ones.
  a.InsertAt(0, &a);  // self insert
  EXPECT_EQ(items(a), (std::vector<int>{8, 8, 9, 9, 8, 8, 9, 9}));
  CUIntArray copy(a);
  // Seven of eight elements go and the last 9 stays; the size of a shows that the two arrays share
  // no storage.
  copy.RemoveAt(0, 7);
  EXPECT_EQ(a.GetSize(), 8);  // a deep copy
  EXPECT_EQ(items(copy), (std::vector<int>{9}));
}

TEST(CArrayTest, AddOfAnElementOfItselfSurvivesGrowth) {
  CStringArray a;
  a.Add(L"first");
  // The argument refers to an element inside the array. When Add has to move the storage, the
  // value must still be read correctly, so it can't be taken from the old block after that is
  // freed.
  for (int i = 0; i < 100; ++i) a.Add(a[0]);
  // The loop left 101 elements, so this grows the array to 201 and leaves indexes 101 to 199 as
  // empty strings.
  a.SetAtGrow(200, a[0]);
  // Three strings in front shift the rest by three: the one at 200 is now at 203, and index 150
  // holds what was at 147, inside the empty gap.
  a.InsertAt(0, a[1], 3);
  EXPECT_EQ(a[0], L"first");
  EXPECT_EQ(a[203], L"first");
  EXPECT_EQ(a[150], L"");
}

TEST(CArrayTest, BadIndexesThrowAndChangeNothing) {
  CDWordArray a;
  a.Add(1);
  a.Add(2);
  // The array holds two elements, so index 2 is the first bad one. RemoveAt(1, 2) starts at a good
  // index but runs past the end, so the count needs its own check. The cast on nullptr chooses the
  // overload that takes an array. One array serves the whole table, which works because a refused
  // call leaves it as it was.
  const std::function<void()> bad[] = {
      [&] { a.GetAt(2); },        [&] { a.GetAt(-1); },     [&] { a[5] = 1; },
      [&] { a.SetAt(2, 0); },     [&] { a.ElementAt(-3); }, [&] { a.RemoveAt(1, 2); },
      [&] { a.RemoveAt(-1); },    [&] { a.RemoveAt(0, -1); }, [&] { a.InsertAt(-1, 5); },
      [&] { a.SetAtGrow(-1, 0); }, [&] { a.SetSize(-1); },  [&] { a.InsertAt(0, (CDWordArray*)nullptr); },
  };
  for (size_t i = 0; i < std::size(bad); ++i) {
    EXPECT_TRUE(throwsInvalidArg(bad[i])) << "case " << i;
    EXPECT_EQ(items(a), (std::vector<int>{1, 2})) << "case " << i;
  }
}

TEST(CArrayTest, TypedArraysHoldTheirTypes) {
  CStringArray s;
  s.Add(L"散水");
  s.Add(CString(L"挑檐"));
  EXPECT_EQ(s.GetAt(1), L"挑檐");
  CPtrArray p;
  int x = 0;
  p.Add(&x);
  EXPECT_EQ(p[0], &x);
  CByteArray bytes;
  bytes.Add(255);
  CWordArray words;
  words.Add(65535);
  // Both values are the largest their unsigned types hold; a signed element type would turn them
  // into -1.
  EXPECT_EQ(bytes[0] + words[0], 255 + 65535);
  CObArray obs;
  // A null pointer is an ordinary element here and counts towards the size.
  obs.Add(nullptr);
  EXPECT_EQ(obs.GetSize(), 1);
  EXPECT_TRUE(s.IsKindOf(RUNTIME_CLASS(CObject)));
}

TEST(CListTest, HeadTailAndPositions) {
  CList<int, int> l;
  EXPECT_EQ(l.GetHeadPosition(), nullptr);
  l.AddTail(2);
  l.AddTail(3);
  POSITION one = l.AddHead(1);
  EXPECT_EQ(l.GetCount(), 3);
  EXPECT_EQ(l.GetHead(), 1);
  EXPECT_EQ(l.GetTail(), 3);

  std::vector<int> seen;
  // GetNext returns the element at p and then moves p on. After the tail p becomes null, which
  // ends the loop.
  for (POSITION p = l.GetHeadPosition(); p;) seen.push_back(l.GetNext(p));
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  seen.clear();
  for (POSITION p = l.GetTailPosition(); p;) seen.push_back(l.GetPrev(p));
  EXPECT_EQ(seen, (std::vector<int>{3, 2, 1}));

  POSITION two = l.Find(2);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(l.Find(7), nullptr);
  EXPECT_EQ(l.Find(1, one), nullptr);  // searched after `one`
  // The positions one and two were taken earlier and must stay valid while neighbours are inserted
  // around them.
  l.InsertBefore(two, 10);
  l.InsertAfter(two, 20);
  l.SetAt(one, 0);
  seen.clear();
  for (POSITION p = l.GetHeadPosition(); p;) seen.push_back(l.GetNext(p));
  EXPECT_EQ(seen, (std::vector<int>{0, 10, 2, 20, 3}));
  // The index counts from zero: in 0, 10, 2, 20, 3 index 3 is 20, and index 5 is one past the
  // last.
  EXPECT_EQ(l.GetAt(l.FindIndex(3)), 20);
  EXPECT_EQ(l.FindIndex(5), nullptr);

  // Removing while walking: take the position before stepping.
  for (POSITION p = l.GetHeadPosition(); p;) {
    POSITION cur = p;
    // GetNext has already moved p off the element, so removing cur does not disturb the walk. The
    // 10 and the 20 go.
    if (l.GetNext(p) >= 10) l.RemoveAt(cur);
  }
  seen.clear();
  for (POSITION p = l.GetHeadPosition(); p;) seen.push_back(l.GetNext(p));
  EXPECT_EQ(seen, (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(l.RemoveHead(), 0);
  EXPECT_EQ(l.RemoveTail(), 3);
  EXPECT_EQ(l.GetCount(), 1);
  l.RemoveAll();
  EXPECT_TRUE(l.IsEmpty());
  EXPECT_EQ(l.GetTailPosition(), nullptr);
}

TEST(CListTest, ListsOfListsAndCopies) {
  CStringList a, b;
  a.AddTail(L"b");
  b.AddTail(L"x");
  b.AddTail(L"y");
  // Adding a list at the head keeps that list's order, giving x, y, b and not y, x, b.
  a.AddHead(&b);
  a.AddTail(&b);
  // The list has five elements at this point and ends with ten. The copying has to stop at the old
  // tail, or it would chase the elements it is adding.
  a.AddTail(&a);  // self
  std::vector<CString> seen;
  for (POSITION p = a.GetHeadPosition(); p;) seen.push_back(a.GetNext(p));
  EXPECT_EQ(seen, (std::vector<CString>{L"x", L"y", L"b", L"x", L"y", L"x", L"y", L"b", L"x", L"y"}));
  CStringList c(a);
  c.RemoveAll();
  EXPECT_EQ(a.GetCount(), 10);
}

TEST(CListTest, NullPositionsThrow) {
  CPtrList l;
  POSITION none = nullptr;
  // The list is empty, so the calls for head and tail have nothing to return, and the others get a
  // null position or a null list. The cast on nullptr chooses the overload that adds a whole list.
  const std::function<void()> bad[] = {
      [&] { l.GetHead(); },           [&] { l.GetTail(); },       [&] { l.RemoveHead(); },
      [&] { l.RemoveTail(); },        [&] { l.GetAt(none); },     [&] { l.GetNext(none); },
      [&] { l.RemoveAt(none); },      [&] { l.InsertBefore(none, nullptr); },
      [&] { l.InsertAfter(none, nullptr); }, [&] { l.AddTail((CPtrList*)nullptr); },
  };
  for (size_t i = 0; i < std::size(bad); ++i) {
    EXPECT_TRUE(throwsInvalidArg(bad[i])) << "case " << i;
    EXPECT_EQ(l.GetCount(), 0) << "case " << i;
  }
}

// K and V can't be deduced from the map, so callers name them. They need default constructors,
// because GetNextAssoc fills existing variables.
template <class M, class K, class V>
std::vector<std::pair<K, V>> walk(const M& m) {
  std::vector<std::pair<K, V>> out;
  POSITION p = m.GetStartPosition();
  while (p) {
    K k;
    V v;
    // Fills k and v from the entry at p and moves p to the next entry, or to null after the last
    // one.
    m.GetNextAssoc(p, k, v);
    out.emplace_back(k, v);
  }
  return out;
}

TEST(CMapTest, LookupAndInsertionOrder) {
  CMap<int, int, CString, LPCTSTR> m;
  const int keys[] = {50, 3, 1000, -7, 12};
  // The value is passed as a plain character pointer into a temporary CString, so the map has to
  // keep its own copy to hold the text after this statement.
  for (int k : keys) m.SetAt(k, CString(std::to_wstring(k).c_str()));
  EXPECT_EQ(m.GetCount(), 5);

  CString v;
  EXPECT_TRUE(m.Lookup(1000, v));
  EXPECT_EQ(v, L"1000");
  EXPECT_FALSE(m.Lookup(4, v));
  EXPECT_EQ(v, L"1000");  // unchanged on a miss

  using Entries = std::vector<std::pair<int, CString>>;
  // The order of insertion is part of what is checked, not just the contents. The extra
  // parentheses keep the commas between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((walk<decltype(m), int, CString>(m)),
            (Entries{{50, L"50"}, {3, L"3"}, {1000, L"1000"}, {-7, L"-7"}, {12, L"12"}}));

  m.SetAt(3, L"three");  // an existing key keeps its place
  m[99] = L"new";        // operator[] adds at the end
  EXPECT_TRUE(m.RemoveKey(50));
  EXPECT_FALSE(m.RemoveKey(50));
  m[50] = L"again";  // re-added: now last
  EXPECT_EQ((walk<decltype(m), int, CString>(m)),
            (Entries{{3, L"three"}, {1000, L"1000"}, {-7, L"-7"}, {12, L"12"}, {99, L"new"}, {50, L"again"}}));
  EXPECT_EQ(m[12], L"12");
  EXPECT_EQ(m.GetCount(), 6);
  ASSERT_NE(m.PLookup(-7), nullptr);
  EXPECT_EQ(m.PLookup(-7)->value, L"-7");
  EXPECT_EQ(m.PLookup(-8), nullptr);

  int pairs = 0;
  for (auto* p = m.PGetFirstAssoc(); p; p = m.PGetNextAssoc(p)) ++pairs;
  EXPECT_EQ(pairs, 6);

  m.RemoveAll();
  EXPECT_TRUE(m.IsEmpty());
  EXPECT_EQ(m.GetStartPosition(), nullptr);
}

TEST(CMapTest, RemovingDuringIterationAndCopying) {
  CMapStringToString m;
  const wchar_t* names[] = {L"散水", L"挑檐", L"排水沟", L"后浇带", L"坡道"};
  for (const wchar_t* n : names) m.SetAt(n, CString(n) + L"!");

  CMapStringToString copy(m);
  POSITION p = m.GetStartPosition();
  while (p) {
    CString k, v;
    m.GetNextAssoc(p, k, v);
    // GetNextAssoc has already moved p on, so the entry just read can be removed. For the last
    // name p is null by then and the loop simply ends.
    if (k == L"挑檐" || k == L"坡道") m.RemoveKey(k);
  }
  using Entries = std::vector<std::pair<CString, CString>>;
  EXPECT_EQ((walk<CMapStringToString, CString, CString>(m)),
            (Entries{{L"散水", L"散水!"}, {L"排水沟", L"排水沟!"}, {L"后浇带", L"后浇带!"}}));
  // The copy was made before the removals and still has five entries; the assignment below must
  // replace them, not merge with them.
  EXPECT_EQ(copy.GetCount(), 5);
  copy = m;
  EXPECT_EQ(copy.GetCount(), 3);
  CString v;
  EXPECT_TRUE(copy.Lookup(L"排水沟", v));

  POSITION none = nullptr;
  CString k;
  EXPECT_TRUE(throwsInvalidArg([&] { m.GetNextAssoc(none, k, v); }));
}

TEST(CMapTest, PointerAndWordMaps) {
  int a = 0, b = 0;
  CMapPtrToPtr pp;
  pp[&a] = &b;
  pp.SetAt(&b, nullptr);
  void* out = nullptr;
  EXPECT_TRUE(pp.Lookup(&a, out));
  EXPECT_EQ(out, &b);
  EXPECT_TRUE(pp.Lookup(&b, out));
  // A stored null is still a hit, so the return value of Lookup tells whether a key exists, and
  // the output pointer does not.
  EXPECT_EQ(out, nullptr);
  CMapStringToPtr sp;
  sp[L"key"] = &a;
  EXPECT_TRUE(sp.Lookup(L"key", out));
  EXPECT_EQ(out, &a);
  CMapWordToPtr wp;
  wp[7] = &a;
  EXPECT_EQ(wp.GetCount(), 1);
}

}  // namespace

namespace {
// Two keys are equal when both fields match. The map needs this comparison besides a hash, because
// different keys may hash alike.
struct FloorKey {
  int floor;
  int kind;
  bool operator==(const FloorKey& o) const { return floor == o.floor && kind == o.kind; }
};
}  // namespace

// Specialised for const FloorKey&, the argument type the map below is declared with. It stands
// outside the unnamed namespace because a specialisation must be in the namespace of its template,
// and before the map so that it is seen when the map is instantiated.
template <>
UINT AFXAPI HashKey<const FloorKey&>(const FloorKey& key) {
  // With kinds 0 to 2 the 150 keys below get different hashes, for example {17, 2} gives 17 * 31 +
  // 2 = 529. {0, 31} and {1, 0} would both give 31, which operator== then tells apart.
  return static_cast<UINT>(key.floor * 31 + key.kind);
}

namespace {
TEST(CMapTest, KeysHashedThroughHashKey) {
  CMap<FloorKey, const FloorKey&, int, int> m;
  for (int f = 0; f < 50; ++f)
    for (int k = 0; k < 3; ++k) m[FloorKey{f, k}] = f * 10 + k;
  EXPECT_EQ(m.GetCount(), 150);
  int v = 0;
  EXPECT_TRUE(m.Lookup(FloorKey{17, 2}, v));
  // The stored value is floor * 10 + kind, so {17, 2} gives 172. Kind 3 was not inserted for any
  // floor.
  EXPECT_EQ(v, 172);
  EXPECT_FALSE(m.Lookup(FloorKey{17, 3}, v));
  POSITION p = m.GetStartPosition();
  FloorKey first{};
  m.GetNextAssoc(p, first, v);
  EXPECT_TRUE((first == FloorKey{0, 0}));
}
}  // namespace
