// The component logic's shared members and its entity creation.
#include <gtest/gtest.h>

#include "arx/acadstd.h"
#include "core/CoreTestSupport.h"
#include "kernel/vxpub/VxPubFun.h"
#include "logic/CompLogicCreate.h"
#include "logic/CompLogicTarvel.h"

#include <stdexcept>

namespace {

using coretest::poly;
using coretest::V;
using enttest::samePoly;
using enttest::verts;

class CompLogic : public coretest::CoreTest {
 protected:
  CCompLogicTarvel& logic() { return *CCompLogicTarvel::Instance(); }
  static CVxComponentManager& manager() { return *CVxComponentManager::Instance(); }

  static int lightWellDefinitions(int floorId, CUIntArray& ids) {
    CStringArray names;
    ids.RemoveAll();
    CAccessProject_ComponentsTable().GetComsListData(floorId, 810, ids, names);
    return static_cast<int>(ids.GetSize());
  }
  static int newFloor() {
    int floorId = -1;
    EXPECT_TRUE(CAccessProject_FloorTable().InsertFloor(L"2层", 1, floorId));
    return floorId;
  }
};

// --- Shared members -----------------------------------------------------------

TEST_F(CompLogic, ComponentIdOfAKindIsTheCurrentOneExceptForLightWells) {
  int apron = comOfType(804);
  ASSERT_TRUE(manager().SetCurComID(apron));
  for (int kind : {3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22})
    EXPECT_EQ(logic().GetComIdOfType(kind), apron) << kind;
  ASSERT_TRUE(manager().SetCurComID(-1));
  EXPECT_EQ(logic().GetComIdOfType(6), -1);

  // Light wells: the floor's first light-well definition, whatever is current.
  CUIntArray ids;
  int floorId = manager().GetCurFloorID();
  ASSERT_GE(lightWellDefinitions(floorId, ids), 1);
  EXPECT_EQ(logic().GetComIdOfType(9), static_cast<int>(ids[0]));
  int second = -1;
  ASSERT_TRUE(CAccessProject_ComponentsTable().InsertGJ(810, floorId, L"TJ2", second));
  EXPECT_EQ(logic().GetComIdOfType(9), static_cast<int>(ids[0]));
}

TEST_F(CompLogic, ALightWellOnAFloorWithoutDefinitionCreatesTJOnce) {
  int floorId = newFloor();
  ASSERT_TRUE(manager().SetCurFloorID(floorId));
  CUIntArray ids;
  ASSERT_EQ(lightWellDefinitions(floorId, ids), 0);

  int made = logic().GetComIdOfType(9);
  ASSERT_GT(made, 0);
  EXPECT_EQ(manager().GetComType(made), 810);
  EXPECT_EQ(manager().GetComName(made), CString(L"TJ"));
  ASSERT_EQ(lightWellDefinitions(floorId, ids), 1);
  EXPECT_EQ(static_cast<int>(ids[0]), made);

  EXPECT_EQ(logic().GetComIdOfType(9), made);
  EXPECT_EQ(lightWellDefinitions(floorId, ids), 1);
}

TEST_F(CompLogic, ComponentLayersAndNames) {
  struct Case {
    short comType;
    const wchar_t* layer;
  };
  const Case cases[] = {{804, L"KW_零星"}, {810, L"KW_天井"}, {812, L"KW_建筑面积"}, {818, L"KW_施工段"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comType);
    EXPECT_FALSE(hasLayer(c.layer));
    VxPubCls::GjLayerParam_T layer;
    EXPECT_EQ(logic().GetComLayer(comOfType(c.comType), layer), 1);
    EXPECT_EQ(layer.strLayerName, CString(c.layer));
    EXPECT_TRUE(hasLayer(c.layer));
    // Made with the type's colour.
    AcDbLayerTableRecord* rec = nullptr;
    ASSERT_EQ(acdbOpenObject(rec, layerNamed(c.layer), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(rec->color().colorIndex(), layer.layerParam.color.colorIndex());
    rec->close();
  }
  {
    VxPubCls::GjLayerParam_T well;
    logic().GetComLayer(comOfType(810), well);
    EXPECT_EQ(well.layerParam.color.colorIndex(), 5);
  }
  // No component: no layer is named, so the drawing's layer "0".
  VxPubCls::GjLayerParam_T none;
  EXPECT_EQ(logic().GetComLayer(-1, none), 1);
  EXPECT_EQ(none.strLayerName, CString(L"0"));
  EXPECT_EQ(none.layerParam.color.colorIndex(), 7);

  int apron = comOfType(804);
  EXPECT_EQ(logic().GetComName(apron), manager().GetComName(apron));
  EXPECT_FALSE(logic().GetComName(apron).IsEmpty());
  EXPECT_TRUE(logic().GetComName(-1).IsEmpty());
}

TEST_F(CompLogic, AnExistingLayerKeepsTheUsersSettings) {
  AcDbObjectId layerId = layerNamed(L"KW_零星");
  {
    AcDbLayerTableRecord* rec = nullptr;
    ASSERT_EQ(acdbOpenObject(rec, layerId, AcDb::kForWrite), Acad::eOk);
    AcCmColor red;
    red.setColorIndex(1);
    rec->setColor(red);
    rec->close();
  }
  VxPubCls::GjLayerParam_T layer;
  EXPECT_EQ(logic().GetComLayer(comOfType(804), layer), 1);
  AcDbLayerTableRecord* rec = nullptr;
  ASSERT_EQ(acdbOpenObject(rec, layerId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(rec->color().colorIndex(), 1);
  rec->close();
}

// --- Breaking at arcs -----------------------------------------------------------

class BreakAtArc : public CompLogic {};

TEST_F(BreakAtArc, ALineWithoutArcsKeepsItsOwnId) {
  AcDbPolyline cent = poly({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}});
  AcDbObjectId id = makeCom(&CKwAcSS::desc, 804, coretest::Shape::Line, nullptr, &cent);
  AcDbObjectIdArray ids;
  ids.append(makeLine());  // replaced, not appended to
  EXPECT_EQ(CCompLogicTarvel::Comp_BreakAtArc(id, ids), 1);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], id);
  EXPECT_FALSE(id.isErased());
  EXPECT_TRUE(samePoly(centreOf(id), verts(cent), false));
}

TEST_F(BreakAtArc, ALineWithArcsIsReplacedByItsPieces) {
  // straight, a half circle of radius 500, straight.
  AcDbPolyline cent = poly({{0, 0, 0}, {1000, 0, 1.0}, {1000, 1000, 0}, {0, 1000, 0}});
  int comId = 0;
  AcDbObjectId id = makeCom(&CKwAcSS::desc, 804, coretest::Shape::Line, &comId, &cent);
  AcDbObjectIdArray ids;
  EXPECT_EQ(CCompLogicTarvel::Comp_BreakAtArc(id, ids), 1);
  EXPECT_TRUE(id.isErased());
  ASSERT_EQ(ids.length(), 3);
  EXPECT_TRUE(samePoly(centreOf(ids[0]), {{0, 0, 0}, {1000, 0, 0}}, false));
  EXPECT_TRUE(samePoly(centreOf(ids[1]), {{1000, 0, 1.0}, {1000, 1000, 0}}, false));
  EXPECT_TRUE(samePoly(centreOf(ids[2]), {{1000, 1000, 0}, {0, 1000, 0}}, false));
  for (int i = 0; i < ids.length(); ++i) {
    EXPECT_FALSE(ids[i].isErased());
    int got = 0;
    CKwAcEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, ids[i], AcDb::kForRead), Acad::eOk);
    got = ent->GetComId();
    ent->close();
    EXPECT_EQ(got, comId);
  }
  AcDbObjectIdArray live = modelSpace();
  EXPECT_EQ(live.length(), 3);
}

