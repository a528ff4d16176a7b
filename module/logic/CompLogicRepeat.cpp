// Duplicate removal after placement: the generic line-component check and the
// per-kind checks of copings, parapet boards, railings and aprons.
#include <cmath>

#include "arx/db/AcDbDatabase.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/arxbase/KwFunGeo.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "geometry/KwCommon.h"
#include "kernel/area/GeLineOpr.h"
#include "kernel/op/GjOp.h"
#include "kernel/op/RegistOpSingle.h"
#include "kernel/vxpub/VxPubFun.h"
#include "logic/CompLogicCreate.h"
#include "logic/CompLogicTarvel.h"
#include "logic/RepeatShared.h"

namespace {

const wchar_t* const kSourceFile = L"CompLogicTarvel";

// Tolerances of the tests on two borders.
constexpr double kParallelTol = 0.001;  // generic check: directions
constexpr double kOverlapAngleTol = 0.087;  // per-kind check: about 5 degrees
constexpr double kOnTol = 1.0;

// The operation type of the generic check, by the class of an entity, in the
// order the classes are tested; 0 for a class outside the list.
int LineOpTypeOf(const AcDbObjectId& id) {
  struct Row {
    AcRxClass* (*desc)();
    int opType;
  };
  static const Row kRows[] = {
      {&CKwAcHJD::desc, 34},          {&CKwAcLineCom::desc, 50}, {&CKwAcOuterWallNode::desc, 47},
      {&CKwAcPSG::desc, 37},          {&CKwAcRailing::desc, 48}, {&CKwAcRailingBoard::desc, 43},
      {&CKwAcSS::desc, 38},           {&CKwAcTY::desc, 40},      {&CKwAcStepEx::desc, 45},
      {&CKwAcPDEx::desc, 46},         {&CKwAcYaDing::desc, 44},
  };
  for (const Row& r : kRows)
    if (KwFun::ent::IsKindOf(id, r.desc())) return r.opType;
  return 0;
}

// The reference elevation of a line entity: the first value its kind's
// operation gives (0 when it gives none).
double ReferenceBG(CGjOp* op, const AcDbObjectId& id) {
  auto* lineOp = dynamic_cast<CLineTypeOpBase*>(op);
  if (!lineOp) return 0.0;
  int mode = 0;
  AcGeDoubleArray values;
  if (!lineOp->GetBG(id, mode, values) || values.isEmpty()) return 0.0;
  return values[0];
}

// One per-kind check: the entities of class T with operation type `opType`;
// the answer when the new one was erased.
template <class T>
int RunKindCheck(CCompLogicTarvel& logic, int opType, int resultWhenErased, const AcDbObjectId& newId) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectIdArray all;
  VxPubFun::GetObjsOfKey(db, T::desc(), all);

  double width = 0.0;
  {
    TKwAcDbOpenAcTion<T> guard;
    T* ent = nullptr;
    if (guard.Open(ent, newId, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
    width = ent->dWidth();
  }

  CGjOp* op = nullptr;
  CRegistOpSingle::GetMe(opType, op);
  const double newBG = ReferenceBG(op, newId);
  CArray<CGeBorder> newBorders;
  CGeLineOpr::CreateBorder(newId, newBorders);

  const AcDbObjectIdArray near = tarvel_logic::NearOnes(newId, all, std::max(width, kOnTol) + kOnTol);
  for (int i = 0; i < near.length(); ++i) {
    if (near[i] == newId) continue;
    CArray<CGeBorder> borders;
    CGeLineOpr::CreateBorder(near[i], borders);
    if (!logic.IsBordersOverlap(newBorders, borders, width)) continue;
    if (kwcommon::CompareDbl(ReferenceBG(op, near[i]), newBG) != 0) continue;
    return tarvel_logic::EraseMade(newId) ? resultWhenErased : 1;
  }
  return 1;
}

}  // namespace

int CCompLogicTarvel::RemoveRepeatLineEnts(AcDbObjectIdArray& newIds, int /*unused1*/, int /*unused2*/) {
  if (newIds.isEmpty()) return 1;
  const int opType = LineOpTypeOf(newIds[0]);
  if (opType == 0) return 1;
  AcDbObjectIdArray older;
  if (VxPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), opType, older) == 0) return 1;
  CGjOp* op = nullptr;
  CRegistOpSingle::GetMe(opType, op);
  KwFun::ent::RemoveObjIdArray(older, newIds);

  for (int i = 0; i < newIds.length(); ++i) {
    const AcDbObjectIdArray near = tarvel_logic::NearOnes(newIds[i], older, kOnTol);
    for (int j = 0; j < near.length(); ++j) {
      if (!IsLineEntRepeat(op, newIds[i], near[j])) continue;
      // Later matches would change nothing: the new one is gone.
      tarvel_logic::EraseMade(newIds[i]);
      break;
    }
  }
  return 1;
}

