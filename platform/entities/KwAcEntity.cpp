/*
 * Gives drawing entities tied to a project component their shared behaviour: component id, name
 * label, an owned elevation record, drawing, transforms, intersection and filing. The shape itself
 * comes from derived classes through virtual calls: GetBound supplies the outline that extents,
 * explode, grips and intersections work on, TransformFields moves stored geometry, and
 * RecomputeGeometry rebuilds whatever is derived from it. Code here that changes the shape calls
 * RecomputeGeometry last, once the stored fields are final. Filing uses one fileFields routine for
 * reading and writing, in DWG and DXF alike, so the order of its calls is the stream layout.
 */
#include "entities/KwAcEntity.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

#include "arx/db/AcDbDatabase.h"
#include "entities/ComponentKinds.h"
#include "entities/FieldArchive.h"
#include "entities/Finite.h"
#include "project/ComponentsContainer.h"
#include "project/ProjectVar.h"
#include "project/VxComponentManager.h"

ACRX_NO_CONS_DEFINE_MEMBERS(CKwAcEntity, AcDbEntity)

namespace {
// fileFields refuses a stream carrying any other number, so raising this makes drawings saved with
// 1 unreadable unless the reader learns to accept both.
constexpr Adesk::Int16 kEntityVersion = 1;
constexpr double kTextHeight = 250.0;
}  // namespace

namespace tarvel::entities {
// The whole text must be one number, with white space allowed around it: " 12.5 " gives 12.5,
// while "12.5mm" and an empty text fail. On failure value keeps what the caller had in it.
bool parseNumber(const CString& text, double& value) {
  const wchar_t* s = static_cast<LPCTSTR>(text);
  while (*s && std::iswspace(*s)) ++s;
  if (*s == 0) return false;
  wchar_t* end = nullptr;
  // wcstod follows the C locale in force, so the decimal separator it accepts depends on that
  // setting.
  double v = std::wcstod(s, &end);
  if (end == s) return false;
  while (*end && std::iswspace(*end)) ++end;
  if (*end != 0) return false;
  // wcstod also accepts words such as "nan" and "inf" and returns an infinity on overflow. NaN is
  // the one value not equal to itself, and the two bounds stop the infinities.
  if (!(v == v) || v > 1e300 || v < -1e300) return false;
  value = v;
  return true;
}
}  // namespace tarvel::entities

// The entity takes ownership of the record; null is allowed and means it has no elevation record.
CKwAcEntity::CKwAcEntity(OdBGData* record) : m_bg(record) {}

CKwAcEntity::~CKwAcEntity() = default;

// In ObjectARX this call also prepares undo and marks the object modified, so it has to come
// before the first change to a field.
bool CKwAcEntity::CanWrite() { return assertWriteEnabled() == Acad::eOk; }

bool CKwAcEntity::CanRead() const { return assertReadEnabled() == Acad::eOk; }

const tarvel::entities::ComponentKind* CKwAcEntity::componentKind() const {
  return tarvel::entities::findKindOfClass(isA());
}

// A class without an entry in the kind table accepts every component type; one with an entry
// accepts only the types listed there.
bool CKwAcEntity::AcceptsComType(int comType) const {
  const tarvel::entities::ComponentKind* k = componentKind();
  if (k == nullptr) return true;
  for (int t : k->comTypes)
    if (t == comType) return true;
  return false;
}

// Id and type are stored together after all checks, so m_comType matches the type looked up for
// m_comId. A negative type means the manager does not know the id; then, as on any refusal, the
// previous pair stays.
int CKwAcEntity::SetComId(int comId) {
  if (!CanWrite()) return 0;
  short type = CVxComponentManager::Instance()->GetComType(comId);
  if (type < 0) return 0;
  if (!AcceptsComType(type)) return 0;
  m_comId = comId;
  m_comType = type;
  return 1;
}

int CKwAcEntity::GetComId() const { return m_comId; }

int CKwAcEntity::GetComtype() const { return m_comType; }

// Fixed frame around the virtual UpdateFromDbImp: it settles the id, write access and the
// component's existence first, so overrides need not repeat these tests. A negative id means no
// component is attached.
int CKwAcEntity::UpdateFromDb(int recompute) {
  if (m_comId < 0 || !CanWrite()) return 0;
  // A component removed from the project since the id was taken reads nothing.
  if (CVxComponentManager::Instance()->GetComType(m_comId) < 0) return 0;
  int result = UpdateFromDbImp(recompute);
  // What was read may change the shape; the derived geometry never lags behind.
  RecomputeGeometry();
  return result;
}

