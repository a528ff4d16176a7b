// The parameter library: every kind's class, created by name as the kernel
// creates it, of the right kind, with its members as constructed.
#include <gtest/gtest.h>

#include <memory>

#include "project/KwEntParm.h"

namespace {

// One expected class. The name is text because the test looks the class up at run time instead of
// naming its type, so a class that compiles but cannot be found by name fails its row.
struct KindRow {
  const char* className;
  int kind;
  CRuntimeClass* base;  // the shared layout it derives from
};

}  // namespace

TEST(ParmClasses, EveryKindHasItsClass) {
  // Kinds 9 and 20 have no row. A row with CKwEntParm as base claims no shared layout; the check
  // on r.base then repeats the general one.
  const KindRow rows[] = {
      {"CBuildAreaParm", 1, RUNTIME_CLASS(CKwEntParm)},      {"CHJDParm", 2, RUNTIME_CLASS(CKwEntParm)},
      
      {"COuterComParm", 3, RUNTIME_CLASS(CKwEntParm)},       {"CPDParm", 4, RUNTIME_CLASS(CPointDirParm)},
      {"CPSGParm", 5, RUNTIME_CLASS(CKwEntParm)},            {"CSSParm", 6, RUNTIME_CLASS(CKwEntParm)},
      {"CStepParm", 7, RUNTIME_CLASS(CPointDirParm)},        {"CTYParm", 8, RUNTIME_CLASS(CLineNodeParm)},
      {"CPointComParm", 10, RUNTIME_CLASS(CKwEntParm)},      {"CLineComParm", 11, RUNTIME_CLASS(CKwEntParm)},
      {"CAreaComParm", 12, RUNTIME_CLASS(CKwEntParm)},       {"CCubeComParm", 13, RUNTIME_CLASS(CKwEntParm)},
      {"COuterWallNodeParm", 14, RUNTIME_CLASS(CLineNodeParm)}, {"CRailingParm", 15, RUNTIME_CLASS(CKwEntParm)},
      {"CRailingBoardParm", 16, RUNTIME_CLASS(CLineNodeParm)}, {"CPitOfWellParm", 17, RUNTIME_CLASS(CKwEntParm)},
      {"CYtypzsParm", 18, RUNTIME_CLASS(CKwEntParm)},        {"CYaDingParm", 19, RUNTIME_CLASS(CLineNodeParm)},
      {"CStepExParm", 21, RUNTIME_CLASS(CFreeOutlineParm)},  {"CPDExParm", 22, RUNTIME_CLASS(CFreeOutlineParm)},
      {"CSGDParm", 23, RUNTIME_CLASS(CKwEntParm)},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.className);
    CRuntimeClass* cls = CRuntimeClass::FromName(r.className);
    // An ASSERT leaves the whole test, so later rows are not tried after a class is missing; the
    // next line needs a valid pointer.
    ASSERT_NE(cls, nullptr);
    // The created object belongs to the caller, hence the unique_ptr.
    std::unique_ptr<CObject> obj(cls->CreateObject());
    ASSERT_NE(obj, nullptr);
    // This has to stop the test on failure: the static_cast below is only valid for an object that
    // really derives from CKwEntParm.
    ASSERT_TRUE(obj->IsKindOf(RUNTIME_CLASS(CKwEntParm)));
    EXPECT_TRUE(obj->IsKindOf(r.base));
    auto* parm = static_cast<CKwEntParm*>(obj.get());
    EXPECT_EQ(parm->GetKind(), r.kind);
    // A new object is bound to nothing yet: component id -1, component type 0 and a null handle.
    EXPECT_EQ(parm->GetComId(), -1);
    EXPECT_EQ(parm->GetComtype(), 0);
    EXPECT_TRUE(parm->GetHandle().isNull());
    // Siblings: no parameter class is another one's kind.
    for (const auto& other : rows) {
      // Rows are told apart by address, so each object is checked against the 20 other classes.
      // CStepExParm and CPDExParm, for example, share CFreeOutlineParm but must not derive from
      // each other.
      if (&other != &r) {
        EXPECT_FALSE(obj->IsKindOf(CRuntimeClass::FromName(other.className))) << other.className;
      }
    }
  }
  // The shared layouts are not creatable by themselves.
  EXPECT_EQ(RUNTIME_CLASS(CLineNodeParm)->CreateObject(), nullptr);
}

