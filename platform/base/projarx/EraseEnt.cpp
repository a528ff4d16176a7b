#include "base/projarx/EraseEnt.h"

#include "base/arxbase/KwFunEnt.h"
#include "base/cls/ErrLog.h"

CEraseEnt::~CEraseEnt() {
  if (!KwFun::ent::GetObjectValid(m_id)) return;
  if (!KwFun::ent::Erase(m_id, true))
    CErrLog::Instance()->PrintErrorMsg(L"CEraseEnt 删除临时实体出错，实体留在图中", 800);
}

AcDbObjectId CEraseEnt::Release() {
  AcDbObjectId id = m_id;
  m_id.setNull();
  return id;
}
