// The elevation slots of the operation classes: point, line and area forms of
// GetBG / SetBG, and the return to the default elevation.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "entities/BGOpr.h"
#include "ops/OpsTestSupport.h"
#include "operations/TarvelEntBG.h"

namespace {

std::vector<double> asVector(const AcGeDoubleArray& values) {
  std::vector<double> out;
  for (int i = 0; i < values.length(); ++i) out.push_back(values[i]);
  return out;
}

AcGeDoubleArray asArray(const std::vector<double>& values) {
  AcGeDoubleArray out;
  for (double v : values) out.append(v);
  return out;
}

class OpElevation : public opstest::OpsTest {
 protected:
  // Stores bottom and top node values straight into a line entity's record.
  void setNodes(const AcDbObjectId& id, const std::vector<double>& di, const std::vector<double>& ding) {
    CKwAcMultiLineEnt* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_TRUE(ent->SetNodeDiBGArr(asArray(di)));
    EXPECT_TRUE(ent->SetNodeDingBGArr(asArray(ding)));
    ent->close();
  }
  // The node values the entity itself reports for one side.
  std::vector<double> nodes(const AcDbObjectId& id, bool bottom) {
    CKwAcMultiLineEnt* ent = nullptr;
    EXPECT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
    if (!ent) return {};
    AcGeDoubleArray values;
    if (bottom)
      ent->GetNodeDiBGArr(values);
    else
      ent->GetNodeDingBGArr(values);
    ent->close();
    return asVector(values);
  }
};

// --- Line kinds --------------------------------------------------------------------

struct LineCase {
  const char* name;
  std::function<CLineTypeOpBase*()> op;
  AcRxClass* (*desc)();
  short comType;
  bool bottom;  // the kind reports the bottom node values
};

const LineCase kLineCases[] = {
    {"drain", [] { return COpBasePSG::Instance(); }, &CKwAcPSG::desc, 808, false},
    {"apron", [] { return COpBaseSS::Instance(); }, &CKwAcSS::desc, 804, false},
    {"outer-wall node", [] { return COpBaseOWN::Instance(); }, &CKwAcOuterWallNode::desc, 811, false},
    {"coping", [] { return COpBaseYaDing::Instance(); }, &CKwAcYaDing::desc, 813, false},
    {"eaves", [] { return COpBaseTY::Instance(); }, &CKwAcTY::desc, 805, true},
    {"railing", [] { return COpBaseRailing::Instance(); }, &CKwAcRailing::desc, 803, true},
    {"parapet board", [] { return COpBaseRailingBoard::Instance(); }, &CKwAcRailingBoard::desc, 814, true},
};

// Each kind reports its own side: with one side level and the other not, the
// values and the mode show which side was read.
TEST_F(OpElevation, LineKindsReportTheirSideOfTheNodesWithTheMode) {
  const std::vector<double> level = {3000, 3000, 3000}, sloped = {100, 250, 400};
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id = make(c.desc, c.comType);
    for (bool bottomLevel : {true, false}) {
      SCOPED_TRACE(bottomLevel ? "bottom level" : "top level");
      setNodes(id, bottomLevel ? level : sloped, bottomLevel ? sloped : level);
      int mode = -1;
      AcGeDoubleArray values;
      ASSERT_EQ(c.op()->GetBG(id, mode, values), 1);
      bool readLevel = c.bottom == bottomLevel;
      EXPECT_EQ(asVector(values), readLevel ? level : sloped);
      EXPECT_EQ(mode, readLevel ? 0 : 1);
    }
  }
}

// Untouched nodes read as the component's default elevation, one per vertex,
// all equal.
TEST_F(OpElevation, LineKindsReadTheDefaultWhileTheRecordHoldsNone) {
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.name);
    int comId = -1;
    AcDbObjectId id = make(c.desc, c.comType, &comId);
    int mode = -1;
    AcGeDoubleArray values;
    ASSERT_EQ(c.op()->GetBG(id, mode, values), 1);
    double def = KwFun::GetBGDefault(comId);
    EXPECT_EQ(asVector(values), std::vector<double>(3, def));
    EXPECT_EQ(mode, 0);
  }
}