// Only a record still in its default mode takes the mode from the project; one that was set
// explicitly keeps its own. Overrides call this first and then read their own data.
int CKwAcEntity::UpdateFromDbImp(int) {
  if (m_bg && m_bg->IsDefault()) m_bg->SetBGMode(static_cast<short>(GetBGModeProject()));
  return 1;
}

void CKwAcEntity::SetName(const CString& name) {
  if (CanWrite()) m_name = name;
}

CString CKwAcEntity::GetName() const { return m_name; }

void CKwAcEntity::SetFreedomDraw(int freedom) {
  if (CanWrite()) m_freedom = freedom != 0 ? 1 : 0;
}

int CKwAcEntity::IsFreedomDraw() const { return m_freedom; }

// The result is tested as well as the distance, because a finite distance added to a large
// coordinate can still overflow. Only a successful call turns the label on through m_hasText.
void CKwAcEntity::InitTextPosition(double distance) {
  if (!std::isfinite(distance) || !CanWrite()) return;
  const AcGePoint3d at = TextPositionAt(distance);
  if (!tarvel::entities::allFinite(at)) return;
  m_textPos = at;
  m_hasText = true;
}

AcGePoint3d CKwAcEntity::GetTextPosition() const { return m_textPos; }

AcGePoint3d CKwAcEntity::TextPositionAt(double) const { return AcGePoint3d::kOrigin; }

void CKwAcEntity::Invalidate() {
  if (!CanWrite()) return;
  RecomputeGeometry();
}

int CKwAcEntity::GetBound(AcDbPolyline&) const { return 0; }

OdBGData* CKwAcEntity::GetBGData() const { return m_bg.get(); }

// The former record is deleted here, so pointers obtained earlier from GetBGData must not be used
// afterwards.
void CKwAcEntity::ReplaceBGData(OdBGData* record) { m_bg.reset(record); }

// Answers 0 both when no component is attached and when the project gives no elevation for it. The
// two elevation values are fetched only because the call requires them; just the flags are used.
int CKwAcEntity::GetBGModeProject() const {
  if (m_comId < 0) return 0;
  int flags = 0;
  CParm bottom, top;
  if (!CProjectGdtz::GetBg(m_comId, flags, bottom, top)) return 0;
  return flags;
}

void CKwAcEntity::SetBGMode(short mode) {
  if (m_bg && CanWrite()) m_bg->SetBGMode(mode);
}

void CKwAcEntity::SetDiBG(double value) {
  if (m_bg && std::isfinite(value) && CanWrite()) m_bg->SetDiBG(value);
}

void CKwAcEntity::SetDingBG(double value) {
  if (m_bg && std::isfinite(value) && CanWrite()) m_bg->SetDingBG(value);
}

int CKwAcEntity::IsMirror() const { return 0; }

bool CKwAcEntity::ReadAttrText(LPCTSTR name, CString& value) const {
  if (m_comId < 0) return false;
  return CComponentsContainer::GetComAttribute(m_comId, name, value) != 0;
}

// Fails when the attribute cannot be read or its text is not entirely a number; in the second case
// value is left unchanged.
bool CKwAcEntity::ReadAttrNumber(LPCTSTR name, double& value) const {
  CString text;
  if (!ReadAttrText(name, text)) return false;
  return tarvel::entities::parseNumber(text, value);
}

int CKwAcEntity::GetFilterForClass(const AcRxClass* cls, resbuf*& filter) {
  filter = nullptr;
  if (cls == nullptr || cls->dxfName() == nullptr || cls->dxfName()[0] == 0) return 0;
  // Builds a one-entry selection filter on the DXF class name; the last 0 ends the variable
  // argument list. The caller owns the list and frees it with acutRelRb.
  filter = acutBuildList(RTDXF0, cls->dxfName(), 0);
  return filter != nullptr ? 1 : 0;
}

// --- Drawing and geometry ---------------------------------------------------

void CKwAcEntity::DrawShape(AcGiWorldDraw* wd) const {
  AcDbPolyline bound;
  if (GetBound(bound)) wd->geometry().pline(bound);
}

Adesk::Boolean CKwAcEntity::subWorldDraw(AcGiWorldDraw* wd) {
  // kTrue tells AutoCAD that the drawing is complete and that no viewport-dependent pass is
  // needed.
  if (wd == nullptr) return Adesk::kTrue;
  DrawShape(wd);
  // The label needs both a position that has been set and a name, so an unnamed entity draws only
  // its shape.
  if (m_hasText && !m_name.IsEmpty()) {
    wd->geometry().text(m_textPos, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, kTextHeight, 1.0, 0.0,
                        static_cast<LPCTSTR>(m_name));
  }
  return Adesk::kTrue;
}

