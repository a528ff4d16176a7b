#include "operations/TarvelSGD.h"

#include "base/arxbase/KwFunEnt.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "kernel/vxpub/VxPubFun.h"
#include "project/AccessProject.h"
#include "project/ComponentsContainer.h"

namespace {

const wchar_t* const kSourceFile = L"TarvelSGD";
constexpr short kSegmentComType = 818;

}  // namespace

void GetSGDComList(int /*unused*/, CUIntArray& comIds, CStringArray& names) {
  comIds.RemoveAll();
  names.RemoveAll();
  CAccessProject_ComponentsTable().GetComsListData(ALL_FLOORS_ID, kSegmentComType, comIds, names);
}

CString GetSGDCategory(int comId) {
  CString category;
  CComponentsContainer::GetComAttribute(comId, L"SGDLB", category);
  return category;
}

int GetSGDOrder(const AcDbObjectId& id) {
  TKwAcDbOpenAcTion<CKwAcSGD> guard;
  CKwAcSGD* segment = nullptr;
  if (guard.Open(segment, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
  return segment->GetOrder_SGD();
}

void SetSGDOrder(const AcDbObjectId& id, int order) {
  TKwAcDbOpenAcTion<CKwAcSGD> guard;
  CKwAcSGD* segment = nullptr;
  if (guard.Open(segment, id, AcDb::kForWrite, false, kSourceFile, __LINE__) != 0) return;
  segment->SetOrder_SGD(order);
}

void RenumberSGDs(const AcArray<AcDbObjectId>& ids) {
  AcDbObjectIdArray valid;
  for (int i = 0; i < ids.length(); ++i)
    if (KwFun::ent::GetObjectValid(ids[i])) valid.append(ids[i]);
  if (valid.isEmpty()) return;
  AcDbDatabase* db = KwFun::ent::GetDbFromId(valid.first());
  if (!db) return;
  AcDbObjectIdArray segments;
  VxPubFun::GetObjsOfKey(db, CKwAcSGD::desc(), segments);
  for (int i = 0; i < valid.length(); ++i) {
    int index = -1;
    if (segments.find(valid[i], index)) SetSGDOrder(valid[i], index);
  }
}

void RenumberSGD(const AcDbObjectId& id) {
  AcDbObjectIdArray one;
  one.append(id);
  RenumberSGDs(one);
}
