// The module's property transport: which kinds give a property set and a
// parameter object, the keys in their order, the values read from the
// entities, and how failures reach the kernel.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/projarx/KWGeoOpr.h"
#include "entities/BGOpr.h"
#include "operations/TarvelEntBG.h"
#include "operations/TransportMTarvelProp.h"
#include "ops/OpsTestSupport.h"
#include "project/ComponentsContainer.h"
#include "project/ParmNames.h"
#include "project/SystemData.h"

namespace {

using testsupport::V;

// Puts entities into a drawing, asks one transport object for their property sets and parameter
// objects, and compares key names, key order and values. A test makes or edits an entity, closes
// it and then calls GetComProp, which answers 1 or 0 and fills a CPropVariants, or parmOf, which
// hands over a parameter object to own. Entities are closed before the transport is asked, since
// it opens them itself by id. A property set used for a second entity is emptied with RemoveAll
// first, so that old keys cannot pass for new ones.
std::vector<std::string> namesOf(const CPropVariants& props) {
  std::vector<std::string> names;
  for (int i = 0; i < props.GetCount(); ++i) {
    CString name;
    props.GetName(i, name);
    names.push_back(tarvel::toUtf8(std::wstring(name.GetString())));
  }
  return names;
}

// Compares within 1e-9, since the points come out of calculations and may differ in the last
// digits.
void expectPoint(const AcGePoint3d& p, double x, double y, double z) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
  EXPECT_NEAR(p.z, z, 1e-9);
}

void expectVector(const AcGeVector3d& v, double x, double y, double z) {
  EXPECT_NEAR(v.x, x, 1e-9);
  EXPECT_NEAR(v.y, y, 1e-9);
  EXPECT_NEAR(v.z, z, 1e-9);
}

class TransportProp : public opstest::OpsTest {
 protected:
  // TEnt has to be named in the call, because it cannot be deduced from a lambda. The typed open
  // fails for an entity of another class, and then the change does not run. The entity stays open
  // for write while the change runs, so the change must not call anything that opens it again.
  template <class TEnt>
  void edit(const AcDbObjectId& id, const std::function<void(TEnt*)>& change) {
    TEnt* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
    change(ent);
    ent->close();
  }

  // A line component of the seeded component of `comType` along `vs`.
  AcDbObjectId makeLineKind(CKwAcMultiLineEnt* ent, short comType, const std::vector<V>& vs, bool closed,
                            double width = 300) {
    EXPECT_TRUE(ent->SetComId(testsupport::comOfType(comType))) << comType;
    EXPECT_TRUE(ent->SetPolyCent(testsupport::polyline(vs, closed)));
    EXPECT_TRUE(ent->setWidth(width));
    // Half the width lies on the left, which puts the centre line in the middle: 300 gives 150 on
    // either side.
    EXPECT_TRUE(ent->SetLeftWidth(width / 2));
    return testsupport::appendClosed(db, ent);
  }

  // The caller owns the object that GetComParm returns. A null answer becomes an empty pointer,
  // which the tests compare with nullptr.
  std::unique_ptr<CKwEntParm> parmOf(const AcDbObjectId& id) {
    return std::unique_ptr<CKwEntParm>(transport.GetComParm(0, id));
  }

  CTransportMTarvelProp transport;
};

// --- Dispatch by kind ------------------------------------------------------------------

struct KindCase {
  const char* name;
  AcRxClass* (*desc)();
  short comType;
  std::vector<std::string> keys;  // empty: no property set (0)
  int parmKind;                   // 0: no parameter object
};

TEST_F(TransportProp, EachKindGivesItsKeysInOrderAndItsParameterObject) {
  // The kind numbers are written out because they have gaps: 9 and 20 do not occur. The entities
  // come from make, so line kinds run along three vertices and area kinds are 1000 x 500
  // rectangles.
  const KindCase cases[] = {
      {"building area", &CKwAcBuildArea::desc, 812, {}, 1},
      {"post-cast strip", &CKwAcHJD::desc, 809, {"PTARRAY", "BULGES"}, 2},
      {"projecting component", &CKwAcOuterCom::desc, 801, {"POLY", "STRINFO", "BBG"}, 3},
      {"ramp", &CKwAcPD::desc, 807, {"BASEPT", "DIRC", "BBG"}, 4},
      {"drain", &CKwAcPSG::desc, 808, {"IsMIRROR", "PTBASE", "POLY", "VECTOR", "DiBGARR"}, 5},
      {"apron", &CKwAcSS::desc, 804, {"IsMIRROR", "PTBASE", "POLY", "VECTOR", "TOPGB"}, 6},
      {"steps", &CKwAcStep::desc, 806, {"BASEPT", "DIRC", "BBG"}, 7},
      {"eaves", &CKwAcTY::desc, 805, {"IsMIRROR", "POLY", "VECT", "DiBGARR"}, 8},
      {"light well", &CKwAcWell::desc, 810, {}, 0},
      {"point component", &CKwAcPointCom::desc, 901, {}, 10},
      {"line component", &CKwAcLineCom::desc, 902, {"POLY"}, 11},
      {"area component", &CKwAcAreaCom::desc, 903, {"AREA", "LENGTH"}, 12},
      {"cube component", &CKwAcCubeCom::desc, 904, {"PTBASE", "VCT", "ISMIRROR"}, 13},
      {"outer-wall node", &CKwAcOuterWallNode::desc, 811, {"IsMIRROR", "POLY", "VECT", "DiBGARR"}, 14},
      {"railing", &CKwAcRailing::desc, 803, {"POLY", "VECT", "DiBGARR"}, 15},
      {"parapet board", &CKwAcRailingBoard::desc, 814, {"IsMIRROR", "POLY", "VECT", "DiBGARR"}, 16},
      {"pit", &CKwAcPitOfWell::desc, 510, {"POLY", "mtj_hdl"}, 17},
      {"balcony decoration", &CKwAcYtypzs::desc, 815, {"POLY", "TOPGB"}, 18},
      {"coping", &CKwAcYaDing::desc, 813, {"IsMIRROR", "POLY", "VECT", "DiBGARR"}, 19},
      // Open outlines: no minimum outline; the steps end with their length.
      {"free-outline steps", &CKwAcStepEx::desc, 816, {"IsMIRROR", "POLY", "POLYBOUND", "VECT", "DiBGARR", "Length"}, 21},
      {"free-outline ramp", &CKwAcPDEx::desc, 817, {"POLY", "IsMIRROR", "POLYBOUND", "VECT", "DiBGARR"}, 22},
      {"construction segment", &CKwAcSGD::desc, 818, {}, 23},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    int comId = -1;
    AcDbObjectId id = make(c.desc, c.comType, &comId);
    CPropVariants props;
    // An empty key list stands for the answer 0. The building area shows that the two answers are
    // independent: it gives no set here but does give a parameter object.
    EXPECT_EQ(transport.GetComProp(id, props), c.keys.empty() ? 0 : 1);
    EXPECT_EQ(namesOf(props), c.keys);
    std::unique_ptr<CKwEntParm> parm = parmOf(id);
    if (c.parmKind == 0) {
      EXPECT_EQ(parm, nullptr);
      // The checks below read through the pointer, so a kind without a parameter object has to
      // leave the loop here.
      continue;
    }
    ASSERT_NE(parm, nullptr);
    EXPECT_EQ(parm->GetKind(), c.parmKind);
    // Component id, component type and handle lead from the parameter object back to the entity it
    // was made from.
    EXPECT_EQ(parm->GetComId(), comId);
    EXPECT_EQ(parm->GetComtype(), c.comType);
    EXPECT_EQ(parm->GetHandle(), id.handle());
  }
}

