/*
 * Holds the elevations of a line entity as two parallel lists, a bottom and a top for each node,
 * which are edited in memory between opening the entity to read and opening it to write.
 * GetDataFrom must succeed first, because SetBG refuses to work on an empty list and SetData needs
 * the id that was read. The single values of the base class mirror node 0 and are refreshed
 * together with the lists.
 */
#include "kernel/bg/LineEntBG.h"

#include <cmath>

#include "arx/db/AcDbDatabase.h"
#include "entities/BGData.h"
#include "entities/LineEnt.h"

int CLineEntBG::GetDataFrom(const AcDbObjectId& id) {
  AcDbObject* obj = nullptr;
  if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false, CKwAcMultiLineEnt::desc()) != Acad::eOk) return 0;
  const auto* ent = static_cast<const CKwAcMultiLineEnt*>(obj);
  // Everything is read into a local object and copied over at the end, so a failed read leaves
  // this object as it was.
  CLineEntBG read;
  bool ok = read.readCommon(ent) && ent->NodeCount() > 0;
  if (ok) {
    const OdBGData* rec = ent->GetBGData();
    bool hasDi = rec->HasDiBG() != 0, hasDing = rec->HasDingBG() != 0;
    AcGeDoubleArray di, ding;
    // The entity's node getters answer what the record holds, brought to the
    // node count; sides it does not hold are completed here.
    if (hasDi) ent->GetNodeDiBGArr(di);
    if (hasDing) ent->GetNodeDingBGArr(ding);
    int n = ent->NodeCount();
    for (int i = 0; i < n; ++i) {
      double d = 0.0, t = 0.0;
      read.completeSides(hasDi, hasDi ? di[i] : 0.0, hasDing, hasDing ? ding[i] : 0.0, d, t);
      read.m_diArr.append(d);
      read.m_dingArr.append(t);
    }
    read.m_di = read.m_diArr[0];
    read.m_ding = read.m_dingArr[0];
    read.m_closed = ent->isClosed();
  }
  obj->close();
  if (!ok) return 0;
  *this = read;
  return 1;
}

int CLineEntBG::SetData() {
  AcDbObject* obj = nullptr;
  if (acdbOpenAcDbObject(obj, m_id, AcDb::kForWrite, false, CKwAcMultiLineEnt::desc()) != Acad::eOk) return 0;
  auto* ent = static_cast<CKwAcMultiLineEnt*>(obj);
  bool done = (m_mode & BGMODE_BOTH) != 0;
  if (m_mode & BGMODE_DI) done = ent->SetNodeDiBGArr(m_diArr) && done;
  if (m_mode & BGMODE_DING) done = ent->SetNodeDingBGArr(m_dingArr) && done;
  if (done && ent->GetBGData()) {
    OdBGData* rec = ent->GetBGData();
    // Clears the side that the mode does not name: mode 1 gives 3 & ~1 = 2, the top, and mode 2
    // gives 1, the bottom.
    if ((m_mode & BGMODE_BOTH) != BGMODE_BOTH) rec->Reset(BGMODE_BOTH & ~m_mode);
    rec->SetBGMode(static_cast<short>(m_mode));
  }
  obj->close();
  return done ? 1 : 0;
}

int CLineEntBG::GetBG(int& flag, AcArray<double>& values, int mode, int refMode) const {
  if (!validMode(mode)) return 0;
  flag = m_lean ? 1 : 0;
  values = mode == BGMODE_DI ? m_diArr : m_dingArr;
  double ref = reference(refMode);
  for (int i = 0; i < values.length(); ++i) values[i] -= ref;
  return 1;
}

int CLineEntBG::SetBG(int flag, const AcArray<double>& valuesIn, int mode) {
  const int n = m_diArr.length();
  if (!validMode(mode) || valuesIn.isEmpty() || n == 0) return 0;
  AcArray<double> values;
  if (flag == 0) {
    for (int i = 0; i < n; ++i) values.append(valuesIn[0]);
  } else {
    values = valuesIn;
    // A closed line with 3 vertices has 4 nodes, so three values a, b, c become a, b, c, a.
    if (m_closed && values.length() == n - 1) values.append(values[0]);
    if (values.length() != n) return 0;
  }
  // All values are tested before the first one is stored, so a refused call changes nothing.
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(values[i])) return 0;
  bool lean = false;
  for (int i = 0; i < n; ++i) {
    if (mode == BGMODE_DI) {
      m_diArr[i] = values[i];
      m_dingArr[i] = values[i] + m_thick;
    } else {
      m_dingArr[i] = values[i];
      m_diArr[i] = values[i] - m_thick;
    }
    // Lean follows from the values and not from the flag: 3000, 3000, 3200 is lean, while three
    // equal values passed with flag 1 are not.
    lean = lean || values[i] != values[0];
  }
  m_di = m_diArr[0];
  m_ding = m_dingArr[0];
  m_mode = mode;
  m_default = false;
  m_lean = lean;
  return 1;
}