TEST_F(BreakAtArc, EveryResultingIdIsClosedWhereItReturnsToItsStart) {
  // A drawn ring that ends where it began: without arcs it is only closed.
  AcDbPolyline ring = poly({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 0, 0}});
  AcDbObjectId id = makeCom(&CKwAcSS::desc, 804, coretest::Shape::Line, nullptr, &ring);
  AcDbObjectIdArray ids;
  EXPECT_EQ(CCompLogicTarvel::Comp_BreakAtArc(id, ids), 1);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_TRUE(samePoly(centreOf(id), {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, true));
}

TEST_F(BreakAtArc, AnEntityThatCannotBeErasedStaysWholeAndNoPieceRemains) {
  AcDbPolyline cent = poly({{0, 0, 0}, {1000, 0, 1.0}, {1000, 1000, 0}, {0, 1000, 0}});
  AcDbObjectId id = makeCom(&CKwAcSS::desc, 804, coretest::Shape::Line, nullptr, &cent);
  AcDbObject* reader = nullptr;
  ASSERT_EQ(acdbOpenObject(reader, id, AcDb::kForRead), Acad::eOk);
  AcDbObjectIdArray ids;
  EXPECT_EQ(CCompLogicTarvel::Comp_BreakAtArc(id, ids), 1);
  reader->close();
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], id);
  EXPECT_FALSE(id.isErased());
  EXPECT_EQ(modelSpace().length(), 1);
}

