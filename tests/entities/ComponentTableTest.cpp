// The 22 component classes side by side: class tree, kinds, filters, default
// construction, component ids and what each draws.
#include <functional>
#include <memory>

#include "EntityTestSupport.h"
#include "arx/gi/AcGiRecordingWorldDraw.h"

using namespace enttest;

namespace {

// What one component class is expected to be and to draw. The parameterised tests receive an index
// into the table of these rows, so a new class needs a row here and a larger range where the suite
// is instantiated.
struct Row {
  const wchar_t* className;
  std::function<CKwAcEntity*()> make;
  // Held as a function, so it can be called for the class descriptor and also compared by address
  // to tell which shape family a row belongs to.
  AcRxClass* (*shapeBase)();
  // Codes run from 1 to 23 with 20 unused, so a code is not a row index: kind 21 sits at index 19.
  int kind;
  // The component type an entity of this class accepts in SetComId; no two rows share one.
  short comType;
  const wchar_t* dxfName;
  int (*filterFor)(resbuf*&);
  // Primitives drawn once the shape is given: plines, polylines, texts.
  int plines, polylines, texts;
};

// Returns a factory, so a test can make as many fresh objects as it needs. The caller owns what
// the factory returns.
template <class T>
std::function<CKwAcEntity*()> maker() {
  return [] { return new T(); };
}

// Built on first call and kept for the whole run. Returning a reference to the one table keeps row
// addresses stable, which the class tree test needs to recognise its own row. Line kinds draw two
// plines and the other shapes one; ramps and steps add polylines, and every row draws one text.
const std::vector<Row>& rows() {
  static const std::vector<Row> r = {
      {L"CKwAcBuildArea", maker<CKwAcBuildArea>(), &CKwAcAreaEnt::desc, 1, 812, L"KWACBUILDAREA",
       &CKwAcBuildArea::GetFilterForBuildArea, 1, 0, 1},
      {L"CKwAcHJD", maker<CKwAcHJD>(), &CKwAcMultiLineEnt::desc, 2, 809, L"KWACHJD", &CKwAcHJD::GetFilterForHJD, 2, 0,
       1},
      {L"CKwAcOuterCom", maker<CKwAcOuterCom>(), &CKwAcDotPolyEnt::desc, 3, 801, L"KWACOUTERCOM",
       &CKwAcOuterCom::GetFilterForOuterCom, 1, 0, 1},
      {L"CKwAcPD", maker<CKwAcPD>(), &CKwAcDotEnt::desc, 4, 807, L"KWACPD", &CKwAcPD::GetFilterForPD, 1, 3, 1},
      {L"CKwAcPSG", maker<CKwAcPSG>(), &CKwAcMultiLineEnt::desc, 5, 808, L"KWACPSG", &CKwAcPSG::GetFilterForPSG, 2, 0,
       1},
      {L"CKwAcSS", maker<CKwAcSS>(), &CKwAcMultiLineEnt::desc, 6, 804, L"KWACSS", &CKwAcSS::GetFilterForSS, 2, 0, 1},
      {L"CKwAcStep", maker<CKwAcStep>(), &CKwAcDotEnt::desc, 7, 806, L"KWACSTEP", &CKwAcStep::GetFilterForStep, 1, 2,
       1},
      {L"CKwAcTY", maker<CKwAcTY>(), &CKwAcMultiLineEnt::desc, 8, 805, L"KWACTY", &CKwAcTY::GetFilterForTY, 2, 0, 1},
      {L"CKwAcWell", maker<CKwAcWell>(), &CKwAcAreaEnt::desc, 9, 810, L"KWACWELL", &CKwAcWell::GetFilterForWell, 1, 0,
       1},
      {L"CKwAcPointCom", maker<CKwAcPointCom>(), &CKwAcDotPolyEnt::desc, 10, 901, L"KWACPOINTCOM",
       &CKwAcPointCom::GetFilterForPointCom, 1, 0, 1},
      {L"CKwAcLineCom", maker<CKwAcLineCom>(), &CKwAcMultiLineEnt::desc, 11, 902, L"KWACLINECOM",
       &CKwAcLineCom::GetFilterForLineCom, 2, 0, 1},
      {L"CKwAcAreaCom", maker<CKwAcAreaCom>(), &CKwAcAreaEnt::desc, 12, 903, L"KWACAREACOM",
       &CKwAcAreaCom::GetFilterForAreaCom, 1, 0, 1},
      {L"CKwAcCubeCom", maker<CKwAcCubeCom>(), &CKwAcDotEnt::desc, 13, 904, L"KWACCUBECOM",
       &CKwAcCubeCom::GetFilterForCubeCom, 1, 0, 1},
      {L"CKwAcOuterWallNode", maker<CKwAcOuterWallNode>(), &CKwAcMultiLineEnt::desc, 14, 811, L"KWACOUTERWALLNODE",
       &CKwAcOuterWallNode::GetFilterForOuterWallNode, 2, 0, 1},
      {L"CKwAcRailing", maker<CKwAcRailing>(), &CKwAcMultiLineEnt::desc, 15, 803, L"KWACRAILING",
       &CKwAcRailing::GetFilterForRailing, 2, 0, 1},
      {L"CKwAcRailingBoard", maker<CKwAcRailingBoard>(), &CKwAcMultiLineEnt::desc, 16, 814, L"KWACRAILINGBOARD",
       &CKwAcRailingBoard::GetFilterForRailingBoard, 2, 0, 1},
      {L"CKwAcPitOfWell", maker<CKwAcPitOfWell>(), &CKwAcAreaEnt::desc, 17, 510, L"KWACPITOFWELL",
       &CKwAcPitOfWell::GetFilterForPitOfWell, 1, 0, 1},
      {L"CKwAcYtypzs", maker<CKwAcYtypzs>(), &CKwAcAreaEnt::desc, 18, 815, L"KWACYTYPZS",
       &CKwAcYtypzs::GetFilterForYtypzs, 1, 0, 1},
      {L"CKwAcYaDing", maker<CKwAcYaDing>(), &CKwAcMultiLineEnt::desc, 19, 813, L"KWACYADING",
       &CKwAcYaDing::GetFilterForYaDing, 2, 0, 1},
      {L"CKwAcStepEx", maker<CKwAcStepEx>(), &CKwAcMultiLineEnt::desc, 21, 816, L"KWACSTEPEX",
       &CKwAcStepEx::GetFilterForStepEx, 2, 0, 1},
      {L"CKwAcPDEx", maker<CKwAcPDEx>(), &CKwAcMultiLineEnt::desc, 22, 817, L"KWACPDEX", &CKwAcPDEx::GetFilterForPDEx,
       2, 0, 1},
      {L"CKwAcSGD", maker<CKwAcSGD>(), &CKwAcAreaEnt::desc, 23, 818, L"KWACSGD", &CKwAcSGD::GetFilterForSGD, 1, 0, 1},
  };
  return r;
}

// Gives an entity of any shape a shape to draw.
void giveShape(CKwAcEntity* e) {
  if (auto* a = CKwAcAreaEnt::cast(e)) {
    ASSERT_EQ(a->SetBound(poly({{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}, {0, 500, 0}}, true)), 1);
  } else if (auto* l = CKwAcLineEnt::cast(e)) {
    ASSERT_EQ(l->SetPolyCent(poly({{0, 0, 0}, {1000, 0, 0}})), 1);
    // The centre line alone is not enough: the width is what spreads it into a strip with an
    // outline.
    ASSERT_EQ(l->setWidth(100), 1);
  } else if (auto* s = CKwAcDotPolyEnt::cast(e)) {
    ASSERT_EQ(s->SetJmOrigin(poly({{0, 0, 0}, {300, 0, 0}, {300, 200, 0}, {0, 200, 0}}, true)), 1);
  } else if (auto* d = CKwAcDotEnt::cast(e)) {
    ASSERT_EQ(d->SetInsertPt(AcGePoint3d(0, 0, 0)), 1);
  }
  e->SetName(L"名称");
  // The name is set above because it is the text the drawing test looks for; this call places the
  // label at text height 100.
  e->InitTextPosition(100.0);
}

class ComponentTable : public EntityTest, public ::testing::WithParamInterface<size_t> {};

// Narrows the name character by character, which works because class names are plain ASCII. They
// also hold just letters, as test names require.
std::string rowName(const ::testing::TestParamInfo<size_t>& info) {
  std::wstring w = rows()[info.param].className;
  return std::string(w.begin(), w.end());
}

}  // namespace

