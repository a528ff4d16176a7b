/*
 * Checks AcArray's growth, editing, searching, out-of-range access, element storage and copying.
 * The helper make builds an array by appending, and items copies one into a std::vector, so a test
 * can compare whole contents in one expectation and see both sides printed on failure. Indices and
 * lengths are signed, so negative values can be passed in as input.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "arx/ge/AcGeArrays.h"

namespace {

AcArray<int> make(std::initializer_list<int> values) {
  AcArray<int> a;
  for (int v : values) a.append(v);
  return a;
}

std::vector<int> items(const AcArray<int>& a) { return std::vector<int>(a.begin(), a.end()); }

TEST(AcArray, GrowsAndReportsLengths) {
  AcArray<int> a(10);
  EXPECT_TRUE(a.isEmpty());
  EXPECT_GE(a.physicalLength(), 10);
  EXPECT_EQ(a.append(4), 0);
  EXPECT_EQ(a.append(5), 1);
  EXPECT_EQ(a.length(), 2);
  EXPECT_EQ(a.logicalLength(), 2);
  // Raising the logical length fills the new slots with zeros: {4, 5} becomes {4, 5, 0, 0}.
  a.setLogicalLength(4);
  EXPECT_EQ(items(a), (std::vector<int>{4, 5, 0, 0}));
  // A capacity below the current length cuts the contents, here from four elements to the first
  // one.
  a.setPhysicalLength(1);
  EXPECT_EQ(items(a), (std::vector<int>{4}));
  // A negative length counts as zero, and an array without elements hands out a null pointer.
  a.setLogicalLength(-3);
  EXPECT_TRUE(a.isEmpty());
  EXPECT_EQ(a.asArrayPtr(), nullptr);
}

TEST(AcArray, EditsInPlace) {
  struct Case {
    const char* name;
    std::function<void(AcArray<int>&)> edit;
    std::vector<int> expected;
  };
  // The start array {1, 2, 3, 2} holds 2 at indices 1 and 3, so remove(2) takes index 1 while
  // remove(2, 2), which searches from index 2, takes index 3. Appending the array to itself reads
  // from the storage that is growing, so the source must stay readable throughout.
  const Case cases[] = {
      {"insert at front", [](AcArray<int>& a) { a.insertAt(0, 9); }, {9, 1, 2, 3, 2}},
      {"insert at end appends", [](AcArray<int>& a) { a.insertAt(a.length(), 9); }, {1, 2, 3, 2, 9}},
      {"insert past end is ignored", [](AcArray<int>& a) { a.insertAt(7, 9); }, {1, 2, 3, 2}},
      {"remove at", [](AcArray<int>& a) { a.removeAt(1); }, {1, 3, 2}},
      {"remove at out of range is ignored", [](AcArray<int>& a) { a.removeAt(-1).removeAt(4); }, {1, 2, 3, 2}},
      {"remove first and last", [](AcArray<int>& a) { a.removeFirst().removeLast(); }, {2, 3}},
      {"remove value takes the first match", [](AcArray<int>& a) { EXPECT_TRUE(a.remove(2)); }, {1, 3, 2}},
      {"remove value from a start", [](AcArray<int>& a) { EXPECT_TRUE(a.remove(2, 2)); }, {1, 2, 3}},
      {"remove missing value", [](AcArray<int>& a) { EXPECT_FALSE(a.remove(8)); }, {1, 2, 3, 2}},
      {"set at", [](AcArray<int>& a) { a.setAt(2, 7).setAt(9, 7); }, {1, 2, 7, 2}},
      {"reverse", [](AcArray<int>& a) { a.reverse(); }, {2, 3, 2, 1}},
      {"append itself", [](AcArray<int>& a) { a.append(a); }, {1, 2, 3, 2, 1, 2, 3, 2}},
      {"remove all", [](AcArray<int>& a) { a.removeAll(); }, {}},
      {"remove sub-array", [](AcArray<int>& a) { a.removeSubArray(1, 2); }, {1, 2}},
  };
  for (const Case& c : cases) {
    AcArray<int> a = make({1, 2, 3, 2});
    c.edit(a);
    EXPECT_EQ(items(a), c.expected) << c.name;
  }
}

TEST(AcArray, FindsFromAStart) {
  const AcArray<int> a = make({5, 6, 5, 7});
  int at = -1;
  EXPECT_TRUE(a.find(5, at));
  EXPECT_EQ(at, 0);
  EXPECT_TRUE(a.find(5, at, 1));
  EXPECT_EQ(at, 2);
  at = 42;
  EXPECT_FALSE(a.find(5, at, 3));
  EXPECT_EQ(at, 42) << "a failed search leaves the index alone";
  EXPECT_EQ(a.find(7), 3);
  EXPECT_EQ(a.find(8), -1);
  EXPECT_EQ(a.findFrom(5, 1), 2);
  EXPECT_TRUE(a.contains(6));
  // The 6 sits at index 1, before the start index 2.
  EXPECT_FALSE(a.contains(6, 2));
  EXPECT_EQ(a.first(), 5);
  EXPECT_EQ(a.last(), 7);
}

TEST(AcArray, OutOfRangeReadsDoNotTouchMemory) {
  AcArray<AcGePoint3d> empty;
  EXPECT_TRUE(empty.first().isEqualTo(AcGePoint3d::kOrigin));
  EXPECT_TRUE(empty.last().isEqualTo(AcGePoint3d::kOrigin));
  empty.at(3).x = 5.0;  // writes to a scratch element, not the array
  EXPECT_TRUE(empty.isEmpty());
  // Reading the origin here shows that the scratch element is reset between uses; otherwise the
  // 5.0 written above would come back.
  EXPECT_TRUE(empty.at(3).isEqualTo(AcGePoint3d::kOrigin));
}

TEST(AcArray, BoolsAreRealElements) {
  AcArray<Adesk::Boolean> flags;
  flags.append(true);
  flags.append(false);
  flags[1] = true;
  // A bool* needs one addressable bool per element, which a packed store such as std::vector<bool>
  // cannot give. The write through raw leaves {false, true}, hence index 1 and a count of 1 below.
  bool* raw = flags.asArrayPtr();
  ASSERT_NE(raw, nullptr);
  raw[0] = false;
  EXPECT_FALSE(flags[0]);
  EXPECT_TRUE(flags.at(1));
  EXPECT_EQ(flags.find(true), 1);
  int count = 0;
  for (bool f : flags) count += f ? 1 : 0;
  EXPECT_EQ(count, 1);
}

TEST(AcArray, CopiesAreIndependentAndCompareByContents) {
  AcGePoint3dArray a;
  a.append(AcGePoint3d(1, 2, 3));
  AcGePoint3dArray b = a;
  EXPECT_TRUE(a == b);
  b[0].x = 9;
  EXPECT_FALSE(a == b);
  EXPECT_DOUBLE_EQ(a[0].x, 1.0);
  AcGeDoubleArray d1, d2;
  d1.setPhysicalLength(100);
  EXPECT_TRUE(d1 == d2) << "capacity does not take part in equality";
}

}  // namespace
