// The base library's selection set and single picks, and the command-line sender.
#include "InputTestSupport.h"
#include "arx/acutResbuf.h"
#include "base/arxbase/KwFunCad.h"
#include "base/arxbase/KwFunCadSel.h"

using inputtest::InputTest;
using KwFun::cad::ArxDbgSelSet;

namespace {

class BaseSelectionTest : public InputTest {};

TEST_F(BaseSelectionTest, UserSelectStatuses) {
  AcDbObjectId a = line(0, 0, 10, 0);
  AcDbObjectId p = rect(100, 100, 200, 200);
  struct Case {
    const char* name;
    bool single;
    const wchar_t* type;  // a DXF-type filter, or null
    const wchar_t* script;
    ArxDbgSelSet::SelSetStatus status;
    std::vector<AcDbObjectId> ids;
  };
  const Case cases[] = {
      {"selected", false, nullptr, L"5,0\n150,100\n\n", ArxDbgSelSet::kSelected, {a, p}},
      {"nothing", false, nullptr, L"\n", ArxDbgSelSet::kNone, {}},
      {"cancelled", false, nullptr, L"5,0\n*Cancel*\n", ArxDbgSelSet::kCanceled, {}},
      {"single", true, nullptr, L"5,0\n150,100\n", ArxDbgSelSet::kSelected, {a}},
      {"the filter refuses a pick", false, L"line,arc", L"150,100\n5,0\n\n", ArxDbgSelSet::kSelected, {a}},
      {"the filter refuses every pick", false, L"KWACOUTERCOM", L"150,100\n5,0\n\n", ArxDbgSelSet::kNone, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tarvel::inputQueue().clear();
    queue(c.script);
    resbuf* filter = c.type ? acutBuildList(RTDXF0, c.type, 0) : nullptr;
    ArxDbgSelSet ss;
    ss.setAllowSingleOnly(c.single, true);
    EXPECT_EQ(ss.userSelect(L"选择对象", L"选择对象", filter), c.status);
    acutRelRb(filter);
    EXPECT_EQ(ss.lastStatus(), c.status);
    AcDbObjectIdArray ids;
    ss.asArray(ids);
    ASSERT_EQ(ids.length(), static_cast<int>(c.ids.size()));
    for (size_t i = 0; i < c.ids.size(); ++i) EXPECT_EQ(ids[static_cast<int>(i)], c.ids[i]);
  }
  // A filter the host cannot read is rejected.
  resbuf* bad = acutBuildList(-4, L"<NOT", 0);
  ArxDbgSelSet ss;
  EXPECT_EQ(ss.userSelect(bad), ArxDbgSelSet::kRejected);
  acutRelRb(bad);
}

TEST_F(BaseSelectionTest, PromptsAreTheCallersOrTheHosts) {
  line(0, 0, 10, 0);
  queue(L"\n\n");
  ArxDbgSelSet a;
  a.userSelect(L"\n请选择线:", nullptr, nullptr);
  ArxDbgSelSet b;
  b.userSelect();
  auto prompts = tarvel::transcript().textsOf(tarvel::TranscriptKind::Prompt);
  ASSERT_EQ(prompts.size(), 2u);
  EXPECT_EQ(prompts[0], L"\n请选择线:");
  EXPECT_EQ(prompts[1], L"\nSelect objects: ");
}

TEST_F(BaseSelectionTest, AllSelectAndTheSetsOwnEditing) {
  AcDbObjectId a = line(0, 0, 10, 0);
  AcDbObjectId b = line(0, 10, 10, 10);
  AcDbObjectId p = rect(100, 100, 200, 200);
  resbuf* lines = acutBuildList(RTDXF0, L"LINE", 0);
  ArxDbgSelSet ss;
  ASSERT_EQ(ss.allSelect(lines), ArxDbgSelSet::kSelected);
  acutRelRb(lines);
  EXPECT_EQ(ss.length(), 2);
  EXPECT_TRUE(ss.member(a));
  EXPECT_FALSE(ss.member(p));
  EXPECT_TRUE(ss.remove(a));
  EXPECT_FALSE(ss.remove(a));
  EXPECT_TRUE(ss.add(p));
  EXPECT_TRUE(ss.add(p));  // held once
  AcDbObjectIdArray ids;
  ss.asArray(ids);
  ASSERT_EQ(ids.length(), 2);
  EXPECT_EQ(ids[0], b);
  EXPECT_EQ(ids[1], p);
  // A second selection replaces the first (and frees it).
  resbuf* none = acutBuildList(RTDXF0, L"CIRCLE", 0);
  EXPECT_EQ(ss.allSelect(none), ArxDbgSelSet::kNone);
  acutRelRb(none);
  EXPECT_EQ(ss.length(), 0);
  ads_name name;
  EXPECT_FALSE(ss.asAdsName(name));
  // An empty set grows from its first add.
  ArxDbgSelSet fresh;
  EXPECT_FALSE(fresh.add(AcDbObjectId()));
  EXPECT_TRUE(fresh.add(a));
  EXPECT_EQ(fresh.length(), 1);
}

TEST_F(BaseSelectionTest, SingleSelAsksAgainAfterAMiss) {
  AcDbObjectId a = line(0, 0, 10, 0);
  struct Case {
    const wchar_t* script;
    int rc;
  };
  const Case cases[] = {{L"5,50\n5,2\n", RTNORM}, {L"\n", RTNONE}, {L"5,50\n*Cancel*\n", RTCAN}, {L"", RTCAN}};
  for (const Case& c : cases) {
    tarvel::inputQueue().clear();
    queue(c.script);
    AcDbObjectId id;
    AcGePoint3d pt(-1, -1, -1);
    ASSERT_EQ(KwFun::cad::SingleSel(id, pt, L"\n 请选择对象"), c.rc);
    if (c.rc == RTNORM) {
      EXPECT_EQ(id, a);
      EXPECT_TRUE(pt.isEqualTo(AcGePoint3d(5, 2, 0)));
    } else {
      EXPECT_TRUE(id.isNull());
      EXPECT_TRUE(pt.isEqualTo(AcGePoint3d(-1, -1, -1)));
    }
  }
}

TEST_F(BaseSelectionTest, OneSelTakesAClickOrAWindow) {
  AcDbObjectId a = line(0, 0, 10, 0);
  AcDbObjectId b = line(0, 100, 10, 100);
  struct Case {
    const char* name;
    const wchar_t* script;
    int rc;
    std::vector<AcDbObjectId> ids;
    AcGePoint3d p1, p2;
  };
  const Case cases[] = {
      {"a click on a line", L"5,0\n", RTNORM, {a}, {5, 0, 0}, {5, 0, 0}},
      {"a click on nothing still gives its point", L"5,50\n", RTNORM, {}, {5, 50, 0}, {5, 50, 0}},
      {"a window", L"W -1,-1 11,101\n", RTNORM, {a, b}, {-1, -1, 0}, {11, 101, 0}},
      {"a crossing asked corner by corner", L"C\n5,-5\n6,5\n", RTNORM, {a}, {5, -5, 0}, {6, 5, 0}},
      {"text is asked again", L"what\n5,100\n", RTNORM, {b}, {5, 100, 0}, {5, 100, 0}},
      {"Enter", L"\n", RTNONE, {}, {}, {}},
      {"cancel", L"*Cancel*\n", RTCAN, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tarvel::inputQueue().clear();
    queue(c.script);
    AcDbObjectIdArray ids;
    ids.append(AcDbObjectId());  // emptied first
    AcGePoint3d p1, p2;
    ASSERT_EQ(KwFun::cad::OneSel(ids, p1, p2, L"\n 请选择梁跨:"), c.rc);
    ASSERT_EQ(ids.length(), static_cast<int>(c.ids.size()));
    for (size_t i = 0; i < c.ids.size(); ++i) EXPECT_EQ(ids[static_cast<int>(i)], c.ids[i]);
    if (c.rc == RTNORM) {
      EXPECT_TRUE(p1.isEqualTo(c.p1));
      EXPECT_TRUE(p2.isEqualTo(c.p2));
    }
  }
}

TEST_F(BaseSelectionTest, PointAndCornerInput) {
  struct Case {
    const char* name;
    bool corner;
    const wchar_t* script;
    int rc;
    AcGePoint3d result;  // the point, or what it stays
  };
  const AcGePoint3d untouched(-7, -7, -7);
  const Case cases[] = {
      {"a point", false, L"10,20\n", RTNORM, {10, 20, 0}},
      {"a corner", true, L"3000,-2000\n", RTNORM, {3000, -2000, 0}},
      {"a point asked again after text", false, L"here\n1,2,3\n", RTNORM, {1, 2, 3}},
      {"Enter", false, L"\n", RTNONE, untouched},
      {"cancelled corner", true, L"*Cancel*\n", RTCAN, untouched},
      {"the queue runs out", false, L"", RTCAN, untouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tarvel::inputQueue().clear();
    tarvel::transcript().clear();
    queue(c.script);
    AcGePoint3d p = untouched;
    int rc = c.corner ? KwFun::cad::KwAcedGetCorner(p, AcGePoint3d(0, 0, 0), L"\n请输入第二点:")
                      : KwFun::cad::KwAcedGetPoint(p, L"\n请输入第一点:");
    EXPECT_EQ(rc, c.rc);
    EXPECT_TRUE(p.isEqualTo(c.result));
    EXPECT_TRUE(said(c.corner ? L"\n请输入第二点:" : L"\n请输入第一点:"));
  }
}

TEST_F(BaseSelectionTest, SendCmdLineRecordsTheText) {
  size_t before = KwFun::cad::SentCommandLines().size();
  EXPECT_EQ(KwFun::cad::sendCmdLine(L"zoom w 0,0,0 10,10,0 ", 1), 1);
  EXPECT_EQ(KwFun::cad::sendCmdLine(L"", 1), 0);
  ASSERT_EQ(KwFun::cad::SentCommandLines().size(), before + 1);
  EXPECT_EQ(KwFun::cad::SentCommandLines().back(), CString(L"zoom w 0,0,0 10,10,0 "));
  EXPECT_TRUE(said(L"Command line: zoom w 0,0,0 10,10,0"));
}

}  // namespace
