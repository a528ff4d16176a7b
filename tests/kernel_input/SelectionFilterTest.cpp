// Selection filters: wildcard patterns, the items and groups a filter list
// may hold, and the lists the host refuses.
#include <memory>

#include "InputTestSupport.h"
#include "arx/acutResbuf.h"
#include "arx/db/AcDbLine.h"
#include "arx/ed/SelectionFilter.h"

using inputtest::InputTest;
using tarvel::ed::SelectionFilter;
using tarvel::ed::wcMatch;

namespace {

struct WcCase {
  const wchar_t* text;
  const wchar_t* pattern;
  bool match;
};

// The rows cover case-blind comparison, comma lists, the wildcards and the backquote escape. For
// example "A`*B" matches the literal "A*B" but not "AXB", and "KWAC*" also matches "KWAC" because
// the star may stand for nothing. An empty pattern matches only empty text.
const WcCase kWcCases[] = {
    {L"LINE", L"LINE", true},
    {L"LINE", L"line", true},
    {L"LWPOLYLINE", L"lwPolyline", true},
    {L"ARC", L"line,arc", true},
    {L"CIRCLE", L"line,arc", false},
    {L"KWACSS", L"KWAC*", true},
    {L"KWAC", L"KWAC*", true},
    {L"XKWACSS", L"KWAC*", false},
    {L"A1", L"A#", true},
    {L"AB", L"A#", false},
    {L"AB", L"A@", true},
    {L"A-", L"A.", true},
    {L"AB", L"A.", false},
    {L"ABC", L"A?C", true},
    {L"AC", L"A?C", false},
    {L"B", L"[ABC]", true},
    {L"D", L"[ABC]", false},
    {L"D", L"[~ABC]", true},
    {L"M", L"[A-Z]", true},
    {L"LINE", L"~LINE", false},
    {L"ARC", L"~LINE", true},
    {L"A*B", L"A`*B", true},
    {L"AXB", L"A`*B", false},
    {L"A,B", L"A`,B", true},
    {L"", L"*", true},
    {L"", L"", true},
    {L"X", L"", false},
    {L"KW_零星", L"KW_*", true},
};

// Derives from the plain gtest parameter class and not from InputTest, since matching two strings
// needs no drawing or queue.
class WildcardMatch : public ::testing::TestWithParam<WcCase> {};

TEST_P(WildcardMatch, MatchesAsTheHostDoes) {
  const WcCase& c = GetParam();
  EXPECT_EQ(wcMatch(c.text, c.pattern), c.match) << tarvel::toUtf8(c.text) << " ~ " << tarvel::toUtf8(c.pattern);
}

INSTANTIATE_TEST_SUITE_P(Patterns, WildcardMatch, ::testing::ValuesIn(kWcCases));

// Releases the list on leaving the scope, including when an ASSERT returns early. Each list must
// have one holder, as a second one would release it again.
struct Owned {
  resbuf* rb;
  explicit Owned(resbuf* r) : rb(r) {}
  ~Owned() { acutRelRb(rb); }
};

class FilterTest : public InputTest {
 protected:
  // Whether the filter takes an entity, read as the selections read it.
  bool takes(const resbuf* filter, AcDbObjectId id) {
    // Goes through parse() and accepts(), then holds the answer against mayAcceptClass(), the
    // cheaper test on the class alone. Failures are recorded without leaving the function, so the
    // callers still get to release their lists.
    SelectionFilter f;
    std::wstring error;
    EXPECT_TRUE(SelectionFilter::parse(filter, f, error)) << tarvel::toUtf8(error);
    AcDbEntity* e = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(e, id, AcDb::kForRead), Acad::eOk);
    bool ok = f.accepts(e);
    // The class test never rules out what the filter takes; a filter that
    // names the entity type rules out every class it does not name.
    const bool classMay = f.mayAcceptClass(e->isA());
    if (ok) {
      EXPECT_TRUE(classMay);
    }
    // With a single entity type item and nothing after it, the class alone settles the answer, so
    // both tests must agree. With more items the class test may say yes to an entity the filter
    // refuses.
    if (filter && filter->restype == RTDXF0 && !filter->rbnext) {
      EXPECT_EQ(classMay, ok);
    }
    // The entity has to be closed before returning, or the next open for write and the tear-down
    // would find it still open.
    e->close();
    return ok;
  }
};

