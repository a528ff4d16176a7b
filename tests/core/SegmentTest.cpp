// Segment categories of components and the order of construction segments.
#include <gtest/gtest.h>

#include "core/CoreTestSupport.h"
#include "operations/TarvelSGD.h"

namespace {

using coretest::Shape;

class Segment : public coretest::CoreTest {
 protected:
  AcDbObjectId segment(int order) {
    AcDbObjectId id = makeCom(&CKwAcSGD::desc, 818, Shape::Area);
    SetSGDOrder(id, order);
    return id;
  }
  static AcDbObjectIdArray ids(std::initializer_list<AcDbObjectId> list) {
    AcDbObjectIdArray a;
    for (const auto& id : list) a.append(id);
    return a;
  }
  static void erase(const AcDbObjectId& id) {
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
    ent->erase();
    ent->close();
  }
};

TEST_F(Segment, OrderIsReadAndWritten) {
  AcDbObjectId sgd = segment(0);
  EXPECT_EQ(GetSGDOrder(sgd), 0);
  SetSGDOrder(sgd, 7);
  EXPECT_EQ(GetSGDOrder(sgd), 7);

  // Not a segment, or not there: nothing written, 0 read.
  AcDbObjectId well = makeCom(&CKwAcWell::desc, 810, Shape::Area);
  SetSGDOrder(well, 3);
  EXPECT_EQ(GetSGDOrder(well), 0);
  EXPECT_EQ(GetSGDOrder(AcDbObjectId()), 0);

  // A segment open for read elsewhere reads, but is not written.
  AcDbObject* reader = nullptr;
  ASSERT_EQ(acdbOpenObject(reader, sgd, AcDb::kForRead), Acad::eOk);
  SetSGDOrder(sgd, 9);
  EXPECT_EQ(GetSGDOrder(sgd), 7);
  reader->close();
}

TEST_F(Segment, RenumberingGivesEachSegmentItsPlaceInTheDrawing) {
  AcDbObjectId s0 = segment(40), s1 = segment(41);
  AcDbObjectId apron = makeCom(&CKwAcSS::desc, 804, Shape::Line);  // not counted
  AcDbObjectId s2 = segment(42);
  struct Case {
    const char* name;
    AcDbObjectIdArray renumber;
    std::vector<int> orders;  // of s0, s1, s2 afterwards
  };
  const Case cases[] = {
      {"the last one", ids({s2}), {40, 41, 2}},
      {"others are skipped", ids({apron, AcDbObjectId(), s1}), {40, 1, 2}},
      {"nothing valid", ids({AcDbObjectId(), apron}), {40, 1, 2}},
      {"all, in any order", ids({s2, s0, s1}), {0, 1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RenumberSGDs(c.renumber);
    EXPECT_EQ((std::vector<int>{GetSGDOrder(s0), GetSGDOrder(s1), GetSGDOrder(s2)}), c.orders);
  }
  EXPECT_EQ(GetSGDOrder(apron), 0);

  // An erased segment leaves the list: those after it move up.
  erase(s0);
  RenumberSGDs(ids({s0, s1, s2}));
  EXPECT_EQ(GetSGDOrder(s1), 0);
  EXPECT_EQ(GetSGDOrder(s2), 1);

  AcDbObjectId s3 = segment(99);
  RenumberSGD(s3);
  EXPECT_EQ(GetSGDOrder(s3), 2);
  RenumberSGD(apron);
  EXPECT_EQ(GetSGDOrder(apron), 0);
}

TEST_F(Segment, CategoryIsTheStoredAttribute) {
  int sgd = comOfType(818);
  int apron = comOfType(804);
  setAttr(apron, L"SGDLB", L"装饰工程");
  EXPECT_EQ(GetSGDCategory(apron), CString(L"装饰工程"));
  setAttr(sgd, L"SGDLB", L"");
  EXPECT_EQ(GetSGDCategory(sgd), CString(L""));
  EXPECT_EQ(GetSGDCategory(-1), CString(L""));
  EXPECT_EQ(GetSGDCategory(987654), CString(L""));
}

TEST_F(Segment, ListOfSegmentComponentsCoversEveryFloor) {
  int floorId = -1;
  ASSERT_TRUE(CAccessProject_FloorTable().InsertFloor(L"2层", 1, floorId));
  int upper = -1;
  ASSERT_TRUE(CAccessProject_ComponentsTable().InsertGJ(818, floorId, L"SGD-2", upper));

  CUIntArray comIds;
  CStringArray names;
  comIds.Add(123456);
  names.Add(L"stale");
  GetSGDComList(0, comIds, names);
  ASSERT_EQ(comIds.GetSize(), names.GetSize());
  ASSERT_GE(comIds.GetSize(), 2);
  bool seeded = false, second = false;
  for (INT_PTR i = 0; i < comIds.GetSize(); ++i) {
    int id = static_cast<int>(comIds[i]);
    EXPECT_NE(id, 123456);
    EXPECT_EQ(CVxComponentManager::Instance()->GetComType(id), 818);
    EXPECT_EQ(names[i], CVxComponentManager::Instance()->GetComName(id));
    seeded |= id == comOfType(818);
    second |= id == upper;
  }
  EXPECT_TRUE(seeded);
  EXPECT_TRUE(second);
}

}  // namespace