TEST_F(TransportProp, WhatIsNoModuleComponentGivesNothing) {
  AcDbObjectId line = makeLine();
  AcDbObjectId ramp = make(&CKwAcPD::desc, 807);
  // The entity is erased while open and then closed by edit. Its id stays valid as a value but no
  // longer opens in the normal way.
  edit<CKwAcPD>(ramp, [](CKwAcPD* pd) { EXPECT_EQ(pd->erase(), Acad::eOk); });
  // Three ways to be no component: an entity of a foreign class, an erased one and a null id.
  for (AcDbObjectId id : {line, ramp, AcDbObjectId()}) {
    CPropVariants props;
    // An id that cannot be used is an ordinary answer of 0. Exceptions are for failures while a
    // set is being built.
    EXPECT_NO_THROW(EXPECT_EQ(transport.GetComProp(id, props), 0));
    EXPECT_TRUE(props.IsEmpty());
    EXPECT_EQ(parmOf(id), nullptr);
  }
  // A builder asked about another kind's entity refuses it.
  CPropVariants props;
  // The builder is called directly, past the dispatch by kind. Eaves have every key that a railing
  // has, so without a check of the class the set would look believable.
  EXPECT_EQ(transport.GetRailingProp(make(&CKwAcTY::desc, 805), props), 0);
  EXPECT_TRUE(props.IsEmpty());
  // The unique_ptr frees the object should the builder return one against expectation.
  EXPECT_EQ(std::unique_ptr<CKwEntParm>(transport.CreateStepExParm(0, make(&CKwAcPDEx::desc, 817))), nullptr);
}

// --- Failures reach the kernel as CPropException* ---------------------------------------

CPropException* g_thrown = nullptr;

// A cube component whose mirror flag cannot be read.
class CThrowingCube : public CKwAcCubeCom {
 public:
  // The class has no class description of its own, so it is handled as the cube component it
  // derives from. The flag chooses which of the two exceptions IsMirror throws.
  explicit CThrowingCube(bool propException) : m_propException(propException) {}
  // The mirror flag is one of the cube's keys, so the exception starts in the middle of building
  // the set, while the entity is open.
  int IsMirror() const override {
    // Stores the pointer and throws it in one expression, so that the test can tell whether the
    // very same object arrives.
    if (m_propException) throw g_thrown = new CPropException(L"own failure", 7);
    throw std::runtime_error("library failure");
  }

 private:
  bool m_propException;
};

