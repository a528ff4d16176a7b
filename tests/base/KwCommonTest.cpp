// Text and number utilities of the base class library.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/cls/KwCommon.h"

namespace {

std::vector<std::wstring> toVector(const CStringArray& a) {
  std::vector<std::wstring> v;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) v.push_back(a[i].str());
  return v;
}

TEST(KwCommon, CStrOfNumbers) {
  struct Case {
    double value;
    const wchar_t* text;
  };
  const Case cases[] = {
      {2100.0, L"2100"}, {0.5, L"0.5"},         {-3.25, L"-3.25"},     {0.0, L"0"},
      {-0.0, L"0"},      {1e-9, L"0"},          {-1e-9, L"0"},         {123.456789012, L"123.45678901"},
      {1e12, L"1000000000000"}, {0.1 + 0.2, L"0.3"}, {-12000.5, L"-12000.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(kwcommon::CStr(c.value), CString(c.text)) << c.value;
  EXPECT_EQ(kwcommon::CStr(42), CString(L"42"));
  EXPECT_EQ(kwcommon::CStr(-2), CString(L"-2"));
  EXPECT_EQ(kwcommon::CStr(static_cast<DWORD_PTR>(18446744073709551615ull)), CString(L"18446744073709551615"));
  EXPECT_EQ(kwcommon::CStr(static_cast<short>(-7)), CString(L"-7"));
}

TEST(KwCommon, IsNumericAcceptsPlainDecimalNumbersOnly) {
  struct Case {
    const wchar_t* text;
    BOOL want;
  };
  const Case cases[] = {
      {L"2100", TRUE},  {L"1200", TRUE},  {L"-3.5", TRUE},  {L"+7", TRUE},   {L".5", TRUE},     {L"5.", TRUE},
      {L" 240 ", TRUE}, {L"1e3", TRUE},   {L"2.5E-2", TRUE}, {L"0", TRUE},   {L"\t12\t", TRUE}, {L"　8", TRUE},
      {L"", FALSE},     {L" ", FALSE},    {L"-", FALSE},    {L".", FALSE},   {L"abc", FALSE},   {L"12a", FALSE},
      {L"1 2", FALSE},  {L"0x1F", FALSE}, {L"1e", FALSE},   {L"e3", FALSE},  {L"inf", FALSE},   {L"nan", FALSE},
      {L"--1", FALSE},  {L"1.2.3", FALSE}, {L"居中", FALSE}, {L"1,5", FALSE},  {L"1e400", FALSE}, {L"-1e309", FALSE},
      {L"1e-400", TRUE}, {L"1.7e308", TRUE},
  };
  for (const Case& c : cases) EXPECT_EQ(kwcommon::IsNumeric(c.text), c.want) << CStringA(c.text).GetString();
}

TEST(KwCommon, SplitKeepsEmptyPiecesOfOneSeparator) {
  struct Case {
    const wchar_t* text;
    const wchar_t* sep;
    std::vector<std::wstring> want;
  };
  const Case cases[] = {
      {L"1|2|0|2", L"|", {L"1", L"2", L"0", L"2"}},
      {L"1||2", L"|", {L"1", L"", L"2"}},
      {L"1|2|", L"|", {L"1", L"2", L""}},
      {L"|", L"|", {L"", L""}},
      {L"1", L"|", {L"1"}},
      {L"", L"|", {}},
      {L"a::b::c", L"::", {L"a", L"b", L"c"}},
      {L"a|b", L"", {L"a|b"}},
  };
  for (const Case& c : cases) {
    CStringArray parts;
    parts.Add(L"left over");
    kwcommon::Split(c.text, c.sep, parts);
    EXPECT_EQ(toVector(parts), c.want) << c.text;
  }
}

TEST(KwCommon, SplitIntoTwoListsReadsTheComponentListText) {
  struct Case {
    const wchar_t* text;
    std::vector<std::wstring> first, second;
  };
  const Case cases[] = {
      {L"YT1\\12;YT2\\15;", {L"YT1", L"YT2"}, {L"12", L"15"}},
      {L"TJ\\7", {L"TJ"}, {L"7"}},
      {L"", {}, {}},
      {L";;", {}, {}},
      {L"plain;a\\b\\c;", {L"plain", L"a"}, {L"", L"b\\c"}},
  };
  for (const Case& c : cases) {
    CStringArray first, second;
    kwcommon::Split(c.text, L";", L"\\", first, second);
    EXPECT_EQ(toVector(first), c.first) << c.text;
    EXPECT_EQ(toVector(second), c.second) << c.text;
  }
}

TEST(KwCommon, LookUpAndRemoveSame) {
  CStringArray list;
  for (const wchar_t* s : {L"一次结构", L"二次结构", L"装修", L"二次结构", L"一次结构"}) list.Add(s);
  EXPECT_EQ(kwcommon::LookUpStringArray(list, L"二次结构"), 1);
  EXPECT_EQ(kwcommon::LookUpStringArray(list, L"一次结构"), 0);
  EXPECT_EQ(kwcommon::LookUpStringArray(list, L"其他"), -1);
  EXPECT_EQ(kwcommon::LookUpStringArray(list, L""), -1);
  EXPECT_EQ(kwcommon::RemoveSame(list), 2);
  EXPECT_EQ(toVector(list), (std::vector<std::wstring>{L"一次结构", L"二次结构", L"装修"}));
  EXPECT_EQ(kwcommon::RemoveSame(list), 0);

  CStringArray caseList;
  caseList.Add(L"A");
  caseList.Add(L"a");
  EXPECT_EQ(kwcommon::LookUpStringArray(caseList, L"a"), 1);
  EXPECT_EQ(kwcommon::RemoveSame(caseList), 0);

  CArray<int, int> ints;
  for (int v : {3, 1, 3, 2, 1}) ints.Add(v);
  EXPECT_EQ(kwcommon::RemoveSame(ints), 2);
  ASSERT_EQ(ints.GetSize(), 3);
  EXPECT_EQ(ints[0], 3);
  EXPECT_EQ(ints[1], 1);
  EXPECT_EQ(ints[2], 2);
}

TEST(KwCommon, GetNearRoundsToTheNearestInteger) {
  struct Case {
    double value;
    int want;
  };
  const Case cases[] = {
      {2999.9999, 3000}, {3000.4, 3000}, {2.5, 3},      {-2.5, -3},         {-0.4, 0},
      {0.0, 0},          {1e20, 2147483647}, {-1e20, -2147483647 - 1}, {std::nan(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(kwcommon::GetNear(c.value), c.want) << c.value;
}

}  // namespace
