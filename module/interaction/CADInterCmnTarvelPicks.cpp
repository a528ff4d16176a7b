// CCADInterCmnTarvel: the picks a command works from (components by kind or
// operation, walls, beams, slabs, rafts, columns, axis lines, curves) and the
// spans of a beam.
#include <vector>

#include "arx/acadstd.h"
#include "arx/ed/acedads.h"
#include "base/arxbase/KwFunCadSel.h"
#include "base/arxbase/KwLayerManager.h"
#include "geometry/KwCommon.h"
#include "base/ui/KWMessageBox.h"
#include "common/GenCommandTarvel.h"
#include "common/IdArrayUtils.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "entities/TVOC.h"
#include "geometry/AreaOpr.h"
#include "geometry/GeArea.h"
#include "geometry/KwPoly.h"
#include "interaction/CADInterCmnTarvel.h"
#include "kernel/op/GjOp.h"
#include "kernel/op/RegistOpSingle.h"
#include "kernel/sel/GjSelBase.h"
#include "kernel/vxpub/VxPubFun.h"
#include "siblings/AxisExport.h"

namespace {

const wchar_t* const kSourceFile = L"CADInterCmnTarvel";
const wchar_t* const kAxisLayer = L"KW_轴网dim";
const wchar_t* const kBeamPrompt = L"\n请选择梁:";
constexpr int kApronKind = 6;
constexpr int kSlabComType = 401;
constexpr int kSGDComType = 818;
constexpr int kOpWall = 0, kOpColumn = 1, kOpFooting = 2, kOpRaft = 4, kOpBeam = 27, kOpGroup = -5;
constexpr int kOpBuildArea = 33, kOpSGD = 91;
constexpr int kOpDrain = 37, kOpEaves = 40, kOpParapetBoard = 43, kOpOuterWallNode = 47, kOpRailing = 48;
// A click tests this square about the point.
constexpr double kClickSquare = 250.0;
// A span without a width of its own is hit-tested this wide to each side.
constexpr double kDefaultSpanWidth = 250.0;
constexpr double kZeroWidthTol = 0.001;

// The registered operations of the types, in order; a type without one is left out.
std::vector<CGjOp*> OperationsOf(std::initializer_list<int> types) {
  std::vector<CGjOp*> ops;
  for (int type : types) {
    CGjOp* op = nullptr;
    if (CRegistOpSingle::GetMe(type, op) && op) ops.push_back(op);
  }
  return ops;
}

// A kernel selection of one operation list: the pick's status, the ids
// replaced on 5100.
int SelectByOps(const std::vector<CGjOp*>& ops, const CString& prompt, bool single, AcDbObjectIdArray& ids) {
  CGjSelBase sel;
  sel.SetSelPromp(prompt);
  sel.SetGjOp(ops);
  int status = single ? sel.DoUserSingleSel(0) : sel.DoUserMultiSel();
  if (status == RTNORM) sel.GetSelIdArr(ids);
  return status;
}

}  // namespace

// --- Single components -----------------------------------------------------------------

int CCADInterCmnTarvel::PickSS(AcDbObjectId& ssId) {
  CString filter;
  TVOC::GetComFilter(kApronKind, filter);
  AcDbObjectIdArray ids;
  int status = RTNONE;
  while ((status = CPubFunTarvel::Instance()->SelectComFromUser(ids, L"选择散水:", filter, 1)) == RTNONE) {
  }
  if (status != RTNORM || ids.isEmpty()) return RTERROR;
  ssId = ids.first();
  return RTNORM;
}

int CCADInterCmnTarvel::PickPitHost(AcDbObjectId& hostId) {
  AcDbObjectIdArray picked;
  if (SelectByOps(OperationsOf({kOpRaft, kOpFooting}), L"\n选择满堂基础或承台独基:", true, picked) != RTNORM ||
      picked.isEmpty())
    return RTERROR;
  hostId = picked.first();
  return RTNORM;
}

int CCADInterCmnTarvel::PickRailing(AcDbObjectId& id) {
  return VxPubFun::Sel::SingleSelGj(id, kOpRailing, L"\n请选择构件<<栏杆>>") ? RTNORM : RTERROR;
}