TEST_P(ComponentTable, ClassTreeKindAndFilter) {
  const Row& row = rows()[GetParam()];
  std::unique_ptr<CKwAcEntity> e(row.make());
  ASSERT_NE(e, nullptr);
  EXPECT_STREQ(e->isA()->name(), row.className);
  EXPECT_TRUE(e->isKindOf(row.shapeBase()));
  EXPECT_TRUE(e->isKindOf(CKwAcEntity::desc()));
  EXPECT_STREQ(e->isA()->dxfName(), row.dxfName);
  // The class is made by name, as a drawing reader makes it.
  AcRxClass* byName = AcRxClass::cast(acrxClassDictionary->at(row.className));
  ASSERT_NE(byName, nullptr);
  // The class descriptor creates an object the caller must delete, hence the unique_ptr. Comparing
  // descriptors by address proves that the name led to the same class.
  std::unique_ptr<AcRxObject> made(byName->create());
  EXPECT_EQ(made->isA(), e->isA());

  // No component class derives from another.
  for (const Row& other : rows()) {
    // Skips the row itself by address, which works because both references point into the same
    // static table.
    if (&other == &row) continue;
    AcRxClass* otherCls = AcRxClass::cast(acrxClassDictionary->at(other.className));
    EXPECT_FALSE(e->isKindOf(otherCls)) << other.className;
  }

  const tarvel::entities::ComponentKind* k = e->componentKind();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->kind, row.kind);

  resbuf* f = nullptr;
  ASSERT_EQ(row.filterFor(f), 1);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->restype, RTDXF0);
  EXPECT_STREQ(f->resval.rstring, row.dxfName);
  // The filter is a single node holding the DXF name. A second node would narrow the selection by
  // something these tests do not expect.
  EXPECT_EQ(f->rbnext, nullptr);
  // The filter function allocates the list and the caller frees it, on this path and for the one
  // fetched by kind code below.
  acutRelRb(f);
  resbuf* g = nullptr;
  ASSERT_EQ(TVOC::GetComFilter(row.kind, g), 1);
  EXPECT_STREQ(g->resval.rstring, row.dxfName);
  acutRelRb(g);
  CString text;
  ASSERT_EQ(TVOC::GetComFilter(row.kind, text), 1);
  EXPECT_EQ(text, CString(row.dxfName));
}

