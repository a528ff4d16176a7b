/*
 * Checks the wide string class CString, its narrow partner CStringA and the formatting and
 * resource functions around them against the rules of the Windows string classes. Many tests fill
 * a table with computed results and expected texts and then compare them in one loop, so a new
 * case is usually one more row. Two helpers support this: one passes variable arguments on to
 * FormatV, the other runs Tokenize until it reports its end. The tests have no fixture, but
 * strings registered without a module go into a process-wide table, so each test uses ids of its
 * own.
 */
#include <gtest/gtest.h>

#include <cstdarg>
#include <sstream>
#include <unordered_set>

#include "mfc/afx.h"

namespace {

// The arguments go through a C ellipsis and are not converted to what the format asks for. Each
// must already have the size its conversion reads, which is why the rows below cast to LONG, DWORD
// or INT_PTR.
CString fmt(LPCTSTR format, ...) {
  va_list ap;
  va_start(ap, format);
  CString s;
  s.FormatV(format, ap);
  va_end(ap);
  return s;
}

TEST(CStringFormat, WindowsConversionRules) {
  const wchar_t* wide = L"墙体";
  const char* narrowUtf8 = "散水";
  struct Case {
    // Held as a CString, so each row is formatted while the table is being built and the loop just
    // compares.
    CString got;
    const wchar_t* want;
  };
  // Short conversions keep the low bits: 70000 - 65536 = 4464 for %hd and 300 - 256 = 44 for %hhu.
  // Rounding works on the stored binary value: 2.25 is an exact tie and goes to the even 2.2,
  // while 2.345 is stored slightly above itself and gives 2.35.
  const Case cases[] = {
      {fmt(L"%s|%c", wide, L'中'), L"墙体|中"},          // plain %s/%c are wide
      {fmt(L"%S|%C", narrowUtf8, 'x'), L"散水|x"},        // %S/%C are narrow
      {fmt(L"%hs|%ls|%ws", "ab", L"cd", L"ef"), L"ab|cd|ef"},
      {fmt(L"%d %i %u", -42, 7, 4000000000u), L"-42 7 4000000000"},
      {fmt(L"%ld %lu %lx", (LONG)-5, (DWORD)0xFFFFFFFFu, (DWORD)255), L"-5 4294967295 ff"},
      {fmt(L"%I64d %I64u", (long long)-9000000000LL, (unsigned long long)18000000000ULL),
       L"-9000000000 18000000000"},
      {fmt(L"%lld %I32d %Id", 1LL << 40, 12, (INT_PTR)-3), L"1099511627776 12 -3"},
      {fmt(L"%f|%.2f|%g|%e", 1.5, 2.345, 0.0001, 1234.5), L"1.500000|2.35|0.0001|1.234500e+03"},
      {fmt(L"%Lf", 2.5), L"2.500000"},  // long double is a double there
      {fmt(L"%x %X %o %#x", 255, 255, 8, 16), L"ff FF 10 0x10"},
      {fmt(L"100%%"), L"100%"},
      {fmt(L"[%5d][%-5d][%05d][%+d]", 42, 42, 42, 42), L"[   42][42   ][00042][+42]"},
      {fmt(L"[%8.3f][%-8.1f]", 3.14159, 2.0), L"[   3.142][2.0     ]"},
      {fmt(L"[%6s][%-6s][%.2s]", L"ab", L"ab", L"abcdef"), L"[    ab][ab    ][ab]"},
      {fmt(L"[%*d][%.*f]", 4, 7, 1, 2.25), L"[   7][2.2]"},
      {fmt(L"[%*d]", -4, 7), L"[7   ]"},  // a negative '*' width left-justifies
      {fmt(L"%s %S", (const wchar_t*)nullptr, (const char*)nullptr), L"(null) (null)"},
      {fmt(L"%hd %hhu", 70000, 300), L"4464 44"},
      {fmt(L"a%qb"), L"a%qb"},  // unknown conversion copied
      {fmt(L"end%"), L"end%"},  // unfinished conversion copied
      {fmt(L"第%d层：%.2f平方米", 3, 12.345), L"第3层：12.35平方米"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(CStringFormat, PercentNWritesNothingAndSkipsItsArgument) {
  // A recognisable start value, so that a write through the pointer would be seen.
  int target = 12345;
  // The 9 in the result shows that the pointer was taken from the argument list. Had it been left
  // there, %d would have read it instead.
  EXPECT_EQ(fmt(L"a%nb%d", &target, 9), L"ab9");
  EXPECT_EQ(target, 12345);
}

TEST(CStringFormat, PointerIsSixteenUpperHexDigits) {
  // ABCDEF has six digits, so ten zeros are put in front; there is no 0x prefix.
  EXPECT_EQ(fmt(L"%p", reinterpret_cast<void*>(0xABCDEF)), L"0000000000ABCDEF");
}

TEST(CStringFormat, NoLengthLimit) {
  // The text is far longer than a fixed formatting buffer would usually hold. With the two
  // brackets the result has 100002 characters.
  std::wstring big(100000, L'字');
  CString s;
  s.Format(L"<%s>", big.c_str());
  ASSERT_EQ(s.GetLength(), 100002);
  EXPECT_EQ(s.Left(2), L"<字");
  EXPECT_EQ(s.Right(2), L"字>");
  CString n;
  n.Format(L"%.500f", 1.0);
  // One digit, the point and 500 decimals make 502; a long number must not be cut either.
  EXPECT_EQ(n.GetLength(), 502);
}

// Unlike a plain C variadic call, Format and AppendFormat take string objects directly. The narrow
// one goes with %S, the wide ones with %s.
TEST(CStringFormat, VariadicMembersAcceptStringObjects) {
  CString name(L"栏板");
  CStringA narrow("压顶");
  std::wstring std = L"台阶";
  CString s;
  s.Format(L"%s/%S/%s/%d", name, narrow, std, 5);
  EXPECT_EQ(s, L"栏板/压顶/台阶/5");
  s.AppendFormat(L"+%s", name);
  EXPECT_EQ(s, L"栏板/压顶/台阶/5+栏板");
}

TEST(CStringFormat, FormatMayUseItselfAsArgument) {
  CString s(L"abc");
  // The string is both target and argument, so the result has to be complete before the old
  // content is given up.
  s.Format(L"[%s]", s);
  EXPECT_EQ(s, L"[abc]");
  CString f(L"%d-%d");
  // Here the format text itself lives in the target and must stay readable until the last
  // conversion is done.
  f.Format(f, 1, 2);
  EXPECT_EQ(f, L"1-2");
}

// In a narrow format %s means narrow text and %S wide text, the reverse of the wide case. The tie
// 1.25 rounds to the even 1.2.
TEST(CStringFormat, NarrowFormatFlipsStringWidth) {
  CStringA a;
  a.Format("%s|%S|%d|%.1f", "宽", L"窄", 3, 1.25);
  EXPECT_STREQ(a.GetString(), "宽|窄|3|1.2");
}

TEST(CStringFormat, FreeFunctionsAndBoundedPrintf) {
  EXPECT_EQ(tarvel::format(L"%s=%d", CString(L"x"), 1), L"x=1");
  // Room for seven characters and the terminator, so 1234567 just fits and one more digit does
  // not.
  wchar_t buf[8];
  EXPECT_EQ(swprintf_s(buf, L"%d", 1234567), 7);
  EXPECT_STREQ(buf, L"1234567");
  EXPECT_EQ(swprintf_s(buf, L"%d", 12345678), -1);  // does not fit: empty, not overrun
  EXPECT_STREQ(buf, L"");
  // With _TRUNCATE the text that fits is kept, seven characters and the terminator. The return
  // value is still -1, as for the call above that left the buffer empty.
  EXPECT_EQ(_snwprintf_s(buf, 8, _TRUNCATE, L"%s", L"abcdefghij"), -1);
  EXPECT_STREQ(buf, L"abcdefg");
}

TEST(CStringConstruct, FromEachSource) {
  struct Case {
    CString got;
    const wchar_t* want;
    int length;
  };
  // The length counts characters, not bytes: 排水沟 takes nine bytes in UTF-8 and gives 3. The broken
  // sequence is the first two bytes of a three-byte character, and together they become one
  // replacement character.
  const Case cases[] = {
      {CString(), L"", 0},
      {CString((const wchar_t*)nullptr), L"", 0},
      {CString(L"排水沟"), L"排水沟", 3},
      {CString("排水沟"), L"排水沟", 3},  // narrow is UTF-8
      {CString(L"abcdef", 3), L"abc", 3},
      {CString("abcdef", 2), L"ab", 2},
      {CString(L'x', 3), L"xxx", 3},
      {CString(L'x', 0), L"", 0},
      {CString(std::wstring(L"后浇带")), L"后浇带", 3},
      {CString(CStringA("坡道")), L"坡道", 2},
      {CString("\xE4\xB8"), L"\xFFFD", 1},  // a broken sequence
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(c.got.GetLength(), c.length) << c.got;
  }
  // With a count given, the null in the middle is ordinary content; a search for the terminator
  // would have stopped after one character.
  CString embedded(L"a\0b", 3);
  EXPECT_EQ(embedded.GetLength(), 3);
}

TEST(CStringConstruct, Utf8RoundTrip) {
  // The last text begins with a character outside the basic plane, which takes four bytes in UTF-8
  // and has to come back unchanged.
  const wchar_t* texts[] = {L"", L"ascii", L"散水 挑檐 排水沟", L"mixed 中文 ✓ €", L"\U0001F600 beyond the BMP"};
  for (const wchar_t* t : texts) {
    CStringA a(t);
    CString back(a);
    EXPECT_EQ(back, t);
    EXPECT_EQ(std::string(a.GetString()), tarvel::toUtf8(t));
  }
  EXPECT_EQ(CStringA(L"井坑").GetLength(), 6);  // bytes
  // The converter is a temporary that owns the text, so the pointer is good until the end of this
  // statement and must not be kept.
  EXPECT_STREQ(static_cast<LPSTR>(CT2A(L"天井")), "天井");
  EXPECT_STREQ(static_cast<LPWSTR>(CA2T("天井")), L"天井");
}

TEST(CStringAccess, BuffersAndIndexing) {
  CString s(L"abc");
  EXPECT_EQ(s[1], L'b');
  // Reading outside the string, past its end or before its start, gives a null character.
  EXPECT_EQ(s.GetAt(5), L'\0');
  EXPECT_EQ(s.GetAt(-1), L'\0');
  s.SetAt(0, L'X');
  s.SetAt(10, L'Y');  // outside: nothing changes
  EXPECT_EQ(s, L"Xbc");

  // Asks for room for ten characters; wcscpy then writes those ten and a terminator.
  LPTSTR buf = s.GetBuffer(10);
  wcscpy(buf, L"0123456789");
  // Without an argument the length is found by looking for the terminator. It must be called after
  // writing, or the string would not know its new length.
  s.ReleaseBuffer();
  EXPECT_EQ(s, L"0123456789");

  buf = s.GetBuffer();
  // A terminator written at index 3 cuts the string there once the buffer is released.
  buf[3] = L'\0';
  s.ReleaseBuffer();
  EXPECT_EQ(s, L"012");

  // Sets the length to 5 at once and keeps the existing "012", so just the indexes 3 and 4 need to
  // be filled.
  buf = s.GetBufferSetLength(5);
  buf[3] = L'x';
  buf[4] = L'y';
  // An explicit length is taken as it is, so no terminator has to be written first.
  s.ReleaseBuffer(5);
  EXPECT_EQ(s, L"012xy");
  s.ReleaseBuffer(2);
  EXPECT_EQ(s, L"01");
  s.Truncate(1);
  EXPECT_EQ(s, L"0");
  s.Empty();
  EXPECT_TRUE(s.IsEmpty());

  // The way the Win32 string loader is called.
  tarvel::registerString(nullptr, 40001, L"资源文本");
  CString loaded;
  // The loader gets the same size as the buffer request and returns the number of characters
  // copied, without the terminator.
  int n = LoadStringW(nullptr, 40001, loaded.GetBuffer(64), 64);
  loaded.ReleaseBuffer();
  EXPECT_EQ(n, 4);
  EXPECT_EQ(loaded, L"资源文本");
}

TEST(CStringSearch, FindFamily) {
  // Positions run from 0 to 7: the two "ab" start at 0 and 6, and "cd" at 3.
  const CString s(L"ab,cd,ab");
  struct Case {
    int got;
    int want;
  };
  // A start beyond the end finds nothing. FindOneOf looks for the earliest place in the text, not
  // the first character of the set: "dc" gives 3, where the c is. The full-width comma and the
  // ASCII comma are different characters.
  const Case cases[] = {
      {s.Find(L'b'), 1},          {s.Find(L'b', 2), 7},        {s.Find(L'z'), -1},
      {s.Find(L'a', 100), -1},    {s.Find(L"ab"), 0},          {s.Find(L"ab", 1), 6},
      {s.Find(L"cd,", 0), 3},     {s.Find(L""), 0},            {s.Find(L"ab", 9), -1},
      {s.Find(L"", 8), 8},        {s.ReverseFind(L'a'), 6},    {s.ReverseFind(L'z'), -1},
      {s.FindOneOf(L"dc"), 3},    {s.FindOneOf(L"xyz"), -1},   {s.FindOneOf(L""), -1},
      {CString(L"中文,逗号").Find(L'，'), -1}, {CString(L"中文，逗号").Find(L'，'), 2},
  };
  // The values are bare numbers, so the row index is needed to tell which call failed.
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(CStringExtract, ClampedRanges) {
  const CString s(L"零星构件");
  struct Case {
    CString got;
    const wchar_t* want;
  };
  // Ranges are cut to the four characters present. Mid(-2, 2) moves its start to 0 and still takes
  // two; Mid(3, 10) finds one character left.
  const Case cases[] = {
      {s.Left(2), L"零星"},    {s.Left(0), L""},        {s.Left(-1), L""},      {s.Left(99), L"零星构件"},
      {s.Right(2), L"构件"},   {s.Right(-3), L""},      {s.Right(99), L"零星构件"},
      {s.Mid(1), L"星构件"},   {s.Mid(1, 2), L"星构"},  {s.Mid(-2, 2), L"零星"}, {s.Mid(3, 10), L"件"},
      {s.Mid(4), L""},         {s.Mid(9), L""},         {s.Mid(1, 0), L""},     {s.Mid(1, -1), L""},
      {CString(L"123abc").SpanIncluding(L"0123456789"), L"123"},
      {CString(L"abc;def").SpanExcluding(L";,"), L"abc"},
      {CString(L"abc").SpanExcluding(L";"), L"abc"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

// Collects tokens until Tokenize sets the position to -1. For "a,b,c" three calls give a token and
// the fourth gives the end.
std::vector<CString> tokens(const CString& s, LPCTSTR delims) {
  std::vector<CString> out;
  int pos = 0;
  // The limit turns a Tokenize that never reports its end into a failed test instead of an endless
  // loop.
  for (int guard = 0; guard < 100; ++guard) {
    CString t = s.Tokenize(delims, pos);
    // The position has to be looked at before the token is stored, or the empty string returned at
    // the end would be counted as a token.
    if (pos == -1) {
      EXPECT_TRUE(t.IsEmpty());
      return out;
    }
    out.push_back(t);
  }
  ADD_FAILURE() << "Tokenize did not end";
  return out;
}

TEST(CStringExtract, Tokenize) {
  struct Case {
    const wchar_t* text;
    const wchar_t* delims;
    std::vector<CString> want;
  };
  const Case cases[] = {
      {L"a,b,c", L",", {L"a", L"b", L"c"}},
      {L",,a,,b,,", L",", {L"a", L"b"}},  // empty tokens are skipped
      {L"a b;c", L" ;", {L"a", L"b", L"c"}},
      {L"", L",", {}},
      {L",,,", L",", {}},
      {L"一层|二层", L"|", {L"一层", L"二层"}},
      {L"whole", L"", {L"whole"}},  // no delimiters: one token, then the end
      {L"whole", nullptr, {L"whole"}},
  };
  for (const auto& c : cases) EXPECT_EQ(tokens(c.text, c.delims), c.want) << c.text;

  int pos = -1;  // a finished loop called again stays finished
  EXPECT_TRUE(CString(L"a,b").Tokenize(L",", pos).IsEmpty());
  EXPECT_EQ(pos, -1);
}

TEST(CStringChange, TrimVariants) {
  struct Case {
    CString got;
    const wchar_t* want;
  };
  // The text given to Trim is a set of characters, so "-=" and "=-" strip the same ones in any
  // order. Without a set white space goes, including the full-width space U+3000, while blanks
  // inside the text stay.
  const Case cases[] = {
      {CString(L" \t a b \r\n").Trim(), L"a b"},
      {CString(L"\u3000全角\u3000").Trim(), L"全角"},
      {CString(L"  x  ").TrimLeft(), L"x  "},
      {CString(L"  x  ").TrimRight(), L"  x"},
      {CString(L"xxaxx").Trim(L'x'), L"a"},
      {CString(L"xxaxx").TrimLeft(L'x'), L"axx"},
      {CString(L"xxaxx").TrimRight(L'x'), L"xxa"},
      {CString(L"-=a=-").Trim(L"-="), L"a"},
      {CString(L"-=a=-").TrimLeft(L"=-"), L"a=-"},
      {CString(L"-=a=-").TrimRight(L"=-"), L"-=a"},
      {CString(L"   ").Trim(), L""},
      {CString(L"").Trim(), L""},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(CStringChange, CaseReverseReplaceRemoveInsertDelete) {
  // Characters without case, such as 中, pass through unchanged.
  EXPECT_EQ(CString(L"Abc中Z").MakeUpper(), L"ABC中Z");
  EXPECT_EQ(CString(L"Abc中Z").MakeLower(), L"abc中z");
  EXPECT_EQ(CString(L"散水ab").MakeReverse(), L"ba水散");

  struct Case {
    const wchar_t* text;
    const wchar_t* oldText;
    const wchar_t* newText;
    int count;
    const wchar_t* want;
  };
  // The search goes on behind each replacement and does not look at inserted text again: "aaaa"
  // becomes "aa" with two replacements, not "a", and the "-" within "+-+" does not start a new
  // one. A null replacement deletes the match.
  const Case replaces[] = {
      {L"a-b-c", L"-", L"+-+", 2, L"a+-+b+-+c"},
      {L"aaaa", L"aa", L"a", 2, L"aa"},
      {L"abc", L"x", L"y", 0, L"abc"},
      {L"abc", L"", L"y", 0, L"abc"},
      {L"abc", nullptr, L"y", 0, L"abc"},
      {L"abcabc", L"bc", L"", 2, L"aa"},
      {L"abc", L"b", nullptr, 1, L"ac"},
      {L"一层一层", L"一", L"二", 2, L"二层二层"},
  };
  for (const auto& c : replaces) {
    CString s(c.text);
    EXPECT_EQ(s.Replace(c.oldText, c.newText), c.count) << c.text;
    EXPECT_EQ(s, c.want);
  }
  CString self(L"xyx");
  EXPECT_EQ(self.Replace(self.Left(1), self), 2);  // arguments pointing into the string itself
  // Each x becomes xyx around the old y, so 3 + 1 + 3 gives seven characters.
  EXPECT_EQ(self, L"xyxyxyx");

  CString s(L"a.b.c");
  EXPECT_EQ(s.Replace(L'.', L'/'), 2);
  EXPECT_EQ(s, L"a/b/c");
  EXPECT_EQ(s.Remove(L'/'), 2);
  EXPECT_EQ(s, L"abc");
  // Insert and Delete return the new length, whereas Replace and Remove return how many matches
  // they handled.
  EXPECT_EQ(s.Insert(1, L'-'), 4);
  EXPECT_EQ(s, L"a-bc");
  // Positions outside the string are moved to its nearest end: -5 inserts in front, 99 at the
  // back.
  EXPECT_EQ(s.Insert(-5, L"<"), 5);
  EXPECT_EQ(s.Insert(99, L">"), 6);
  EXPECT_EQ(s, L"<a-bc>");
  EXPECT_EQ(s.Delete(1, 2), 4);
  EXPECT_EQ(s, L"<bc>");
  // The count is cut to what is left, here the final ">". A start beyond the end, as in the next
  // call, deletes nothing.
  EXPECT_EQ(s.Delete(3, 99), 3);
  EXPECT_EQ(s.Delete(99), 3);
  EXPECT_EQ(s.Delete(0, 0), 3);
  EXPECT_EQ(s, L"<bc");
}

TEST(CStringCompare, OperatorsOnEitherSide) {
  const CString a(L"abc"), b(L"abd");
  const wchar_t* pa = L"abc";
  const wchar_t* pb = L"abd";
  // Comparisons are tried with the object on the left, on the right and on both sides, since these
  // can resolve to different overloads.
  EXPECT_TRUE(a == pa && pa == a && a == CString(pa));
  EXPECT_TRUE(a != pb && pb != a && a != b);
  EXPECT_TRUE(a < b && a < pb && pa < b);
  EXPECT_TRUE(b > a && b > pa && pb > a);
  EXPECT_TRUE(a <= a && a <= pb && pa <= a);
  EXPECT_TRUE(b >= b && b >= pa && pb >= a);
  EXPECT_FALSE(a < pa || pa < a || a > pa);

  struct Case {
    const wchar_t* x;
    const wchar_t* y;
    int compare;
    int noCase;
  };
  // The results are exactly -1, 0 or 1. Capitals sort before small letters by code, 'A' being 65
  // and 'a' 97, so "abc" is greater than "ABC" until case is ignored.
  const Case cases[] = {
      {L"abc", L"abc", 0, 0},  {L"abc", L"ABC", 1, 0},  {L"ab", L"abc", -1, -1},
      {L"b", L"a", 1, 1},      {L"", L"", 0, 0},        {L"中", L"a", 1, 1},  // code-unit order
      {L"Apple", L"apricot", -1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CString(c.x).Compare(c.y), c.compare) << c.x << " " << c.y;
    EXPECT_EQ(CString(c.x).CompareNoCase(c.y), c.noCase) << c.x << " " << c.y;
  }
  // A null pointer compares like a string without characters.
  EXPECT_EQ(CString(L"a").Compare(nullptr), 1);
  EXPECT_EQ(CString(L"").Compare(nullptr), 0);
  EXPECT_EQ(CString(L"abc").Collate(L"abd"), -1);
  EXPECT_EQ(CString(L"ABC").CollateNoCase(L"abc"), 0);
}

TEST(CStringConcat, PlusAndPlusEquals) {
  // The chain has to begin with an object, because two literals cannot be added to each other.
  CString s = CString(L"a") + L"b" + L'c' + CString(L"d");
  EXPECT_EQ(s, L"abcd");
  EXPECT_EQ(L"<" + s, L"<abcd");
  EXPECT_EQ(L'>' + s, L">abcd");
  s += L"中";
  s += L'文';
  s += CString(L"!");
  // Narrow text is read as UTF-8, so the two bytes of é add one character. The total is 4 + 2 + 1
  // + 5 = 12.
  s += "utf8é";
  EXPECT_EQ(s, L"abcd中文!utf8é");
  // Source and target are the same buffer, so the old content must remain readable while the
  // string grows.
  s += s;  // self append
  EXPECT_EQ(s.GetLength(), 2 * 12);
  s += static_cast<const wchar_t*>(nullptr);
  EXPECT_EQ(s.GetLength(), 24);
}

TEST(CStringResources, LoadStringSearchOrder) {
  HMODULE module = tarvel::createModuleHandle(L"/tmp/strings-module.so");
  // Id 41001 is in both tables with different texts, so the text loaded tells which table
  // answered. Id 41002 is in the module's table alone.
  tarvel::registerString(nullptr, 41001, L"进程表");
  tarvel::registerString(module, 41001, L"模块表");
  tarvel::registerString(module, 41002, L"仅模块");

  CString s(L"unchanged");
  // A failed load returns false and leaves the old content in place.
  EXPECT_FALSE(s.LoadString(41999));
  EXPECT_EQ(s, L"unchanged");

  EXPECT_TRUE(s.LoadString(41001));  // not current, not chained: the process-wide table
  EXPECT_EQ(s, L"进程表");
  // The module has this id, but so far it is neither the current resource module nor on the chain,
  // so it is not searched.
  EXPECT_FALSE(s.LoadString(41002));

  // The resource handle is shared state. It is saved and put back so that the lookups that follow
  // do not find the module through it.
  HINSTANCE saved = AfxGetResourceHandle();
  AfxSetResourceHandle(module);
  EXPECT_TRUE(s.LoadString(41001));
  EXPECT_EQ(s, L"模块表");
  AfxSetResourceHandle(saved);

  {
    AFX_EXTENSION_MODULE rec{};
    ASSERT_TRUE(AfxInitExtensionModule(rec, module));
    // In MFC such an object links itself into the chain of extension modules, and
    // AfxTermExtensionModule removes and deletes it, so the test does not delete it.
    new CDynLinkLibrary(rec);
    EXPECT_TRUE(s.LoadString(41002));  // found along the chain
    EXPECT_EQ(s, L"仅模块");
    AfxTermExtensionModule(rec);
  }
  EXPECT_TRUE(s.LoadString(module, 41002));
  // The pointer carries a resource id, not an address of text, and the constructor loads the
  // string for it. The module is off the chain again, so the process-wide text is found.
  EXPECT_EQ(CString(MAKEINTRESOURCE(41001)), L"进程表");

  CString f;
  tarvel::registerString(nullptr, 41003, L"第%d层");
  // The unsigned first argument selects the overload that loads its format from the string table.
  f.Format(41003u, 2);
  EXPECT_EQ(f, L"第2层");

  tarvel::releaseModuleHandle(module);
  // Releasing the handle also ends access to the strings registered for that module.
  EXPECT_FALSE(s.LoadString(module, 41002));
}

TEST(CStringPrinting, HashAndStreams) {
  // Two entries remain because equal strings have equal hashes as well as comparing equal.
  std::unordered_set<CString> set{L"a", L"b", L"a"};
  EXPECT_EQ(set.size(), 2u);
  EXPECT_TRUE(set.count(CString(L"b")));
  std::ostringstream os;
  // Wide text is written to a narrow stream as UTF-8.
  os << CString(L"构件") << "|" << CStringA("x");
  EXPECT_EQ(os.str(), "构件|x");
  // This is the form gtest shows in failure messages: quoted and readable.
  EXPECT_EQ(::testing::PrintToString(CString(L"构件")), "L\"构件\"");
}

}  // namespace
