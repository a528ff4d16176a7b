// Construction segments: creation, the repeat check of new segments, their
// order, and the membership of components by choice and by rule.
#include <memory>

#include "arx/db/AcDbLine.h"
#include "base/arxbase/KwFunCad.h"
#include "geometry/GeArea.h"
#include "kernel/vxpub/VxPubFun.h"
#include "logic/CompLogicTarvel.h"
#include "mfc/dialogs/MessageBox.h"
#include "operations/TarvelSGD.h"
#include "project/AccessProject.h"
#include "project/ComponentsContainer.h"
#include "project/VxComponentManager.h"
#include "project/WorkSegInfo.h"
#include "repeat/RepeatTestSupport.h"

namespace {

// Exercises the segment logic of CCompLogicTarvel on a drawing and project set up per test:
// creating zones, erasing repeats, setting orders and assigning components. A test lays zones with
// zoneAt or CreateSGD, calls the logic, then judges it by result codes, by which entities are
// still valid, and by the member rows read back from the project. SetUp runs the base set-up
// first, since comOfType looks up the component kept as the default for zones, and it empties the
// message box log so that box counts start at the test.
class SegmentLogic : public repeattest::RepeatTest {
 protected:
  void SetUp() override {
    repeattest::RepeatTest::SetUp();
    tarvel::ui::clearMessageBoxLog();
    sgdCom_ = comOfType(818);
  }
  CCompLogicTarvel& logic() { return *CCompLogicTarvel::Instance(); }

