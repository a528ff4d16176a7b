// Construction segments: creation, the repeat check of new segments, their
// order, and the membership of components in a segment.
#include <memory>

#include "arx/acadstd.h"
#include "arx/acutads.h"
#include "arx/db/AcDbDatabase.h"
#include "base/arxbase/KwFunCad.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/cls/KwCommon.h"
#include "entities/ComponentKinds.h"
#include "entities/KwEntities.h"
#include "geometry/GeArea.h"
#include "geometry/KwPoly.h"
#include "kernel/area/GeLineOpr.h"
#include "kernel/vxpub/VxPubFun.h"
#include "logic/CompLogicCreate.h"
#include "logic/CompLogicTarvel.h"
#include "logic/RepeatShared.h"
#include "mfc/dialogs/MessageBox.h"
#include "operations/TarvelSGD.h"
#include "project/AccessProject.h"
#include "project/ComsService.h"
#include "project/VxComponentManager.h"
#include "project/WorkSegInfo.h"

namespace {

// An outline that counts as a point at this tolerance is refused before it is cleaned or a segment
// is built.
constexpr double kPointOutlineTol = 1.0;
constexpr double kVertexTol = 1.0;
// A new segment is compared with what lies in its boundary shrunk by this.
constexpr double kRepeatShrink = 5.0;
// A segment the drawing or the segment class refuses.
const wchar_t* const kSGDRefused = L"\n创建施工段失败！";
// The rule row of a whole component type.
constexpr int kWholeTypeParmId = 9999;

// Gives -1 for a failed lookup too, so callers have one value to test for a missing component id.
int SegComIdOf(const AcDbObjectId& segmentId) {
  int comId = -1;
  if (!VxPubFun::GetComIdFromObjId(segmentId, comId)) return -1;
  return comId;
}

// The category comes from the segment's component, not from the entity, so two segments of one
// component compare as equal.
CString SegCategoryOf(const AcDbObjectId& id) { return GetSGDCategory(SegComIdOf(id)); }

// The first segment of `found` whose category is `category`.
bool HasCategory(const AcDbObjectIdArray& found, const CString& category) {
  for (int i = 0; i < found.length(); ++i)
    if (SegCategoryOf(found[i]) == category) return true;
  return false;
}

// The component type a component entity stands for: its component's type, or
// for one without a component id the first type of its class.
int ComTypeForReport(const AcDbObjectId& id) {
  int comType = -1;
  if (VxPubFun::GetComTypeFromObjId(id, comType)) return comType;
  // The fallback goes by class, which can only be read from the open entity; it is closed again
  // before the result is used.
  AcDbEntity* ent = nullptr;
  if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) return -1;
  const tarvel::entities::ComponentKind* kind = tarvel::entities::findKindOfClass(ent->isA());
  ent->close();
  return kind && !kind->comTypes.empty() ? kind->comTypes.front() : -1;
}

}  // namespace

// The other overloads build a polyline and end here. The outline is cleaned in place, so the
// caller's polyline may come back with fewer vertices or a changed course.
int CCompLogicTarvel::CreateSGD(int comId, AcDbPolyline& outline, AcDbObjectId& newId) {
  if (KwPoly::IsPointPoly(outline, kPointOutlineTol)) return RTERROR;
  KwPoly::RemoveVertexNotNeed(outline, AcGeTol(kVertexTol, kVertexTol), 3);
  CGeLineOpr::DealWithSelfIntersect(outline);

  // The pointer owns the segment until it is moved into AppendComEnt, so the early returns below
  // free it and leave nothing in the drawing.
  auto segment = std::make_unique<CKwAcSGD>();
  // An outline of no area (or whose measure overflows) bounds no segment.
  if (!segment->SetBound(outline)) {
    acutPrintf(L"%s", kSGDRefused);
    return RTERROR;
  }
  if (!segment->SetComId(comId)) return RTERROR;
  segment->InitOtherValue();
  segment->UpdateFromDb(1);
  // The layer of the component's type, made when the drawing lacks it.
  return tarvel_logic::AppendComEnt(std::move(segment), comId, newId, kSGDRefused);
}