TEST_F(TransportProp, FailuresWhileASetIsBuiltAreThrownAsPropExceptions) {
  // First the foreign exception: a std::runtime_error must arrive as a CPropException* with the
  // general message and code 0.
  auto* other = new CThrowingCube(false);
  ASSERT_TRUE(other->SetComId(testsupport::comOfType(904)));
  AcDbObjectId otherId = testsupport::appendClosed(db, other);
  CPropVariants props;
  try {
    transport.GetComProp(otherId, props);
    // Reached only when GetComProp returns normally, which would otherwise let the test pass
    // without a check.
    ADD_FAILURE() << "nothing thrown";
  } catch (CPropException* e) {
    EXPECT_EQ(e->GetMessage(), CString(L"GetComProp of ModelTarvel发生未知错误"));
    EXPECT_EQ(e->GetCode(), 0);
    // The exception is thrown as a pointer to a heap object, so whoever catches it must free it
    // with Delete.
    e->Delete();
  }

  auto* own = new CThrowingCube(true);
  ASSERT_TRUE(own->SetComId(testsupport::comOfType(904)));
  AcDbObjectId ownId = testsupport::appendClosed(db, own);
  try {
    transport.GetComProp(ownId, props);
    ADD_FAILURE() << "nothing thrown";
  } catch (CPropException* e) {
    // Compares addresses, so a new exception with the same text would fail. The check has to come
    // before Delete.
    EXPECT_EQ(e, g_thrown);  // passed on unchanged
    EXPECT_EQ(e->GetMessage(), CString(L"own failure"));
    e->Delete();
  }
  // The kernel's side turns the exception into 0 and its message; the entity
  // was closed on the way out (the fixture checks that nothing stays open).
  CString error;
  // The manager gets a transport of its own, separate from the fixture's member.
  CDataTransportManager::Instance()->RegisterTreeProps(new CTransportMTarvelProp, CDataTransportManager::MODULE);
  CTransportMTarvelProp* registered =
      static_cast<CTransportMTarvelProp*>(CDataTransportManager::Instance()->GetTreeProps(CDataTransportManager::MODULE));
  // Ties the cube's component type to this transport. It must happen before the manager is asked
  // about a cube.
  registered->RegistComtype(904);
  // The same entity that made the direct call throw now gives 0, and the text of the exception
  // arrives in error.
  EXPECT_EQ(CDataTransportManager::Instance()->GetComProp(otherId, props, &error), 0);
  EXPECT_EQ(error, CString(L"GetComProp of ModelTarvel发生未知错误"));
  // The manager is a singleton, so the registration would otherwise reach into later tests.
  CDataTransportManager::Instance()->UnRegisterTreeProps(CDataTransportManager::MODULE);
}

// --- Shared polyline members ------------------------------------------------------------

TEST_F(TransportProp, EdgeFlagsMarkTheVerticesThatCarryAWidth) {
  // The third number of a vertex is its bulge, here 0.5 at vertex 2. The source is open, yet the
  // result must be closed.
  AcDbPolyline src = testsupport::polyline({{0, 0, 0}, {1000, 0, 0}, {1000, 800, 0.5}, {0, 800, 0}}, false);
  src.setWidthsAt(1, 100, 100);
  // The outline and the flag text start with other contents, to show that both are replaced and
  // not added to.
  AcDbPolyline out = testsupport::rect(5, 5, 6, 6);  // replaced
  CString flags = L"old";
  EXPECT_EQ(transport.GetPolyAndEdgeFlags(src, out, flags), 1);
  // One flag for each vertex: 2 where the segment starting there has a width, 1 where it has none.
  // The width at vertex 1 gives 1|2|1|1.
  EXPECT_EQ(flags, CString(L"1|2|1|1"));
  EXPECT_TRUE(out.isClosed());
  ASSERT_EQ(out.numVerts(), 4u);
  for (unsigned int i = 0; i < 4; ++i) {
    double s = 0, e = 0;
    out.getWidthsAt(i, s, e);
    // The widths live on in the flags alone; the returned outline must carry none.
    EXPECT_LE(s, 0.0);
    EXPECT_LE(e, 0.0);
  }
  double bulge = 0;
  out.getBulgeAt(2, bulge);
  // Taking the widths off must not straighten the arc at vertex 2.
  EXPECT_DOUBLE_EQ(bulge, 0.5);
}

TEST_F(TransportProp, BaseAndDirectionOfTheFirstSegment) {
  AcDbPolyline out;
  AcGePoint3d start;
  AcGeVector3d dir;
  // A repeated first vertex is dropped before the direction is taken.
  AcDbPolyline straight = testsupport::polyline({{100, 100, 0}, {100, 100, 0}, {100, 400, 0}, {500, 400, 0}}, false);
  // Four vertices become three, and the direction runs from (100, 100) to (100, 400), which is (0,
  // 1). With the repeated vertex kept, the first segment would have no length and so no direction.
  ASSERT_EQ(transport.GetPolyBaseAndDirection(straight, out, start, dir), 1);
  EXPECT_EQ(out.numVerts(), 3u);
  expectPoint(start, 100, 100, 0);
  expectVector(dir, 0, 1, 0);
  // An arc first: its tangent at the start (a half circle to the left runs
  // down at its start).
  AcDbPolyline arc = testsupport::polyline({{0, 0, 1.0}, {1000, 0, 0}, {2000, 0, 0}}, false);
  ASSERT_EQ(transport.GetPolyBaseAndDirection(arc, out, start, dir), 1);
  // The chord from (0, 0) to (1000, 0) would give (1, 0), so this value shows that the tangent is
  // used.
  expectVector(dir, 0, -1, 0);
  // No first segment: 0, the copy and start still given.
  AcDbPolyline point = testsupport::polyline({{7, 8, 0}, {7, 8, 0}}, false);
  // Both vertices coincide, so one point is left. The direction is not checked, as the answer 0
  // says there is none.
  EXPECT_EQ(transport.GetPolyBaseAndDirection(point, out, start, dir), 0);
  expectPoint(start, 7, 8, 0);

  AcArray<AcGePoint3d> pts;
  AcArray<double> bulges;
  transport.PolyToPointsAndBulges(arc, pts, bulges);
  ASSERT_EQ(pts.length(), 3);
  // There is one bulge for each vertex, including the last vertex of an open line, so both arrays
  // share an index.
  ASSERT_EQ(bulges.length(), 3);
  EXPECT_DOUBLE_EQ(bulges[0], 1.0);
  expectPoint(pts[2], 2000, 0, 0);
}

// --- Line components ----------------------------------------------------------------------