  // A second segment component of the floor with its own category.
  int segmentComponent(const wchar_t* name, const wchar_t* category) {
    int id = -1;
    EXPECT_TRUE(CAccessProject_ComponentsTable().InsertGJ(818, CVxComponentManager::Instance()->GetCurFloorID(),
                                                          name, id));
    setAttr(id, L"SGDLB", category);
    return id;
  }
  // The default -2 stands for sgdCom_, because a default argument cannot name a non-static member.
  // It is not -1, which the refusal test passes to CreateSGD as a bad component id.
  AcDbObjectId zoneAt(double x0, double y0, double x1, double y1, int comId = -2) {
    AcDbPolyline outline = rectangle(x0, y0, x1, y1);
    AcDbObjectId id;
    // EXPECT rather than ASSERT, as gtest's fatal assertions only compile in functions returning
    // void. After a failed creation the caller still gets an id and goes on.
    EXPECT_EQ(logic().CreateSGD(comId == -2 ? sgdCom_ : comId, outline, id), RTNORM);
    return id;
  }
  static std::vector<CWorkSegMember> members() {
    std::vector<CWorkSegMember> rows;
    CWorkSegInfo::GetWorkSegMembers(-1, rows);
    return rows;
  }
  // An empty log gives an empty string, so a comparison fails with a message where back() on an
  // empty log would be undefined behaviour.
  std::wstring lastBox() {
    const auto& log = tarvel::ui::messageBoxLog();
    return log.empty() ? std::wstring() : log.back().text;
  }
  int sgdCom_ = -1;
};

// CheckSGDRepeat compares one new segment with those already there. It returns 1 and erases the
// new one on a repeat, returns 0 and keeps it otherwise; the older segment must survive either
// way.
TEST_F(SegmentLogic, RepeatOfOneNewSegment) {
  const int other = segmentComponent(L"SGD-二次", L"二次结构");
  AcDbObjectId older = zoneAt(0, 0, 6000, 6000);
  struct Case {
    const char* name;
    double x0, y0, x1, y1;
    bool otherCategory;
    // Serves as the expected return value and as the answer to whether the new segment is gone
    // afterwards.
    int repeated;
  };
  // The margin of 5 is what lets neighbours share an edge: the zone from x 6000 to 12000 is tested
  // from 6005 on and so misses the older edge at 6000. A zone 8 wide would have 8 - 2 * 5 = -2
  // left, hence the separate cases for narrow ones.
  const Case cases[] = {
      {"enclosing, same category", -1000, -1000, 7000, 7000, false, 1},
      {"enclosing, other category", -1000, -1000, 7000, 7000, true, 0},
      {"exact duplicate", 0, 0, 6000, 6000, false, 1},
      {"edge neighbour", 6000, 0, 12000, 6000, false, 0},
      {"corner neighbour", 6000, 6000, 9000, 9000, false, 0},
      // 8 wide: no boundary shrunk by 5; its own boundary decides.
      {"too narrow to shrink, lying on it", 3000, 1000, 3008, 9000, false, 1},
      // Unshrunk, a mere touch counts.
      {"too narrow to shrink, touching its edge", 6000, 1000, 6008, 9000, false, 1},
      {"too narrow to shrink, apart", 6010, 1000, 6018, 9000, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId fresh = zoneAt(c.x0, c.y0, c.x1, c.y1, c.otherCategory ? other : sgdCom_);
    EXPECT_EQ(logic().CheckSGDRepeat(fresh), c.repeated);
    EXPECT_EQ(erased(fresh), c.repeated == 1);
    EXPECT_FALSE(erased(older));
    // Clears the zones that were kept, so that every case meets the older one alone. If the edge
    // neighbour (x 6000 to 12000) stayed, the last case at x 6010 to 6018 would lie on it and
    // count as a repeat.
    KwFun::ent::Erase(fresh, true);
  }
}

// RemoveRepeatSGDs erases the repeats among the new segments and appends the others to the
// caller's array, in input order and without clearing what the array held.
TEST_F(SegmentLogic, RepeatOfSeveralNewSegments) {
  zoneAt(0, 0, 6000, 6000);
  AcDbObjectIdArray kept;
  AcDbObjectId before = makeLine();
  kept.append(before);
  // An empty list of new segments must leave the array as it was, with only the line put in
  // beforehand.
  logic().RemoveRepeatSGDs(AcDbObjectIdArray(), kept);
  EXPECT_EQ(kept.length(), 1);

  AcDbObjectId onTop = zoneAt(0, 0, 6000, 6000), beside = zoneAt(6000, 0, 9000, 6000);
  // Two new ones on each other are not compared with each other.
  AcDbObjectId twinA = zoneAt(20000, 0, 21000, 1000), twinB = zoneAt(20000, 0, 21000, 1000);
  logic().RemoveRepeatSGDs(ids({onTop, beside, twinA, twinB}), kept);
  // One entry from before plus beside and the two twins make 4. This is an ASSERT because the
  // lines below index the array.
  ASSERT_EQ(kept.length(), 4);
  EXPECT_EQ(kept[0], before);
  EXPECT_EQ(kept[1], beside);
  EXPECT_EQ(kept[2], twinA);
  EXPECT_EQ(kept[3], twinB);
  EXPECT_TRUE(erased(onTop));
  EXPECT_FALSE(erased(twinA) || erased(twinB) || erased(beside));
}

// A repeating segment on a locked layer is erased all the same and the layer
// locked again; one that cannot be erased (open elsewhere) is not reported
// gone and stays with the kept ones.
TEST_F(SegmentLogic, RepeatsOnALockedLayerAreErasedAndOnlyErasedOnesCount) {
  AcDbObjectId older = zoneAt(0, 0, 6000, 6000);
  const AcDbObjectId layerId = testsupport::layerOf(older);
  AcDbObjectId one = zoneAt(0, 0, 6000, 6000), several = zoneAt(0, 0, 6000, 6000);
  AcDbObjectId held = zoneAt(0, 0, 6000, 6000), heldToo = zoneAt(0, 0, 6000, 6000);
  // Locked only once all five zones exist, so the lock is met by the erasing and not by the
  // creation.
  testsupport::setLayerLocked(layerId, true);

  EXPECT_EQ(logic().CheckSGDRepeat(one), 1);
  EXPECT_TRUE(erased(one));
  AcDbObjectIdArray kept;
  logic().RemoveRepeatSGDs(ids({several}), kept);
  EXPECT_TRUE(kept.isEmpty());
  EXPECT_TRUE(erased(several));

  AcDbEntity* reader = nullptr;
  AcDbEntity* readerToo = nullptr;
  // An entity open for read cannot be opened for write, which makes the erase of these two fail
  // while the readers are held.
  ASSERT_EQ(acdbOpenObject(reader, held, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(readerToo, heldToo, AcDb::kForRead), Acad::eOk);
  // The segment does lie on the older one, yet the result is 0: the return value tells that a
  // segment was erased, not that a repeat was found.
  EXPECT_EQ(logic().CheckSGDRepeat(held), 0);
  logic().RemoveRepeatSGDs(ids({heldToo}), kept);
  // Both readers have to be closed before the final check that the database has no open objects.
  reader->close();
  readerToo->close();
  EXPECT_FALSE(erased(held));
  EXPECT_FALSE(erased(heldToo));
  EXPECT_EQ(kept.length(), 1);
  EXPECT_TRUE(kept.contains(heldToo));

  EXPECT_FALSE(erased(older));
  EXPECT_TRUE(testsupport::isLayerLocked(layerId));
  testsupport::setLayerLocked(layerId, false);
  EXPECT_EQ(db_->numOpenObjects(), 0);
}

TEST_F(SegmentLogic, CreationRefusalsLeaveNothing) {
  // A closed triangle with an area of only 0.125, which CreateSGD refuses.
  AcDbPolyline dot = repeattest::poly({{0, 0, 0}, {0.5, 0.5, 0}, {0, 0.5, 0}}, true);
  AcDbObjectId id;
  EXPECT_EQ(logic().CreateSGD(sgdCom_, dot, id), RTERROR);
  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(0, 0, 0));
  pts.append(AcGePoint3d(100, 0, 0));
  pts.append(AcGePoint3d(100, 100, 0));
  AcArray<double> bulges;
  // One bulge for three points: the two arrays do not match in length, and the outline is refused.
  bulges.append(0.0);
  EXPECT_EQ(logic().CreateSGD(sgdCom_, pts, bulges, id), RTERROR);
  AcDbPolyline square = rectangle(0, 0, 1000, 1000);
  EXPECT_EQ(logic().CreateSGD(comOfType(804), square, id), RTERROR);  // an apron's component
  EXPECT_EQ(logic().CreateSGD(-1, square, id), RTERROR);
  EXPECT_TRUE(modelSpace().isEmpty());
  // The refusals so far must come without the segment layer being made as a side effect.
  EXPECT_FALSE(hasLayer(L"KW_施工段"));
  {
    // Here the input is good and the append itself is refused, so this covers the later failure:
    // the message appears in the transcript, and neither an entity, a layer nor an open object
    // remains. The block ends the refusal's lifetime before the checks.
    VxPubFun::CAppendRefusal refusal(0);
    EXPECT_EQ(logic().CreateSGD(sgdCom_, square, id), RTERROR);
  }
  EXPECT_TRUE(tarvel::transcript().contains(L"创建施工段失败！"));
  EXPECT_TRUE(modelSpace().isEmpty());
  EXPECT_FALSE(hasLayer(L"KW_施工段"));
  EXPECT_EQ(db_->numOpenObjects(), 0);
}

TEST_F(SegmentLogic, SegmentsOnTheirLayerFromEveryOutline) {
  // The layer of the segment component's type is made when missing.
  AcDbPolyline square = rectangle(0, 0, 1000, 1000);
  AcDbObjectId a;
  ASSERT_EQ(logic().CreateSGD(sgdCom_, square, a), RTNORM);
  EXPECT_TRUE(hasLayer(L"KW_施工段"));

  CGeArea area(rectangle(2000, 0, 3000, 1000));
  AcDbObjectId b;
  ASSERT_EQ(logic().CreateSGD(sgdCom_, area, b), RTNORM);
  AcDbObjectId curve = append(new AcDbPolyline(rectangle(4000, 0, 5000, 1000)));
  AcDbObjectId c;
  ASSERT_EQ(logic().CreateSGD(sgdCom_, curve, c), RTNORM);
  EXPECT_FALSE(erased(curve));  // the user's curve stays

  // The rectangle command's form: the current component, straight edges.
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(sgdCom_));
  AcGePoint3dArray corners;
  for (auto [x, y] : {std::pair{6000.0, 0.0}, {7000.0, 0.0}, {7000.0, 1000.0}, {6000.0, 1000.0}})
    corners.append(AcGePoint3d(x, y, 0));
  AcDbObjectId d;
  // This form takes no component argument and uses the current one, so SetCurComID has to come
  // first.
  ASSERT_EQ(logic().Comp_DrawSGD(corners, d), RTNORM);
  AcDbObjectId untouched;
  AcGePoint3dArray one;
  one.append(AcGePoint3d(0, 0, 0));
  // A single point gives no outline. The call fails and leaves the output id null.
  EXPECT_EQ(logic().Comp_DrawSGD(one, untouched), RTERROR);
  EXPECT_TRUE(untouched.isNull());

  // All four outlines are squares of 1000 by 1000, so whichever form made the segment, the area is
  // 1e6 and the layer and component are the same.
  for (const AcDbObjectId& id : {a, b, c, d}) {
    CKwAcSGD* sgd = nullptr;
    ASSERT_EQ(acdbOpenObject(sgd, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(std::wstring(sgd->layer()), L"KW_施工段");
    EXPECT_EQ(sgd->GetComId(), sgdCom_);
    double areaValue = 0;
    AcDbPolyline bound;
    sgd->GetBound(bound);
    bound.getArea(areaValue);
    EXPECT_NEAR(areaValue, 1e6, 1e-6);
    sgd->close();
  }

  // Only segments named in the map get an order; b is left out and still reads 0.
  std::map<AcDbObjectId, int> orders{{a, 3}, {d, 1}};
  logic().Comp_SetSGDOrder(orders);
  EXPECT_EQ(GetSGDOrder(a), 3);
  EXPECT_EQ(GetSGDOrder(d), 1);
  EXPECT_EQ(GetSGDOrder(b), 0);
}

// Of the four components only the apron yields rows: the drain's type maps to a null item list,
// the well's type is not in the map, and the bare entity has no component id.
TEST_F(SegmentLogic, AssignmentByChoiceWritesOneRowPerChosenItem) {
  AcDbObjectId zone = zoneAt(0, 0, 6000, 6000);
  AcDbObjectId apron = makeCom(&CKwAcSS::desc, 804, repeattest::Shape::Line);
  AcDbObjectId drain = makeCom(&CKwAcPSG::desc, 808, repeattest::Shape::Line);
  AcDbObjectId well = makeCom(&CKwAcWell::desc, 810, repeattest::Shape::Area);
  auto* bare = new CKwAcSS();  // no component id
  bare->SetPolyCent(segment(0, 0, 100, 0));
  AcDbObjectId noComId = append(bare);

  // The last field marks an item as chosen. Two of the three are, so the apron gets rows for 80401
  // and 80403 and none for 80402.
  CArray<SGDInfo> apronItems;
  apronItems.Add(SGDInfo{804, 80401, L"面积", 1});
  apronItems.Add(SGDInfo{804, 80402, L"长度", 0});
  apronItems.Add(SGDInfo{804, 80403, L"体积", 1});
  SGDInfoMap choice{{804, &apronItems}, {808, nullptr}};
  logic().Comp_AssignComsToSGDByChoice(ids({apron, drain, well, noComId}), zone, choice);

  const auto rows = members();
  ASSERT_EQ(rows.size(), 2u);
  const CString handle = KwFun::cad::Handle2Str(apron);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].comId, comOfType(804));
    EXPECT_EQ(rows[i].handle, handle);
    EXPECT_EQ(rows[i].segComId, sgdCom_);
  }
  EXPECT_EQ(rows[0].parmId, 80401);
  EXPECT_EQ(rows[1].parmId, 80403);