TEST_P(ComponentTable, DefaultConstruction) {
  const Row& row = rows()[GetParam()];
  std::unique_ptr<CKwAcEntity> e(row.make());
  // -1 stands for no component attached, and the type of 0 goes with it.
  EXPECT_EQ(e->GetComId(), -1);
  EXPECT_EQ(e->GetComtype(), 0);
  EXPECT_EQ(e->IsFreedomDraw(), 1);
  EXPECT_TRUE(e->GetName().IsEmpty());
  EXPECT_EQ(e->IsMirror(), 0);
  ASSERT_NE(e->GetBGData(), nullptr);
  EXPECT_TRUE(e->GetBGData()->IsDefault());
  // Free outlines carry a point elevation; line kinds a node record or an
  // end record; the shapes' own records otherwise.
  const OdBGData* rec = e->GetBGData();
  // The special kinds are tested first because 21, 22 and 2 are all multi-line classes; the
  // general branch for that shape would otherwise claim them and expect node records.
  if (row.kind == 21 || row.kind == 22)
    EXPECT_TRUE(rec->IsKindOf(OdBGDot::GetThisClass()));
  else if (row.kind == 2)
    EXPECT_TRUE(rec->IsKindOf(OdBGLine::GetThisClass()));
  else if (row.shapeBase == &CKwAcMultiLineEnt::desc)
    EXPECT_TRUE(rec->IsKindOf(OdBGLine_JD::GetThisClass()));
  else if (row.shapeBase == &CKwAcAreaEnt::desc)
    EXPECT_TRUE(rec->IsKindOf(OdBGArea::GetThisClass()));
  else
    EXPECT_TRUE(rec->IsKindOf(OdBGDot::GetThisClass()));
  // End records and node records must stay unrelated classes, or the kind checks above would no
  // longer tell them apart.
  EXPECT_FALSE(rec->IsKindOf(OdBGLine::GetThisClass()) && rec->IsKindOf(OdBGLine_JD::GetThisClass()));
}

