// CCompLogicTarvel: copings, parapet boards and railings laid on lists of
// curves (picked lines, axis lines, parapet boards), and copings on the
// centre lines of walls.
#include "arx/acadstd.h"
#include "base/arxbase/KwFunEnt.h"
#include "common/ComWidthAttr.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/BGOpr.h"
#include "entities/KwEntities.h"
#include "entities/TVOC.h"
#include "geometry/GeBorder.h"
#include "logic/CompLogicCreate.h"
#include "logic/CompLogicTarvel.h"

namespace {

const wchar_t* const kSourceFile = L"CompLogicCopings";
constexpr int kCopingKind = 19;

}  // namespace

int CCompLogicTarvel::Comp_DrawRailingBoardByLine(const AcDbObjectIdArray& curveIds, AcDbObjectIdArray& newIds) {
  for (int i = 0; i < curveIds.length(); ++i) Comp_DrawRailingBoard(curveIds[i], newIds);
  return RTNORM;
}

int CCompLogicTarvel::Comp_DrawRailingBoardByAxis(const AcDbObjectIdArray& curveIds, AcDbObjectIdArray& newIds) {
  return Comp_DrawRailingBoardByLine(curveIds, newIds);
}

int CCompLogicTarvel::Comp_DrawRailingList(const AcDbObjectIdArray& curveIds, AcDbObjectIdArray& newIds) {
  for (int i = 0; i < curveIds.length(); ++i) Comp_DrawRailing(curveIds[i], newIds);
  return RTNORM;
}

int CCompLogicTarvel::Comp_DrawYaDingList(const AcDbObjectIdArray& curveIds, AcDbObjectIdArray& newIds) {
  for (int i = 0; i < curveIds.length(); ++i) Comp_DrawYaDing(curveIds[i], newIds);
  return RTNORM;
}

int CCompLogicTarvel::Comp_DrawYaDingWithWall(const AcDbObjectIdArray& wallIds, AcDbObjectIdArray& newIds) {
  newIds.setLogicalLength(0);
  const int comId = GetComIdOfType(kCopingKind);
  if (comId == -1) return RTERROR;
  // Said once for the whole run rather than once a wall.
  if (!ComWidthAttr::LineWidthAccepted(comId)) return RTERROR;
  const double h = KwFun::GetBGDefault(comId);

  for (int i = 0; i < wallIds.length(); ++i) {
    CGeBorder border;
    {
      TKwAcDbOpenAcTion<CKwAcWall> guard;
      CKwAcWall* wall = nullptr;
      if (guard.Open(wall, wallIds[i], AcDb::kForRead, false, kSourceFile, __LINE__) != 0) continue;
      // A wall that does not stand at the coping's height gives its own border.
      if (!wall->GetLCentAtBG(h, h, border)) border = wall->GetBorder();
    }
    AcDbObjectId newId;
    if (!CreateYaDingFromBorder(comId, border, newId)) continue;
    newIds.append(newId);
    CheckYaDingRepeat(newId);
  }
  return RTNORM;
}

int CCompLogicTarvel::CreateYaDingFromBorder(int comId, const CGeBorder& border, AcDbObjectId& newId) {
  const CString name = GetComName(comId);
  double leftWidth = 0.0, width = 0.0;
  if (!ComWidthAttr::LineWidthAccepted(comId)) return 0;
  TVOC::GetWidthFromDiagram(comId, leftWidth, width);

  AcDbPolyline cent;
  if (!border.GetPoly(cent)) return 0;
  AcDbObjectId made;
  if (CreateComEnt<CKwAcYaDing>(made, comId, cent) != RTNORM) return 0;

  // An unnamed coping with the widths of its creation is not one to keep.
  if (!tarvel_logic::FinishMade<CKwAcYaDing>(made, kSourceFile, [&](CKwAcYaDing& coping) {
        coping.SetName(name);
        if (coping.setWidth(width) && coping.SetLeftWidth(leftWidth)) return true;
        acutPrintf(L"%s", tarvel_logic::kComEntRefused);
        return false;
      }))
    return 0;
  newId = made;
  return 1;
}

int CCompLogicTarvel::Comp_DrawYaDingWithColumn(const AcDbObjectIdArray&) { return RTNORM; }

int CCompLogicTarvel::Comp_Empty() { return RTNORM; }
