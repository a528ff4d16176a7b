// The area and segment commands run as the user runs them: from script lines
// through the registered commands, with their dialogs, prompts and messages.
#include "arx/ap/AcApDocManager.h"
#include "arx/ed/AcEdCommandStack.h"
#include "entities/KwEntities.h"
#include "project/WorkSegInfo.h"
#include "sgdlb/SgdlbTestSupport.h"

using namespace sgdlbtest;

namespace {

class AreaCommands : public SgdlbTest {
 protected:
  void SetUp() override {
    SgdlbTest::SetUp();
    depth = acDocManager->resourceHandleDepth();
  }
  void TearDown() override {
    EXPECT_EQ(acDocManager->resourceHandleDepth(), depth) << "a resource handle was left pushed";
    SgdlbTest::TearDown();
  }
  // A ring of walls 12000 x 6000, a slab over it and a post-cast strip across it at x = 6000.
  void floorWithStrip() {
    const AcGePoint3d pts[] = {{0, 0, 0}, {12000, 0, 0}, {12000, 6000, 0}, {0, 6000, 0}};
    for (int i = 0; i < 4; ++i) testsupport::appendClosed(db, new CKwAcWall(pts[i], pts[(i + 1) % 4], 240));
    auto* slab = new CKwAcBan();
    EXPECT_TRUE(slab->SetBound(testsupport::rect(0, 0, 12000, 6000)));
    EXPECT_TRUE(slab->SetTopBG(3000));
    testsupport::appendClosed(db, slab);
    auto* strip = new CKwAcHJD();
    EXPECT_TRUE(strip->SetComId(testsupport::comOfType(809)));
    EXPECT_TRUE(strip->SetPolyCent(testsupport::polyline({{6000, 0, 0}, {6000, 6000, 0}}, false)));
    EXPECT_TRUE(strip->setWidth(800));
    EXPECT_TRUE(strip->SetLeftWidth(400));
    stripId = testsupport::appendClosed(db, strip);
  }
  void runWith(const wchar_t* command, const std::wstring& lines) {
    script(lines);
    EXPECT_EQ(tarvel::runCommand(command), tarvel::CommandRun::Done) << utf8(command);
  }
  // The area of the outline of the drawing's one building area; false when
  // there is not exactly one or it does not open.
  bool onlyBuildingArea(double& a) {
    AcDbObjectIdArray areas;
    db->idsOfClass(CKwAcBuildArea::desc(), true, areas);
    EXPECT_EQ(areas.length(), 1);
    CKwAcBuildArea* ba = nullptr;
    if (areas.length() != 1 || acdbOpenObject(ba, areas[0], AcDb::kForRead) != Acad::eOk) return false;
    AcDbPolyline bound;
    ba->GetBound(bound);
    ba->close();
    return bound.getArea(a) == Acad::eOk;
  }
  int countOf(AcRxClass* cls) {
    AcDbObjectIdArray ids;
    db->idsOfClass(cls, true, ids);
    return ids.length();
  }
  void setCurrent(short type) { ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(testsupport::comOfType(type))); }

  size_t depth = 0;
  AcDbObjectId stripId;
};

TEST_F(AreaCommands, OutwardExtensionDialogBuildsTheBuildingAreaAndCancelBuildsNothing) {
  floorWithStrip();
  setCurrent(812);
  runWith(L"CMD_LX_DRAWBA", L"*Cancel*\n");
  EXPECT_EQ(countOf(CKwAcBuildArea::desc()), 0);
  runWith(L"CMD_LX_DRAWBA", L"@text IDC_EDIT_WKLENGTH 350\n@click IDOK\n");
  double a = 0.0;
  ASSERT_TRUE(onlyBuildingArea(a));
  EXPECT_NEAR(a, (12240.0 + 700.0) * (6240.0 + 700.0), 1.0);  // the outer-wall outline widened by 350
}

