// Tolerant comparisons and number texts of the geometry library.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/KwCommon.h"
#include "geometry/KwFormat.h"

TEST(KwCommon, CompareDblIsThreeWayWithTolerance) {
  struct Case {
    double a, b, tol;
    int expect;
  };
  // Beyond the tolerance the sign is that of a - b: 1.0 against 1.0 + 2e-6 gives -1, but 5.0
  // against 4.5 with tolerance 1.0 gives 0.
  const Case cases[] = {
      {1.0, 1.0, 1e-6, 0},       {1.0, 1.0 + 1e-7, 1e-6, 0}, {1.0, 1.0 + 2e-6, 1e-6, -1},
      {2.0, 1.0, 1e-6, 1},       {1e-7, 0.0, 1e-6, 0},       {-1e-7, 0.0, 1e-6, 0},
      {5.0, 4.5, 1.0, 0},        {5.0, 3.9, 1.0, 1},         {1e6, 999999.9999995, 1e-6, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(kwcommon::CompareDbl(c.a, c.b, c.tol), c.expect) << c.a << " vs " << c.b;
  // The default tolerance is 1e-6: a bulge of 1e-7 compares equal to 0 (straight).
  EXPECT_EQ(kwcommon::CompareDbl(1e-7, 0.0), 0);
  EXPECT_EQ(kwcommon::CompareDbl(1e-7, 1e-7), 0);
  EXPECT_NE(kwcommon::CompareDbl(1e-5, 1e-7), 0);
}

TEST(KwCommon, IsZeroUsesTheToleranceGiven) {
  EXPECT_TRUE(kwcommon::IsZero(0.0005, 0.001));
  EXPECT_FALSE(kwcommon::IsZero(0.002, 0.001));
  // The bound is inclusive and the sign is ignored: a magnitude equal to the tolerance is zero.
  EXPECT_TRUE(kwcommon::IsZero(-0.001, 0.001));
  EXPECT_FALSE(kwcommon::IsZero(1e-5));
  EXPECT_TRUE(kwcommon::IsZero(1e-7));
  EXPECT_TRUE(kwcommon::IsZero(40.0, 50.0));
}

TEST(KwCommon, ComparePoints) {
  AcGePoint3d o(100, 200, 0);
  EXPECT_EQ(kwcommon::Compare(o, AcGePoint3d(100, 200 + 5e-7, 0)), 0);
  EXPECT_EQ(kwcommon::Compare(o, AcGePoint3d(100.5, 200, 0), 1.0), 0);
  // x decides before y: 100 is below 101, so the result is negative although y drops from 200 to
  // 0. With equal x, as in the next check, y decides.
  EXPECT_LT(kwcommon::Compare(o, AcGePoint3d(101, 0, 0)), 0);
  EXPECT_GT(kwcommon::Compare(o, AcGePoint3d(100, 199, 0)), 0);
  EXPECT_NE(kwcommon::Compare(o, AcGePoint3d(100, 200, 1)), 0);
  // Each coordinate within the tolerance but the points apart: not the same point.
  EXPECT_NE(kwcommon::Compare(AcGePoint3d(0, 0, 0), AcGePoint3d(0.8e-6, 0.8e-6, 0.8e-6)), 0);
  EXPECT_EQ(kwcommon::Compare(AcGePoint2d(1, 1), AcGePoint2d(1, 1)), 0);
}

TEST(KwFormat, ToCStr) {
  struct Case {
    double v;
    const wchar_t* text;
  };
  // The default keeps at most six decimals and drops trailing zeros. A negative value that rounds
  // to zero loses its sign, so -1e-9 reads 0 and not -0.
  const Case cases[] = {
      {1234.5, L"1234.5"}, {2000.0, L"2000"}, {-12.25, L"-12.25"}, {0.1 + 0.2, L"0.3"},
      {-1e-9, L"0"},       {1e-7, L"0"},      {123456789.123456, L"123456789.123456"},
      {2.0 / 3.0, L"0.666667"},
  };
  for (const Case& c : cases) EXPECT_STREQ(KwFormat::ToCStr(c.v).GetString(), c.text) << c.v;
  EXPECT_STREQ(KwFormat::ToCStr(2.0 / 3.0, 2).GetString(), L"0.67");
  // 2.5 is exact in binary, a true tie, and it goes to the even neighbour 2.
  EXPECT_STREQ(KwFormat::ToCStr(2.5, 0).GetString(), L"2");
  // NaN has no digits to print, so the expected text is a plain 0.
  EXPECT_STREQ(KwFormat::ToCStr(std::nan(""), 3).GetString(), L"0");
}
