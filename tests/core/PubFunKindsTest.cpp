// Kinds and component ids of the entity utility singleton.
#include <gtest/gtest.h>

#include "common/GenCommandTarvel.h"
#include "entities/EntityTestSupport.h"

namespace {

struct KindCase {
  AcRxClass* (*desc)();
  short comType;
  int code;
};
// The tests below take the apron as kKinds[5], so a row added or moved before it would change what
// they test. Code 20 is not used by any row.
const KindCase kKinds[] = {
    {&CKwAcBuildArea::desc, 812, 1},    {&CKwAcHJD::desc, 809, 2},        {&CKwAcOuterCom::desc, 801, 3},
    {&CKwAcPD::desc, 807, 4},           {&CKwAcPSG::desc, 808, 5},        {&CKwAcSS::desc, 804, 6},
    {&CKwAcStep::desc, 806, 7},         {&CKwAcTY::desc, 805, 8},         {&CKwAcWell::desc, 810, 9},
    {&CKwAcPointCom::desc, 901, 10},    {&CKwAcLineCom::desc, 902, 11},   {&CKwAcAreaCom::desc, 903, 12},
    {&CKwAcCubeCom::desc, 904, 13},     {&CKwAcOuterWallNode::desc, 811, 14}, {&CKwAcRailing::desc, 803, 15},
    {&CKwAcRailingBoard::desc, 814, 16}, {&CKwAcPitOfWell::desc, 510, 17}, {&CKwAcYtypzs::desc, 815, 18},
    {&CKwAcYaDing::desc, 813, 19},      {&CKwAcStepEx::desc, 816, 21},    {&CKwAcPDEx::desc, 817, 22},
    {&CKwAcSGD::desc, 818, 23},
};

class PubFunKinds : public enttest::EntityTest {
 protected:
  CPubFunTarvel& fun() { return *CPubFunTarvel::Instance(); }
  // Sets no geometry, since kinds and component ids do not depend on it. The component id must
  // suit the class, or SetComId refuses it.
  AcDbObjectId make(const KindCase& c, int* comIdOut = nullptr) {
    auto* ent = CKwAcEntity::cast(c.desc()->create());
    EXPECT_NE(ent, nullptr);
    int comId = comOfType(c.comType);
    EXPECT_GT(comId, 0) << c.comType;
    EXPECT_TRUE(ent->SetComId(comId)) << c.comType;
    if (comIdOut) *comIdOut = comId;
    return append(ent);
  }
  AcDbObjectId line() { return append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))); }
};

TEST_F(PubFunKinds, EveryClassHasItsKindAndOnlySegmentsAreNotOwn) {
  for (const auto& c : kKinds) {
    int comId = 0;
    AcDbObjectId id = make(c, &comId);
    SCOPED_TRACE(tarvel::toUtf8(c.desc()->name()));
    EXPECT_EQ(fun().GetEntType(id), c.code);
    // Code 23 is reported by GetEntType, yet the other queries treat such an entity as not own.
    bool own = c.code != 23;
    EXPECT_EQ(fun().IsEntOfType(c.code, id), own ? 1 : 0);
    EXPECT_EQ(fun().IsOwnEnt(id), own ? 1 : 0);
    // The -7 must survive when GetComId answers 0: a failing call leaves the output alone.
    int got = -7;
    EXPECT_EQ(fun().GetComId(id, got), own ? 1 : 0);
    EXPECT_EQ(got, own ? comId : -7);
    // Kinds 16 and 19 are own and carry a component id, but their component type is still not
    // matched to their kind.
    EXPECT_EQ(fun().IsComTypeOfEntType(c.code, comId), (own && c.code != 16 && c.code != 19) ? 1 : 0);
    // 23 is in this list too, so IsEntOfType refuses it even for the class whose code it is.
    for (int other : {0, 20, 23, 99}) EXPECT_EQ(fun().IsEntOfType(other, id), 0) << other;
  }
}

TEST_F(PubFunKinds, PlainEntitiesAreOfNoKind) {
  AcDbObjectId a = line(), b = line();
  EXPECT_EQ(fun().GetEntType(a), 0);
  EXPECT_EQ(fun().IsOwnEnt(a), 0);
  // Two plain lines share kind 0 and therefore count as the same type, so a 1 here does not mean
  // that either is a component.
  EXPECT_EQ(fun().IsSameEntType(a, b), 1);
  CString text = L"unchanged";
  EXPECT_EQ(fun().GetComIdText(a, text), 0);
  EXPECT_EQ(text, CString(L"unchanged"));
  EXPECT_EQ(fun().SetEntComId(a, 5), 0);
  EXPECT_EQ(fun().GetEntType(AcDbObjectId()), 0);
}

TEST_F(PubFunKinds, ComponentIdsAreComparedAndWritten) {
  int ssId = 0;
  AcDbObjectId ss = make(kKinds[5], &ssId);
  AcDbObjectId ss2 = make(kKinds[5]);
  AcDbObjectId plain = line();
  EXPECT_EQ(fun().IsSameComId(ss, ss2), 1);
  EXPECT_EQ(fun().IsSameComId(ss, plain), 0);
  EXPECT_EQ(fun().IsSameEntType(ss, ss2), 1);
  EXPECT_EQ(fun().IsSameEntType(ss, plain), 0);
  CString text;
  EXPECT_EQ(fun().GetComIdText(ss, text), 1);
  EXPECT_EQ(text, CString(std::to_wstring(ssId).c_str()));

  // A component id of the wrong type is refused by the entity and nothing changes.
  int wellId = comOfType(810);
  // A component of type 810 does not fit an apron, so the id read back afterwards must be the
  // first one.
  EXPECT_EQ(fun().SetEntComId(ss, wellId), 0);
  int got = 0;
  fun().GetComId(ss, got);
  EXPECT_EQ(got, ssId);
  EXPECT_EQ(fun().UpdateEntFromDb(ss), 1);
  EXPECT_EQ(fun().UpdateEntFromDb(plain), 0);
}

TEST_F(PubFunKinds, AnEntityOpenForWriteElsewhereAnswersNoKind) {
  AcDbObjectId ss = make(kKinds[5]);
  AcDbObject* writer = nullptr;
  // The writer blocks even a read open, so a real apron answers 0 just like a plain line, and
  // comId keeps its -3. A caller cannot tell the two cases apart by the kind.
  ASSERT_EQ(acdbOpenObject(writer, ss, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(fun().GetEntType(ss), 0);
  int comId = -3;
  EXPECT_EQ(fun().GetComId(ss, comId), 0);
  EXPECT_EQ(comId, -3);
  writer->close();
}

}  // namespace