TEST_F(AreaCommands, RoomsSharingAWallGetOneBuildingArea) {
  // Two rooms 5000 x 5000 side by side; the wall between them meets the outer
  // walls at two tees of three wall ends.
  const AcGePoint3d pts[] = {{0, 0, 0}, {5000, 0, 0}, {10000, 0, 0}, {10000, 5000, 0}, {5000, 5000, 0}, {0, 5000, 0}};
  for (int i = 0; i < 6; ++i) testsupport::appendClosed(db, new CKwAcWall(pts[i], pts[(i + 1) % 6], 240));
  testsupport::appendClosed(db, new CKwAcWall(pts[1], pts[4], 240));
  setCurrent(812);
  runWith(L"CMD_LX_DRAWBA", L"@click IDOK\n");
  double a = 0.0;
  ASSERT_TRUE(onlyBuildingArea(a));
  EXPECT_NEAR(a, 10240.0 * 5240.0, 1.0);
}

TEST_F(AreaCommands, GenerationHeightCommandPassesTheChosenHeight) {
  setCurrent(812);
  auto* slab = new CKwAcBan();
  EXPECT_TRUE(slab->SetBound(testsupport::rect(0, 0, 6000, 4000)));
  EXPECT_TRUE(slab->SetTopBG(2000));
  testsupport::appendClosed(db, slab);
  runWith(L"KW_LX_JZMJ_GENBYBG", L"\n");  // 2100: the slab's top lies below
  EXPECT_EQ(countOf(CKwAcBuildArea::desc()), 0);
  runWith(L"KW_LX_JZMJ_GENBYBG", L"@choose IDC_COMBO_JZMJ_HEIGHT 1200\n@click IDOK\n");
  EXPECT_EQ(countOf(CKwAcBuildArea::desc()), 1);
}

TEST_F(AreaCommands, AreaFiguresAreShownAndRecordedForTheFloor) {
  auto* ba = new CKwAcBuildArea();
  EXPECT_TRUE(ba->SetComId(testsupport::comOfType(812)));
  EXPECT_TRUE(ba->SetBound(testsupport::rect(0, 0, 10000, 5000)));
  testsupport::appendClosed(db, ba);
  auto* well = new CKwAcWell();
  EXPECT_TRUE(well->SetComId(testsupport::comOfType(810)));
  EXPECT_TRUE(well->SetBound(testsupport::rect(1000, 1000, 3000, 2000)));
  testsupport::appendClosed(db, well);
  runWith(L"CMD_LX_CALBA", L"*Cancel*\n");
  const std::wstring text = tarvel::transcript().text();
  EXPECT_NE(text.find(L"static \"48.00\""), std::wstring::npos) << utf8(text);
  std::unique_ptr<NDataModelDataSet> floors(CAccessProject_FloorTable().GetDataSet());
  ASSERT_TRUE(floors);
  bool found = false;
  for (int r = 1; r <= floors->GetRowCount(); ++r) {
    if (floors->GetAsInteger(r, L"id") != CVxComponentManager::Instance()->GetCurFloorID()) continue;
    found = true;
    EXPECT_EQ(floors->GetAsString(r, L"ztjzmj").str(), L"48.00");
    EXPECT_EQ(floors->GetAsString(r, L"jss").str(), L"50.00(建筑面积) - 2.00(扣减天井面积)");
  }
  EXPECT_TRUE(found);
}

// A negative coefficient is asked for again with the input's own refusal;
// the one given then is set.
TEST_F(AreaCommands, AreaCoefficientRefusesANegativeValueAndTakesTheNextAnswer) {
  auto* oc = new CKwAcOuterCom(AcGePoint3d(0, 0, 0));
  EXPECT_TRUE(oc->SetComId(testsupport::comOfType(801)));
  EXPECT_TRUE(oc->SetJmOrigin(testsupport::rect(0, 0, 1000, 1000)));
  AcDbObjectId id = testsupport::appendClosed(db, oc);
  auto coefficient = [&] {
    CKwAcOuterCom* read = nullptr;
    EXPECT_EQ(acdbOpenObject(read, id, AcDb::kForRead), Acad::eOk);
    double q = read ? read->GetQuotiety() : -99.0;
    if (read) read->close();
    return q;
  };
  runWith(L"CMD_LX_SETOCAC", L"ALL\n\n-1\n0.5\n");
  const std::wstring text = tarvel::transcript().text();
  EXPECT_NE(text.find(L"Value must be positive."), std::wstring::npos) << utf8(text);
  EXPECT_DOUBLE_EQ(coefficient(), 0.5);
  runWith(L"CMD_LX_SETOCAC", L"ALL\n\n0\n");  // 0 is a coefficient
  EXPECT_DOUBLE_EQ(coefficient(), 0.0);
  runWith(L"CMD_LX_SETOCAC", L"ALL\n\n-1\n*Cancel*\n");  // refused, then cancelled: unchanged
  EXPECT_DOUBLE_EQ(coefficient(), 0.0);
}

