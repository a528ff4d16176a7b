// The module's exports as a sibling module uses them: the module is loaded
// through the host's dynamic linker, the exports are looked up by their
// decorated names and called on a floor of walls, projecting components and
// copings. The host commands that call them are run from a script as well.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "arx/rx/AcRxDynamicLinker.h"
#include "base/arxbase/KwFunEnt.h"
#include "entities/KwEntities.h"
#include "mfc/io/HostIO.h"
#include "siblings/TarvelQueries.h"
#include "siblings/WallExport.h"
#include "support/DrawingTest.h"
#include "support/HostRun.h"
#include "support/ModuleLoad.h"

namespace {

using namespace TarvelQueries;

using testsupport::modulePath;

class Exports : public testsupport::ProjectInputTest {
 protected:
  void SetUp() override {
    testsupport::ProjectInputTest::SetUp();
    if (HasFatalFailure()) return;
    tarvel::inputQueue().setRefill(nullptr);
    ASSERT_TRUE(acrxDynamicLinker->loadModule(modulePath().c_str(), false))
        << tarvel::toUtf8(acrxDynamicLinker->lastError());
    jzmj = Find<AreaFn>(kGetJZMJ);
    ctmj = Find<AreaFn>(kGetCTMJ);
    pzcdmj = Find<AreaFn>(kGetPZCDMJ);
    pzcdmjAt = Find<AreaAtOffsetFn>(kGetPZCDMJAtOffset);
    buildOC = Find<BuildOuterComFn>(kBuildOuterCom);
    repeat = Find<RepeatFn>(kGetTVOCRepeat);
    repeatLines = Find<RepeatFn>(kGetTVOCRepeat_GJ);
    ASSERT_TRUE(jzmj && ctmj && pzcdmj && pzcdmjAt && buildOC && repeat && repeatLines);
  }
  void TearDown() override {
    if (acrxDynamicLinker->isModuleLoaded(modulePath().c_str())) {
      EXPECT_TRUE(acrxDynamicLinker->unloadModule(modulePath().c_str()));
    }
    testsupport::ProjectInputTest::TearDown();
  }

