/*
 * Passes the component id of a picked entity to the framework as text, leaving the tests of kind
 * and identity to CPubFunTarvel.
 */
#include "operations/GenCommandSelectTarvel.h"

#include "common/GenCommandTarvel.h"

IMPLEMENT_DYNCREATE(CGenCommandSelectTarvel, CGenCommandSelect)

CGenCommandSelectTarvel::~CGenCommandSelectTarvel() = default;

int CGenCommandSelectTarvel::CheckIsValidEnt(AcDbObjectId id) { return CPubFunTarvel::Instance()->IsOwnEnt(id); }

int CGenCommandSelectTarvel::IsSameCom(AcDbObjectId a, AcDbObjectId b) {
  return CPubFunTarvel::Instance()->IsSameComId(a, b);
}

int CGenCommandSelectTarvel::IsSameType(AcDbObjectId a, AcDbObjectId b) {
  return CPubFunTarvel::Instance()->IsSameEntType(a, b);
}

int CGenCommandSelectTarvel::DoAction() {
  CString text;
  CPubFunTarvel::Instance()->GetComIdText(m_curId, text);
  // The text is stored without being tested, so the answer is 1 even when no id was found.
  m_context.SetValue(CMD_PARAM::PARAM_COMID, text);
  return 1;
}