  // A segment without a component id records nothing.
  auto* bareZone = new CKwAcSGD();
  bareZone->SetBound(rectangle(0, 0, 10, 10));
  AcDbObjectId noZoneId = append(bareZone);
  // The map holds the address of apronItems, so this change reaches the next call. With 80402
  // newly chosen, a recorded assignment would show as a further row, and the count staying at 2
  // proves that none was written.
  apronItems[1].chosen = 1;
  logic().Comp_AssignComsToSGDByChoice(ids({apron}), noZoneId, choice);
  EXPECT_EQ(members().size(), 2u);
  EXPECT_TRUE(tarvel::ui::messageBoxLog().empty());  // this route reports nothing
}

TEST_F(SegmentLogic, AssignmentByRuleReportsTheFailedTypesOnce) {
  // The seeded rules put aprons and drains in categories of their own; the
  // zone takes the apron's category.
  std::unique_ptr<NDataModelDataSet> rules(CAccessProject_CalRule_SgdLbTable().GetDataSet());
  // Finds the row of a type's whole-type rule (parmid 9999). Rows count from 1, so 0 can mean not
  // found. It searches anew on every call, which keeps it right after DeleteRow has shifted the
  // rows.
  auto wholeTypeRow = [&](int type) {
    for (int r = 1; r <= rules->GetRowCount(); ++r)
      if (rules->GetAsInteger(r, L"comtype") == type && rules->GetAsInteger(r, L"parmid") == 9999) return r;
    return 0;
  };
  ASSERT_GT(wholeTypeRow(804), 0);
  ASSERT_TRUE(rules->SetAsString(wholeTypeRow(804), L"sgdlb", L"装饰工程"));
  ASSERT_TRUE(rules->SetAsString(wholeTypeRow(808), L"sgdlb", L"土方工程"));
  ASSERT_TRUE(rules->DeleteRow(wholeTypeRow(810)));  // light wells: no rule
  // The edits above are made in the data set; saving it puts them into the rule table that the
  // assignment goes by.
  ASSERT_TRUE(CAccessProject_CalRule_SgdLbTable().SaveDataSet(rules.get()));
  const int zoneCom = segmentComponent(L"SGD-装饰", L"装饰工程");
  AcDbObjectId zone = zoneAt(0, 0, 6000, 6000, zoneCom);

  AcDbObjectId apron = makeCom(&CKwAcSS::desc, 804, repeattest::Shape::Line);
  AcDbObjectId well = makeCom(&CKwAcWell::desc, 810, repeattest::Shape::Area);
  logic().Comp_AssignComsToSGD(ids({apron, well}), zone);
  ASSERT_EQ(tarvel::ui::messageBoxLog().size(), 1u);
  const auto& box = tarvel::ui::messageBoxLog().back();
  EXPECT_EQ(box.text, L"构件指定分区成功！");  // the well, without a rule, is left out silently
  EXPECT_EQ(box.caption, L"指定分区");
  // The success box carries the warning icon too. Masking the style leaves its button bits out of
  // the comparison.
  EXPECT_EQ(box.style & MB_ICONWARNING, static_cast<UINT>(MB_ICONWARNING));
  auto rows = members();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].parmId, 9999);
  EXPECT_EQ(rows[0].segComId, zoneCom);

  // The drains' rule says 土方工程 while the zone is 装饰工程, so both fail, and so does the entity
  // without a component id.
  AcDbObjectId drain1 = makeCom(&CKwAcPSG::desc, 808, repeattest::Shape::Line);
  AcDbObjectId drain2 = makeCom(&CKwAcPSG::desc, 808, repeattest::Shape::Line);
  auto* bare = new CKwAcSS();
  bare->SetPolyCent(segment(0, 0, 100, 0));
  AcDbObjectId noComId = append(bare);
  logic().Comp_AssignComsToSGD(ids({drain1, noComId, drain2}), zone);
  const std::wstring drainName = CGJType_ListArray::GetComTypeName(808).GetString();
  const std::wstring apronName = CGJType_ListArray::GetComTypeName(804).GetString();
  // Two failed drains give one line, and the types stand in the order of their first failure: 808
  // before 804. The bare entity is still listed under the apron's type name.
  EXPECT_EQ(lastBox(), L"以下构件指定失败:\n[" + drainName + L"]\n[" + apronName + L"]\n");
  // The one row is the apron's from the first assignment; the failed call added none.
  EXPECT_EQ(members().size(), 1u);
}

}  // namespace