  // A closed ring of walls 240 thick on the rectangle's corners, joined.
  void wallRing(double w, double h) {
    const AcGePoint3d c[] = {{0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}};
    for (int i = 0; i < 4; ++i) {
      auto* wall = new CKwAcWall(c[i], c[(i + 1) % 4], 240.0);
      wall->SetBG(0, 3000);
      testsupport::appendClosed(db, wall);
    }
    WallExport::JoinWalls(db);
  }
  // A coping 240 wide along y from x0 to x1, its top at 3000.
  AcDbObjectId coping(double x0, double x1, double y) {
    auto* yd = new CKwAcYaDing();
    EXPECT_TRUE(yd->SetComId(testsupport::comOfType(813)));
    EXPECT_TRUE(yd->SetPolyCent(testsupport::polyline({{x0, y, 0}, {x1, y, 0}}, false)));
    yd->setWidth(240);
    yd->SetLeftWidth(120);
    AcGeDoubleArray tops;
    for (int i = 0; i < yd->NodeCount(); ++i) tops.append(3000);
    EXPECT_TRUE(yd->SetNodeDingBGArr(tops));
    return testsupport::appendClosed(db, yd);
  }
  int countOf(AcRxClass* cls) {
    int n = 0;
    AcDbBlockTableRecord* ms = nullptr;
    if (acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return -1;
    AcDbBlockTableRecordIterator* it = nullptr;
    ms->newIterator(it);
    for (; !it->done(); it->step()) {
      AcDbEntity* e = nullptr;
      if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
      if (e->isKindOf(cls)) ++n;
      e->close();
    }
    delete it;
    ms->close();
    return n;
  }

  AreaFn jzmj = nullptr, ctmj = nullptr, pzcdmj = nullptr;
  AreaAtOffsetFn pzcdmjAt = nullptr;
  BuildOuterComFn buildOC = nullptr;
  RepeatFn repeat = nullptr, repeatLines = nullptr;
};

TEST(ExportLookup, TheExportsAreFoundOnlyWhileTheModuleIsLoaded) {
  const char* names[] = {kGetJZMJ, kGetCTMJ, kGetPZCDMJ, kGetPZCDMJAtOffset, kBuildOuterCom, kGetTVOCRepeat,
                         kGetTVOCRepeat_GJ};
  for (const char* name : names) EXPECT_EQ(Lookup(name), nullptr) << name;
  ASSERT_TRUE(acrxDynamicLinker->loadModule(modulePath().c_str(), false));
  for (const char* name : names) EXPECT_NE(Lookup(name), nullptr) << name;
  ASSERT_TRUE(acrxDynamicLinker->unloadModule(modulePath().c_str()));
  for (const char* name : names) EXPECT_EQ(Lookup(name), nullptr) << name;
}

TEST_F(Exports, AreaQueriesLeaveTheCallersValueWhenThereIsNothingToMeasure) {
  double projecting = 7.5, site = 7.5, siteAt = 7.5;
  ctmj(projecting);
  pzcdmj(site);
  pzcdmjAt(3000.0, siteAt);
  EXPECT_EQ(projecting, 7.5);
  EXPECT_EQ(site, 7.5);
  EXPECT_EQ(siteAt, 7.5);
  // The building area is always written: no walls, no default building area.
  double building = 7.5;
  jzmj(building);
  EXPECT_EQ(building, 0.0);
}

TEST_F(Exports, TheBuildingAreaQueryMakesTheDefaultBuildingAreaFirst) {
  wallRing(12000, 8000);
  ASSERT_EQ(countOf(CKwAcBuildArea::desc()), 0);
  double building = 0.0;
  jzmj(building);
  // The outer outline, 12240 x 8240.
  EXPECT_NEAR(building, 12.24 * 8.24, 1e-6);
  EXPECT_EQ(countOf(CKwAcBuildArea::desc()), 1);
  // Asked again, it measures what is there.
  jzmj(building);
  EXPECT_NEAR(building, 12.24 * 8.24, 1e-6);
  EXPECT_EQ(countOf(CKwAcBuildArea::desc()), 1);

  // Site levelling: the default offset is 2000.
  double site = 0.0, site2000 = -1.0, site3000 = 0.0;
  pzcdmj(site);
  pzcdmjAt(2000.0, site2000);
  pzcdmjAt(3000.0, site3000);
  EXPECT_NEAR(site, 16.24 * 12.24, 1e-6);
  EXPECT_EQ(site, site2000);
  EXPECT_NEAR(site3000, 18.24 * 14.24, 1e-6);
}

TEST_F(Exports, BuildOuterComMakesTheComponentThatTheAreaQueryMeasures) {
  const int balcony = testsupport::comOfType(801);  // 1500 x 1200
  buildOC(AcGePoint3d(3000, 9000, 0), balcony);
  EXPECT_EQ(countOf(CKwAcOuterCom::desc()), 1);
  double projecting = 0.0;
  ctmj(projecting);
  EXPECT_NEAR(projecting, 1.8, 1e-9);

  // A refused component makes nothing and reports nothing to the caller.
  ASSERT_EQ(CComponentsContainer::SetComAttribute(balcony, L"JMBian", L"0|2|2|2"), 1);
  buildOC(AcGePoint3d(0, 0, 0), balcony);
  EXPECT_TRUE(tarvel::transcript().contains(L"请先指定靠墙边！"));
  EXPECT_EQ(countOf(CKwAcOuterCom::desc()), 1);
}

TEST_F(Exports, RepeatReportsAreAppendedBehindTheCallersEntries) {
  const int balcony = testsupport::comOfType(801);
  buildOC(AcGePoint3d(3000, 9000, 0), balcony);
  buildOC(AcGePoint3d(3500, 9000, 0), balcony);  // overlaps the first
  AcDbObjectId d1 = coping(0, 4000, 20000);
  AcDbObjectId d2 = coping(1000, 3000, 20000);  // lies on the first

  std::vector<VxPubFun::ErrorInfo> all = {VxPubFun::ErrorInfo(L"earlier", AcDbObjectIdArray())};
  repeat(all);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].m_strInfo, CString(L"earlier"));
  for (size_t i = 1; i < all.size(); ++i) {
    EXPECT_EQ(all[i].m_strInfo, CString(L"构件位置重叠"));
    EXPECT_EQ(all[i].m_ids.length(), 2);
  }
  // Copings (44) are checked before projecting components (35).
  EXPECT_EQ(all[1].m_ids[0], d1);
  EXPECT_EQ(all[1].m_ids[1], d2);