TEST_F(AreaCommands, GeneratedSegmentsAreCountedAndNoneIsReportedAsSuch) {
  setCurrent(818);
  runWith(L"KW_LX_SGD_DRAW_ASHJD", L"");
  ASSERT_EQ(boxTexts(), std::vector<std::wstring>{L"不符合生成施工段条件"});
  EXPECT_EQ(tarvel::transcript().count(L"Progress closed: 正在进行施工段生成,请稍候!"), 1u);

  floorWithStrip();
  tarvel::ui::clearMessageBoxLog();
  runWith(L"KW_LX_SGD_DRAW_ASHJD", L"");
  EXPECT_EQ(boxTexts(), std::vector<std::wstring>{L"共生成 2 处施工段"});
  EXPECT_EQ(tarvel::ui::messageBoxLog()[0].style, static_cast<UINT>(MB_ICONINFORMATION));
  EXPECT_EQ(countOf(CKwAcSGD::desc()), 2);
}

TEST_F(AreaCommands, AFloorOfSeveralStoreysTakesNoGeneratedSegments) {
  floorWithStrip();
  int upper = -1;
  ASSERT_TRUE(CAccessProject_FloorTable().InsertFloor(L"2-3层", 2, upper));
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurFloorID(upper));
  int sgd = addSegment(L"SGD2", L"一次结构");
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(sgd));
  runWith(L"KW_LX_SGD_DRAW_ASHJD", L"");
  EXPECT_EQ(boxTexts(), std::vector<std::wstring>{L"标准层及错层不允许布置施工段"});
  EXPECT_EQ(tarvel::transcript().count(L"Progress opened"), 0u);
  EXPECT_EQ(countOf(CKwAcSGD::desc()), 0);
}

TEST_F(AreaCommands, ZoneAssignmentShowsItsDialogOnlyInRunModeZero) {
  floorWithStrip();
  setCurrent(818);
  runWith(L"KW_LX_SGD_DRAW_ASHJD", L"");
  tarvel::ui::clearMessageBoxLog();
  tarvel::transcript().clear();
  const std::wstring picks = L"6000,3000\n\n5600,3000\n";
  runWith(L"KW_LX_SGD_ZDFQ", picks + L"*Cancel*\n");  // the dialog cancelled: nothing assigned, no message
  EXPECT_EQ(tarvel::transcript().count(L"Dialog 212 \"指定构件分段\" opened"), 1u) << utf8(tarvel::transcript().text());
  EXPECT_TRUE(boxTexts().empty());
  std::vector<CWorkSegMember> members;
  ASSERT_TRUE(CWorkSegInfo::GetWorkSegMembers(-1, members));
  EXPECT_TRUE(members.empty());

  // The strip's two items chosen: one membership row per item for the segment.
  runWith(L"KW_LX_SGD_ZDFQ", picks + L"@expand 212 全部 1\n@expand 212 全部/零星构件 1\n@dblclick 212 data:809\n@click IDOK\n");
  EXPECT_EQ(boxTexts(), std::vector<std::wstring>{L"构件指定分区成功！"});
  ASSERT_TRUE(CWorkSegInfo::GetWorkSegMembers(-1, members));
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[0].comId, testsupport::comOfType(809));
  EXPECT_EQ(members[0].parmId, 80901);
  EXPECT_EQ(members[1].parmId, 80902);
  EXPECT_EQ(members[0].segComId, testsupport::comOfType(818));

  tarvel::ui::clearMessageBoxLog();
  ASSERT_TRUE(CProjectVar::Instance()->SetRunMode(1));
  tarvel::transcript().clear();
  runWith(L"KW_LX_SGD_ZDFQ", picks);
  EXPECT_EQ(tarvel::transcript().count(L"Dialog 212"), 0u);
  EXPECT_EQ(boxTexts(), std::vector<std::wstring>{L"构件指定分区成功！"});
}

}  // namespace