TEST_F(TransportProp, AnApronGivesItsBaseDirectionOutlineAndElevation) {
  // The first vertex is given twice on purpose; set and parameter object must both come out with
  // three vertices.
  AcDbObjectId id = makeLineKind(new CKwAcSS, 804, {{0, 0, 0}, {0, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}}, false);
  // SetEntBG takes the id and opens the entity itself, which works because makeLineKind has closed
  // it.
  ASSERT_EQ(SetEntBG(id, -350), 1);
  edit<CKwAcSS>(id, [](CKwAcSS* ss) { ss->SetMirror(1); });
  CPropVariants props;
  ASSERT_EQ(transport.GetComProp(id, props), 1);
  // Starts at -1, a value the flag does not take here, so the later check cannot pass on a value
  // that was not read.
  int mirror = -1;
  AcGePoint3d base;
  AcDbPolyline poly;
  AcGeVector3d dir;
  double top = 0;
  // GetValue picks its type from the variable it fills. ASSERT stops the test at a missing key,
  // before unset variables are compared.
  ASSERT_TRUE(props.GetValue(L"IsMIRROR", mirror));
  ASSERT_TRUE(props.GetValue(L"PTBASE", base));
  ASSERT_TRUE(props.GetValue(L"POLY", poly));
  ASSERT_TRUE(props.GetValue(L"VECTOR", dir));
  ASSERT_TRUE(props.GetValue(L"TOPGB", top));
  EXPECT_EQ(mirror, 1);
  expectPoint(base, 0, 0, 0);
  EXPECT_EQ(poly.numVerts(), 3u);  // the repeated vertex removed
  expectVector(dir, 1, 0, 0);
  EXPECT_DOUBLE_EQ(top, -350);

  std::unique_ptr<CKwEntParm> parm = parmOf(id);
  // The cast gives null for any other parameter class, so the next line checks the class too. The
  // plain pointer is valid as long as parm holds the object.
  auto* ss = dynamic_cast<CSSParm*>(parm.get());
  ASSERT_NE(ss, nullptr);
  EXPECT_EQ(ss->m_nMirror, 1);
  expectVector(ss->m_vecDir, 1, 0, 0);
  EXPECT_EQ(ss->m_plCent.numVerts(), 3u);
  EXPECT_DOUBLE_EQ(ss->m_dBG, -350);
}

// A centre line that gives no direction: aprons and drains answer 1 with
// nothing, the other line kinds 0; their parameter objects carry the base
// only, except the free-outline kinds, which give none.
TEST_F(TransportProp, ACentreLineWithoutDirection) {
  // The entities are created in the table itself and handed to the drawing inside the loop, so
  // each row can be used once.
  struct Case {
    const char* name;
    CKwAcMultiLineEnt* ent;
    short comType;
    int propAnswer;
    bool parm;
  };
  const Case cases[] = {
      {"apron", new CKwAcSS, 804, 1, true},           {"drain", new CKwAcPSG, 808, 1, true},
      {"railing", new CKwAcRailing, 803, 0, true},    {"eaves", new CKwAcTY, 805, 0, true},
      {"free-outline steps", new CKwAcStepEx, 816, 0, false}, {"free-outline ramp", new CKwAcPDEx, 817, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two equal points: the entity has a centre line, but no segment is left to take a direction
    // from.
    AcDbObjectId id = makeLineKind(c.ent, c.comType, {{500, 500, 0}, {500, 500, 0}}, false);
    CPropVariants props;
    EXPECT_EQ(transport.GetComProp(id, props), c.propAnswer);
    // For aprons and drains the answer is 1 although nothing was added, so a caller cannot
    // conclude from 1 that keys are present.
    EXPECT_TRUE(props.IsEmpty());
    std::unique_ptr<CKwEntParm> parm = parmOf(id);
    EXPECT_EQ(parm != nullptr, c.parm);
    // The cast also gives null when there is no parameter object, so the kinds without one skip
    // this block.
    if (auto* ty = dynamic_cast<CTYParm*>(parm.get())) {
      EXPECT_EQ(ty->m_plCent.numVerts(), 0u);
      EXPECT_TRUE(ty->m_arrNodeBG.isEmpty());
      EXPECT_EQ(ty->m_dBG, 0.0);
    }
  }
}

TEST_F(TransportProp, NodeElevationsOfTheLineKinds) {
  int comId = -1;
  AcDbObjectId node = makeLineKind(new CKwAcOuterWallNode, 811, {{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}}, false);
  comId = comIdOf(node);
  AcGeDoubleArray tops;
  // One top elevation for each of the three vertices, all different, so that order and count are
  // both checked.
  for (double v : {3000.0, 3100.0, 3200.0}) tops.append(v);
  edit<CKwAcOuterWallNode>(node, [&](CKwAcOuterWallNode* e) { EXPECT_TRUE(e->SetNodeDingBGArr(tops)); });
  CPropVariants props;
  ASSERT_EQ(transport.GetComProp(node, props), 1);
  AcArray<double> values;
  ASSERT_TRUE(props.GetValue(L"DiBGARR", values));
  EXPECT_EQ(values, tops);

  int mode = 0;
  {
    CKwAcOuterWallNode* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, node, AcDb::kForRead), Acad::eOk);
    // The elevation mode is read from the entity because the offset expected further down depends
    // on it. The entity is closed again before the transport opens it.
    mode = e->GetBGModeProject();
    e->close();
  }
  std::unique_ptr<CKwEntParm> parm = parmOf(node);
  auto* own = dynamic_cast<COuterWallNodeParm*>(parm.get());
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->m_arrNodeBG, tops);
  // The base elevation is the top of the first node plus the offset for the component and mode. An
  // offset of -100, for example, would turn 3000 into 2900.
  EXPECT_DOUBLE_EQ(own->m_dBG, 3000 + KwFun::GetInsert2DefaultBG(comId, mode));
  // Guards the line above: with an offset of 0 it would also hold for an object that simply copied
  // the top elevation.
  EXPECT_NE(KwFun::GetInsert2DefaultBG(comId, mode), 0.0) << "a top mode takes the thickness off";
  expectVector(own->m_vecDir, 1, 0, 0);

  // A drain's parameter object: its start point and top elevations.
  AcDbObjectId drain = makeLineKind(new CKwAcPSG, 808, {{1000, 1000, 0}, {1000, 5000, 0}}, false);
  AcGeDoubleArray drainTops;
  drainTops.append(-300);
  drainTops.append(-400);
  edit<CKwAcPSG>(drain, [&](CKwAcPSG* e) { EXPECT_TRUE(e->SetNodeDingBGArr(drainTops)); });
  // Assigning to parm frees the earlier parameter object, so own must not be used from here on.
  parm = parmOf(drain);
  auto* psg = dynamic_cast<CPSGParm*>(parm.get());
  ASSERT_NE(psg, nullptr);
  expectPoint(psg->m_ptStart, 1000, 1000, 0);
  // From (1000, 1000) to (1000, 5000) the line runs along +Y.
  expectVector(psg->m_vecDir, 0, 1, 0);
  EXPECT_EQ(psg->m_arrNodeDingBG, drainTops);
}

