/*
 * Appends new component entities to the working drawing, takes them back, and resolves the
 * component id and layer they use. AppendComEnt finds the layer record of the component's type,
 * makes sure the layer exists, puts the entity on it and hands it to the database, undoing a layer
 * it made when a later step fails. EraseMade removes entities again, unlocking their layer for the
 * moment if a plain erase fails. The explicit instantiations at the end emit the creation
 * templates for a fixed set of classes.
 */
#include "logic/CompLogicTarvel.h"
#include "logic/CompLogicCreate.h"

#include <cwchar>

#include "arx/acadstd.h"
#include "arx/acutads.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/arxbase/KwLayer.h"
#include "base/cls/KwCommon.h"
#include "common/ModuleSingleton.h"
#include "entities/KwEntities.h"
#include "kernel/area/GeLineOpr.h"
#include "kernel/vxpub/VxPubFun.h"
#include "operations/TarvelEntShape.h"
#include "project/AccessProject.h"
#include "project/VxComponentManager.h"

namespace {

constexpr int kLightWellKind = 9;
constexpr short kLightWellComType = 810;
const wchar_t* const kLightWellDefaultName = L"TJ";

// The layer record of a component's type: the components service's record,
// with the drawing's layer "0" when the type names no layer.
void FillLayerRecord(int comId, VxPubCls::GjLayerParam_T& layer) {
  short comType = CVxComponentManager::Instance()->GetComType(comId);
  CComsService::Instance()->GetGjLayerParamByComType(comType, layer, -1000);
  if (layer.strLayerName.IsEmpty()) layer.strLayerName = L"0";
}

// Makes sure the working drawing has the record's layer; `created` tells
// whether this call made it.
bool EnsureLayer(const VxPubCls::GjLayerParam_T& layer, bool& created) {
  created = false;
  if (KwLayer::HasLayer(layer.strLayerName)) return true;
  if (!KwLayer::CreateNewLayer(layer.strLayerName, layer.layerParam)) return false;
  // The layer table is asked again, so success means the layer can be found by name, not just that
  // the call returned true.
  created = KwLayer::HasLayer(layer.strLayerName);
  return created;
}

// A whole decimal integer (blanks around it allowed).
bool ParseId(const CString& text, int& value) {
  const wchar_t* begin = text.GetString();
  wchar_t* end = nullptr;
  long parsed = std::wcstol(begin, &end, 10);
  // No digits were read, as for empty or blank text. wcstol skips leading blanks itself, so only
  // trailing ones need the loop below: "12 " gives 12, "12a" is refused.
  if (end == begin) return false;
  while (*end == L' ' || *end == L'\t') ++end;
  if (*end != L'\0') return false;
  value = static_cast<int>(parsed);
  return true;
}

}  // namespace

namespace tarvel_logic {

// Takes ownership of the entity: on every failure it is destroyed here, and newId is written only
// on success.
int AppendComEnt(std::unique_ptr<CKwAcEntity> ent, int comId, AcDbObjectId& newId, const wchar_t* refusedMessage) {
  VxPubCls::GjLayerParam_T layer;
  FillLayerRecord(comId, layer);
  bool layerCreated = false;
  if (!EnsureLayer(layer, layerCreated)) return RTERROR;
  auto undoLayer = [&]() {
    // A layer that was already in the drawing stays, since other entities may use it.
    if (layerCreated) KwFun::ent::Erase(KwLayer::GetLayerId(layer.strLayerName), true);
  };
  if (ent->setLayer(layer.strLayerName, true, false) != Acad::eOk) {
    undoLayer();
    return RTERROR;
  }
  AcDbObjectId id;
  if (!VxPubFun::AppendToDb(ent.get(), id, acdbHostApplicationServices()->workingDatabase())) {
    acutPrintf(L"%s", refusedMessage);
    // The entity goes before its layer, so nothing made here still refers to the layer when it is
    // erased.
    ent.reset();
    undoLayer();
    return RTERROR;
  }
  // The drawing owns it now.
  (void)ent.release();
  newId = id;
  return RTNORM;
}

namespace {
// Sets a layer's lock; the lock it had before, or false when the layer does
// not open (then nothing changed).
bool SetLayerLock(const AcDbObjectId& layerId, bool locked, bool& was) {
  AcDbLayerTableRecord* layer = nullptr;
  if (acdbOpenObject(layer, layerId, AcDb::kForWrite) != Acad::eOk) return false;
  was = layer->isLocked();
  layer->setIsLocked(locked);
  layer->close();
  return true;
}
}  // namespace

// Tries a plain erase first. If that fails, it reads the entity's layer, unlocks it, erases again
// and restores the lock. An id that cannot be opened, such as one already erased, gives false.
bool EraseMade(const AcDbObjectId& id) {
  if (KwFun::ent::Erase(id, true)) return true;
  AcDbObjectId layerId;
  {
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return false;
    layerId = ent->layerId();
    ent->close();
  }
  bool wasLocked = false;
  if (!SetLayerLock(layerId, false, wasLocked)) return false;
  const bool erased = KwFun::ent::Erase(id, true) != 0;
  // The lock is passed by value, so it keeps the earlier state although the same variable also
  // receives the current one. This runs whether or not the second erase worked.
  SetLayerLock(layerId, wasLocked, wasLocked);
  return erased;
}

bool EraseMade(const AcDbObjectIdArray& ids) {
  bool all = true;
  // The call stands left of &&, so the remaining ids are still tried after one has failed.
  for (int i = 0; i < ids.length(); ++i) all = EraseMade(ids[i]) && all;
  return all;
}

}  // namespace tarvel_logic

