// CCmdsTarvel: the pit commands, and the split of a new pit by the tops of
// the raft foundations it lies over, so that each pit sits under rafts of one
// top elevation.
#include <memory>
#include <vector>

#include "arx/acadstd.h"
#include "arx/acutads.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbPolyline.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/arxbase/KwFunGeo.h"
#include "base/cls/KwCommon.h"
#include "base/projarx/EraseEnt.h"
#include "common/MinimumArea.h"
#include "entities/KwEntities.h"
#include "geometry/GeArea.h"
#include "geometry/KwPoly.h"
#include "interaction/CADInterCmnTarvel.h"
#include "kernel/area/AreaOprFast.h"
#include "kernel/bg/BGOpr.h"
#include "kernel/check/CheckRepeat.h"
#include "kernel/check/CorrectByAxis.h"
#include "kernel/vxpub/MapA2BArray.h"
#include "kernel/vxpub/VxPubFun.h"
#include "logic/CompLogicTarvel.h"
#include "operations/TarvelOpBase.h"
#include "shell/CmdsTarvel.h"

namespace {

// An outline enclosing less than this (mm²) makes no pit.
constexpr double kMinPitArea = 100.0;
// A piece smaller than this (mm²) makes no pit.
constexpr double kMinPieceArea = 10000.0;

using PolyList = std::vector<std::unique_ptr<AcDbPolyline>>;

}  // namespace

// Pits until the user stops picking a host or drawing: each pass picks a host
// foundation and draws one outline, which is erased when the pass ends. A pit
// over rafts of different tops is replaced by one pit per top; a new pit (or
// piece) that repeats a pit already there, or one made earlier in this run, is
// erased again. One alignment for the whole run.
void CCmdsTarvel::Cmd_DrawPit(int shape) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectIdArray existing, accepted;
  VxPubFun::GetObjsOfKey(db, CKwAcPitOfWell::desc(), existing);
  CCADInterCmnTarvel* input = CCADInterCmnTarvel::Instance();
  int status = RTNORM;
  while (status == RTNORM) {
    AcDbObjectId hostId;
    if (input->PickPitHost(hostId) != RTNORM) break;

    AcDbObjectId outlineId;
    const int drawn = shape == 1   ? input->DrawRectDirect(outlineId)
                      : shape == 2 ? input->DrawRectAndRotate(outlineId)
                      : shape == 3 ? input->DrawCircle(outlineId)
                                   : input->DrawPitOutline(outlineId);
    CEraseEnt eraseOutline(outlineId);
    if (drawn != RTNORM) break;
    double area = 0.0;
    if (!KwFun::geo::GetArea(outlineId, area) || !ReachesMinimumArea(area, kMinPitArea, outlineId)) {
      acutPrintf(L"\n面积过小,不可生成");
      continue;
    }
    AcDbObjectId pitId;
    status = CCompLogicTarvel::Instance()->Comp_DrawPitOfWell(hostId, outlineId, pitId);
    if (status != RTNORM) break;
    // A pit that stays whole is checked and aligned like a piece.
    AcDbObjectIdArray pieces;
    if (!SplitPitByMtjcTop(pitId, pieces)) pieces.append(pitId);
    for (int i = 0; i < pieces.length(); ++i) {
      AcDbObjectIdArray one;
      one.append(pieces[i]);
      CCheckRepeat check;
      check.SetAreaBoundStyle(0);
      if (check.CheckAreaRepeat(one, existing, 0, 0) != 0) {
        CCompLogicTarvel::Instance()->Comp_ErasePitOfWell(pieces[i]);
      } else {
        accepted.append(pieces[i]);
        existing.append(pieces[i]);
      }
    }
  }
  CCorrectByAxis::AlignByAxis(db, accepted);
}