int CCADInterCmnTarvel::PickOuterWallNode(AcDbObjectId& id) {
  return VxPubFun::Sel::SingleSelGj(id, kOpOuterWallNode, L"\n请选择构件<<外墙节点>>") ? RTNORM : RTERROR;
}

int CCADInterCmnTarvel::PickTY(AcDbObjectId& id) {
  return VxPubFun::Sel::SingleSelGj(id, kOpEaves, L"\n请选择构件<<挑檐>>") ? RTNORM : RTERROR;
}

// --- Components by operation ------------------------------------------------------------

int CCADInterCmnTarvel::PickComsAndSGD(AcDbObjectIdArray& comIds, AcDbObjectId& sgdId) {
  std::vector<CGjOp*> all, ops;
  CRegisterForCmd::GetAllSingleForCmd(all);
  for (CGjOp* op : all) {
    int type = 0;
    if (CRegistOpSingle::GetOpType(op, type) && (type == kOpSGD || type == kOpBuildArea)) continue;
    ops.push_back(op);
  }
  if (SelectByOps(ops, L"\n选择需要指定分区的构件:", false, comIds) != RTNORM) return RTERROR;

  CGjSelBase sgdSel;
  sgdSel.SetSelPromp(L"\n选择需要指定的施工段:");
  sgdSel.SetGjOp(kSGDComType);
  if (sgdSel.DoUserSingleSel(0) != RTNORM) return RTERROR;
  AcDbObjectIdArray sgd;
  if (!sgdSel.GetSelIdArr(sgd) || sgd.isEmpty()) return RTERROR;
  sgdId = sgd.first();
  return RTNORM;
}

int CCADInterCmnTarvel::PickOuterComsAndCoef(AcDbObjectIdArray& ids, double& coef) {
  if (CPubFunTarvel::Instance()->SelectComFromUser(ids, L"请选择出挑构件", L"KWACOUTERCOM", 0) == RTERROR)
    return RTERROR;
  // A projecting component takes no negative coefficient: the input asks again
  // rather than leaving the old coefficient in place unsaid.
  acedInitGet(RSG_NONEG, nullptr);
  return acedGetReal(L"建筑面积的计算系数:", &coef);
}

int CCADInterCmnTarvel::PickComsForDirection(AcDbObjectIdArray& ids) {
  CGjSelBase sel;
  sel.SetGjOp(OperationsOf({36, 39, 35, 38, 37, 40, 47, 44, 43}));
  sel.SetFilterComTypeArr(std::vector<int>{807, 806, 801, 802, 804, 805, 808, 811, 813, 814});
  sel.SetOnlyForOneGj(0);
  sel.SetSelPromp(L"\n请选择构件");
  if (sel.DoUserMultiSel() != RTNORM) return RTERROR;
  return sel.GetSelIdArr(ids) ? RTNORM : RTERROR;
}

// --- Beams and slabs ----------------------------------------------------------------------

int CCADInterCmnTarvel::PickBeam(AcDbObjectIdArray& ids) {
  return SelectByOps(OperationsOf({kOpBeam}), kBeamPrompt, true, ids);
}

int CCADInterCmnTarvel::PickSlab(AcDbObjectIdArray& ids) {
  CGjSelBase sel;
  sel.SetSelPromp(L"\n请选择板:");
  sel.SetGjOp(kSlabComType);
  int status = sel.DoUserSingleSel(0);
  if (status == RTNORM) sel.GetSelIdArr(ids);
  return status;
}

// --- Walls, columns, parapet boards and curves ---------------------------------------------

int CCADInterCmnTarvel::PickWalls(AcDbObjectIdArray& ids) {
  ids.setLogicalLength(0);
  CPubFunTarvel::Instance()->SelectComsOfOp(static_cast<CRegistOpSingle::EOpSingle_T>(kOpWall), ids, L"请选择墙:\n");
  return RTNORM;
}

