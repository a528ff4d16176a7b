#include "base/arxbase/HideEnt.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "base/cls/ErrLog.h"

namespace KwCls {
namespace ent {

int CHideEnt::Hide(const AcDbObjectIdArray& ids) {
  int hidden = 0;
  for (int i = 0; i < ids.length(); ++i) {
    if (m_hidden.contains(ids[i])) continue;
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
    if (entity->visibility() == AcDb::kVisible && entity->setVisibility(AcDb::kInvisible) == Acad::eOk) {
      m_hidden.append(ids[i]);
      ++hidden;
    }
    entity->close();
  }
  return hidden;
}

void CHideEnt::Restore() {
  for (int i = 0; i < m_hidden.length(); ++i) {
    AcDbEntity* entity = nullptr;
    Acad::ErrorStatus es = acdbOpenAcDbEntity(entity, m_hidden[i], AcDb::kForWrite, true);
    if (es != Acad::eOk) {
      // A stale id (its drawing gone) has nothing left to show.
      if (m_hidden[i].isValid())
        CErrLog::Instance()->PrintErrorMsg(L"CHideEnt::Restore 打开实体出错，实体仍被隐藏，错误码：%d", 800,
                                           static_cast<int>(es));
      continue;
    }
    entity->setVisibility(AcDb::kVisible);
    entity->close();
  }
  m_hidden.setLogicalLength(0);
}

}  // namespace ent
}  // namespace KwCls
