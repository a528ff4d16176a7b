/*
 * Keeps one table that links kind codes, entity classes, component types and shapes, and finds
 * rows in it by linear search. The rows hold descriptor functions rather than descriptors, so
 * building the table calls none of them. Registration at load walks the same table and then adds
 * the classes of the other modules, so a new row becomes both searchable and registered.
 */
#include "entities/ComponentKinds.h"

#include "entities/KwAcComponents.h"
#include "entities/OtherModuleEnts.h"

namespace tarvel::entities {

// The table is built on the first call, which lets the load-time initializer below use it without
// depending on the order of static objects. It is never changed afterwards, so pointers to its
// rows stay valid.
const std::vector<ComponentKind>& componentKinds() {
  static const std::vector<ComponentKind> kinds = {
      {1, &CKwAcBuildArea::desc, {812}, Shape::kArea, L"建筑面积"},
      {2, &CKwAcHJD::desc, {809}, Shape::kMultiLine, L"后浇带"},
      {3, &CKwAcOuterCom::desc, {801, 802}, Shape::kDotPoly, L"出挑构件"},
      {4, &CKwAcPD::desc, {807}, Shape::kDot, L"坡道"},
      {5, &CKwAcPSG::desc, {808}, Shape::kMultiLine, L"排水沟"},
      {6, &CKwAcSS::desc, {804}, Shape::kMultiLine, L"散水"},
      {7, &CKwAcStep::desc, {806}, Shape::kDot, L"台阶"},
      {8, &CKwAcTY::desc, {805}, Shape::kMultiLine, L"挑檐"},
      {9, &CKwAcWell::desc, {810}, Shape::kArea, L"天井"},
      {10, &CKwAcPointCom::desc, {901}, Shape::kDotPoly, L"点构件"},
      {11, &CKwAcLineCom::desc, {902}, Shape::kMultiLine, L"线构件"},
      {12, &CKwAcAreaCom::desc, {903}, Shape::kArea, L"面构件"},
      {13, &CKwAcCubeCom::desc, {904}, Shape::kDot, L"体构件"},
      {14, &CKwAcOuterWallNode::desc, {811}, Shape::kMultiLine, L"外墙节点"},
      {15, &CKwAcRailing::desc, {803}, Shape::kMultiLine, L"栏杆"},
      {16, &CKwAcRailingBoard::desc, {814}, Shape::kMultiLine, L"栏板"},
      {17, &CKwAcPitOfWell::desc, {510}, Shape::kArea, L"井坑"},
      {18, &CKwAcYtypzs::desc, {815}, Shape::kArea, L"阳台雨篷装饰"},
      {19, &CKwAcYaDing::desc, {813}, Shape::kMultiLine, L"压顶"},
      {21, &CKwAcStepEx::desc, {816}, Shape::kMultiLine, L"自由台阶"},
      {22, &CKwAcPDEx::desc, {817}, Shape::kMultiLine, L"自由坡道"},
      {23, &CKwAcSGD::desc, {818}, Shape::kArea, L"施工段"},
  };
  return kinds;
}

const ComponentKind* findKind(int kind) {
  for (const ComponentKind& k : componentKinds())
    if (k.kind == kind) return &k;
  return nullptr;
}

// Descriptors are compared by address, so a class derived from a listed one does not find its
// base's row.
const ComponentKind* findKindOfClass(const AcRxClass* cls) {
  if (cls == nullptr) return nullptr;
  for (const ComponentKind& k : componentKinds())
    if (k.desc() == cls) return &k;
  return nullptr;
}

// A row may take several types: 801 and 802 both lead to kind 3.
const ComponentKind* findKindOfComType(int comType) {
  for (const ComponentKind& k : componentKinds())
    for (int t : k.comTypes)
      if (t == comType) return &k;
  return nullptr;
}

void RegisterEntityClasses() {
  for (const ComponentKind& k : componentKinds()) k.desc();
  registerOtherModuleClasses();
}

namespace {
// Every class is in the class dictionary as soon as the library is loaded.
const bool registeredAtLoad = (RegisterEntityClasses(), true);
}  // namespace

}  // namespace tarvel::entities
