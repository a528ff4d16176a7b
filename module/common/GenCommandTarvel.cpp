#include "common/GenCommandTarvel.h"

#include <memory>

#include "arx/acadstd.h"
#include "arx/acutads.h"
#include "base/arxbase/KwFunCadSel.h"
#include "base/open/KwAcDbOpenAction.h"
#include "common/GeoOprator.h"
#include "common/ModuleSingleton.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "kernel/op/GjOp.h"
#include "kernel/sel/GjSelBase.h"
#include "project/VxComponentManager.h"

namespace {

const wchar_t* const kSourceFile = L"GenCommandTarvel";

// The kind of an entity by its class, in the order the classes are tested. The
// component classes are siblings, so an entity matches at most one row.
struct KindRow {
  int code;
  AcRxClass* (*desc)();
};
const KindRow kKinds[] = {
    {1, &CKwAcBuildArea::desc},  {2, &CKwAcHJD::desc},       {3, &CKwAcOuterCom::desc},
    {4, &CKwAcPD::desc},         {5, &CKwAcPSG::desc},       {6, &CKwAcSS::desc},
    {21, &CKwAcStepEx::desc},    {7, &CKwAcStep::desc},      {8, &CKwAcTY::desc},
    {9, &CKwAcWell::desc},       {10, &CKwAcPointCom::desc}, {11, &CKwAcLineCom::desc},
    {12, &CKwAcAreaCom::desc},   {13, &CKwAcCubeCom::desc},  {14, &CKwAcOuterWallNode::desc},
    {15, &CKwAcRailing::desc},   {17, &CKwAcPitOfWell::desc}, {18, &CKwAcYtypzs::desc},
    {19, &CKwAcYaDing::desc},    {16, &CKwAcRailingBoard::desc}, {22, &CKwAcPDEx::desc},
    {23, &CKwAcSGD::desc},
};
// The construction segment has a kind code but is not one of the module's
// components for IsEntOfType, IsOwnEnt and the component id.
constexpr int kSegmentKind = 23;

bool isKindOf(const AcDbObject* object, AcRxClass* cls) {
  AcRxClass* mine = object ? object->isA() : nullptr;
  return mine && mine->isDerivedFrom(cls);
}

int kindOf(const AcDbObject* object) {
  for (const KindRow& row : kKinds)
    if (isKindOf(object, row.desc())) return row.code;
  return 0;
}

const KindRow* rowOfCode(int code) {
  if (code == kSegmentKind) return nullptr;
  for (const KindRow& row : kKinds)
    if (row.code == code) return &row;
  return nullptr;
}

// The component-type numbers of each kind, for IsComTypeOfEntType.
struct ComTypeRow {
  int code;
  int comType;
};
const ComTypeRow kComTypes[] = {{1, 812},  {2, 809},  {3, 801},  {3, 802},  {4, 807},  {5, 808},  {6, 804},
                                {7, 806},  {8, 805},  {9, 810},  {10, 901}, {11, 902}, {12, 903}, {13, 904},
                                {14, 811}, {15, 803}, {17, 510}, {18, 815}, {21, 816}, {22, 817}};

// A filter list, released when it goes out of scope.
struct ResbufRelease {
  void operator()(resbuf* rb) const { acutRelRb(rb); }
};
using FilterList = std::unique_ptr<resbuf, ResbufRelease>;

// One group of DXF type names (code 5020); null when it cannot be built.
FilterList DxfNameFilter(const CString& names) {
  return FilterList(acutBuildList(RTDXF0, static_cast<const ACHAR*>(names), 0));
}

const wchar_t* const kDefaultSelectPrompt = L"选择对象";
const wchar_t* const kCurveNames = L"line,arc,circle,ellipse,lwPolyline";

}  // namespace

CPubFunTarvel* CPubFunTarvel::Instance() { return GetOrCreateModuleSingleton<CPubFunTarvel>(); }

CPubFunTarvel::CPubFunTarvel() : m_pGeoOprator(new CGeoOprator) {}

CPubFunTarvel::~CPubFunTarvel() {
  delete m_pGeoOprator;
  m_pGeoOprator = nullptr;
}

int CPubFunTarvel::OffsetPoly(const AcDbPolyline& src, const double& dist, AcDbPolyline& out) {
  return m_pGeoOprator->OffsetPoly(src, dist, out);
}

int CPubFunTarvel::GetMaxAreaPolyLarge(const AcDbPolyline& src, AcDbPolyline& out) {
  return m_pGeoOprator->GetMaxAreaPoly(src, 0, out);
}

int CPubFunTarvel::GetMaxAreaPolyFast(const AcDbPolyline& src, AcDbPolyline& out) {
  return m_pGeoOprator->GetMaxAreaPoly(src, 1, out);
}

void DeletePubFunTarvel() { DeleteModuleSingleton<CPubFunTarvel>(); }