// Reading properties needs no write access: a railing on a locked layer still
// shows its set.
TEST_F(TransportProp, AComponentOnALockedLayerStillShowsItsProperties) {
  AcDbObjectId railing = makeLineKind(new CKwAcRailing, 803, {{0, 0, 0}, {2000, 0, 0}}, false, 50);
  AcDbObjectId coping = makeLineKind(new CKwAcYaDing, 813, {{0, 1000, 0}, {2000, 1000, 0}}, false);
  // Both entities go onto one locked layer, which lockEntity creates on its first call. The helper
  // also checks that they no longer open for write.
  lockEntity(railing);
  lockEntity(coping);
  for (AcDbObjectId id : {railing, coping}) {
    CPropVariants props;
    EXPECT_EQ(transport.GetComProp(id, props), 1);
    EXPECT_TRUE(props.Has(L"VECT"));
  }
}

TEST_F(TransportProp, FreeOutlineStepsAndRamps) {
  // Closed: seven keys, the minimum outline third; the one bottom elevation is
  // the component's default.
  AcDbObjectId steps =
      makeLineKind(new CKwAcStepEx, 816, {{0, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}, {0, 2000, 0}}, true, 600);
  // Needed to ask the component itself for its default elevation, which the set is compared with
  // below.
  int comId = comIdOf(steps);
  CPropVariants props;
  ASSERT_EQ(transport.GetComProp(steps, props), 1);
  EXPECT_EQ(namesOf(props), (std::vector<std::string>{"IsMIRROR", "POLY", "POLYMIN", "POLYBOUND", "VECT", "DiBGARR",
                                                       "Length"}));
  AcArray<double> bottoms;
  ASSERT_TRUE(props.GetValue(L"DiBGARR", bottoms));
  // A single value in spite of four vertices, unlike the line kinds above, which carry one for
  // each node.
  ASSERT_EQ(bottoms.length(), 1);
  EXPECT_DOUBLE_EQ(bottoms[0], VxPubFun::Data::GetDataFromDataServe(comId, GjParam::Lxgj::strDibg));
  // The line above ties the value to its source; the fixed number makes sure that the lookup found
  // something.
  EXPECT_DOUBLE_EQ(bottoms[0], -450);
  double length = 0;
  ASSERT_TRUE(props.GetValue(L"Length", length));
  // The length of the closed outline, 3000 + 2000 + 3000 + 2000, so the closing edge counts.
  EXPECT_DOUBLE_EQ(length, 10000);

  std::unique_ptr<CKwEntParm> parm = parmOf(steps);
  auto* ex = dynamic_cast<CStepExParm*>(parm.get());
  ASSERT_NE(ex, nullptr);
  EXPECT_DOUBLE_EQ(ex->m_dLength, 10000);
  EXPECT_GT(ex->m_plMinOutline.numVerts(), 0u);
  EXPECT_GT(ex->m_plBound.numVerts(), 0u);
  EXPECT_EQ(ex->m_arrDiBG, bottoms);

  // The ramp's set starts with its outline, then the mirror flag.
  AcDbObjectId ramp = makeLineKind(new CKwAcPDEx, 817, {{0, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}}, true, 600);
  props.RemoveAll();
  ASSERT_EQ(transport.GetComProp(ramp, props), 1);
  // The ramp has no length key, and its first two keys stand in the opposite order to those of the
  // steps.
  EXPECT_EQ(namesOf(props), (std::vector<std::string>{"POLY", "IsMIRROR", "POLYMIN", "POLYBOUND", "VECT", "DiBGARR"}));
}

// --- Point components ---------------------------------------------------------------------

