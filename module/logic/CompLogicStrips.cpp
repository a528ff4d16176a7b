// CCompLogicTarvel: post-cast strips and light wells on a curve, steps and
// ramps on a free outline or at a point the user gives.
#include <cmath>

#include "arx/acadstd.h"
#include "base/arxbase/HighLightManager.h"
#include "base/arxbase/KwFunCad.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/cls/ErrLog.h"
#include "common/ComWidthAttr.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "geometry/KwCommon.h"
#include "geometry/KwPoly.h"
#include "kernel/jig/KwDrag.h"
#include "logic/CompLogicCreate.h"
#include "logic/CompLogicTarvel.h"
#include "project/ParmNames.h"

namespace {

const wchar_t* const kSourceFile = L"CompLogicStrips";
constexpr int kErrLogCode = 800;

constexpr int kHJDKind = 2;
constexpr int kLightWellKind = 9;
constexpr int kStepsKind = 7;
constexpr int kRampKind = 4;
// A post-cast strip's width when its component has no "kd", and the largest
// width (in absolute value) it may have.
constexpr double kDefaultHJDWidth = 10.0;
constexpr double kMaxHJDWidth = 1000000.0;

void Log(const wchar_t* format, int status) {
  if (format) CErrLog::Instance()->PrintErrorMsg(format, kErrLogCode, status);
}

// How the polyline a component is made on is read.
struct CurveRead {
  AcDb::OpenMode mode;
  bool makeClosed;           // the curve itself is closed in the drawing first
  const wchar_t* openLog;    // the log line of a curve that does not open
};

// The copy without widths of the polyline, taken while it is open; RTERROR
// (logged) when it does not open as a polyline.
int CopyCurve(const AcDbObjectId& curveId, const CurveRead& read, AcDbPolyline& copy) {
  TKwAcDbOpenAcTion<AcDbPolyline> guard;
  AcDbPolyline* curve = nullptr;
  int status = guard.Open(curve, curveId, read.mode, false, kSourceFile, __LINE__);
  if (status != 0) {
    Log(read.openLog, status);
    return RTERROR;
  }
  if (read.makeClosed) curve->setClosed(true);
  KwPoly::CopyPolyNoWidth(*curve, copy);
  return RTNORM;
}

// Opens the new component for write and hands it to `finish`; when it does
// not open (logged) or `finish` refuses, it is erased again: RTERROR.
template <class T, class Finish>
int FinishNewEntity(const AcDbObjectId& newId, const wchar_t* openLog, Finish finish) {
  return tarvel_logic::FinishMade<T>(newId, kSourceFile, finish, [&](int status) { Log(openLog, status); })
             ? RTNORM
             : RTERROR;
}

// The width of a post-cast strip of the component: false when it is refused.
// A "kd" that is no number would make a strip 0 wide: refused, and said on
// the command line. One beyond the largest width is refused without a word.
bool HJDWidth(int comId, double& width) {
  width = kDefaultHJDWidth;
  if (ComWidthAttr::ReadNumber(comId, CComParmsSet_ParmName::Kd, width) == ComWidthAttr::Read::kNoNumber) {
    ComWidthAttr::Refuse(comId);
    return false;
  }
  return kwcommon::CompareDbl(kMaxHJDWidth, std::fabs(width)) >= 0;
}

// --- Steps and ramps ------------------------------------------------------------

// What tells the free-outline kinds apart.
struct FreeOutlineKind {
  int kind;                   // TVOC::TVOCType
  const wchar_t* curveLog;
  const wchar_t* entityLog;
  bool rereadAttributes;      // the new entity reads its attributes once more
};

const FreeOutlineKind kFreeSteps = {21, L"CCompLogicTarvel::Comp_DrawTJFree函数中，打开polyline出错，错误码：%d",
                                    L"CCompLogicTarvel::Comp_DrawTJFree函数中，打开CKwAcStepEx出错，错误码：%d", true};
const FreeOutlineKind kFreeRamp = {22, L"CCompLogicTarvel::Comp_DrawPDFree函数中，打开polyline出错，错误码：%d",
                                   L"CCompLogicTarvel::Comp_DrawPDFree函数中，打开CKwAcPDEx出错，错误码：%d", false};

template <class T>
int DrawOnFreeOutline(CCompLogicTarvel& logic, const FreeOutlineKind& row, const AcDbObjectId& curveId) {
  int comId = logic.GetComIdOfType(row.kind);
  if (comId == -1) return RTERROR;
  AcDbPolyline outline;
  if (CopyCurve(curveId, {AcDb::kForRead, false, row.curveLog}, outline) != RTNORM) return RTERROR;
  AcDbObjectId newId;
  int created = logic.CreateComEnt<T>(newId, comId, outline);
  if (created != RTNORM) return created;
  return FinishNewEntity<T>(newId, row.entityLog, [&](T& ent) {
    if (row.rereadAttributes) ent.UpdateFromDbImp(1);
    return true;
  });
}

// Steps (kind 7) or a ramp (kind 4) at a point the user gives, then turned
// about it.
template <class T>
int DrawAtPointAndTurn(CCompLogicTarvel& logic, int kind) {
  AcGePoint3d pt;
  int input = KwFun::cad::KwAcedGetPoint(pt, L"\n插入点:");
  if (input != RTNORM) return input;
  int comId = logic.GetComIdOfType(kind);
  if (comId == -1) return RTERROR;
  AcDbObjectId newId;
  int created = logic.CreateComEntAtPoint<T>(newId, comId, pt);
  if (created != RTNORM) return created;

  AcDbObjectIdArray ids;
  ids.append(newId);
  CHighLightManager highlight(ids);
  CKwDrag::DbObjDragGen_Rotate(ids, pt);
  TKwAcDbOpenAcTion<T> guard;
  T* ent = nullptr;
  if (guard.Open(ent, newId, AcDb::kForWrite, false, kSourceFile, __LINE__) != 0) return RTERROR;
  ent->Invalidate();
  return RTNORM;
}

}  // namespace