TEST(ParmClasses, BaseValuesAndConstructedMembers) {
  // Held through the base on purpose: the id, type and handle are set and read there, and the cast
  // further down reaches the members of the derived class in the same object.
  std::unique_ptr<CKwEntParm> p(new COuterComParm);
  p->SetComId(57);
  p->SetComtype(801);
  p->SetHandle(AcDbHandle(0x2A));
  EXPECT_EQ(p->GetComId(), 57);
  EXPECT_EQ(p->GetComtype(), 801);
  EXPECT_EQ(p->GetHandle().value(), 0x2Au);
  auto* oc = static_cast<COuterComParm*>(p.get());
  EXPECT_EQ(oc->m_dQuotiety, 1.0);
  EXPECT_EQ(oc->m_nFreeDraw, 0);
  EXPECT_EQ(oc->m_plOutline.numVerts(), 0u);

  CYtypzsParm y;
  EXPECT_EQ(y.m_dThickness, 0.0);
  CTYParm ty;
  EXPECT_EQ(ty.m_arrNodeBG.length(), 0);
  EXPECT_TRUE(ty.m_vecDir.isZeroLength());
  CHJDParm hjd;
  EXPECT_EQ(hjd.m_arrBorder1.GetSize(), 0);
  hjd.m_arrBorder1.Add(CGeBorder(AcGePoint3d(0, 150, 0), AcGePoint3d(1000, 150, 0)));
  // The copy must bring the border array along, not just the plain members; the same is asked of
  // CStepExParm and its elevations below.
  CHJDParm hjdCopy = hjd;
  EXPECT_EQ(hjdCopy.m_arrBorder1.GetSize(), 1);
  CStepExParm step;
  step.m_arrDiBG.append(-450.0);
  step.m_dLength = 1200;
  CStepExParm copy = step;
  EXPECT_EQ(copy.m_arrDiBG.length(), 1);
  EXPECT_EQ(copy.m_dLength, 1200);
}

// What a view prints of a parameter object: its members in order, each as text.
TEST(ParmClasses, MembersAsTexts) {
  CStepExParm steps;
  // The third argument is the bulge of the segment that starts at this vertex, so 0.5 is printed
  // with vertex 0 while the 0.25 of the last vertex does not appear in the expected text.
  steps.m_plOutline.addVertexAt(0, AcGePoint2d(0, 0), 0.5);
  steps.m_plOutline.addVertexAt(1, AcGePoint2d(1000, 0), 0.25);  // the last vertex of an open line starts no arc
  steps.m_nMirror = 1;
  steps.m_vecDir = AcGeVector3d(1, 0, 0);
  steps.m_arrDiBG.append(-450);
  steps.m_dLength = 1234.5;
  CParms members;
  steps.ListMembers(members);
  // The order counts, as entries are compared by index. Members left unset are listed too: the two
  // outlines without vertices still take a place each, which gives seven entries.
  const std::pair<const wchar_t*, const wchar_t*> expected[] = {
      {L"outline", L"open, 2 vertices: 0,0 (b 0.5); 1000,0"},
      {L"boundary", L"no vertices"},
      {L"minimum outline", L"no vertices"},
      {L"mirror", L"1"},
      {L"direction", L"1,0,0"},
      {L"bottom elevations", L"-450"},
      {L"length", L"1234.5"},
  };
  // Stops here on a wrong count, so the loop never asks for an entry that is not there.
  ASSERT_EQ(members.GetCount(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(members.GetAt(i).GetName(), CString(expected[i].first)) << i;
    EXPECT_EQ(members.GetAt(i).GetValue(), CString(expected[i].second)) << i;
  }

  CHJDParm hjd;
  hjd.m_arrBorder1.Add(CGeBorder(AcGePoint3d(0, 150, 0), AcGePoint3d(1000, 150, 0)));
  // A bulge of 1 is a half circle and is printed as "(b 1)"; the straight border before it prints
  // no bulge. Borders built from 3D and from 2D points give the same form of text.
  hjd.m_arrBorder1.Add(CGeBorder(AcGePoint2d(1000, 150), AcGePoint2d(1000, 1150), 1.0));
  // The list still holds the seven entries of the steps object.
  members.RemoveAll();
  hjd.ListMembers(members);
  CString side1, points;
  ASSERT_TRUE(members.GetValue(L"side 1", side1));
  EXPECT_EQ(side1, CString(L"2 borders: 0,150 -> 1000,150; 1000,150 -> 1000,1150 (b 1)"));
  ASSERT_TRUE(members.GetValue(L"boundary points", points));
  EXPECT_EQ(points, CString(L"(empty)"));

  // A class without members of its own lists nothing.
  CSGDParm sgd;
  members.RemoveAll();
  sgd.ListMembers(members);
  EXPECT_EQ(members.GetCount(), 0);
}