// Points and bulges pair by index: bulge i bends the edge that starts at point i. With four points
// the fourth bulge belongs to the closing edge back to the first point, so unequal lengths are
// refused.
int CCompLogicTarvel::CreateSGD(int comId, const AcGePoint3dArray& points, const AcArray<double>& bulges,
                                AcDbObjectId& newId) {
  if (points.length() != bulges.length()) return RTERROR;
  AcDbPolyline outline;
  AcGeDoubleArray b;
  for (int i = 0; i < bulges.length(); ++i) b.append(bulges[i]);
  if (!KwPoly::ResetPlPtAndBugle(outline, points, b)) return RTERROR;
  outline.setClosed(true);
  return CreateSGD(comId, outline, newId);
}

// The outline is a local polyline, so the cleaning in the main overload does not reach the area.
int CCompLogicTarvel::CreateSGD(int comId, const CGeArea& area, AcDbObjectId& newId) {
  AcDbPolyline outline;
  if (!area.GetPoly(outline)) return RTERROR;
  return CreateSGD(comId, outline, newId);
}

int CCompLogicTarvel::CreateSGD(int comId, const AcDbObjectId& curveId, AcDbObjectId& newId) {
  AcDbPolyline outline;
  if (!KwPoly::AssignPoly(outline, curveId)) return RTERROR;
  return CreateSGD(comId, outline, newId);
}

// The segment is made for the manager's current component. One zero bulge per point makes the
// edges straight and satisfies the equal-length test in CreateSGD.
int CCompLogicTarvel::Comp_DrawSGD(AcGePoint3dArray& points, AcDbObjectId& newId) {
  const int comId = CVxComponentManager::Instance()->GetCurComID();
  AcArray<double> bulges;
  for (int i = 0; i < points.length(); ++i) bulges.append(0.0);
  // A local id receives the result, so newId keeps the caller's value when creation fails.
  AcDbObjectId made;
  const int rc = CreateSGD(comId, points, bulges, made);
  if (rc == RTNORM) newId = made;
  return rc;
}

// Returns 1 only when the new segment repeated an older one and was erased. 0 covers no repeat, an
// unreadable boundary and a failed erase, so after 0 the segment may still be used.
int CCompLogicTarvel::CheckSGDRepeat(const AcDbObjectId& newId) {
  AcDbObjectIdArray older;
  VxPubFun::GetObjsOfKey(KwFun::ent::GetDbFromId(newId), CKwAcSGD::desc(), older);
  // The query returns the new segment as well, and its category would match itself.
  older.remove(newId);
  AcDbPolyline boundary, shrunk;
  if (!VxPubFun::GetBound(newId, boundary)) return 0;
  // When the inward offset fails, the full boundary is searched instead. With an offset of 5, a
  // 1000 by 800 rectangle is searched as 990 by 790.
  const AcDbPolyline& polygon =
      KwPoly::MoveSimplePoly_Spec(boundary, -kRepeatShrink, shrunk) ? shrunk : boundary;
  AcDbObjectIdArray found;
  VxPubFun::GetObjIn(polygon, tarvel_logic::NearOnes(newId, older, 0.0), found, 0.0);
  if (!HasCategory(found, SegCategoryOf(newId))) return 0;
  return tarvel_logic::EraseMade(newId) ? 1 : 0;
}

// Batch form of CheckSGDRepeat: the surviving new segments are appended to kept, behind whatever
// it already holds.
void CCompLogicTarvel::RemoveRepeatSGDs(const AcDbObjectIdArray& newIds, AcDbObjectIdArray& kept) {
  if (newIds.isEmpty()) return;
  AcDbObjectIdArray older;
  VxPubFun::GetObjsOfKey(KwFun::ent::GetDbFromId(newIds[0]), CKwAcSGD::desc(), older);
  // The whole batch is taken out, so new segments are compared with older ones only; two alike in
  // one batch do not count as repeats of each other.
  KwFun::ent::RemoveObjIdArray(older, newIds);

  // Segments are only marked here and erased after the loop, so each test runs with the whole
  // batch still in place. Marking an id twice does no harm, as only contains() is asked.
  AcDbObjectIdArray marked;
  for (int i = 0; i < newIds.length(); ++i) {
    AcDbObjectIdArray one;
    one.append(newIds[i]);
    VxPubFun::ObjInMap within;
    VxPubFun::GetObjIn(one, tarvel_logic::NearOnes(newIds[i], older, 0.0), within, -kRepeatShrink);
    for (int k = 0; k < within.GetCount(); ++k) {
      const auto& found = within.GetValueAt(k);
      if (found && HasCategory(*found, SegCategoryOf(newIds[i]))) marked.append(newIds[i]);
    }
  }
  // Entries before this index were the caller's and are not examined.
  const int start = kept.length();
  kept.append(newIds);
  // Runs backwards because removeAt shifts the later entries down. With two earlier entries and
  // three new ones it visits 4, 3, 2. A marked segment that cannot be erased stays listed, since
  // it is still in the drawing.
  for (int i = kept.length() - 1; i >= start; --i)
    if (marked.contains(kept[i]) && tarvel_logic::EraseMade(kept[i])) kept.removeAt(i);
}