TEST_F(OpElevation, LineKindsRefuseEntitiesOfAnotherClassKeepingTheArray) {
  AcDbObjectId point = make(&CKwAcPointCom::desc, 901);
  AcDbObjectId drain = make(&CKwAcPSG::desc, 808);
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.name);
    // An entity the class filter refuses: nothing read, and the mode of an
    // empty array is "not all equal".
    int mode = -1;
    AcGeDoubleArray values;
    EXPECT_EQ(c.op()->GetBG(point, mode, values), 0);
    EXPECT_TRUE(values.isEmpty());
    EXPECT_EQ(mode, 1);
    // The mode follows the array passed in.
    values = asArray({7, 7});
    EXPECT_EQ(c.op()->GetBG(point, mode, values), 0);
    EXPECT_EQ(asVector(values), std::vector<double>({7, 7}));
    EXPECT_EQ(mode, 0);
    if (c.desc != &CKwAcPSG::desc) {
      EXPECT_EQ(c.op()->GetBG(drain, mode, values), 0);
    }
    EXPECT_EQ(c.op()->GetBG(AcDbObjectId(), mode, values), 0);
  }
}

// The write goes to the side the project prescribes, which for each of these
// kinds is the side it reports; the mode handed in is not looked at.
TEST_F(OpElevation, LineKindsWriteOneValuePerVertexWhateverTheMode) {
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.name);
    int comId = -1;
    AcDbObjectId id = make(c.desc, c.comType, &comId);
    std::vector<double> before = nodes(id, c.bottom);
    std::vector<double> other = nodes(id, !c.bottom);

    EXPECT_EQ(c.op()->SetBG(id, 0, asArray({1200, 1300, 1450})), 1);
    int mode = -1;
    AcGeDoubleArray values;
    ASSERT_EQ(c.op()->GetBG(id, mode, values), 1);
    EXPECT_EQ(asVector(values), std::vector<double>({1200, 1300, 1450}));
    EXPECT_EQ(mode, 1);

    // A node record takes one value per vertex and nothing else.
    EXPECT_EQ(c.op()->SetBG(id, 1, asArray({500, 600})), 0);
    EXPECT_EQ(c.op()->SetBG(id, 1, AcGeDoubleArray()), 0);
    EXPECT_EQ(nodes(id, c.bottom), std::vector<double>({1200, 1300, 1450}));

    EXPECT_EQ(c.op()->SetUseDefaultBG(id), 1);
    EXPECT_EQ(nodes(id, c.bottom), before);
    EXPECT_EQ(nodes(id, !c.bottom), other);
    EXPECT_EQ(IsEntBGDefault(id), 1);
  }
}

// --- Point kinds ---------------------------------------------------------------------

struct DotCase {
  const char* name;
  std::function<CDotTypeOpBase*()> op;
  AcRxClass* (*desc)();
  short comType;
};

const DotCase kDotCases[] = {
    {"projecting component", [] { return COpBaseOuterCom::Instance(); }, &CKwAcOuterCom::desc, 801},
    {"ramp", [] { return COpBasePD::Instance(); }, &CKwAcPD::desc, 807},
    {"free-outline ramp", [] { return COpBasePDEx::Instance(); }, &CKwAcPDEx::desc, 817},
    {"steps", [] { return COpBaseStep::Instance(); }, &CKwAcStep::desc, 806},
    {"free-outline steps", [] { return COpBaseStepEx::Instance(); }, &CKwAcStepEx::desc, 816},
};