  // The line kinds only: the copings, not the projecting components.
  std::vector<VxPubFun::ErrorInfo> lines = {VxPubFun::ErrorInfo(L"earlier", AcDbObjectIdArray())};
  repeatLines(lines);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].m_strInfo, CString(L"earlier"));
  EXPECT_EQ(lines[1].m_ids[0], d1);

  // A clean drawing appends nothing.
  KwFun::ent::Erase(d2, true);
  std::vector<VxPubFun::ErrorInfo> none;
  repeatLines(none);
  EXPECT_TRUE(none.empty());
}

#ifdef TARVEL_HOST_PATH
TEST(SiblingQueryCommands, AScriptShowsTheExportsAnswers) {
  const std::string dir = testing::TempDir();
  const std::string script = dir + "/sibling-queries.scr";
  const std::string drawing = dir + "/sibling-queries.dxf";
  std::remove(drawing.c_str());
  std::ofstream(script) << "MODEL_WALL\n240\n\n\n0,0\n12000,0\n12000,8000\n0,8000\nClose\n"
                           "SIBLING_BUILDOC\n1\n3000,9000\n"
                           "SIBLING_BUILDOC\n1\n3500,9000\n"
                           "SIBLING_AREAS\n\n"
                           "SIBLING_AREAS\n3000\n"
                           "SIBLING_REPEAT\nSIBLING_REPEAT_LINES\n";
  const std::string out = testsupport::runHost("--drawing " + drawing + " " + script);
  EXPECT_NE(out.find("Building area net of light wells: 100.858 m2"), std::string::npos) << out;
  EXPECT_NE(out.find("Projecting-component area: 3.600 m2"), std::string::npos) << out;
  EXPECT_NE(out.find("Site-levelling area at 2000: 198.778 m2"), std::string::npos) << out;
  EXPECT_NE(out.find("Site-levelling area at 3000: 259.738 m2"), std::string::npos) << out;
  EXPECT_NE(out.find("Overlaps: 1\n  构件位置重叠:"), std::string::npos) << out;
  EXPECT_NE(out.find("Overlaps of line components: 0"), std::string::npos) << out;
}

// Drains (PSG1, 300 deep), aprons (SS1) and post-cast strips (HJD1), each
// drawn twice along one line, the second half over the first: every pair
// overlaps, also the drains and strips, whose own heights are no thickness.
TEST(SiblingQueryCommands, DrainsAndPostCastStripsLyingOnEachOtherAreReported) {
  const std::string dir = testing::TempDir();
  const std::string script = dir + "/sibling-overlaps.scr";
  const std::string drawing = dir + "/sibling-overlaps.dxf";
  std::remove(drawing.c_str());
  std::ofstream(script) << "PROJ_SETCUR\n8\nKW_LX_DRAWPSG_FREE\n0,0\n6000,0\n\n3000,0\n9000,0\n\n\n"
                           "PROJ_SETCUR\n4\nKW_LX_DRAWSS_FREE\n0,5000\n6000,5000\n\n3000,5000\n9000,5000\n\n\n"
                           "PROJ_SETCUR\n9\nCMD_LX_DRAWHJD\n0,10000\n6000,10000\n\n3000,10000\n9000,10000\n\n\n"
                           "SIBLING_REPEAT_LINES\nMODEL_LIST\n";
  const std::string out = testsupport::runHost("--drawing " + drawing + " " + script);
  EXPECT_EQ(out.find("构件重复"), std::string::npos) << out;
  EXPECT_NE(out.find("CKwAcHJD: 2\nCKwAcPSG: 2\nCKwAcSS: 2\n"), std::string::npos) << out;
  // Aprons are not among the line-shaped kinds of this report.
  EXPECT_NE(out.find("Overlaps of line components: 2\n  构件位置重叠: E F\n  构件位置重叠: 12 13\n"),
            std::string::npos)
      << out;
}
#endif

}  // namespace