TEST_F(TransportProp, RampsAndStepsAtTheirPoints) {
  auto* pd = new CKwAcPD(AcGePoint3d(1000, 2000, 0));
  ASSERT_TRUE(pd->SetComId(testsupport::comOfType(807)));
  AcDbObjectId ramp = testsupport::appendClosed(db, pd);
  CPropVariants props;
  ASSERT_EQ(transport.GetComProp(ramp, props), 1);
  EXPECT_EQ(namesOf(props), (std::vector<std::string>{"BASEPT", "DIRC", "BBG"}));
  AcGePoint3d base;
  ASSERT_TRUE(props.GetValue(L"BASEPT", base));
  expectPoint(base, 1000, 2000 - 4000, 0);  // the foot, 4000 towards -Y

  // Mirroring adds a fourth key, MATRIX; the set read before it has three.
  edit<CKwAcPD>(ramp, [](CKwAcPD* e) { EXPECT_TRUE(e->MirrorSelf()); });
  props.RemoveAll();
  ASSERT_EQ(transport.GetComProp(ramp, props), 1);
  EXPECT_EQ(namesOf(props), (std::vector<std::string>{"BASEPT", "DIRC", "BBG", "MATRIX"}));
  AcGeMatrix3d m;
  ASSERT_TRUE(props.GetValue(L"MATRIX", m));
  AcGePoint3d reflected = AcGePoint3d(1000, 2500, 0);
  reflected.transformBy(m);
  // The matrix reflects across the horizontal line through the insertion point at y = 2000: a
  // point 500 above it, at 2500, lands 500 below it, at 1500, and x stays the same.
  expectPoint(reflected, 1000, 1500, 0);

  std::unique_ptr<CKwEntParm> parm = parmOf(ramp);
  auto* pdParm = dynamic_cast<CPDParm*>(parm.get());
  ASSERT_NE(pdParm, nullptr);
  // No elevation was set on this ramp, so the expected value is read from the entity and not
  // written as a number.
  EXPECT_DOUBLE_EQ(pdParm->m_dBG, GetEntBG(ramp));

  auto* step = new CKwAcStep(AcGePoint3d(0, 0, 0));
  ASSERT_TRUE(step->SetComId(testsupport::comOfType(806)));
  AcDbObjectId steps = testsupport::appendClosed(db, step);
  ASSERT_EQ(SetEntBG(steps, -300), 1);
  props.RemoveAll();
  ASSERT_EQ(transport.GetComProp(steps, props), 1);
  AcGeVector3d dirc;
  double bg = 0;
  ASSERT_TRUE(props.GetValue(L"DIRC", dirc));
  ASSERT_TRUE(props.GetValue(L"BBG", bg));
  // A step that was neither turned nor mirrored faces -Y, as the ramp above does.
  expectVector(dirc, 0, -1, 0);
  EXPECT_DOUBLE_EQ(bg, -300);
  parm = parmOf(steps);
  auto* stepParm = dynamic_cast<CStepParm*>(parm.get());
  ASSERT_NE(stepParm, nullptr);
  expectVector(stepParm->m_vecDir, 0, -1, 0);
  EXPECT_DOUBLE_EQ(stepParm->m_dBG, -300);
}

TEST_F(TransportProp, ProjectingComponentsFlagTheSectionAsDrawn) {
  auto* outer = new CKwAcOuterCom(AcGePoint3d(0, 0, 0));
  // A section with a vertex on a straight edge, the second edge projecting.
  AcDbPolyline section = testsupport::polyline({{0, 0, 0}, {750, 0, 0}, {1500, 0, 0}, {750, 1200, 0}}, true);
  // Four vertices, of which (750, 0) lies on the straight edge from (0, 0) to (1500, 0).
  ASSERT_TRUE(outer->SetJmOrigin(section));
  AcDbPolyline widths = section;
  // Marks the edge from (750, 0) to (1500, 0). The widths go into a copy of the section, which the
  // entity takes in a separate call.
  widths.setWidthsAt(1, 100, 100);
  ASSERT_TRUE(outer->SetPolyWidth(widths));
  ASSERT_TRUE(outer->SetQuotiety(0.8));
  ASSERT_TRUE(outer->SetComId(testsupport::comOfType(801)));
  AcDbObjectId id = testsupport::appendClosed(db, outer);
  ASSERT_EQ(SetEntBG(id, 2900), 1);

  CPropVariants props;
  ASSERT_EQ(transport.GetComProp(id, props), 1);
  CString flags;
  AcDbPolyline poly;
  double bg = 0;
  ASSERT_TRUE(props.GetValue(L"STRINFO", flags));
  ASSERT_TRUE(props.GetValue(L"POLY", poly));
  ASSERT_TRUE(props.GetValue(L"BBG", bg));
  // Four flags beside an outline of three vertices: the flags follow the section as drawn, while
  // POLY has lost the vertex on the straight edge. The flags must therefore not be matched with
  // the vertices of POLY by index.
  EXPECT_EQ(flags, CString(L"1|2|1|1"));
  EXPECT_EQ(poly.numVerts(), 3u);
  EXPECT_DOUBLE_EQ(bg, 2900);

  std::unique_ptr<CKwEntParm> parm = parmOf(id);
  auto* oc = dynamic_cast<COuterComParm*>(parm.get());
  ASSERT_NE(oc, nullptr);
  EXPECT_DOUBLE_EQ(oc->m_dQuotiety, 0.8);
  // The parameter object keeps the drawn section, so here outline and flags do share an index.
  EXPECT_EQ(oc->m_plOutline.numVerts(), 4u);  // no vertex removed
  EXPECT_TRUE(oc->m_plOutline.isClosed());
  EXPECT_EQ(oc->m_strKBInfo, CString(L"1|2|1|1"));
  EXPECT_DOUBLE_EQ(oc->m_dBG, 2900);
  EXPECT_EQ(oc->m_nFreeDraw, 1);

  // A component of comtype 802 counts its whole area, whatever it holds.
  int comId802 = testsupport::comOfType(802);
  ASSERT_GE(comId802, 0);
  // Only the component changes; the entity still holds the factor 0.8 that was set above.
  edit<CKwAcOuterCom>(id, [&](CKwAcOuterCom* e) { EXPECT_TRUE(e->SetComId(comId802)); });
  parm = parmOf(id);
  // The former object was freed by the assignment to parm, so the typed pointer has to be taken
  // anew.
  oc = dynamic_cast<COuterComParm*>(parm.get());
  ASSERT_NE(oc, nullptr);
  EXPECT_DOUBLE_EQ(oc->m_dQuotiety, 1.0);
}