TEST_F(FilterTest, ItemsAndGroupsDecideTogether) {
  addLayer(L"WALLS");
  AcDbObjectId plain = line(0, 0, 10, 0);
  auto* red = new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(10, 5, 0));
  red->setColorIndex(1);
  red->setLayer(L"WALLS");
  AcDbObjectId redOnWalls = append(red);
  AcDbObjectId poly = rect(0, 0, 5, 5);
  // The application name must be registered in the drawing before data can be attached under it;
  // setXData refuses an unregistered name.
  acdbRegApp(L"WELL");
  {
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(e, poly, AcDb::kForWrite), Acad::eOk);
    Owned xd(acutBuildList(1001, L"WELL", 1000, L"1F", 0));
    EXPECT_EQ(e->setXData(xd.rb), Acad::eOk);
    e->close();
  }

  struct Case {
    const char* name;
    resbuf* filter;
    bool plain, red, poly;
  };
  // The line "plain" and the rectangle keep layer 0 and colour 256, by layer. So "colour above"
  // 100 takes those two and not the red line with colour 1. In "xor group" the plain line meets
  // one item, the red line meets both and the rectangle none, which leaves only the plain line.
  Case cases[] = {
      {"null filter takes all", nullptr, true, true, true},
      {"type", acutBuildList(RTDXF0, L"LINE", 0), true, true, false},
      {"type list", acutBuildList(RTDXF0, L"line,lwPolyline", 0), true, true, true},
      {"layer", acutBuildList(8, L"walls", 0), false, true, false},
      {"colour", acutBuildList(62, 1, 0), false, true, false},
      {"colour by layer", acutBuildList(62, 256, 0), true, false, true},
      {"colour above", acutBuildList(-4, L">", 62, 100, 0), true, false, true},
      {"any colour", acutBuildList(-4, L"*", 62, 0, 0), true, true, true},
      {"two items both hold", acutBuildList(RTDXF0, L"LINE", 8, L"0", 0), true, false, false},
      {"or group", acutBuildList(-4, L"<OR", 8, L"WALLS", RTDXF0, L"LWPOLYLINE", -4, L"OR>", 0), false, true, true},
      {"not group", acutBuildList(-4, L"<NOT", RTDXF0, L"LINE", -4, L"NOT>", 0), false, false, true},
      {"xor group", acutBuildList(-4, L"<XOR", RTDXF0, L"LINE", 62, 1, -4, L"XOR>", 0), true, false, false},
      {"application data", acutBuildList(1001, L"WELL", 0), false, false, true},
      {"visible", acutBuildList(60, 0, 0), true, true, true},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(takes(c.filter, plain), c.plain);
    EXPECT_EQ(takes(c.filter, redOnWalls), c.red);
    EXPECT_EQ(takes(c.filter, poly), c.poly);
    // The lists are all built before the loop and released row by row, so the table can be walked
    // once.
    acutRelRb(c.filter);
  }
}

TEST_F(FilterTest, ListsTheHostCannotReadAreRefusedWithAReason) {
  struct Case {
    const char* name;
    resbuf* filter;
    // A part of the expected message. A group closed without an opening and one closed by the
    // wrong operator share the same reason.
    const wchar_t* reason;
  };
  const ads_point origin = {0, 0, 0};
  Case cases[] = {
      {"unknown group code", acutBuildList(10, origin, 0), L"group code 10"},
      {"unclosed group", acutBuildList(-4, L"<OR", RTDXF0, L"LINE", 0), L"not closed"},
      {"group closed that was not opened", acutBuildList(RTDXF0, L"LINE", -4, L"OR>", 0), L"was not opened"},
      {"mismatched close", acutBuildList(-4, L"<OR", RTDXF0, L"LINE", -4, L"AND>", 0), L"was not opened"},
      {"not with two items", acutBuildList(-4, L"<NOT", RTDXF0, L"LINE", 8, L"0", -4, L"NOT>", 0), L"exactly one"},
      {"empty and", acutBuildList(-4, L"<AND", -4, L"AND>", 0), L"empty"},
      {"operator before text", acutBuildList(-4, L">", RTDXF0, L"LINE", 0), L"cannot compare"},
      {"operator at the end", acutBuildList(RTDXF0, L"LINE", -4, L"=", 0), L"ends the filter"},
      {"unknown operator", acutBuildList(-4, L"<MAYBE", 0), L"unknown filter operator"},
  };
  // A plain line on layer 0, which the LINE items in several of the refused lists would match on
  // their own.
  AcDbObjectId id = line(0, 0, 1, 1);
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A null list parses as a filter that takes everything, so a failed build must stop the test
    // here.
    ASSERT_NE(c.filter, nullptr);
    SelectionFilter f;
    std::wstring error;
    EXPECT_FALSE(SelectionFilter::parse(c.filter, f, error));
    EXPECT_NE(error.find(c.reason), std::wstring::npos) << tarvel::toUtf8(error);
    // A refused list takes nothing.
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(e, id, AcDb::kForRead), Acad::eOk);
    // Guards against a filter left half filled: in "unclosed group" the LINE item was read before
    // the error, yet it must not let the line through.
    EXPECT_FALSE(f.accepts(e));
    e->close();
    acutRelRb(c.filter);
  }
}

}  // namespace
