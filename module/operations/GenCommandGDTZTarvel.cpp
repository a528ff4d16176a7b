/*
 * Offers one elevation of the current entity for adjustment and writes the answer back. The table
 * kElevationParams is both filter and lookup: CheckIsValidEnt accepts the kinds that have a row,
 * and SetTZContent takes the parameter name from the same row. SetTZContent has to run before
 * DoAction, because it fills m_arrValue and notes in m_isDefaultBG where the value came from.
 */
#include "operations/GenCommandGDTZTarvel.h"

#include "base/cls/ErrLog.h"
#include "common/GenCommandTarvel.h"
#include "operations/TarvelEntBG.h"
#include "project/ComponentsContainer.h"
#include "project/ParmNames.h"

IMPLEMENT_DYNCREATE(CGenCommandGDTZTarvel, CGenCommandGDTZ)

namespace {

// The elevation parameter of each kind that has one; the kinds listed here are
// the ones the command accepts.
struct ElevationParam {
  int kind;
  LPCTSTR name;
};
const ElevationParam kElevationParams[] = {
    {TVOC::TVOC_OUTERCOM, GjParam::Lxgj::strDibg},    {TVOC::TVOC_PD, GjParam::Lxgj::strDibg},
    {TVOC::TVOC_STEP, GjParam::Lxgj::strDibg},        {TVOC::TVOC_RAILING, GjParam::Lxgj::strDibg},
    {TVOC::TVOC_RAILINGBOARD, GjParam::Lxgj::strDibg}, {TVOC::TVOC_STEPEX, GjParam::Lxgj::strDibg},
    {TVOC::TVOC_PDEX, GjParam::Lxgj::strDibg},        {TVOC::TVOC_PSG, GjParam::Lxgj::strJdbg},
    {TVOC::TVOC_SS, GjParam::Lxgj::strJdbg},          {TVOC::TVOC_TY, GjParam::Lxgj::strJdbg},
    {TVOC::TVOC_OUTERWALLNODE, GjParam::Lxgj::strDbg}, {TVOC::TVOC_YTYPZS, GjParam::Lxgj::strDbg},
    {TVOC::TVOC_YADING, GjParam::Lxgj::strDbg},
};

LPCTSTR ElevationParamOf(int kind) {
  // The first matching row wins, so a kind needs exactly one row.
  for (const ElevationParam& row : kElevationParams)
    if (row.kind == kind) return row.name;
  return nullptr;
}

}  // namespace

CGenCommandGDTZTarvel::~CGenCommandGDTZTarvel() = default;

int CGenCommandGDTZTarvel::CheckIsValidEnt(AcDbObjectId id) {
  CPubFunTarvel* pub = CPubFunTarvel::Instance();
  int kind = pub->GetEntType(id);
  if (!ElevationParamOf(kind)) return 0;
  return pub->IsEntOfType(kind, id);
}

int CGenCommandGDTZTarvel::IsSameCom(AcDbObjectId a, AcDbObjectId b) {
  return CPubFunTarvel::Instance()->IsSameComId(a, b);
}

int CGenCommandGDTZTarvel::IsSameType(AcDbObjectId a, AcDbObjectId b) {
  return CPubFunTarvel::Instance()->IsSameEntType(a, b);
}

void CGenCommandGDTZTarvel::SetTZContent() {
  CPubFunTarvel* pub = CPubFunTarvel::Instance();
  LPCTSTR param = ElevationParamOf(pub->GetEntType(m_curId));
  if (!param) {
    CErrLog::Instance()->PrintErrorMsg(L"CGenCommandGDTZTarvel::SetTZContent 匹配类型错误", 800);
    return;
  }
  int comId = -1;
  if (!pub->GetComId(m_curId, comId)) return;
  CString name;
  CComponentsContainer::GetComAttrDisParmName(comId, param, name);
  // Noted separately because GetEntBG answers with the default as well, and the number alone does
  // not tell the two cases apart.
  m_isDefaultBG = IsEntBGDefault(m_curId);
  double value = GetEntBG(m_curId);
  // Name and value are added together to share an index. The early returns above add neither, and
  // DoAction then finds m_arrValue empty.
  m_arrParmName.Add(name);
  m_arrValue.append(value);
}

int CGenCommandGDTZTarvel::DoAction() {
  if (m_arrValue.isEmpty()) return 0;
  // A value the user typed is written even when the entity stood at its
  // default: resetting it would throw the answer away.
  if (m_isDefaultBG && !IsContentChanged())
    ResetEntBGMode(m_curId);
  else
    SetEntBG(m_curId, m_arrValue[0]);
  return 1;
}