TEST_F(TransportProp, CubeAndAreaComponents) {
  auto* cube = new CKwAcCubeCom(AcGePoint3d(10, 20, 0));
  // Turns the cube's X direction onto +Y, away from its usual position, so that the value read
  // back means something.
  ASSERT_TRUE(cube->SetVctX(AcGeVector3d(0, 1, 0)));
  ASSERT_TRUE(cube->MirrorSelf());
  ASSERT_TRUE(cube->SetComId(testsupport::comOfType(904)));
  AcDbObjectId cubeId = testsupport::appendClosed(db, cube);
  CPropVariants props;
  ASSERT_EQ(transport.GetComProp(cubeId, props), 1);
  int mirror = 0;
  AcGeVector3d x;
  ASSERT_TRUE(props.GetValue(L"ISMIRROR", mirror));
  ASSERT_TRUE(props.GetValue(L"VCT", x));
  EXPECT_EQ(mirror, 1);
  // Mirroring sets the flag but leaves the X direction as it was given.
  expectVector(x, 0, 1, 0);
  std::unique_ptr<CKwEntParm> parm = parmOf(cubeId);
  auto* cp = dynamic_cast<CCubeComParm*>(parm.get());
  ASSERT_NE(cp, nullptr);
  expectPoint(cp->m_ptInsert, 10, 20, 0);
  EXPECT_EQ(cp->m_nMirror, 1);

  // A ring with outer radius 1000 and ring width 200, so the inner radius is 800.
  auto* ring = new CKwAcAreaCom(AcGePoint3d(0, 0, 0), 1000, 200);
  ASSERT_TRUE(ring->SetComId(testsupport::comOfType(903)));
  AcDbObjectId ringId = testsupport::appendClosed(db, ring);
  props.RemoveAll();
  ASSERT_EQ(transport.GetComProp(ringId, props), 1);
  double area = 0;
  ASSERT_TRUE(props.GetValue(L"AREA", area));
  // The area is 360000 times pi, about 1130973.36. At that size 1e-9 would be close to the limit
  // of a double, hence the wider tolerance.
  EXPECT_NEAR(area, M_PI * (1000.0 * 1000 - 800.0 * 800), 1e-6);
  parm = parmOf(ringId);
  auto* ap = dynamic_cast<CAreaComParm*>(parm.get());
  ASSERT_NE(ap, nullptr);
  // The shape kind tells which sizes apply; for a ring these are the radius and the ring width.
  EXPECT_EQ(ap->m_byAcType, CKwAcAreaCom::kRing);
  EXPECT_DOUBLE_EQ(ap->m_dRadius, 1000);
  EXPECT_DOUBLE_EQ(ap->m_dRingWid, 200);
  EXPECT_NEAR(ap->m_dArea, area, 1e-9);
}

// --- Outline components -------------------------------------------------------------------

TEST_F(TransportProp, APostCastStripGivesItsBoundaryAndItsTwoSides) {
  AcDbObjectId id = makeLineKind(new CKwAcHJD, 809, {{0, 0, 0}, {5000, 0, 0}}, false, 300);
  CPropVariants props;
  ASSERT_EQ(transport.GetComProp(id, props), 1);
  AcArray<AcGePoint3d> pts;
  AcArray<double> bulges;
  ASSERT_TRUE(props.GetValue(L"PTARRAY", pts));
  ASSERT_TRUE(props.GetValue(L"BULGES", bulges));
  EXPECT_EQ(pts.length(), bulges.length());
  // A lower bound, since the test leaves open whether the boundary has more points than its four
  // corners.
  EXPECT_GE(pts.length(), 4);
  for (int i = 0; i < pts.length(); ++i) {
    EXPECT_EQ(pts[i].z, 0.0);
    // Width 300 with half on the left puts the long sides at y = 150 and y = -150; the absolute
    // value covers both.
    EXPECT_NEAR(std::abs(pts[i].y), 150, 1e-9);
  }

  std::unique_ptr<CKwEntParm> parm = parmOf(id);
  auto* hjd = dynamic_cast<CHJDParm*>(parm.get());
  ASSERT_NE(hjd, nullptr);
  EXPECT_EQ(hjd->m_plCent.numVerts(), 2u);
  // The centre line has one segment, so there is one border on each side.
  ASSERT_EQ(hjd->m_arrBorder1.GetSize(), 1);
  ASSERT_EQ(hjd->m_arrBorder2.GetSize(), 1);
  // +150 to the left of the centre line, -150 to its right.
  EXPECT_NEAR(hjd->m_arrBorder1[0].GetPointBegin().y, 150, 1e-9);
  EXPECT_NEAR(hjd->m_arrBorder1[0].GetPointEnd().y, 150, 1e-9);
  EXPECT_NEAR(hjd->m_arrBorder2[0].GetPointBegin().y, -150, 1e-9);
  // The parameter object carries the same boundary as the set, again with one bulge for each
  // point.
  EXPECT_EQ(hjd->m_arrBoundPts.length(), pts.length());
  EXPECT_EQ(hjd->m_arrBoundBulges.length(), pts.length());
}