CCompLogicTarvel* CCompLogicTarvel::Instance() { return GetOrCreateModuleSingleton<CCompLogicTarvel>(); }

CCompLogicTarvel::~CCompLogicTarvel() = default;

void DeleteCompLogicTarvel() { DeleteModuleSingleton<CCompLogicTarvel>(); }

int CCompLogicTarvel::GetComIdOfType(int kind) {
  CVxComponentManager* manager = CVxComponentManager::Instance();
  if (kind != kLightWellKind) return manager->GetCurComID();

  // Light wells all use the floor's first light-well definition.
  int floorId = manager->GetCurFloorID();
  CAccessProject_ComponentsTable table;
  CString text;
  table.GetComsListData(text, floorId, kLightWellComType);
  CStringArray names, ids;
  kwcommon::Split(text, L";", L"\\", names, ids);
  if (ids.GetSize() > 0) {
    int comId = -1;
    // An id text that is not a number gives -1 here; no second definition is inserted beside the
    // existing one.
    return ParseId(ids[0], comId) ? comId : -1;
  }
  int newId = -1;
  if (!table.InsertGJ(kLightWellComType, floorId, kLightWellDefaultName, newId)) return -1;
  return newId;
}

int CCompLogicTarvel::GetComLayer(int comId, VxPubCls::GjLayerParam_T& layer) {
  // Filled before the layer check, so the caller has the record even when the result is 0.
  FillLayerRecord(comId, layer);
  bool created = false;
  return EnsureLayer(layer, created) ? 1 : 0;
}

CString CCompLogicTarvel::GetComName(int comId) { return CVxComponentManager::Instance()->GetComName(comId); }

int CCompLogicTarvel::Comp_BreakAtArc(const AcDbObjectId& id, AcDbObjectIdArray& ids) {
  AcDbObjectIdArray working;
  working.append(id);
  AcDbObjectIdArray pieces;
  BreakAtArcPoints(id, pieces);
  if (pieces.length() > 1) {
    if (KwFun::ent::Erase(id, true)) {
      working.setLogicalLength(0);
      working.append(pieces);
    } else {
      // The drawn entity cannot go (open elsewhere, locked layer): keep it
      // whole rather than leave it doubled by its pieces.
      KwFun::ent::Erase(pieces, true);
    }
  }
  for (int i = 0; i < working.length(); ++i) CGeLineOpr::AdjustClose(working[i]);
  // Written last, because id is a reference and may be an element of ids.
  ids = working;
  return 1;
}

// The classes the creation members serve.
#define TARVEL_CREATE_FROM_OUTLINE(T) \
  template int CCompLogicTarvel::CreateComEnt<T>(AcDbObjectId&, const int&, const AcDbPolyline&);
#define TARVEL_CREATE_AT_POINT(T) \
  template int CCompLogicTarvel::CreateComEntAtPoint<T>(AcDbObjectId&, const int&, const AcGePoint3d&);

// A source that includes only the class header, which has no template bodies, links against these
// instantiations. A class without a line here fails at link time there.
TARVEL_CREATE_FROM_OUTLINE(CKwAcOuterCom)
TARVEL_CREATE_FROM_OUTLINE(CKwAcPSG)
TARVEL_CREATE_FROM_OUTLINE(CKwAcSS)
TARVEL_CREATE_FROM_OUTLINE(CKwAcTY)
TARVEL_CREATE_FROM_OUTLINE(CKwAcOuterWallNode)
TARVEL_CREATE_FROM_OUTLINE(CKwAcLineCom)
TARVEL_CREATE_FROM_OUTLINE(CKwAcStepEx)
TARVEL_CREATE_FROM_OUTLINE(CKwAcPDEx)
TARVEL_CREATE_FROM_OUTLINE(CKwAcHJD)
TARVEL_CREATE_FROM_OUTLINE(CKwAcWell)
TARVEL_CREATE_FROM_OUTLINE(CKwAcRailing)
TARVEL_CREATE_FROM_OUTLINE(CKwAcRailingBoard)
TARVEL_CREATE_FROM_OUTLINE(CKwAcYaDing)
TARVEL_CREATE_FROM_OUTLINE(CKwAcYtypzs)
TARVEL_CREATE_FROM_OUTLINE(CKwAcAreaCom)
TARVEL_CREATE_FROM_OUTLINE(CKwAcPointCom)
TARVEL_CREATE_FROM_OUTLINE(CKwAcBuildArea)
TARVEL_CREATE_FROM_OUTLINE(CKwAcPitOfWell)
TARVEL_CREATE_AT_POINT(CKwAcStep)
TARVEL_CREATE_AT_POINT(CKwAcPD)
TARVEL_CREATE_AT_POINT(CKwAcCubeCom)

#undef TARVEL_CREATE_FROM_OUTLINE
#undef TARVEL_CREATE_AT_POINT
