/*
 * Holds a copy of an entity's bottom and top elevations that can be queried and changed away from
 * the drawing. GetDataFrom fills it: readCommon takes the mode, defaults and top plane, then
 * completeSides works out a side the record lacks. SetBG changes the copy alone, and SetData
 * writes it back by reopening the entity under the id stored during reading, so a successful read
 * has to come first.
 */
#include "kernel/bg/EntBG.h"

#include <cmath>

#include "arx/db/AcDbDatabase.h"
#include "entities/BGData.h"
#include "entities/BGOpr.h"
#include "entities/KwAcEntity.h"

CEntBG::~CEntBG() = default;

bool CEntBG::readCommon(const CKwAcEntity* ent) {
  const OdBGData* rec = ent ? ent->GetBGData() : nullptr;
  if (rec == nullptr) return false;
  m_id = ent->objectId();
  m_comId = ent->GetComId();
  m_projectMode = ent->GetBGModeProject();
  // Kept as a magnitude, so that top minus thickness is never above the top, whatever the sign of
  // the default.
  m_thick = std::fabs(KwFun::GetInsert2DefaultBG(m_comId, BGMODE_DING));
  m_defaultBG = KwFun::GetBGDefault(m_comId);
  m_mode = rec->GetBGMode();
  // The mode falls back in steps: the record's own, the project's, the sides that actually hold
  // values, and at last the top.
  if (m_mode == BGMODE_NONE) m_mode = m_projectMode;
  if (m_mode == BGMODE_NONE) m_mode = (rec->HasDiBG() ? BGMODE_DI : 0) | (rec->HasDingBG() ? BGMODE_DING : 0);
  if (m_mode == BGMODE_NONE) m_mode = BGMODE_DING;
  m_default = rec->IsDefault() != 0;
  m_lean = rec->IsLean() != 0;
  m_hasPlane = false;
  if (const OdBGArea* area = DYNAMIC_DOWNCAST(OdBGArea, const_cast<OdBGData*>(rec))) {
    if (area->HasDingPlane()) {
      AcGePlane plane;
      area->GetDingPlane(plane);
      m_planePoint = plane.pointOnPlane();
      m_planeNormal = plane.normal();
      // GetDingBGAt divides by the normal's z, so a vertical plane is not used and the top counts
      // as level.
      m_hasPlane = m_planeNormal.z != 0.0;
    }
  }
  return true;
}

void CEntBG::completeSides(bool hasDi, double di, bool hasDing, double ding, double& outDi, double& outDing) const {
  // With nothing stored, the default elevation belongs to the side the project mode names. Default
  // 100 and thickness 20 give 100 and 120 for the bottom, else 80 and 100.
  if (!hasDi && !hasDing) {
    if (m_projectMode & BGMODE_DI) {
      outDi = m_defaultBG;
      outDing = m_defaultBG + m_thick;
    } else {
      outDing = m_defaultBG;
      outDi = m_defaultBG - m_thick;
    }
    return;
  }
  // A stored top of 150 alone gives a bottom of 130 at thickness 20; when both are stored, the
  // thickness plays no part.
  outDi = hasDi ? di : ding - m_thick;
  outDing = hasDing ? ding : di + m_thick;
}

double CEntBG::reference(int refMode) const { return refMode == 1 ? m_defaultBG : 0.0; }

int CEntBG::GetDataFrom(const AcDbObjectId& id) {
  AcDbObject* obj = nullptr;
  if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false, CKwAcEntity::desc()) != Acad::eOk) return 0;
  const auto* ent = static_cast<const CKwAcEntity*>(obj);
  // Reading goes into a temporary, so a failed read leaves this object's earlier values in place.
  CEntBG read;
  bool ok = read.readCommon(ent);
  if (ok) {
    const OdBGData* rec = ent->GetBGData();
    read.completeSides(rec->HasDiBG() != 0, rec->GetDiBG(), rec->HasDingBG() != 0, rec->GetDingBG(), read.m_di,
                       read.m_ding);
  }
  obj->close();
  if (!ok) return 0;
  *this = read;
  return 1;
}

int CEntBG::SetData() {
  AcDbObject* obj = nullptr;
  if (acdbOpenAcDbObject(obj, m_id, AcDb::kForWrite, false, CKwAcEntity::desc()) != Acad::eOk) return 0;
  OdBGData* rec = static_cast<CKwAcEntity*>(obj)->GetBGData();
  int done = 0;
  if (rec != nullptr) {
    rec->SetBGMode(static_cast<short>(m_mode));
    // Only sides named by the mode are written; a derived side must not be stored as if it had
    // been set.
    if (m_mode & BGMODE_DI) rec->SetDiBG(m_di);
    if (m_mode & BGMODE_DING) rec->SetDingBG(m_ding);
    // The other side follows from the thickness again.
    if ((m_mode & BGMODE_BOTH) != BGMODE_BOTH) rec->Reset(BGMODE_BOTH & ~m_mode);
    done = 1;
  }
  obj->close();
  return done;
}

void CEntBG::GetDingPlane(AcGePlane& plane) const {
  if (m_hasPlane)
    plane.set(m_planePoint, m_planeNormal);
  else
    plane.set(AcGePoint3d(0.0, 0.0, m_ding), AcGeVector3d::kZAxis);
}

double CEntBG::GetDingBGAt(double x, double y) const {
  if (!m_hasPlane) return m_ding;
  const AcGeVector3d& n = m_planeNormal;
  // Solves the plane equation for z. With point (0,0,10) and normal (-1,0,2), x = 4 gives 10 + 4 /
  // 2 = 12.
  return m_planePoint.z - (n.x * (x - m_planePoint.x) + n.y * (y - m_planePoint.y)) / n.z;
}

// The bottom runs parallel to the top at a constant vertical distance, so it slopes wherever the
// top does.
double CEntBG::GetDiBGAt(double x, double y) const { return GetDingBGAt(x, y) - (m_ding - m_di); }

int CEntBG::GetBG(int& flag, AcArray<double>& values, int mode, int refMode) const {
  if (!validMode(mode)) return 0;
  flag = m_lean ? 1 : 0;
  values.setLogicalLength(0);
  values.append((mode == BGMODE_DI ? m_di : m_ding) - reference(refMode));
  return 1;
}

int CEntBG::SetBG(int flag, const AcArray<double>& values, int mode) {
  if (!validMode(mode) || values.isEmpty() || !std::isfinite(values[0])) return 0;
  // Setting one side moves the other by the default thickness, replacing any height the two had
  // before: bottom 5 with thickness 2 puts the top at 7.
  if (mode == BGMODE_DI) {
    m_di = values[0];
    m_ding = m_di + m_thick;
  } else {
    m_ding = values[0];
    m_di = m_ding - m_thick;
  }
  m_mode = mode;
  m_default = false;
  // A plane left in place would override the new value in GetDingBGAt, so the top becomes level.
  m_hasPlane = false;
  m_lean = false;
  return 1;
}