// --- Entity creation -------------------------------------------------------------

// What a created entity's outline argument became.
enum class Placed { CentreLine, SectionWithWidths, Section, Boundary };

struct CreateCase {
  const char* name;
  short comType;
  int (CCompLogicTarvel::*create)(AcDbObjectId&, const int&, const AcDbPolyline&);
  AcRxClass* (*desc)();
  Placed placed;
  const wchar_t* layer;
};

#define CREATE(T) &CCompLogicTarvel::CreateComEnt<T>, &T::desc
const CreateCase kCreates[] = {
    {"projecting", 801, CREATE(CKwAcOuterCom), Placed::SectionWithWidths, L"KW_零星"},
    {"drain", 808, CREATE(CKwAcPSG), Placed::CentreLine, L"KW_零星"},
    {"apron", 804, CREATE(CKwAcSS), Placed::CentreLine, L"KW_零星"},
    {"eaves", 805, CREATE(CKwAcTY), Placed::CentreLine, L"KW_零星"},
    {"outer-wall node", 811, CREATE(CKwAcOuterWallNode), Placed::CentreLine, L"KW_零星"},
    {"line com", 902, CREATE(CKwAcLineCom), Placed::CentreLine, L"KW_零星"},
    {"free steps", 816, CREATE(CKwAcStepEx), Placed::CentreLine, L"KW_零星"},
    {"free ramp", 817, CREATE(CKwAcPDEx), Placed::CentreLine, L"KW_零星"},
    {"post-cast strip", 809, CREATE(CKwAcHJD), Placed::CentreLine, L"KW_零星"},
    {"light well", 810, CREATE(CKwAcWell), Placed::Boundary, L"KW_天井"},
    {"railing", 803, CREATE(CKwAcRailing), Placed::CentreLine, L"KW_零星"},
    {"parapet board", 814, CREATE(CKwAcRailingBoard), Placed::CentreLine, L"KW_零星"},
    {"coping", 813, CREATE(CKwAcYaDing), Placed::CentreLine, L"KW_零星"},
    {"ytypzs", 815, CREATE(CKwAcYtypzs), Placed::Boundary, L"KW_零星"},
    {"area com", 903, CREATE(CKwAcAreaCom), Placed::Boundary, L"KW_零星"},
    {"point com", 901, CREATE(CKwAcPointCom), Placed::Section, L"KW_零星"},
    {"building area", 812, CREATE(CKwAcBuildArea), Placed::Boundary, L"KW_建筑面积"},
    {"pit", 510, CREATE(CKwAcPitOfWell), Placed::Boundary, L"KW_零星"},
};
#undef CREATE

