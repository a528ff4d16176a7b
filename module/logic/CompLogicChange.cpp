// CCompLogicTarvel: changes of components already in the drawing: turning
// picked components around, giving a railing, an outer-wall node or eaves an
// elevation per vertex, and letting drains follow the top of a raft.
#include "arx/acadstd.h"
#include "base/open/KwAcDbOpenAction.h"
#include "base/ui/KWMessageBox.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "kernel/bg/BGOpr.h"
#include "kernel/vxpub/VxPubFun.h"
#include "logic/CompLogicTarvel.h"
#include "operations/TarvelEntBG.h"
#include "project/VxComponentManager.h"

namespace {

const wchar_t* const kSourceFile = L"CompLogicChange";

// --- Direction change -------------------------------------------------------------

using TurnFn = int (*)(AcDbEntity*);

int MirrorDot(AcDbEntity* ent) { return static_cast<CKwAcDotEnt*>(ent)->MirrorSelf(); }
int TurnOuterCom(AcDbEntity* ent) { return static_cast<CKwAcOuterCom*>(ent)->ChangeDirection(); }
int ReverseLine(AcDbEntity* ent) { return static_cast<CKwAcLineEnt*>(ent)->Reverse(); }

struct TurnRow {
  AcRxClass* (*desc)();
  TurnFn turn;
};

// The first row whose class the entity is a kind of decides; entities of no
// row (railings, post-cast strips, free-outline steps and ramps, user
// components) keep their direction.
const TurnRow kTurnRows[] = {
    {&CKwAcPD::desc, &MirrorDot},
    {&CKwAcStep::desc, &MirrorDot},
    {&CKwAcOuterCom::desc, &TurnOuterCom},
    {&CKwAcSS::desc, &ReverseLine},
    {&CKwAcTY::desc, &ReverseLine},
    {&CKwAcPSG::desc, &ReverseLine},
    {&CKwAcOuterWallNode::desc, &ReverseLine},
    {&CKwAcYaDing::desc, &ReverseLine},
    {&CKwAcRailingBoard::desc, &ReverseLine},
};

// --- Sloping ----------------------------------------------------------------------

// What tells the three sloped kinds apart: the class, the refusal for arcs and
// the setter of the node elevations.
template <class T>
struct SlopeKind {
  const wchar_t* arcMessage;
  int (T::*setNodes)(const AcGeDoubleArray&);
};

const SlopeKind<CKwAcRailing> kSlopeRailing = {L"不支持带圆弧的栏杆变斜功能!", &CKwAcRailing::SetNodeDiBGArray};
const SlopeKind<CKwAcOuterWallNode> kSlopeOuterWallNode = {L"不支持带圆弧的外墙节点变斜功能!",
                                                           &CKwAcOuterWallNode::SetNodeDingBGArr};
const SlopeKind<CKwAcTY> kSlopeEaves = {L"不支持带圆弧的挑檐变斜功能!", &CKwAcTY::SetNodeDiBGArr};

// Asks an elevation for every vertex of the component's centre line (and, for
// a closed one, for the end point), each prompt offering its default
// elevation, then stores them all. Nothing is stored unless every prompt was
// answered.
template <class T>
int SlopeLineEnt(const AcDbObjectId& id, const SlopeKind<T>& kind) {
  const double defaultBG = GetEntBG(id);
  if (id.isNull()) return RTERROR;
  TKwAcDbOpenAcTion<T> guard;
  T* ent = nullptr;
  if (guard.Open(ent, id, AcDb::kForWrite, false, kSourceFile, __LINE__) != 0) return RTERROR;
  if (ent->HasArc()) {
    Globel_Function::KWMessageBox(kind.arcMessage, L"", 0);
    return RTERROR;
  }
  // Without a component (no id: -1, or 0) there is no default elevation.
  const int comId = ent->GetComId();
  if (comId <= 0) {
    Globel_Function::KWMessageBox(L"获取默认标高失败!", L"", 0);
    return RTERROR;
  }
  const int comType = CVxComponentManager::Instance()->GetComType(comId);

  AcDbPolyline cent;
  ent->GetPolyCent(cent);
  AcGeDoubleArray values;
  const int n = static_cast<int>(cent.numVerts());
  auto vertex = [&](int i) {
    AcGePoint3d pt;
    cent.getPointAt(static_cast<unsigned int>(i), pt);
    return pt;
  };
  // A ring laid on a picked closed curve keeps its start a second time: as
  // its last vertex, or next to its first once it has been turned around.
  // Only corners and the end point are asked: a vertex on the vertex before it
  // takes that vertex's value, and a closed line's last vertex on its first is
  // the end point, which takes the end point's value.
  const bool closed = cent.closed();
  const bool lastIsEnd = closed && n > 2 && vertex(n - 1).isEqualTo(vertex(0));
  const int corners = lastIsEnd ? n - 1 : n;
  int asked = 0;
  for (int i = 0; i < corners; ++i) {
    const AcGePoint3d pt = vertex(i);
    if (i > 0 && pt.isEqualTo(vertex(i - 1))) {
      values.append(values.last());
      continue;
    }
    double value = defaultBG;
    CString prompt;
    prompt.Format(L"设置第%d点标高", ++asked);
    int status = VxPubFun::AskBG(comType, AcGePoint3d(pt.x, pt.y, 0.0), 1, value, prompt);
    if (status != RTNORM) return status;
    values.append(value);
  }
  if (closed && n > 0) {
    // The end point of a closed line is its first vertex again. A cancel here
    // cancels the whole change, like a cancel at any other vertex.
    const AcGePoint3d pt = vertex(0);
    double value = defaultBG;
    int status = VxPubFun::AskBG(comType, AcGePoint3d(pt.x, pt.y, 0.0), 1, value, L"\n设置终点标高");
    if (status != RTNORM) return status;
    values.append(value);
    if (lastIsEnd) values.append(value);
  }
  if (!(ent->*kind.setNodes)(values)) return RTERROR;
  Globel_Function::KWMessageBox(L"标高设置成功!", L"", 0);
  return RTNORM;
}

}  // namespace