int CPubFunTarvel::GetEntType(const AcDbObjectId& id) {
  CKwAcDbOpenAction open;
  AcDbEntity* entity = nullptr;
  if (open.OpenEntity(entity, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
  return kindOf(entity);
}

int CPubFunTarvel::IsEntOfType(int kind, AcDbObjectId id) {
  CKwAcDbOpenAction open;
  AcDbEntity* entity = nullptr;
  if (open.OpenEntity(entity, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
  const KindRow* row = rowOfCode(kind);
  return row && isKindOf(entity, row->desc()) ? 1 : 0;
}

int CPubFunTarvel::IsOwnEnt(const AcDbObjectId& id) { return IsEntOfType(GetEntType(id), id); }

int CPubFunTarvel::IsSameEntType(const AcDbObjectId& a, const AcDbObjectId& b) {
  return GetEntType(a) == GetEntType(b) ? 1 : 0;
}

int CPubFunTarvel::IsComTypeOfEntType(int kind, int comId) {
  short comType = CVxComponentManager::Instance()->GetComType(comId);
  for (const ComTypeRow& row : kComTypes)
    if (row.code == kind && row.comType == comType) return 1;
  return 0;
}

int CPubFunTarvel::GetComId(const AcDbObjectId& id, int& comId) {
  CKwAcDbOpenAction open;
  AcDbEntity* entity = nullptr;
  if (open.OpenEntity(entity, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
  return GetComIdOfEnt(CKwAcEntity::cast(entity), comId);
}

int CPubFunTarvel::GetComIdOfEnt(const CKwAcEntity* entity, int& comId) {
  int kind = kindOf(entity);
  if (kind == 0 || kind == kSegmentKind) return 0;
  comId = entity->GetComId();
  return 1;
}

int CPubFunTarvel::GetComIdText(const AcDbObjectId& id, CString& text) {
  int comId = 0;
  int result = GetComId(id, comId);
  if (result) text.Format(L"%d", comId);
  return result;
}

int CPubFunTarvel::IsSameComId(const AcDbObjectId& a, const AcDbObjectId& b) {
  int first = 0, second = 0;
  int gotFirst = GetComId(a, first);
  int gotSecond = GetComId(b, second);
  return gotFirst && gotSecond && first == second ? 1 : 0;
}

int CPubFunTarvel::SetEntComId(const AcDbObjectId& id, const int& comId) {
  TKwAcDbOpenAcTion<CKwAcEntity> guard;
  CKwAcEntity* entity = nullptr;
  if (guard.Open(entity, id, AcDb::kForWrite, false, kSourceFile, __LINE__) != 0) return 0;
  if (!entity->SetComId(comId)) return 0;
  entity->Invalidate();
  return 1;
}

int CPubFunTarvel::UpdateEntFromDb(const AcDbObjectId& id) {
  TKwAcDbOpenAcTion<CKwAcEntity> guard;
  CKwAcEntity* entity = nullptr;
  if (guard.Open(entity, id, AcDb::kForWrite, false, kSourceFile, __LINE__) != 0) return 0;
  entity->UpdateFromDb(1);
  return 1;
}

int CPubFunTarvel::SelectComFromUser(AcDbObjectIdArray& ids, CString prompt, CString dxfFilter, int single) {
  int result = RTERROR;
  ids.setLogicalLength(0);
  try {
    KwFun::cad::ArxDbgSelSet set;
    KwFun::cad::ArxDbgSelSet::SelSetStatus status;
    if (dxfFilter.IsEmpty()) {
      set.setAllowSingleOnly(single != 0, true);
      status = set.userSelect();
    } else {
      FilterList filter = DxfNameFilter(dxfFilter);
      if (!filter) return RTERROR;
      const wchar_t* selectPrompt = prompt.IsEmpty() ? kDefaultSelectPrompt : static_cast<const wchar_t*>(prompt);
      set.setAllowSingleOnly(single != 0, true);
      status = set.userSelect(selectPrompt, kDefaultSelectPrompt, filter.get());
    }
    if (status == KwFun::cad::ArxDbgSelSet::kSelected) {
      set.asArray(ids);
      result = RTNORM;
    } else if (status == KwFun::cad::ArxDbgSelSet::kNone) {
      result = RTNONE;
    }
  } catch (...) {
    acutPrintf(L"\n SelectComFromUser Function is error");
    result = RTERROR;
  }
  return result;
}

void CPubFunTarvel::SelectComsOfOp(CRegistOpSingle::EOpSingle_T opType, AcDbObjectIdArray& ids,
                                   const CString& prompt) {
  CGjOp* op = nullptr;
  if (!CRegistOpSingle::GetMe(opType, op) || !op) return;
  std::vector<CGjOp*> ops{op};
  CGjSelBase sel;
  sel.SetGjOp(ops);
  sel.SetOnlyForOneGj(1);
  sel.SetSelPromp(prompt);
  if (sel.DoUserMultiSel() != RTNORM) return;
  AcDbObjectIdArray picked;
  if (sel.GetSelIdArr(picked)) ids.append(picked);
}

void CPubFunTarvel::SelectCurves(AcDbObjectIdArray& ids) {
  ids.setLogicalLength(0);
  FilterList filter = DxfNameFilter(kCurveNames);
  if (!filter) return;
  KwFun::cad::ArxDbgSelSet set;
  set.setAllowSingleOnly(false, true);
  if (set.userSelect(L"请选择线<<直线,弧线,圆或者椭圆,多义线>>..", L"删除对象..", filter.get()) ==
      KwFun::cad::ArxDbgSelSet::kSelected)
    set.asArray(ids);
}

int CPubFunTarvel::SelectAllByFilter(AcDbObjectIdArray& ids, resbuf*& filter) {
  if (!filter) return 0;
  FilterList owned(filter);
  filter = nullptr;
  KwFun::cad::ArxDbgSelSet set;
  if (set.allSelect(owned.get()) != KwFun::cad::ArxDbgSelSet::kSelected) return 0;
  ids.setLogicalLength(0);
  set.asArray(ids);
  return 1;
}

int CPubFunTarvel::SelectAllOfTVOCType(AcDbObjectIdArray& ids, TVOC::TVOCType kind) {
  resbuf* filter = nullptr;
  if (!TVOC::GetComFilter(static_cast<int>(kind), filter)) {
    acutRelRb(filter);
    return 0;
  }
  return SelectAllByFilter(ids, filter);
}

int CPubFunTarvel::SelectAllByDxfName(AcDbObjectIdArray& ids, const CString& dxfNames) {
  resbuf* filter = DxfNameFilter(dxfNames).release();
  return SelectAllByFilter(ids, filter);
}
