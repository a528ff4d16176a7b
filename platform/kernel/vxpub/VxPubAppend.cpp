#include "arx/db/AcDbSymbolTable.h"
#include "kernel/vxpub/VxPubFun.h"

namespace VxPubFun {
namespace {
// The refusal a test set up: how many appends still go through (-1: no
// refusal in force) and how many were refused since it began.
struct Refusal {
  int remaining = -1;
  int refused = 0;
};
Refusal& refusal() {
  static Refusal r;
  return r;
}
}  // namespace

CAppendRefusal::CAppendRefusal(int allowed) {
  refusal().remaining = allowed < 0 ? 0 : allowed;
  refusal().refused = 0;
}
CAppendRefusal::~CAppendRefusal() {
  refusal().remaining = -1;
}
int CAppendRefusal::Refused() const { return refusal().refused; }

int AppendToDb(AcDbEntity* ent, AcDbObjectId& id, AcDbDatabase* db) {
  if (ent == nullptr || ent->isDatabaseResident()) return 0;
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return 0;
  Refusal& r = refusal();
  if (r.remaining == 0) {
    ++r.refused;
    return 0;
  }
  AcDbBlockTableRecord* ms = nullptr;
  if (acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return 0;
  AcDbObjectId newId;
  Acad::ErrorStatus es = ms->appendAcDbEntity(newId, ent);
  ms->close();
  if (es != Acad::eOk) return 0;
  if (r.remaining > 0) --r.remaining;
  ent->close();
  id = newId;
  return 1;
}

}  // namespace VxPubFun