class Create : public CompLogic {
 protected:
  // A closed outline with a bulge and, on its second vertex, a width.
  static AcDbPolyline outline() {
    AcDbPolyline p = poly({{0, 0, 0}, {2000, 0, 0}, {2000, 1000, 0.4}, {0, 1000, 0}}, true);
    p.setWidthsAt(1, 120, 120);
    return p;
  }
  static const std::vector<V>& outlineVerts() {
    static const std::vector<V> v = {{0, 0, 0}, {2000, 0, 0}, {2000, 1000, 0.4}, {0, 1000, 0}};
    return v;
  }
  std::string layerOf(const AcDbObjectId& id) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return "";
    std::string name = tarvel::toUtf8(ent->layer());
    ent->close();
    return name;
  }
  int countOf(AcRxClass* cls) {
    AcDbObjectIdArray ids;
    db_->idsOfClass(cls, true, ids);
    return ids.length();
  }
};

TEST_F(Create, EveryOutlineClassPlacesTheOutlineWhereItsClassExpectsIt) {
  for (const auto& c : kCreates) {
    SCOPED_TRACE(c.name);
    int comId = comOfType(c.comType);
    ASSERT_GT(comId, 0);
    AcDbObjectId id;
    ASSERT_EQ((logic().*c.create)(id, comId, outline()), RTNORM);
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(db_->numOpenObjects(), 0);

    CKwAcEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(ent->isA()->isDerivedFrom(c.desc()));
    EXPECT_EQ(ent->GetComId(), comId);
    EXPECT_EQ(tarvel::toUtf8(ent->layer()), tarvel::toUtf8(c.layer));
    EXPECT_TRUE(ent->color().isByLayer());
    EXPECT_EQ(ent->ownerId(), db_->modelSpaceId());
    AcDbPolyline got;
    switch (c.placed) {
      case Placed::CentreLine:
        ASSERT_TRUE(CKwAcLineEnt::cast(ent)->GetPolyCent(got));
        EXPECT_TRUE(samePoly(got, outlineVerts(), true));
        break;
      case Placed::Boundary:
        ASSERT_TRUE(CKwAcAreaEnt::cast(ent)->GetBound(got));
        EXPECT_TRUE(samePoly(got, outlineVerts(), true));
        // The boundary carries no vertex widths.
        for (unsigned int i = 0; i < got.numVerts(); ++i) {
          double sw = -1, ew = -1;
          got.getWidthsAt(i, sw, ew);
          EXPECT_EQ(sw, 0.0);
          EXPECT_EQ(ew, 0.0);
        }
        break;
      case Placed::Section:
      case Placed::SectionWithWidths: {
        ASSERT_TRUE(CKwAcDotPolyEnt::cast(ent)->GetJmOrigin(got));
        EXPECT_TRUE(samePoly(got, outlineVerts(), true));
        double sw = -1, ew = -1;
        got.getWidthsAt(1, sw, ew);
        EXPECT_EQ(sw, c.placed == Placed::SectionWithWidths ? 120.0 : 0.0);
        EXPECT_EQ(ew, c.placed == Placed::SectionWithWidths ? 120.0 : 0.0);
        if (c.placed == Placed::SectionWithWidths) {
          EXPECT_EQ(CKwAcOuterCom::cast(ent)->GetKBInfo(), CString(L"1|2|1|1"));
        }
        break;
      }
    }
    ent->close();
  }
}