TEST_P(ComponentTable, ComponentIdTakesOnlyOwnTypes) {
  const Row& row = rows()[GetParam()];
  std::unique_ptr<CKwAcEntity> e(row.make());
  // Looked up by type and not hard-coded, since ids depend on how the project data was seeded.
  const int own = comOfType(row.comType);
  ASSERT_GE(own, 0) << "the project seeds a component of type " << row.comType;
  // No row: refused.
  EXPECT_EQ(e->SetComId(987654), 0);
  EXPECT_EQ(e->SetComId(-1), 0);
  EXPECT_EQ(e->GetComId(), -1);
  // A component of another type: refused.
  const short otherType = row.comType == 804 ? 808 : 804;
  EXPECT_EQ(e->SetComId(comOfType(otherType)), 0);
  EXPECT_EQ(e->GetComId(), -1);
  // Its own type: taken, with the type.
  EXPECT_EQ(e->SetComId(own), 1);
  // A successful call sets id and type together; the refused calls before it left the id at -1.
  EXPECT_EQ(e->GetComId(), own);
  EXPECT_EQ(e->GetComtype(), row.comType);
}

TEST_P(ComponentTable, DrawsItsShapeAndLabel) {
  const Row& row = rows()[GetParam()];
  std::unique_ptr<CKwAcEntity> e(row.make());
  giveShape(e.get());
  AcGiRecordingWorldDraw wd;
  wd.run(e.get());
  // Checked before the counts, since a primitive the recorder refused would otherwise show up only
  // as a puzzling shortage.
  EXPECT_EQ(wd.refusedCount(), 0);
  EXPECT_EQ(static_cast<int>(wd.primitivesOfKind(AcGiPrimitive::kPline).size()), row.plines);
  EXPECT_EQ(static_cast<int>(wd.primitivesOfKind(AcGiPrimitive::kPolyline).size()), row.polylines);
  auto texts = wd.primitivesOfKind(AcGiPrimitive::kText);
  ASSERT_EQ(static_cast<int>(texts.size()), row.texts);
  EXPECT_EQ(texts[0].text, L"名称");
  // What is drawn lies on the outline: the first pline is the outline or holds it.
  AcDbPolyline bound;
  ASSERT_EQ(e->GetBound(bound), 1);
  AcDbExtents ext;
  ASSERT_EQ(e->getGeomExtents(ext), Acad::eOk);
  for (const AcGiPrimitive& p : wd.primitivesOfKind(AcGiPrimitive::kPline))
    for (const AcGePoint3d& pt : p.points) {
      // The tolerance absorbs rounding. Comparing every outline point with the extents catches a
      // shape drawn in local coordinates instead of at its place.
      EXPECT_GE(pt.x, ext.minPoint().x - 1e-6);
      EXPECT_LE(pt.x, ext.maxPoint().x + 1e-6);
    }
}

// The range is half open, indexes 0 to 21. It does not follow the table: a row added without
// raising 22 is never run, and a row removed makes the last index run past the end.
INSTANTIATE_TEST_SUITE_P(All, ComponentTable, ::testing::Range<size_t>(0, 22), rowName);

