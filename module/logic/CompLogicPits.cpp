// CCompLogicTarvel: pits sunk into a raft foundation or a pile cap or
// isolated footing. The pit is linked to its host by extended data (the host's
// handle text), and a raft host lists it among its pits as well.
#include "arx/acadstd.h"
#include "arx/db/AcDbLine.h"
#include "base/arxbase/KwFunCad.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/projarx/KWGeoOpr.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "geometry/KwPoly.h"
#include "logic/CompLogicCreate.h"
#include "logic/CompLogicTarvel.h"
#include "operations/TarvelOpBase.h"
#include "entities/TVOC.h"

namespace {

const wchar_t* const kSourceFile = L"CompLogicPits";

// The closed outline a pit is made on, from the curve the user drew. A
// polyline is closed in the drawing itself and copied without its widths; a
// circle gives its outline (two half-circle arcs). False for any other curve
// or one that does not open for write.
bool PitOutlineOf(const AcDbObjectId& curveId, AcDbPolyline& outline) {
  TKwAcDbOpenAcTion<AcDbCurve> guard;
  AcDbCurve* curve = nullptr;
  if (guard.Open(curve, curveId, AcDb::kForWrite, false, kSourceFile, __LINE__) != 0) return false;
  if (auto* poly = AcDbPolyline::cast(curve)) {
    poly->setClosed(true);
    return KwPoly::CopyPolyNoWidth(*poly, outline);
  }
  if (AcDbCircle::cast(curve) == nullptr) return false;
  guard.Close();
  return KwPoly::AssignPoly(outline, curveId);
}

}  // namespace

int CCompLogicTarvel::Comp_DrawPitOfWell(AcDbObjectId& hostId, AcDbObjectId& curveId, AcDbObjectId& newId) {
  const int comId = GetComIdOfType(TVOC::TVOC_PITOFWELL);
  if (comId == -1) return RTERROR;
  AcDbPolyline outline;
  if (!PitOutlineOf(curveId, outline)) return RTERROR;
  return MakePitOfWell(comId, hostId, outline, newId);
}

int CCompLogicTarvel::Comp_DrawPitOfWellByPoly(AcDbObjectId& hostId, AcDbPolyline& outline, AcDbObjectId& newId) {
  const int comId = GetComIdOfType(TVOC::TVOC_PITOFWELL);
  if (comId == -1) return RTERROR;
  return MakePitOfWell(comId, hostId, outline, newId);
}

int CCompLogicTarvel::MakePitOfWell(int comId, const AcDbObjectId& hostId, const AcDbPolyline& outline,
                                    AcDbObjectId& newId) {
  const CString name = GetComName(comId);
  AcDbObjectId pitId;
  const int status = CreateComEnt<CKwAcPitOfWell>(pitId, comId, outline);
  if (status != RTNORM) return status;
  // A pit that cannot be named (it does not reopen, as on a locked layer) or
  // linked to its host is taken away again: a pit without name or host would
  // be counted yet belong to no foundation.
  if (!tarvel_logic::FinishMade<CKwAcPitOfWell>(pitId, kSourceFile, [&](CKwAcPitOfWell& pit) {
        pit.SetName(name);
        return true;
      }))
    return RTERROR;
  if (!CKWGeoOpr::AppendAppName(pitId, kPitHostAppName, 1, -1, KwFun::cad::Handle2Str(hostId))) {
    tarvel_logic::EraseMade(pitId);
    return RTERROR;
  }
  newId = pitId;
  // Only rafts keep a list of their pits; a footing's pits are linked by the
  // extended data alone. A raft that does not open keeps no entry: the pit
  // attachment repairs the list from the link later.
  TKwAcDbOpenAcTion<CKwAcMtjc> raftGuard;
  CKwAcMtjc* raft = nullptr;
  if (raftGuard.Open(raft, hostId, AcDb::kForWrite, false, kSourceFile, __LINE__) == 0) raft->AddJK(pitId);
  return RTNORM;
}

int CCompLogicTarvel::Comp_ErasePitOfWell(const AcDbObjectId& pitId) {
  if (!KwFun::ent::IsKindOf(pitId, CKwAcPitOfWell::desc())) return 0;
  const AcDbObjectId hostId = PitHostOf(pitId);
  if (!KwFun::ent::Erase(pitId, true)) return 0;
  TKwAcDbOpenAcTion<CKwAcMtjc> raftGuard;
  CKwAcMtjc* raft = nullptr;
  if (raftGuard.Open(raft, hostId, AcDb::kForWrite, false, kSourceFile, __LINE__) == 0) raft->RemoveJK(pitId);
  return 1;
}