TEST_F(Create, NewLineComponentsReadTheirAttributesAndPlaceTheirLabel) {
  int apron = comOfType(804);
  setAttr(apron, L"Width", L"950");
  AcDbObjectId id;
  ASSERT_EQ(logic().CreateComEnt<CKwAcSS>(id, apron, poly({{0, 0, 0}, {2000, 0, 0}})), RTNORM);
  CKwAcSS* ss = nullptr;
  ASSERT_EQ(acdbOpenObject(ss, id, AcDb::kForRead), Acad::eOk);
  EXPECT_DOUBLE_EQ(ss->GetWidth(), 950.0);
  // The label 100 left of the middle of the centre line.
  EXPECT_TRUE(ss->GetTextPosition().isEqualTo(AcGePoint3d(1000, 100, 0)));
  ss->close();
}

TEST_F(Create, PointKindsAreBuiltByTheirClassWithoutLabelPlacement) {
  struct Case {
    const char* name;
    short comType;
    int (CCompLogicTarvel::*create)(AcDbObjectId&, const int&, const AcGePoint3d&);
    AcRxClass* (*desc)();
  };
  const Case cases[] = {
      {"steps", 806, &CCompLogicTarvel::CreateComEntAtPoint<CKwAcStep>, &CKwAcStep::desc},
      {"ramp", 807, &CCompLogicTarvel::CreateComEntAtPoint<CKwAcPD>, &CKwAcPD::desc},
      {"cube", 904, &CCompLogicTarvel::CreateComEntAtPoint<CKwAcCubeCom>, &CKwAcCubeCom::desc},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int comId = comOfType(c.comType);
    AcDbObjectId id;
    ASSERT_EQ((logic().*c.create)(id, comId, AcGePoint3d(300, 400, 0)), RTNORM);
    CKwAcDotEnt* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(ent->isA()->isDerivedFrom(c.desc()));
    EXPECT_TRUE(ent->GetInsertPt().isEqualTo(AcGePoint3d(300, 400, 0)));
    EXPECT_EQ(ent->GetComId(), comId);
    EXPECT_EQ(tarvel::toUtf8(ent->layer()), tarvel::toUtf8(L"KW_零星"));
    AcDbPolyline bound;
    EXPECT_TRUE(ent->GetBound(bound));
    EXPECT_GT(enttest::area(bound), 0.0);
    EXPECT_TRUE(ent->GetTextPosition().isEqualTo(AcGePoint3d::kOrigin));
    ent->close();
  }
}

TEST_F(Create, APointOutlineMakesNoEntityAndNoLayer) {
  const AcDbPolyline outlines[] = {
      AcDbPolyline(),
      poly({{5, 5, 0}}),
      poly({{0, 0, 0}, {0.9, 0, 0}, {0.9, 0.9, 0}}, true),
      poly({{0, 0, 0}, {0, 0, 0}}),
  };
  int apron = comOfType(804);
  for (const AcDbPolyline& p : outlines) {
    AcDbObjectId id;
    EXPECT_EQ(logic().CreateComEnt<CKwAcSS>(id, apron, p), RTERROR);
    EXPECT_TRUE(id.isNull());
  }
  EXPECT_EQ(modelSpace().length(), 0);
  EXPECT_FALSE(hasLayer(L"KW_零星"));
  EXPECT_TRUE(tarvel::transcript().textsOf(tarvel::TranscriptKind::Print).empty());
}

TEST_F(Create, ARefusedComponentIdLeavesNothingBehind) {
  int well = comOfType(810);
  struct Case {
    const char* name;
    int comId;
  };
  const Case cases[] = {{"another type's component", comOfType(804)}, {"no component", -1}, {"no row", 987654}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id;
    EXPECT_EQ(logic().CreateComEnt<CKwAcWell>(id, c.comId, outline()), RTERROR);
    EXPECT_TRUE(id.isNull());
    AcDbObjectId pt;
    EXPECT_EQ(logic().CreateComEntAtPoint<CKwAcStep>(pt, c.comId == -1 ? well : c.comId, AcGePoint3d(1, 2, 0)),
              RTERROR);
  }
  EXPECT_EQ(modelSpace().length(), 0);
  EXPECT_FALSE(hasLayer(L"KW_天井"));
  EXPECT_FALSE(hasLayer(L"KW_零星"));
  EXPECT_TRUE(tarvel::transcript().textsOf(tarvel::TranscriptKind::Print).empty());
}