int CCADInterCmnTarvel::PickRailingBoards(AcDbObjectIdArray& polylines, AcDbObjectIdArray& temporaries) {
  AcDbObjectIdArray picked;
  CPubFunTarvel::Instance()->SelectComsOfOp(static_cast<CRegistOpSingle::EOpSingle_T>(kOpParapetBoard), picked,
                                            L"请选择栏板:\n");
  CPubFunTarvel::Instance()->ConvertToPolylines(picked, polylines, temporaries);
  return RTNORM;
}

int CCADInterCmnTarvel::PickColumns(AcDbObjectIdArray& polylines, AcDbObjectIdArray& temporaries) {
  AcDbObjectIdArray picked;
  CPubFunTarvel::Instance()->SelectComsOfOp(static_cast<CRegistOpSingle::EOpSingle_T>(kOpColumn), picked,
                                            L"请选择柱:\n");
  CPubFunTarvel::Instance()->ConvertToPolylines(picked, polylines, temporaries);
  return RTNORM;
}

int CCADInterCmnTarvel::PickCurvesBody(AcDbObjectIdArray& polylines, AcDbObjectIdArray& temporaries, bool join) {
  AcDbObjectIdArray picked;
  CPubFunTarvel* pub = CPubFunTarvel::Instance();
  {
    // The axis grid would catch most clicks; it is hidden while the user picks.
    CKwLayerManager layers;
    layers.HideLayerOnly(kAxisLayer);
    pub->SelectCurves(picked);
    if (join) pub->ConvertToPolylinesAndJoin(picked, polylines, temporaries);
  }
  if (!join) pub->ConvertToPolylines(picked, polylines, temporaries);
  return RTNORM;
}

int CCADInterCmnTarvel::PickCurves(AcDbObjectIdArray& polylines, AcDbObjectIdArray& temporaries) {
  return PickCurvesBody(polylines, temporaries, false);
}
int CCADInterCmnTarvel::PickCurves2(AcDbObjectIdArray& polylines, AcDbObjectIdArray& temporaries) {
  return PickCurvesBody(polylines, temporaries, false);
}
int CCADInterCmnTarvel::PickCurves3(AcDbObjectIdArray& polylines, AcDbObjectIdArray& temporaries) {
  return PickCurvesBody(polylines, temporaries, false);
}
int CCADInterCmnTarvel::PickCurvesJoined(AcDbObjectIdArray& polylines, AcDbObjectIdArray& temporaries) {
  return PickCurvesBody(polylines, temporaries, true);
}

int CCADInterCmnTarvel::PickAxisLines(AcDbObjectIdArray& polylines, AcDbObjectIdArray& temporaries) {
  AcDbObjectIdArray axisLines;
  int status = CAxisExport::GetLine_Axis(axisLines, L"\n 选择轴网线:", 0);
  if (status != RTNORM) return status;
  CPubFunTarvel::Instance()->ConvertToPolylines(axisLines, polylines, temporaries);
  temporaries.append(axisLines);
  return RTNORM;
}

// --- Drains and raft --------------------------------------------------------------------------

int CCADInterCmnTarvel::PickPSGAndRaft(AcDbObjectIdArray& drainIds, AcDbObjectId& raftId, int& bgMode,
                                       AcGePoint3dArray& raftPts) {
  if (SelectByOps(OperationsOf({kOpDrain}), L"\n请选择要随满基顶调高的排水沟:", false, drainIds) != RTNORM ||
      drainIds.isEmpty())
    return RTERROR;
  AcDbObjectIdArray rafts;
  if (SelectByOps(OperationsOf({kOpRaft}), L"\n 请选择满基:", true, rafts) != RTNORM || rafts.isEmpty())
    return RTERROR;
  raftId = rafts.first();
  raftPts.setLogicalLength(0);
  CGjOp* op = nullptr;
  auto* raftOp = CRegistOpSingle::GetMe(kOpRaft, op) ? dynamic_cast<CAreaTypeOpBase*>(op) : nullptr;
  if (!raftOp) return RTERROR;
  return raftOp->GetBG(raftId, bgMode, raftPts) ? RTNORM : RTERROR;
}

