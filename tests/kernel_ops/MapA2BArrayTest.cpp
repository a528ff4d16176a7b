// CMapA2BArray: first-insertion order, replacement in place, look-ups.
#include <gtest/gtest.h>

#include <boost/shared_ptr.hpp>

#include "arx/db/AcDbObjectId.h"
#include "kernel/vxpub/MapA2BArray.h"

namespace {

// Checks a map that keeps its pairs in the order of first insertion and reaches them both by key
// and by position. Indexing by a new key adds a default value at the end, setting an existing key
// changes its value in place, and removal closes the gap so that later positions move down.
TEST(MapA2BArray, GroupsKeepTheOrderOfFirstOccurrence) {
  // Grouping indexes by key, as a caller groups rafts by elevation.
  const int keys[] = {300, -100, 300, 0, -100, 300};
  CMapA2BArray<int, CArray<int, int>> groups;
  for (int i = 0; i < 6; ++i) groups[keys[i]].Add(i);
  ASSERT_EQ(groups.GetSize(), 3);
  EXPECT_EQ(groups.GetKeyAt(0), 300);
  EXPECT_EQ(groups.GetKeyAt(1), -100);
  EXPECT_EQ(groups.GetKeyAt(2), 0);
  const CArray<int, int>& first = groups.GetValueAt(0);
  ASSERT_EQ(first.GetSize(), 3);
  EXPECT_EQ(first[0], 0);
  EXPECT_EQ(first[1], 2);
  EXPECT_EQ(first[2], 5);
}

TEST(MapA2BArray, SetAtReplacesInPlaceAndLookupFindsOrLeavesAlone) {
  CMapA2BArray<CString, CString> renames;
  renames.SetAt(L"A区", L"A区");
  renames.SetAt(L"B区", L"B区");
  EXPECT_EQ(renames.SetAt(L"A区", L"东区"), 0);
  ASSERT_EQ(renames.GetSize(), 2);
  EXPECT_EQ(renames.GetKeyAt(0), CString(L"A区"));
  EXPECT_EQ(renames.GetValueAt(0), CString(L"东区"));

  CString v = L"keep";
  EXPECT_FALSE(renames.Lookup(L"C区", v));
  EXPECT_EQ(v, CString(L"keep"));
  EXPECT_TRUE(renames.Lookup(L"B区", v));
  EXPECT_EQ(v, CString(L"B区"));
  EXPECT_EQ(renames.Find(L"C区"), -1);

  // The first pair whose value equals a text can be found by walking.
  renames.GetValueAt(1) = L"东区";
  INT_PTR firstEast = -1;
  // The loop stops at the first hit, so of the two equal values position 0 is reported.
  for (INT_PTR i = 0; i < renames.GetSize() && firstEast < 0; ++i)
    if (renames.GetValueAt(i) == L"东区") firstEast = i;
  EXPECT_EQ(firstEast, 0);
}

TEST(MapA2BArray, RemovingKeepsTheOthersInOrderAndIndexed) {
  CMapA2BArray<int, int> m;
  for (int k : {5, 3, 9, 1}) m.SetAt(k, k * 10);
  EXPECT_TRUE(m.RemoveKey(3));
  EXPECT_FALSE(m.RemoveKey(3));
  ASSERT_EQ(m.GetSize(), 3);
  EXPECT_EQ(m.GetKeyAt(1), 9);
  // Key 1 was at position 3 and moves to 2 once key 3 is gone; the look-up by key has to follow
  // the move.
  EXPECT_EQ(m.Find(1), 2);
  int v = 0;
  EXPECT_TRUE(m.Lookup(1, v));
  EXPECT_EQ(v, 10);
  std::vector<int> walked;
  for (const auto& [k, val] : m) walked.push_back(k);
  EXPECT_EQ(walked, (std::vector<int>{5, 9, 1}));
  m.RemoveAll();
  EXPECT_TRUE(m.IsEmpty());
  EXPECT_FALSE(m.HasKey(5));
}

TEST(MapA2BArray, IndexOutOfRangeThrowsTheLibrarysException) {
  CMapA2BArray<int, int> m;
  m.SetAt(1, 1);
  auto throws = [](auto fn) {
    try {
      fn();
    } catch (CInvalidArgException* e) {
      // The exception arrives as a pointer, so the catcher has to release it with Delete.
      e->Delete();
      return true;
    }
    return false;
  };
  EXPECT_TRUE(throws([&] { m.GetKeyAt(1); }));
  EXPECT_TRUE(throws([&] { m.GetValueAt(-1); }));
}

TEST(MapA2BArray, SharedIdListsAsValues) {
  CMapA2BArray<AcDbObjectId, boost::shared_ptr<AcDbObjectIdArray>> found;
  AcDbObjectId none;
  // The reference is to the value stored in the map, so the list set through l is what the later
  // look-up sees. The looked-up copy shares that same list.
  boost::shared_ptr<AcDbObjectIdArray>& l = found[none];
  EXPECT_FALSE(l);
  l.reset(new AcDbObjectIdArray);
  l->append(none);
  boost::shared_ptr<AcDbObjectIdArray> copy;
  ASSERT_TRUE(found.Lookup(none, copy));
  EXPECT_EQ(copy->length(), 1);
}

}  // namespace
