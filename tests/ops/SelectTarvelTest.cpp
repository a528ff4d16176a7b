// The module's selection class: its entities with their component ids.
#include <gtest/gtest.h>

#include "kernel/transport/DataTransport.h"
#include "ops/OpsTestSupport.h"
#include "operations/SelectTarvel.h"

namespace {

// Fills a drawing with a few entities and compares what one selection object lists with the ids
// noted while making them. GetAllEntImp appends to two arrays in step, so an entity and its
// component id share an index. The framework's Select calls return a count instead and keep their
// result in the object until GetSelIds reads it.
class SelectTarvelTest : public opstest::OpsTest {
 protected:
  // A slab with an outline but no component, which the module's list must pass over.
  AcDbObjectId makeSlab() {
    auto* slab = CKwAcBan::cast(CKwAcBan::desc()->create());
    EXPECT_NE(slab, nullptr);
    slab->SetBound(testsupport::rect(0, 0, 100, 100));
    return testsupport::appendClosed(db, slab);
  }

  // Copies into a standard vector, which compares by value in an EXPECT_EQ.
  static std::vector<AcDbObjectId> idsOf(const AcDbObjectIdArray& a) {
    std::vector<AcDbObjectId> out;
    for (int i = 0; i < a.length(); ++i) out.push_back(a[i]);
    return out;
  }
  static std::vector<int> intsOf(const AcArray<int>& a) {
    std::vector<int> out;
    for (int i = 0; i < a.length(); ++i) out.push_back(a[i]);
    return out;
  }

  CSelectTarvel select;
};

TEST_F(SelectTarvelTest, ListsTheModulesComponentsInModelSpaceOrder) {
  int apronCom = -1, pitCom = -1;
  AcDbObjectId apron1 = make(&CKwAcSS::desc, 804, &apronCom);
  AcDbObjectId segment = make(&CKwAcSGD::desc, 818);
  AcDbObjectId pit = make(&CKwAcPitOfWell::desc, 510, &pitCom);
  AcDbObjectId line = makeLine();
  AcDbObjectId slab = makeSlab();
  AcDbObjectId erased = make(&CKwAcSS::desc, 804);
  ASSERT_EQ(KwFun::ent::Erase(erased), 1);
  int otherApron = newComponent(804, L"散水二");
  AcDbObjectId apron2 = makeWithCom(&CKwAcSS::desc, otherApron);
  AcDbObjectId noComponent = makeWithCom(&CKwAcTY::desc, -1);

  AcDbObjectIdArray ids;
  AcArray<int> comIds;
  AcDbObjectId earlier = line;
  // Entries already in the arrays must survive in front, which the id of the line and the 99 show.
  ids.append(earlier);
  comIds.append(99);
  ASSERT_EQ(select.GetAllEntImp(ids, comIds), 1);
  // The segment, the line, the slab and the erased apron are missing; the entity without a
  // component is listed with -1.
  EXPECT_EQ(idsOf(ids), (std::vector<AcDbObjectId>{earlier, apron1, pit, apron2, noComponent}));
  EXPECT_EQ(intsOf(comIds), (std::vector<int>{99, apronCom, pitCom, otherApron, -1}));
  (void)segment;
  (void)slab;
}

// The model space holds a line, so empty here means without components of the module.
TEST_F(SelectTarvelTest, EmptyModelSpaceAnswersOneAndAppendsNothing) {
  makeLine();
  AcDbObjectIdArray ids;
  AcArray<int> comIds;
  ASSERT_EQ(select.GetAllEntImp(ids, comIds), 1);
  EXPECT_EQ(ids.length(), 0);
  EXPECT_EQ(comIds.length(), 0);
}

TEST_F(SelectTarvelTest, AnEntityThatDoesNotOpenIsLeftOut) {
  AcDbObjectId held = make(&CKwAcSS::desc, 804);
  AcDbObjectId pit = make(&CKwAcPitOfWell::desc, 510);
  AcDbEntity* open = nullptr;
  // Held open for write, the apron cannot be opened by the selection, which still answers 1.
  ASSERT_EQ(acdbOpenObject(open, held, AcDb::kForWrite), Acad::eOk);
  AcDbObjectIdArray ids;
  AcArray<int> comIds;
  EXPECT_EQ(select.GetAllEntImp(ids, comIds), 1);
  open->close();
  EXPECT_EQ(idsOf(ids), std::vector<AcDbObjectId>{pit});
  EXPECT_EQ(comIds.length(), 1);
}

// The framework's selections stand on the list.
TEST_F(SelectTarvelTest, FrameworkSelectionsByTypeAndComponent) {
  int apronCom = -1;
  AcDbObjectId apron = make(&CKwAcSS::desc, 804, &apronCom);
  AcDbObjectId pit = make(&CKwAcPitOfWell::desc, 510);
  make(&CKwAcSGD::desc, 818);
  // Two of the three entities: the construction segment does not count.
  EXPECT_EQ(select.SelectAll(), 2);
  EXPECT_EQ(select.SelectByComType(510), 1);
  EXPECT_EQ(idsOf(select.GetSelIds()), std::vector<AcDbObjectId>{pit});
  // Replaces the selection by type made before it.
  EXPECT_EQ(select.SelectByComId(apronCom), 1);
  EXPECT_EQ(idsOf(select.GetSelIds()), std::vector<AcDbObjectId>{apron});
  EXPECT_EQ(select.SelectByComType(818), 0);
  select.Release();
}

}  // namespace