int CCompLogicTarvel::Comp_DrawHJD(const AcDbObjectId& curveId) {
  int comId = GetComIdOfType(kHJDKind);
  if (comId == -1) return RTERROR;
  CString name = GetComName(comId);
  double width = 0.0;
  if (!HJDWidth(comId, width)) return RTERROR;

  AcDbPolyline cent;
  if (CopyCurve(curveId, {AcDb::kForWrite, false, L"CCompLogicTarvel::Comp_DrawHJD 打开polyline出错，错误码：%d"},
                cent) != RTNORM)
    return RTERROR;
  AcDbObjectId newId;
  int created = CreateComEnt<CKwAcHJD>(newId, comId, cent);
  if (created != RTNORM) return created;
  // A width the strip does not take (a negative one) must not leave a strip
  // of some other width reported as made.
  return FinishNewEntity<CKwAcHJD>(newId, L"CCompLogicTarvel::Comp_DrawHJD函数中，打开HJD出错，错误码：%d",
                                   [&](CKwAcHJD& hjd) {
                                     hjd.SetName(name);
                                     return hjd.setWidth(width) != 0;
                                   });
}

int CCompLogicTarvel::Comp_DrawWell(const AcDbObjectId& curveId) {
  int comId = GetComIdOfType(kLightWellKind);
  if (comId == -1) return RTERROR;
  AcDbPolyline bound;
  if (CopyCurve(curveId, {AcDb::kForWrite, true, L"CCompLogicTarvel::Comp_DrawWell 打开polyline出错，错误码：%d"},
                bound) != RTNORM)
    return RTERROR;
  AcDbObjectId newId;
  int created = CreateComEnt<CKwAcWell>(newId, comId, bound);
  if (created != RTNORM) return created;
  return FinishNewEntity<CKwAcWell>(newId, L"CCompLogicTarvel::Comp_DrawWell 打开CKwAcWell出错，错误码：%d",
                                    [](CKwAcWell&) { return true; });
}

int CCompLogicTarvel::Comp_DrawWell_AutoBulid(const AcDbObjectIdArray& boundaryIds, AcDbObjectIdArray& newIds) {
  int comId = GetComIdOfType(kLightWellKind);
  if (comId == -1 || boundaryIds.isEmpty()) return RTERROR;
  AcDbPolyline bound;
  if (CopyCurve(boundaryIds.last(),
                {AcDb::kForRead, false, L"CCompLogicTarvel::Comp_DrawWell_AutoBulid 打开polyline出错，错误码：%d"},
                bound) != RTNORM)
    return RTERROR;
  AcDbObjectId newId;
  int created = CreateComEnt<CKwAcWell>(newId, comId, bound);
  if (created != RTNORM) return created;
  int status = FinishNewEntity<CKwAcWell>(
      newId, L"CCompLogicTarvel::Comp_DrawWell_AutoBulid 打开CKwAcWell出错，错误码：%d", [](CKwAcWell& well) {
        well.SetFreedomDraw(0);
        return true;
      });
  if (status == RTNORM) newIds.append(newId);
  return status;
}

int CCompLogicTarvel::Comp_DrawTJFree(const AcDbObjectId& curveId) {
  return DrawOnFreeOutline<CKwAcStepEx>(*this, kFreeSteps, curveId);
}

int CCompLogicTarvel::Comp_DrawPDFree(const AcDbObjectId& curveId) {
  return DrawOnFreeOutline<CKwAcPDEx>(*this, kFreeRamp, curveId);
}

int CCompLogicTarvel::Comp_DrawStep() { return DrawAtPointAndTurn<CKwAcStep>(*this, kStepsKind); }

int CCompLogicTarvel::Comp_DrawPD() { return DrawAtPointAndTurn<CKwAcPD>(*this, kRampKind); }