TEST_F(TransportProp, APitNamesTheHandleOfItsRaft) {
  AcDbObjectId pit = make(&CKwAcPitOfWell::desc, 510);
  CPropVariants props;
  ASSERT_EQ(transport.GetComProp(pit, props), 1);
  // Starts with a text so that the check for an empty handle shows a value really written.
  CString handle = L"old";
  // The key is there even when the pit has no raft; callers have to look at the text, not at the
  // presence of the key.
  ASSERT_TRUE(props.GetValue(L"mtj_hdl", handle));
  EXPECT_TRUE(handle.IsEmpty());
  AcDbPolyline poly;
  ASSERT_TRUE(props.GetValue(L"POLY", poly));
  EXPECT_EQ(poly.numVerts(), 4u);

  // Attaches the handle to the pit as a plain text. The test makes no raft entity, so what comes
  // back is this text and nothing looked up through it.
  ASSERT_TRUE(CKWGeoOpr::AppendAppName(pit, L"WELL", 1, -1, L"2F"));
  props.RemoveAll();
  ASSERT_EQ(transport.GetComProp(pit, props), 1);
  ASSERT_TRUE(props.GetValue(L"mtj_hdl", handle));
  EXPECT_EQ(handle, CString(L"2F"));
  std::unique_ptr<CKwEntParm> parm = parmOf(pit);
  auto* pp = dynamic_cast<CPitOfWellParm*>(parm.get());
  ASSERT_NE(pp, nullptr);
  EXPECT_EQ(pp->m_strRaftHandle, CString(L"2F"));
  EXPECT_EQ(pp->m_plBound.numVerts(), 4u);
}

TEST_F(TransportProp, ABalconyDecorationOutlineIsCleanedOnTheEntity) {
  auto* ytypzs = new CKwAcYtypzs;
  // (1000, 0) lies on the straight bottom edge.
  ASSERT_TRUE(ytypzs->SetBound(testsupport::polyline({{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}, {2000, 1000, 0},
                                                      {0, 1000, 0}},
                                                     true)));
  // A mark on the entity that has to survive the cleaning, checked once the outline has been
  // replaced.
  ytypzs->SetTypeModify(1);
  ASSERT_TRUE(ytypzs->SetComId(testsupport::comOfType(815)));
  AcDbObjectId id = testsupport::appendClosed(db, ytypzs);

  CPropVariants props;
  // Reading the set also changes the entity here: the cleaned outline is written back to it, five
  // vertices becoming four.
  ASSERT_EQ(transport.GetComProp(id, props), 1);
  AcDbPolyline poly;
  double top = 0;
  ASSERT_TRUE(props.GetValue(L"POLY", poly));
  ASSERT_TRUE(props.GetValue(L"TOPGB", top));
  EXPECT_EQ(poly.numVerts(), 4u);
  EXPECT_DOUBLE_EQ(top, 3000);  // the component's default top elevation
  {
    // Opened again after the call to see what was stored, since poly is just the copy from the
    // set.
    CKwAcYtypzs* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
    AcDbPolyline bound;
    e->GetBound(bound);
    EXPECT_EQ(bound.numVerts(), 4u) << "the entity keeps the cleaned outline";
    EXPECT_EQ(e->GetTypeModify(), 1);
    e->close();
  }
  // Nothing more to clean: the entity is left as it is, also when it cannot
  // be written.
  lockEntity(id);
  props.RemoveAll();
  EXPECT_EQ(transport.GetComProp(id, props), 1);
}

TEST_F(TransportProp, ABalconyDecorationsThicknessComesFromItsComponent) {
  int comId = testsupport::comOfType(815);
  // Set on the component before the entity is made. The attribute is a text, and the parameter
  // object gives it as the number 250.
  ASSERT_TRUE(CComponentsContainer::SetComAttribute(comId, L"hd", L"250"));
  // make looks up the seeded component of type 815 as well, so the entity belongs to the component
  // just changed.
  AcDbObjectId id = make(&CKwAcYtypzs::desc, 815);
  std::unique_ptr<CKwEntParm> parm = parmOf(id);
  auto* yp = dynamic_cast<CYtypzsParm*>(parm.get());
  ASSERT_NE(yp, nullptr);
  EXPECT_DOUBLE_EQ(yp->m_dThickness, 250);
  EXPECT_DOUBLE_EQ(yp->m_dTopBG, 3000);
  EXPECT_EQ(yp->m_plBound.numVerts(), 4u);

  // An entity without a component has no attribute to read.
  parm = parmOf(makeWithCom(&CKwAcYtypzs::desc, -1));
  yp = dynamic_cast<CYtypzsParm*>(parm.get());
  ASSERT_NE(yp, nullptr);
  // The parameter object is still given, with -1 as its component id.
  EXPECT_EQ(yp->GetComId(), -1);
  EXPECT_DOUBLE_EQ(yp->m_dThickness, 3000);
}

TEST_F(TransportProp, BuildingAreaSetAndParameters) {
  AcDbObjectId id = make(&CKwAcBuildArea::desc, 812);
  CPropVariants props;
  // The builder is called directly because GetComProp answers 0 for this kind, as the table of
  // kinds above expects.
  ASSERT_EQ(transport.GetBuildAreaProp(id, props), 1);
  double area = 0;
  ASSERT_TRUE(props.GetValue(L"AREA", area));
  // The rectangle from makeWithCom: 1000 x 500 = 500000.
  EXPECT_DOUBLE_EQ(area, 500000);
  std::unique_ptr<CKwEntParm> parm = parmOf(id);
  auto* bp = dynamic_cast<CBuildAreaParm*>(parm.get());
  ASSERT_NE(bp, nullptr);
  EXPECT_DOUBLE_EQ(bp->m_dArea, 500000);
}

}  // namespace