TEST_F(Create, ARefusedAppendSaysSoAndLeavesNothingBehind) {
  int well = comOfType(810);
  int steps = comOfType(806);
  {
    VxPubFun::CAppendRefusal refuse;
    AcDbObjectId id;
    EXPECT_EQ(logic().CreateComEnt<CKwAcWell>(id, well, outline()), RTERROR);
    EXPECT_TRUE(id.isNull());
    AcDbObjectId pt;
    EXPECT_EQ(logic().CreateComEntAtPoint<CKwAcStep>(pt, steps, AcGePoint3d(1, 2, 0)), RTERROR);
    EXPECT_EQ(refuse.Refused(), 2);
  }
  auto prints = tarvel::transcript().textsOf(tarvel::TranscriptKind::Print);
  ASSERT_EQ(prints.size(), 2u);
  for (const auto& p : prints) EXPECT_EQ(tarvel::toUtf8(p), tarvel::toUtf8(L"\n创建零星构件实体失败！"));
  EXPECT_EQ(modelSpace().length(), 0);
  EXPECT_FALSE(hasLayer(L"KW_天井"));
  EXPECT_FALSE(hasLayer(L"KW_零星"));

  // The same creation succeeds once the drawing takes it, and makes the layer.
  AcDbObjectId id;
  EXPECT_EQ(logic().CreateComEnt<CKwAcWell>(id, well, outline()), RTNORM);
  EXPECT_TRUE(hasLayer(L"KW_天井"));
  EXPECT_EQ(layerOf(id), tarvel::toUtf8(L"KW_天井"));
  EXPECT_EQ(modelSpace().length(), 1);
}

TEST_F(Create, AnExistingLayerIsNotTakenAwayByAFailure) {
  layerNamed(L"KW_天井");
  VxPubFun::CAppendRefusal refuse;
  AcDbObjectId id;
  EXPECT_EQ(logic().CreateComEnt<CKwAcWell>(id, comOfType(810), outline()), RTERROR);
  EXPECT_TRUE(hasLayer(L"KW_天井"));
}

// Component classes that throw part-way through their creation, and count
// how many of them were destroyed.
int g_probesDestroyed = 0;
struct ThrowingApron : CKwAcSS {
  ~ThrowingApron() override { ++g_probesDestroyed; }
  void InitTextPosition(double) override { throw std::runtime_error("label"); }
};
struct ThrowingSteps : CKwAcStep {
  explicit ThrowingSteps(const AcGePoint3d& pt) : CKwAcStep(pt) {}
  ~ThrowingSteps() override { ++g_probesDestroyed; }
  int UpdateFromDbImp(int) override { throw std::runtime_error("attributes"); }
};

TEST_F(Create, AnExceptionDuringCreationDeletesTheEntityAndMakesNoLayer) {
  g_probesDestroyed = 0;
  AcDbObjectId id;
  EXPECT_THROW(logic().CreateComEnt<ThrowingApron>(id, comOfType(804), poly({{0, 0, 0}, {900, 0, 0}})),
               std::runtime_error);
  EXPECT_EQ(g_probesDestroyed, 1);
  EXPECT_THROW(logic().CreateComEntAtPoint<ThrowingSteps>(id, comOfType(806), AcGePoint3d(5, 5, 0)),
               std::runtime_error);
  EXPECT_EQ(g_probesDestroyed, 2);
  EXPECT_TRUE(id.isNull());
  EXPECT_EQ(modelSpace().length(), 0);
  EXPECT_FALSE(hasLayer(L"KW_零星"));
}

}  // namespace