int CCompLogicTarvel::IsLineEntRepeat(CGjOp* op, const AcDbObjectId& newId, const AcDbObjectId& otherId) {
  CArray<CGeBorder> mine, theirs;
  KwFun::GetBorderFrom(newId, mine);
  KwFun::GetBorderFrom(otherId, theirs);
  for (int i = 0; i < mine.GetSize(); ++i) {
    bool lying = false;
    for (int j = 0; j < theirs.GetSize() && !lying; ++j)
      lying = mine[i].IsParallelTo(theirs[j], kParallelTol, kOnTol) == 1 && theirs[j].IsBorderOn(mine[i], kOnTol);
    if (!lying) continue;
    double lo1 = 0.0, hi1 = 0.0, lo2 = 0.0, hi2 = 0.0;
    GetLineEntBGRange(op, newId, lo1, hi1);
    GetLineEntBGRange(op, otherId, lo2, hi2);
    if (lo1 == lo2 && hi1 == hi2) return 1;
  }
  return 0;
}

int CCompLogicTarvel::GetLineEntBGRange(CGjOp* op, const AcDbObjectId& id, double& lowestBottom,
                                        double& highestTop) {
  return tarvel_logic::LineEntBGRange(op, id, lowestBottom, highestTop, kSourceFile);
}

int CCompLogicTarvel::CheckYaDingRepeat(const AcDbObjectId& newId) {
  return RunKindCheck<CKwAcYaDing>(*this, 44, 1, newId);
}
int CCompLogicTarvel::CheckRailingBoardRepeat(const AcDbObjectId& newId) {
  return RunKindCheck<CKwAcRailingBoard>(*this, 43, 1, newId);
}
int CCompLogicTarvel::CheckRailingRepeat(const AcDbObjectId& newId) {
  return RunKindCheck<CKwAcRailing>(*this, 48, 1, newId);
}
int CCompLogicTarvel::CheckSSRepeat(const AcDbObjectId& newId) {
  return RunKindCheck<CKwAcSS>(*this, 38, 0, newId);
}

int CCompLogicTarvel::IsBordersOverlap(const CArray<CGeBorder>& a, const CArray<CGeBorder>& b, double dist) {
  for (int i = 0; i < a.GetSize(); ++i)
    for (int j = 0; j < b.GetSize(); ++j)
      if (IsBorderOverlap(a[i], b[j], dist)) return 1;
  return 0;
}

int CCompLogicTarvel::IsBorderOverlap(const CGeBorder& a, const CGeBorder& b, double dist) {
  if (CGeLineOpr::IsParallel(a, b, kOverlapAngleTol, kOnTol) == 0) return 0;
  int kind = -1;
  AcGePoint3dArray pts;
  if (a.IntersectWith(b, kind, pts, kOnTol)) {
    if (kind == 0) return 1;
    // Meeting points: one away from both ends of `a` overlaps. Two arcs of
    // one circle that only touch end to end (the halves of a picked circle)
    // meet at two points, both at ends, and do not repeat each other.
    for (int k = 0; k < pts.length(); ++k)
      if (tarvel_logic::PlanDistance(pts[k], a.GetPointBegin()) >= dist &&
          tarvel_logic::PlanDistance(pts[k], a.GetPointEnd()) >= dist)
        return 1;
    return 0;
  }
  // Apart: an end of one close to the other overlaps only when the two are
  // not exactly side by side.
  const AcGePoint3d ends[4] = {a.GetPointBegin(), a.GetPointEnd(), b.GetPointBegin(), b.GetPointEnd()};
  for (int k = 0; k < 4; ++k) {
    const CGeBorder& other = k < 2 ? b : a;
    if (other.GetDistTo(ends[k]) >= dist) continue;
    const double angle = a.GetLeftVector().angleTo(b.GetLeftVector());
    if (kwcommon::CompareDbl(angle, 1e-8) != 0 && kwcommon::CompareDbl(angle, M_PI) != 0) return 1;
  }
  return 0;
}