// --- Beam spans ----------------------------------------------------------------------------------

int CCADInterCmnTarvel::PickBeamSpans(AcDbObjectId& beamId, AcDbObjectIdArray& otherIds, AcArray<int>& spans) {
  spans.setLogicalLength(0);
  otherIds.setLogicalLength(0);
  CGjSelBase sel;
  sel.SetSelPromp(kBeamPrompt);
  sel.SetGroupSel(1);
  sel.SetGjOp(OperationsOf({kOpBeam, kOpGroup}));
  int status = sel.DoUserSingleSel(0);
  if (status != RTNORM) return status;
  sel.GetSelIdArr(otherIds);
  AcDbObjectIdArray members, beams;
  sel.GetObjInGroupOnly(members);
  VxPubFun::GetObjsOfClass(members, CKwAcLiangZZ::desc(), beams);
  if (beams.isEmpty()) {
    Globel_Function::KWMessageBox(L"该梁未识别支座，没有梁跨存在，请重新操作!", L"", 0);
    return RTERROR;
  }
  beamId = beams.first();
  RemoveIdsOf(otherIds, beams);

  do {
    AcDbObjectIdArray hitIds;
    AcGePoint3d pt1, pt2;
    status = KwFun::cad::OneSel(hitIds, pt1, pt2, L"\n 请选择梁跨:");
    if (status != RTNORM) break;
    AcArray<int> hits;
    MarkHitBeamSpans(beamId, pt1, pt2, hits);
    spans.append(hits);
  } while (status == RTNORM);
  RemoveSameInts(spans);

  {
    TKwAcDbOpenAcTion<CKwAcLiangZZ> guard;
    CKwAcLiangZZ* beam = nullptr;
    if (guard.Open(beam, beamId, AcDb::kForWrite, false, kSourceFile, __LINE__) == 0) beam->ClearKuaSelected();
  }
  return status == RTERROR || status == RTCAN ? status : RTNORM;
}

void CCADInterCmnTarvel::MarkHitBeamSpans(const AcDbObjectId& beamId, const AcGePoint3d& pt1,
                                          const AcGePoint3d& pt2, AcArray<int>& hits) {
  hits.setLogicalLength(0);
  CArray<CGeBorder> borders;
  AcGeDoubleArray widths;
  {
    TKwAcDbOpenAcTion<CKwAcLiangZZ> guard;
    CKwAcLiangZZ* beam = nullptr;
    if (guard.Open(beam, beamId, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return;
    for (int i = 0; i < beam->GetKuaCount(); ++i) {
      const CKwAcLiangKua* span = beam->GetKua(i);
      borders.Add(span ? span->GetBorder() : CGeBorder());
      double width = span ? span->GetWidth() : 0.0;
      widths.append(kwcommon::IsZero(width, kZeroWidthTol) ? kDefaultSpanWidth : width);
    }
  }

  CGeArea pick = pt1.isEqualTo(pt2) ? AreaOpr::GetRect(pt1, kClickSquare, kClickSquare, AcGeVector3d(1, 0, 0))
                                    : AreaOpr::GetRect(pt1, pt2);
  if (pick.IsEmpty()) return;
  for (int i = 0; i < borders.GetSize(); ++i) {
    AcDbPolyline band;
    if (!KwPoly::GenByBorderMove(borders[i], widths[i], widths[i], band)) continue;
    // Crossing outlines, and also a band wholly inside the window or a click
    // square wholly inside a wide band: each of them picks the span.
    if (CGeArea(band).IntersectWith(pick)) hits.append(i);
  }
  if (hits.isEmpty()) return;

  TKwAcDbOpenAcTion<CKwAcLiangZZ> guard;
  CKwAcLiangZZ* beam = nullptr;
  if (guard.Open(beam, beamId, AcDb::kForWrite, false, kSourceFile, __LINE__) != 0) return;
  for (int i = 0; i < hits.length(); ++i)
    if (CKwAcLiangKua* span = beam->GetKua(hits[i])) span->SetSelected(1);
  beam->Invalidate();
}
