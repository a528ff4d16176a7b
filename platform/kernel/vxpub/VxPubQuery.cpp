/*
 * Lists drawing entities by class or by registered operation, filters id lists, and finds the
 * operation that claims an entity. The whole-drawing listings first settle the database, then hand
 * the search to its class list or to the kernel's operation listing. The two list filters instead
 * walk the ids they are given and gather the survivors in a separate list, which keeps the order.
 */
#include <unordered_map>

#include "arx/db/AcDbSymbolTable.h"
#include "entities/KwAcEntity.h"
#include "kernel/op/GjOp.h"
#include "kernel/op/RegistOpSingle.h"
#include "kernel/vxpub/VxPubFun.h"
#include "kernel/vxpub/detail/OpEntities.h"

namespace VxPubFun {
namespace {
AcDbDatabase* orWorking(AcDbDatabase* db) {
  return db ? db : acdbHostApplicationServices()->workingDatabase();
}
}  // namespace

int GetObjsOfKey(AcDbDatabase* db, const AcRxClass* cls, AcDbObjectIdArray& ids) {
  db = orWorking(db);
  // Emptied before the checks, so a null class or a missing database leaves an empty list and not
  // the previous result.
  ids.removeAll();
  if (db == nullptr || cls == nullptr) return 0;
  db->idsOfClass(cls, true, ids);
  return ids.length();
}

int GetObjsOfKey(AcDbDatabase* db, int opType, AcDbObjectIdArray& ids) {
  db = orWorking(db);
  ids.removeAll();
  CGjOp* op = nullptr;
  if (db == nullptr || !CRegistOpSingle::GetMe(opType, op) || op == nullptr) return 0;
  tarvel_kernel::entitiesOfOp(db, op, ids);
  return ids.length();
}

int GetAllCustomEnt(AcDbDatabase* db, AcDbObjectIdArray& ids) { return GetObjsOfKey(db, CKwAcEntity::desc(), ids); }
int GetAllCustomEnt(AcDbObjectIdArray& ids) { return GetAllCustomEnt(nullptr, ids); }

int GetObjsOfClass(const AcDbObjectIdArray& in, const AcRxClass* cls, AcDbObjectIdArray& out) {
  AcDbObjectIdArray kept;
  if (cls != nullptr) {
    for (int i = 0; i < in.length(); ++i) {
      const AcDbObjectId& id = in[i];
      if (id.isNull() || !id.isValid() || id.isErased()) continue;
      const AcRxClass* c = id.objectClass();
      if (c != nullptr && c->isDerivedFrom(cls)) kept.append(id);
    }
  }
  // Assigned only after the loop has finished, so the same list can serve as both `in` and `out`.
  out = kept;
  return out.length();
}

int RemoveEntNotLevelShowed(AcDbObjectIdArray& ids) {
  // Remembers the answer for each layer, so many entities on one layer open its record once. A
  // layer that does not open is remembered as not visible, and its entities are dropped.
  std::unordered_map<AcDbObjectId, bool> shown;  // by layer id
  AcDbObjectIdArray kept;
  for (int i = 0; i < ids.length(); ++i) {
    const AcDbObjectId& id = ids[i];
    if (id.isNull() || !id.isValid() || id.isErased()) continue;
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) continue;
    AcDbObjectId layerId = ent->layerId();
    ent->close();
    auto it = shown.find(layerId);
    if (it == shown.end()) {
      bool visible = false;
      AcDbLayerTableRecord* layer = nullptr;
      if (acdbOpenObject(layer, layerId, AcDb::kForRead) == Acad::eOk) {
        visible = !layer->isOff() && !layer->isFrozen();
        layer->close();
      }
      it = shown.emplace(layerId, visible).first;
    }
    if (it->second) kept.append(id);
  }
  // Ids skipped as null, erased or not openable count as removed too: of five ids with one null
  // and two on a frozen layer, two stay and the answer is 3.
  int removed = ids.length() - kept.length();
  ids = kept;
  return removed;
}

CGjOp* GetGJOpSuitable(const AcDbObjectId& id) {
  if (id.isNull() || !id.isValid()) return nullptr;
  for (const auto& [opId, op] : CRegistOpSingle::GetAll()) {
    if (opId == CRegistOpSingle::OP_GROUP || op == nullptr) continue;
    if (op->IsOwnEnt(id)) return op;
  }
  return nullptr;
}

}  // namespace VxPubFun
