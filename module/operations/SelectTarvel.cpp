/*
 * Walks the model space of the working database and collects the module's components in two
 * parallel arrays, where ids[i] belongs to comIds[i]. Each entity is opened for read, tested, and
 * closed before the next step.
 */
#include "operations/SelectTarvel.h"

#include <memory>

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"
#include "base/arxbase/GUtilDb.h"
#include "common/GenCommandTarvel.h"
#include "entities/KwAcEntity.h"

IMPLEMENT_DYNCREATE(CSelectTarvel, CSelect)

CSelectTarvel::~CSelectTarvel() = default;

int CSelectTarvel::GetAllEntImp(AcDbObjectIdArray& ids, AcArray<int>& comIds) {
  std::unique_ptr<AcDbBlockTableRecordIterator> it(
      CGUtilDb::GetModelSpaceRecordIterator(acdbHostApplicationServices()->workingDatabase()));
  if (!it) return 0;
  CPubFunTarvel* pub = CPubFunTarvel::Instance();
  for (it->start(); !it->done(); it->step()) {
    AcDbEntity* entity = nullptr;
    if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk || !entity) continue;
    int comId = -1;
    // Both appends hang on this one test, which keeps the arrays equally long. The cast gives null
    // for an entity of a foreign class.
    if (pub->GetComIdOfEnt(CKwAcEntity::cast(entity), comId)) {
      ids.append(entity->objectId());
      comIds.append(comId);
    }
    entity->close();
  }
  return 1;
}