void CCompLogicTarvel::Comp_SetSGDOrder(const std::map<AcDbObjectId, int>& orders) {
  // The map holds one order per segment, and they are applied by ascending object id, not by order
  // number.
  for (const auto& [id, order] : orders) SetSGDOrder(id, order);
}

void CCompLogicTarvel::Comp_AssignComsToSGDByChoice(const AcDbObjectIdArray& comIds, const AcDbObjectId& segmentId,
                                                    const SGDInfoMap& choice) {
  // A membership row needs both ends: a segment or a component without a
  // component id would be recorded under -1.
  const int segComId = SegComIdOf(segmentId);
  if (segComId == -1) return;
  // comIds holds the object ids of entities; the component id of each is looked up here, and an
  // entity without one is skipped.
  for (int i = 0; i < comIds.length(); ++i) {
    int comId = -1;
    if (!VxPubFun::GetComIdFromObjId(comIds[i], comId) || comId == -1) continue;
    const CString handle = KwFun::cad::Handle2Str(comIds[i]);
    // The choice is keyed by component type. A type with no entry, or with a null one, assigns
    // nothing.
    const auto entry = choice.find(VxPubFun::GetComTypeFromObjId(comIds[i]));
    if (entry == choice.end() || !entry->second) continue;
    const CArray<SGDInfo>& items = *entry->second;
    // A component gets one membership row per chosen item, so three chosen items of its type give
    // three rows with different parmId values.
    for (int k = 0; k < items.GetSize(); ++k)
      if (items[k].chosen) CWorkSegInfo::SetWorkSegComId(comId, handle, items[k].parmId, segComId, 1);
  }
}

// Assigns whole components by the rule table: a component goes to the segment only if the
// whole-type row of its type names the segment's category.
void CCompLogicTarvel::Comp_AssignComsToSGD(const AcDbObjectIdArray& comIds, const AcDbObjectId& segmentId) {
  const int segComId = SegComIdOf(segmentId);
  const CString category = GetSGDCategory(segComId);
  CAccessProject_CalRule_SgdLbTable ruleTable;
  // The data set is owned here and released on return. A null one counts as having no rows.
  std::unique_ptr<NDataModelDataSet> rules(ruleTable.GetDataSet());
  const int rowCount = rules ? rules->GetRowCount() : 0;

  CStringArray failures;
  for (int i = 0; i < comIds.length(); ++i) {
    const CString handle = KwFun::cad::Handle2Str(comIds[i]);
    int comId = -1;
    const bool hasComId = VxPubFun::GetComIdFromObjId(comIds[i], comId) && comId != -1;
    const int comType = ComTypeForReport(comIds[i]);
    // Rows are numbered from 1, which leaves 0 to mean that none was found; the first match ends
    // the search.
    int row = 0;
    for (int r = 1; r <= rowCount && row == 0; ++r)
      if (rules->GetAsInteger(r, L"parmid") == kWholeTypeParmId && rules->GetAsInteger(r, L"comtype") == comType)
        row = r;
    // A type without a whole-type row is passed over, neither assigned nor listed as a failure.
    if (row == 0) continue;
    // A missing id on either side also counts as a failure, so no row is recorded under -1.
    if (hasComId && segComId != -1 && rules->GetAsString(row, L"sgdlb") == category) {
      CWorkSegInfo::SetWorkSegComId(comId, handle, kWholeTypeParmId, segComId, 1);
    } else {
      // The type name is recorded, not the component's, so five failed components of one type
      // would give five equal entries; RemoveSame below reduces them to one line.
      failures.Add(L"[" + CGJType_ListArray::GetComTypeName(comType) + L"]");
    }
  }

  CString text;
  if (failures.IsEmpty()) {
    text = L"构件指定分区成功！";
  } else {
    kwcommon::RemoveSame(failures);
    text = L"以下构件指定失败:\n";
    for (int i = 0; i < failures.GetSize(); ++i) text += failures[i] + L"\n";
  }
  ::MessageBox(nullptr, text, L"指定分区", MB_ICONWARNING);
}