int CCompLogicTarvel::Comp_ChangeDirection(const AcDbObjectIdArray& ids) {
  for (int i = 0; i < ids.length(); ++i) {
    CKwAcDbOpenAction action;
    AcDbEntity* ent = nullptr;
    if (action.OpenEntity(ent, ids[i], AcDb::kForWrite, false, kSourceFile, __LINE__) != 0) continue;
    for (const TurnRow& row : kTurnRows) {
      if (!ent->isKindOf(row.desc())) continue;
      row.turn(ent);
      break;
    }
  }
  return RTNORM;
}

int CCompLogicTarvel::Comp_RailingBX(const AcDbObjectId& railingId) { return SlopeLineEnt(railingId, kSlopeRailing); }

int CCompLogicTarvel::Comp_OuterWallNodeBX(const AcDbObjectId& nodeId) {
  return SlopeLineEnt(nodeId, kSlopeOuterWallNode);
}

int CCompLogicTarvel::Comp_TiaoYanBX(const AcDbObjectId& eavesId) { return SlopeLineEnt(eavesId, kSlopeEaves); }

void CCompLogicTarvel::Comp_PSGSMJDTG(const AcDbObjectIdArray& drainIds, const AcDbObjectId& raftId, int /*raftMode*/,
                                      const AcGePoint3dArray& raftPts) {
  constexpr int kMinRaftPoints = 3;
  // Top of the drain from the top of the raft.
  constexpr int kTopMode = 2;
  if (raftPts.length() < kMinRaftPoints) return;
  for (int i = 0; i < drainIds.length(); ++i)
    BGOpr::FollowBG(drainIds[i], kTopMode, raftId, kTopMode, AcGePoint3d::kOrigin, 0.0);
}