int CCmdsTarvel::SplitPitByMtjcTop(const AcDbObjectId& pitId, AcDbObjectIdArray& pieces) {
  pieces.setLogicalLength(0);
  AcDbPolyline pitOutline;
  if (!VxPubFun::GetBound(pitId, pitOutline)) return 0;

  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectIdArray allRafts, rafts;
  VxPubFun::GetObjsOfKey(db, CKwAcMtjc::desc(), allRafts);
  VxPubFun::GetObjIn(pitOutline, allRafts, rafts, 0.0);
  PolyList raftOutlines;
  AcDbObjectIdArray raftIds;
  for (int i = 0; i < rafts.length(); ++i) {
    auto outline = std::make_unique<AcDbPolyline>();
    if (!VxPubFun::GetBound(rafts[i], *outline)) continue;
    raftOutlines.push_back(std::move(outline));
    raftIds.append(rafts[i]);
  }

  // Rafts grouped by their top rounded to whole millimetres, groups in the
  // order their tops first occur.
  CMapA2BArray<int, CArray<int>> groups;
  for (int i = 0; i < raftIds.length(); ++i)
    groups[kwcommon::GetNear(BGOpr::GetDingBG(raftIds[i], 0))].Add(i);
  if (groups.GetSize() < 2) return 0;

  PolyList parts;
  parts.push_back(std::make_unique<AcDbPolyline>());
  KwPoly::AssignPoly(*parts.back(), pitOutline);
  for (INT_PTR g = 0; g < groups.GetSize(); ++g) {
    const CArray<int>& members = groups.GetValueAt(g);
    CArray<AcDbPolyline*> cutters;
    for (INT_PTR k = 0; k < members.GetSize(); ++k) cutters.Add(raftOutlines[members[k]].get());
    // The last piece that the group's rafts cut is replaced by what they cut
    // it into: first the pieces under them, then those beside them.
    CArray<CGeArea> result;
    for (size_t p = parts.size(); p-- > 0;) {
      result.RemoveAll();
      CAreaOprFast::SplitArea(*parts[p], cutters, result, 1);
      if (result.GetSize() > 1) {
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(p));
        break;
      }
    }
    if (result.GetSize() < 2) continue;
    for (INT_PTR r = 0; r < result.GetSize(); ++r) {
      auto poly = std::make_unique<AcDbPolyline>();
      if (result[r].GetPoly(*poly)) parts.push_back(std::move(poly));
    }
  }

  // A piece lying apart from a raft and within none is no pit; a piece within
  // a raft goes to that raft (the last such raft in the list).
  std::vector<AcDbObjectId> hosts(parts.size());
  for (size_t p = parts.size(); p-- > 0;) {
    bool apart = false, within = false;
    for (size_t r = raftOutlines.size(); r-- > 0;) {
      const int relation = CAreaOprFast::GetAreaRelation(*parts[p], *raftOutlines[r]);
      if (relation == CAreaOprFast::kRelInside) {
        within = true;
        hosts[p] = raftIds[static_cast<int>(r)];
        break;
      }
      if (relation == CAreaOprFast::kRelApart) apart = true;
    }
    if (apart && !within) {
      parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(p));
      hosts.erase(hosts.begin() + static_cast<std::ptrdiff_t>(p));
    }
  }

  const AcDbObjectId pitHost = PitHostOf(pitId);
  AcDbObjectIdArray made;
  for (size_t p = 0; p < parts.size(); ++p) {
    double area = 0.0;
    if (parts[p]->getArea(area) != Acad::eOk || !ReachesMinimumArea(area, kMinPieceArea, *parts[p])) continue;
    AcDbObjectId host = hosts[p].isNull() ? pitHost : hosts[p];
    AcDbObjectId newId;
    if (CCompLogicTarvel::Instance()->Comp_DrawPitOfWellByPoly(host, *parts[p], newId) == RTNORM)
      made.append(newId);
  }
  if (made.isEmpty()) return 0;
  pieces = made;
  CCompLogicTarvel::Instance()->Comp_ErasePitOfWell(pitId);
  return 1;
}
