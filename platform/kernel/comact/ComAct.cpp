#include "kernel/comact/ComAct.h"

#include <cmath>

#include "arx/db/AcDbDatabase.h"
#include "entities/LineEnt.h"
#include "entities/OtherModuleEnts.h"
#include "project/ComsService.h"
#include "project/VxComponentManager.h"

CString ComAct::GetComLayer(int comId, const CString& defaultLayer) {
  if (comId < 0) return defaultLayer;
  short comType = CVxComponentManager::Instance()->GetComType(comId);
  if (comType <= 0) return defaultLayer;
  VxPubCls::GjLayerParam_T layer;
  if (!CComsService::Instance()->GetGjLayerParamByComType(comType, layer, -1000) || layer.strLayerName.IsEmpty())
    return defaultLayer;
  return layer.strLayerName;
}

double ComAct::GetWidth(const AcDbObjectId& id) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) return 0.0;
  double width = 0.0;
  if (const CKwAcLineEnt* line = CKwAcLineEnt::cast(ent)) {
    width = line->GetWidth();
  } else if (const CKwAcTrimableEnt* wall = CKwAcTrimableEnt::cast(ent)) {
    width = wall->GetWidth();
  }
  ent->close();
  return std::isfinite(width) && width > 0.0 ? width : 0.0;
}