// The box covers the outline only; the label drawn by subWorldDraw does not enlarge it.
Acad::ErrorStatus CKwAcEntity::getGeomExtents(AcDbExtents& extents) const {
  AcDbPolyline bound;
  if (!GetBound(bound)) return Acad::eInvalidExtents;
  return bound.getGeomExtents(extents);
}

Acad::ErrorStatus CKwAcEntity::transformBy(const AcGeMatrix3d& xform) {
  if (!CanWrite()) return Acad::eNotOpenForWrite;
  // Arcs are kept as bulges, and a bulge describes circular arcs only. Unequal scaling would turn
  // them into ellipses, so it is refused.
  if (!xform.isUniScaledOrtho()) return Acad::eNotApplicable;
  // A move or scale that would carry the entity beyond the range of numbers
  // is refused before anything changes: the corners of its extents bound
  // every point it stores.
  AcDbExtents ext;
  if (getGeomExtents(ext) == Acad::eOk) {
    const AcGePoint3d lo = ext.minPoint(), hi = ext.maxPoint();
    for (int corner = 0; corner < 8; ++corner) {
      // Each bit of corner picks low or high for one axis: corner 5 is binary 101 and gives hi.x,
      // lo.y, hi.z.
      AcGePoint3d c((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
      if (!tarvel::entities::allFinite(c.transformBy(xform))) return Acad::eInvalidInput;
    }
  }
  // The label position is tried on a copy, so a refusal here still leaves the entity untouched.
  AcGePoint3d text = m_textPos;
  if (!tarvel::entities::allFinite(text.transformBy(xform))) return Acad::eInvalidInput;
  // The stored shape moves before the label, so when TransformFields fails the label has not moved
  // away from it.
  Acad::ErrorStatus es = TransformFields(xform);
  if (es != Acad::eOk) return es;
  m_textPos.transformBy(xform);
  RecomputeGeometry();
  return Acad::eOk;
}

// The new polyline carries this entity's layer, colour and similar properties and passes to the
// caller through the array. Only the outline is produced, without the label.
Acad::ErrorStatus CKwAcEntity::explode(AcDbVoidPtrArray& entitySet) const {
  AcDbPolyline bound;
  if (!GetBound(bound)) return Acad::eNotApplicable;
  AcDbPolyline* p = new AcDbPolyline(bound);
  p->setPropertiesFrom(this);
  entitySet.append(p);
  return Acad::eOk;
}

Acad::ErrorStatus CKwAcEntity::intersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                             AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const {
  if (ent == nullptr) return Acad::eNullObjectPointer;
  AcDbPolyline bound;
  if (!GetBound(bound)) return Acad::eNotApplicable;
  // For another entity of this family its outline is used in its place, so the calculation runs
  // between two plain polylines. If either has no outline the answer is eNotApplicable and points
  // is not touched.
  if (const CKwAcEntity* other = CKwAcEntity::cast(ent)) {
    AcDbPolyline otherBound;
    if (!other->GetBound(otherBound)) return Acad::eNotApplicable;
    return bound.intersectWith(&otherBound, intType, points);
  }
  return bound.intersectWith(ent, intType, points);
}

Acad::ErrorStatus CKwAcEntity::intersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                             const AcGePlane& projPlane, AcGePoint3dArray& points, Adesk::GsMarker,
                                             Adesk::GsMarker) const {
  if (ent == nullptr) return Acad::eNullObjectPointer;
  AcDbPolyline bound;
  if (!GetBound(bound)) return Acad::eNotApplicable;
  // Same pairing of outlines as in the overload without a plane; changes to one belong in both.
  if (const CKwAcEntity* other = CKwAcEntity::cast(ent)) {
    AcDbPolyline otherBound;
    if (!other->GetBound(otherBound)) return Acad::eNotApplicable;
    return bound.intersectWith(&otherBound, intType, projPlane, points);
  }
  return bound.intersectWith(ent, intType, projPlane, points);
}

Acad::ErrorStatus CKwAcEntity::getGripPoints(AcGePoint3dArray& gripPoints) const {
  AcDbPolyline bound;
  // Having no outline is not an error here: the entity simply offers no grips.
  if (!GetBound(bound)) return Acad::eOk;
  return bound.getGripPoints(gripPoints);
}

// --- Filing -------------------------------------------------------------------

void CKwAcEntity::fileFields(tarvel::entities::FieldArchive& ar) {
  // Derived classes call this first and then file their own fields behind their own marker. Reader
  // and writer share these lines, so adding, removing or moving a call changes the format in both
  // directions.
  ar.marker(L"CKwAcEntity");
  Adesk::Int16 version = kEntityVersion;
  ar.i16(70, version);
  if (ar.reading() && ar.ok() && version != kEntityVersion) {
    // A stream of another version is not ours to guess at.
    ar.refuse(Acad::eInvalidDwgVersion);
    return;
  }
  // The archive works on local copies. When reading, they reach the members only at the end, after
  // every value has arrived intact; when writing, the members are not assigned.
  int comId = m_comId, comType = m_comType, freedom = m_freedom;
  CString name = m_name;
  bool hasText = m_hasText;
  AcGePoint3d textPos = m_textPos;
  ar.integer(90, comId);
  ar.integer(91, comType);
  ar.text(1, name);
  ar.flag(290, freedom);
  ar.boolean(291, hasText);
  ar.point3d(10, textPos);
  // Kind 0 stands for no record. Any other value comes ahead of the record's own fields because
  // the reader must know which class to create before it can read them.
  Adesk::Int16 kind = m_bg ? static_cast<Adesk::Int16>(m_bg->Kind()) : static_cast<Adesk::Int16>(0);
  ar.i16(71, kind);
  if (!ar.ok()) return;
  std::unique_ptr<OdBGData> record;
  if (ar.reading()) {
    if (kind != 0) {
      record.reset(OdBGData::Create(kind));
      if (!record) {
        ar.refuse(Acad::eInvalidInput);
        return;
      }
      record->fileFields(ar);
    }
  } else if (m_bg) {
    m_bg->fileFields(ar);
  }
  // Storing the new record deletes the old one, and a stream of kind 0 leaves the entity without a
  // record.
  if (ar.reading() && ar.ok()) {
    m_comId = comId;
    m_comType = comType;
    m_name = name;
    m_freedom = freedom;
    m_hasText = hasText;
    m_textPos = textPos;
    m_bg = std::move(record);
  }
}

// The filing members are protected; the reader below reaches them through this friend.
struct CKwAcEntityFiling {
  static void file(CKwAcEntity* e, tarvel::entities::FieldArchive& ar) { e->fileFields(ar); }
};

namespace {
// Reads a stream into a fresh object of the entity's class first, and only
// when that succeeded into the entity itself (through a memory copy), so a
// failed read leaves the entity as it was.
template <class Archive, class Filer>
Acad::ErrorStatus readAll(CKwAcEntity* self, Filer* filer) {
  auto fileFields = &CKwAcEntityFiling::file;
  // Creating through isA() yields the entity's actual class, so the virtual fileFields reads the
  // fields of every level and not just the base ones.
  std::unique_ptr<AcRxObject> fresh(self->isA()->create());
  CKwAcEntity* tmp = CKwAcEntity::cast(fresh.get());
  if (tmp == nullptr) return Acad::eNotApplicable;
  Archive in(filer, true);
  // Each class level commits its own fields once they are read, so a failure in a derived level
  // would come after the base level had already changed. Reading into tmp keeps such a half-read
  // state away from self.
  fileFields(tmp, in);
  if (!in.ok()) return in.status();
  AcDbDwgMemoryFiler copy;
  // The copy travels in DWG form even when the source is DXF, so fileFields must carry every
  // stored field in both forms.
  tarvel::entities::DwgArchive out(&copy, false);
  fileFields(tmp, out);
  if (!out.ok()) return out.status();
  // The memory filer stands at its end after writing and must return to the start before the same
  // data can be read back.
  copy.rewind();
  tarvel::entities::DwgArchive back(&copy, true);
  fileFields(self, back);
  return back.status();
}
}  // namespace

Acad::ErrorStatus CKwAcEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  tarvel::entities::DwgArchive out(filer, false);
  // fileFields is not const because it also reads; in the writing direction it only passes copies
  // of the members to the archive.
  const_cast<CKwAcEntity*>(this)->fileFields(out);
  return out.status();
}

Acad::ErrorStatus CKwAcEntity::dwgInFields(AcDbDwgFiler* filer) {
  if (!CanWrite()) return Acad::eNotOpenForWrite;
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  es = readAll<tarvel::entities::DwgArchive>(this, filer);
  // Derived geometry is not in the stream, so it is rebuilt from the fields just read.
  if (es == Acad::eOk) RecomputeGeometry();
  return es;
}

Acad::ErrorStatus CKwAcEntity::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  tarvel::entities::DxfArchive out(filer, false);
  const_cast<CKwAcEntity*>(this)->fileFields(out);
  return out.status();
}

Acad::ErrorStatus CKwAcEntity::dxfInFields(AcDbDxfFiler* filer) {
  if (!CanWrite()) return Acad::eNotOpenForWrite;
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  es = readAll<tarvel::entities::DxfArchive>(this, filer);
  if (es == Acad::eOk) RecomputeGeometry();
  return es;
}