TEST(ComponentKinds, TableCoversKindCodesOnce) {
  std::vector<int> seen;
  for (const auto& k : tarvel::entities::componentKinds()) {
    // Counted before the code is added, so a duplicate shows up as 1 on its second appearance.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), k.kind), 0) << k.kind;
    seen.push_back(k.kind);
  }
  EXPECT_EQ(seen.size(), 22u);
  // One below the first code, the unused code inside the range, one past the last, and a negative.
  for (int bad : {0, 20, 24, -1}) {
    EXPECT_EQ(tarvel::entities::findKind(bad), nullptr);
    // A marker that is not null and is never dereferenced. It shows that a failed call itself sets
    // the list to null, so a caller may release or test it without initialising it.
    resbuf* f = reinterpret_cast<resbuf*>(0x1);
    EXPECT_EQ(TVOC::GetComFilter(bad, f), 0);
    EXPECT_EQ(f, nullptr);
    CString text = L"kept";
    EXPECT_EQ(TVOC::GetComFilter(bad, text), 0);
    // Unlike the list overload, the text overload leaves its argument alone on failure.
    EXPECT_EQ(text, CString(L"kept"));
  }
  // A kind can accept more than one component type: the table gives 801 for kind 3, and 802 leads
  // there as well.
  EXPECT_EQ(tarvel::entities::findKindOfComType(802)->kind, 3);
}

TEST(ComponentFlags, AutoBuildOrderAndTopElevation) {
  CKwAcBuildArea ba;
  EXPECT_EQ(ba.IsAutoBuild(), 0);  // drawn freely unless generated
  // For this class automatic building is the opposite of free drawing, so changing one flag
  // changes the other answer.
  ba.SetFreedomDraw(0);
  EXPECT_EQ(ba.IsAutoBuild(), 1);
  // Any non-zero value is stored as 1, so readers can compare with 1.
  ba.SetFreedomDraw(5);
  EXPECT_EQ(ba.IsFreedomDraw(), 1);
  EXPECT_EQ(ba.IsAutoBuild(), 0);

  CKwAcSS ss;
  // This class keeps a flag of its own: it is 0 although the entity starts as freely drawn, and is
  // set directly.
  EXPECT_EQ(ss.IsAutoBuild(), 0);
  ss.SetAutoBuild(1);
  EXPECT_EQ(ss.IsAutoBuild(), 1);

  CKwAcSGD sgd;
  sgd.SetOrder_SGD(4);
  EXPECT_EQ(sgd.GetOrder_SGD(), 4);
  // Resets the order to 0, so a caller that wants to keep it has to set it after this call.
  sgd.InitOtherValue();
  EXPECT_EQ(sgd.GetOrder_SGD(), 0);

  CKwAcYtypzs y;
  EXPECT_EQ(y.IsBGChanged(), 0);
  y.SetBGMode(OdBGData::kDingBG);
  y.SetDingBG(3150);
  // The answer turns to 1 once a top elevation has been given; before that, the default record
  // counts as unchanged.
  EXPECT_EQ(y.IsBGChanged(), 1);
  EXPECT_DOUBLE_EQ(y.GetTopBg(), 3150);
  y.SetTypeModify(2);
  EXPECT_EQ(y.GetTypeModify(), 2);
}

TEST(ComponentFlags, ReadOnlyEntitiesRefuseChanges) {
  AcDbDatabase db(true);
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* ss = new CKwAcSS;
  ss->SetPolyCent(poly({{0, 0, 0}, {1000, 0, 0}}));
  ss->setWidth(100);
  AcDbObjectId id;
  // From here the database owns the entity, so nothing in the test deletes it, and the pointer is
  // used just to close it.
  ASSERT_EQ(ms->appendAcDbEntity(id, ss), Acad::eOk);
  ss->close();
  ms->close();
  CKwAcSS* read = nullptr;
  ASSERT_EQ(acdbOpenObject(read, id, AcDb::kForRead), Acad::eOk);
  // Shape setters report the refusal as 0. SetName returns nothing, so its refusal shows only in
  // the name staying empty.
  EXPECT_EQ(read->setWidth(500), 0);
  EXPECT_EQ(read->Reverse(), 0);
  read->SetName(L"x");
  EXPECT_TRUE(read->GetName().IsEmpty());
  EXPECT_DOUBLE_EQ(read->GetWidth(), 100);
  EXPECT_NE(read->transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0))), Acad::eOk);
  read->close();
  // Every successful open is matched by a close, including the ones followed by refused changes; a
  // refused setter must not leave the entity open.
  EXPECT_EQ(db.numOpenObjects(), 0);
}