TEST_F(OpElevation, PointKindsReadWriteAndReturnToTheDefault) {
  for (const DotCase& c : kDotCases) {
    SCOPED_TRACE(c.name);
    int comId = -1;
    AcDbObjectId id = make(c.desc, c.comType, &comId);
    CComponentsContainer::SetComAttribute(comId, CComParmsSet_ParmName::Bottombg, L"-150");
    double value = 99;
    ASSERT_EQ(c.op()->GetBG(id, value), 1);
    EXPECT_DOUBLE_EQ(value, -150);

    EXPECT_EQ(c.op()->SetBG(id, 1234.5), 1);
    EXPECT_EQ(IsEntBGDefault(id), 0);
    ASSERT_EQ(c.op()->GetBG(id, value), 1);
    EXPECT_DOUBLE_EQ(value, 1234.5);
    EXPECT_DOUBLE_EQ(GetEntBG(id), 1234.5);

    EXPECT_EQ(c.op()->SetUseDefaultBG(id), 1);
    EXPECT_EQ(IsEntBGDefault(id), 1);
    ASSERT_EQ(c.op()->GetBG(id, value), 1);
    EXPECT_DOUBLE_EQ(value, -150);
  }
}

// A locked entity keeps its elevation, and neither the write nor the return
// to the default says it was done.
TEST_F(OpElevation, WritesToALockedEntityAreNotDone) {
  for (const DotCase& c : kDotCases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id = make(c.desc, c.comType);
    ASSERT_EQ(c.op()->SetBG(id, 800), 1);
    lockEntity(id);
    EXPECT_EQ(c.op()->SetBG(id, 900), 0);
    EXPECT_EQ(c.op()->SetUseDefaultBG(id), 0);
    EXPECT_DOUBLE_EQ(GetEntBG(id), 800);
  }
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id = make(c.desc, c.comType);
    ASSERT_EQ(c.op()->SetBG(id, 0, asArray({10, 20, 30})), 1);
    lockEntity(id);
    EXPECT_EQ(c.op()->SetBG(id, 0, asArray({40, 50, 60})), 0);
    EXPECT_EQ(c.op()->SetUseDefaultBG(id), 0);
    EXPECT_EQ(nodes(id, c.bottom), std::vector<double>({10, 20, 30}));
  }
}

// --- The decoration component (area form) ---------------------------------------------

TEST_F(OpElevation, DecorationComponentAnswersThreeLevelPointsAndTakesTheFirstZ) {
  COpBaseYtypzs* op = COpBaseYtypzs::Instance();
  AcDbObjectId id = make(&CKwAcYtypzs::desc, 815);
  ASSERT_EQ(SetAreaEntBG(id, 2500), 1);

  int mode = -1;
  AcGePoint3dArray points;
  points.append(AcGePoint3d(5, 5, 5));
  ASSERT_EQ(op->GetBG(id, mode, points), 1);
  EXPECT_EQ(mode, 0);
  ASSERT_EQ(points.length(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(points[i], AcGePoint3d(0, 0, 2500)) << i;

  AcGePoint3dArray set;
  set.append(AcGePoint3d(10, 20, 1800));
  set.append(AcGePoint3d(0, 0, 900));
  EXPECT_EQ(op->SetBG(id, 1, set), 1);
  double value = 0;
  ASSERT_EQ(GetAreaEntBG(id, value), 1);
  EXPECT_DOUBLE_EQ(value, 1800);

  EXPECT_EQ(op->SetBG(id, 0, AcGePoint3dArray()), 0);
  ASSERT_EQ(GetAreaEntBG(id, value), 1);
  EXPECT_DOUBLE_EQ(value, 1800);

  EXPECT_EQ(op->SetUseDefaultBG(id), 1);
  EXPECT_EQ(IsEntBGDefault(id), 1);
  ASSERT_EQ(op->GetBG(id, mode, points), 1);
  EXPECT_DOUBLE_EQ(points[0].z, KwFun::GetBGDefault(testsupport::comOfType(815)));
}

TEST_F(OpElevation, DecorationComponentOfAnEntityThatDoesNotOpenChangesNothing) {
  COpBaseYtypzs* op = COpBaseYtypzs::Instance();
  AcDbObjectId line = makeLine();
  int mode = -1;
  AcGePoint3dArray points;
  points.append(AcGePoint3d(1, 2, 3));
  EXPECT_EQ(op->GetBG(line, mode, points), 0);
  EXPECT_EQ(mode, -1);
  ASSERT_EQ(points.length(), 1);
  EXPECT_EQ(points[0], AcGePoint3d(1, 2, 3));
  EXPECT_EQ(op->SetBG(line, 0, points), 0);
}

}  // namespace
