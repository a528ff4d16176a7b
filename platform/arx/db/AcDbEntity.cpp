/*
 * Implements the properties shared by drawable entities, such as layer, colour, line type, scale,
 * visibility and line weight, with default answers for geometry and drawing. Layer and line type
 * are held as object ids and turned into names on request through the database's tables. Property
 * setters check that the entity is open for write, then validate the value where there is
 * something to check, and assign last, so a refused value changes nothing. Filing runs the base
 * object first and then these properties: the binary form in a fixed order, the DXF form by group
 * code. Derived kinds replace the geometry defaults, and intersectWith lets either of two kinds do
 * the work.
 */
#include "arx/db/AcDbEntity.h"

#include <cmath>

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/db/detail/DbInternal.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbEntity, AcDbObject)

AcDbEntity::AcDbEntity(const AcDbEntity& other)
    : AcDbObject(other),
      AcGiDrawable(other),
      layer_(other.layer_),
      linetype_(other.linetype_),
      color_(other.color_),
      linetypeScale_(other.linetypeScale_),
      visibility_(other.visibility_),
      lineWeight_(other.lineWeight_) {}

// The text buffers behind layer() and linetype() are not assigned; they are refilled whenever
// those methods run.
AcDbEntity& AcDbEntity::operator=(const AcDbEntity& other) {
  if (this != &other) {
    AcDbObject::operator=(other);
    layer_ = other.layer_;
    linetype_ = other.linetype_;
    color_ = other.color_;
    linetypeScale_ = other.linetypeScale_;
    visibility_ = other.visibility_;
    lineWeight_ = other.lineWeight_;
  }
  return *this;
}

AcDbEntity::~AcDbEntity() = default;

// ---------------------------------------------------------------------------
// Layer, colour, line type.

const ACHAR* AcDbEntity::layer() const {
  // The name is looked up on each call, so a renamed layer shows at once. It is kept in layerText_
  // so that the returned pointer outlives this call; the next layer() call on the same entity may
  // invalidate it. Without a layer record the answer is "0".
  AcDbLayerTableRecord* rec = AcDbLayerTableRecord::cast(AcDbDatabaseImpl::peek(layer_));
  layerText_ = rec ? rec->name() : L"0";
  return layerText_.c_str();
}

AcDbObjectId AcDbEntity::layerId() const { return layer_; }

// Resolves the name to an id at the time of the call, so the layer must already be in the table. A
// null or empty name gives eInvalidInput, an unknown one eKeyNotFound.
Acad::ErrorStatus AcDbEntity::setLayer(const ACHAR* newVal, bool doSubents, bool allowHiddenLayer) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (!newVal || !*newVal) return Acad::eInvalidInput;
  AcDbDatabase* db = databaseToUse();
  if (!db) return Acad::eNoDatabase;
  AcDbLayerTable* table = AcDbLayerTable::cast(AcDbDatabaseImpl::peek(db->layerTableId()));
  AcDbObjectId id;
  if (!table || table->getAt(newVal, id) != Acad::eOk) return Acad::eKeyNotFound;
  layer_ = id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId newVal, bool doSubents, bool allowHiddenLayer) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  AcDbLayerTableRecord* rec = AcDbLayerTableRecord::cast(AcDbDatabaseImpl::peek(newVal));
  // The id must lead to a layer record that is not erased; an id of another kind of object fails
  // the cast and gives eKeyNotFound as well.
  if (!rec || rec->isErased()) return Acad::eKeyNotFound;
  // An id has meaning only within its own database. An entity not yet in a database has nothing to
  // compare with, so the test is left out for it.
  if (isDatabaseResident() && newVal.database() != database()) return Acad::eWrongDatabase;
  layer_ = newVal;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, bool doSubents) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  color_ = color;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 color, bool doSubents) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  // The index is tried on a temporary, so one that AcCmColor refuses leaves color_ as it was.
  AcCmColor c;
  if ((es = c.setColorIndex(color)) != Acad::eOk) return es;
  color_ = c;
  return Acad::eOk;
}

// Resolves ByLayer to a real colour; other settings are returned as stored. A null layer falls
// back to the database's layer zero, and if no layer record is found the answer is colour index 7.
// Nothing is written to the entity.
AcCmColor AcDbEntity::effectiveColor() const {
  if (!color_.isByLayer()) return color_;
  AcDbObjectId lid = layer_;
  if (lid.isNull() && database()) lid = database()->layerZero();
  if (AcDbLayerTableRecord* rec = AcDbLayerTableRecord::cast(AcDbDatabaseImpl::peek(lid))) return rec->color();
  AcCmColor white;
  white.setColorIndex(7);
  return white;
}

const ACHAR* AcDbEntity::linetype() const {
  AcDbLinetypeTableRecord* rec = AcDbLinetypeTableRecord::cast(AcDbDatabaseImpl::peek(linetype_));
  // The text is held in linetypeText_ under the same lifetime rule as layer(). An entity without a
  // line type record reads as "ByLayer".
  linetypeText_ = rec ? rec->name() : L"ByLayer";
  return linetypeText_.c_str();
}

Acad::ErrorStatus AcDbEntity::setLinetype(const ACHAR* newVal, bool doSubents) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  AcDbDatabase* db = databaseToUse();
  if (!db) return Acad::eNoDatabase;
  AcDbLinetypeTable* table = AcDbLinetypeTable::cast(AcDbDatabaseImpl::peek(db->linetypeTableId()));
  AcDbObjectId id;
  // A null name is reported as eKeyNotFound here, whereas setLayer answers eInvalidInput.
  if (!newVal || !table || table->getAt(newVal, id) != Acad::eOk) return Acad::eKeyNotFound;
  linetype_ = id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLinetype(AcDbObjectId newVal, bool doSubents) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (!AcDbLinetypeTableRecord::cast(AcDbDatabaseImpl::peek(newVal))) return Acad::eKeyNotFound;
  if (isDatabaseResident() && newVal.database() != database()) return Acad::eWrongDatabase;
  linetype_ = newVal;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLinetypeScale(double newVal, bool doSubents) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  // Written as a negated comparison so that NaN is refused: NaN > 0 is false, and its negation
  // rejects it along with zero and negative values. The isfinite test then catches positive
  // infinity.
  if (!(newVal > 0) || !std::isfinite(newVal)) return Acad::eInvalidInput;
  linetypeScale_ = newVal;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility newVal, bool doSubents) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  visibility_ = newVal;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLineWeight(AcDb::LineWeight newVal, bool doSubents) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  lineWeight_ = newVal;
  return Acad::eOk;
}

void AcDbEntity::setDatabaseDefaults() { setDatabaseDefaults(databaseToUse()); }

// Gives no status: with a null database, or an entity not open for write, it returns without
// changing anything.
void AcDbEntity::setDatabaseDefaults(AcDbDatabase* db) {
  if (!db || assertWriteEnabled() != Acad::eOk) return;
  // The layer and line type ids below come from db, so a resident entity accepts defaults from its
  // own database alone.
  if (isDatabaseResident() && db != database()) return;
  layer_ = db->clayer();
  linetype_ = db->byLayerLinetype();
  color_.setByLayer();
  linetypeScale_ = 1.0;
  visibility_ = AcDb::kVisible;
  lineWeight_ = AcDb::kLnWtByLayer;
}

Acad::ErrorStatus AcDbEntity::setPropertiesFrom(const AcDbEntity* other, bool doSubents) {
  if (!other) return Acad::eNullEntityPointer;
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  // Ids are copied as they stand, so two entities in different databases cannot share them. The
  // test needs both to have a database.
  if (isDatabaseResident() && other->database() && other->database() != database()) return Acad::eWrongDatabase;
  layer_ = other->layer_;
  linetype_ = other->linetype_;
  color_ = other->color_;
  linetypeScale_ = other->linetypeScale_;
  visibility_ = other->visibility_;
  lineWeight_ = other->lineWeight_;
  return Acad::eOk;
}

// Needs no write access, unlike the property setters; the flag is not among the values that
// dwgOutFields and dxfOutFields write.
Acad::ErrorStatus AcDbEntity::highlight() {
  highlighted_ = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::unhighlight() {
  highlighted_ = false;
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// Drawing and geometry.

Adesk::UInt32 AcDbEntity::setAttributes(AcGiDrawableTraits* traits) {
  if (traits) {
    // Passes the stored colour, not effectiveColor(), so ByLayer is not resolved at this point.
    traits->setColor(color_.colorIndex());
    traits->setLineTypeScale(linetypeScale_);
    traits->setLineWeight(lineWeight_);
  }
  return 0;
}

// An invisible entity counts as drawn, so it returns kTrue without calling subWorldDraw. Derived
// kinds put their drawing in subWorldDraw, which is reached from here with a non-null wd.
Adesk::Boolean AcDbEntity::worldDraw(AcGiWorldDraw* wd) {
  if (!wd) return Adesk::kTrue;
  if (visibility_ == AcDb::kInvisible) return Adesk::kTrue;
  return subWorldDraw(wd);
}

Adesk::Boolean AcDbEntity::subWorldDraw(AcGiWorldDraw* wd) { return Adesk::kTrue; }

Acad::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents& extents) const { return Acad::eInvalidExtents; }

// Kinds that do not override this cannot be moved, and getTransformedCopy fails for them with the
// same status.
Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d& xform) { return Acad::eNotApplicable; }

// Clones the entity and transforms the clone, leaving this one unchanged. On success the caller
// owns ent; on failure ent is null.
Acad::ErrorStatus AcDbEntity::getTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& ent) const {
  ent = nullptr;
  AcRxObject* made = clone();
  AcDbEntity* copy = AcDbEntity::cast(made);
  if (!copy) {
    // Reached when clone() gave null or something other than an entity; deleting null does
    // nothing, so one path serves both.
    delete made;
    return Acad::eNotApplicable;
  }
  Acad::ErrorStatus es = copy->transformBy(xform);
  if (es != Acad::eOk) {
    delete copy;
    return es;
  }
  ent = copy;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::explode(AcDbVoidPtrArray& entitySet) const { return Acad::eNotApplicable; }

namespace {
// Guards the hand-over of intersectWith between two entity kinds that each
// leave the work to the other.
thread_local int g_intersectDepth = 0;

// Keeps the meaning of the extension when the two entities trade places. If a calls with
// kExtendThis, a is the argument in the reversed call, so kExtendArg still extends a. Modes that
// treat both alike pass unchanged.
AcDb::Intersect swapped(AcDb::Intersect t) {
  switch (t) {
    case AcDb::kExtendThis:
      return AcDb::kExtendArg;
    case AcDb::kExtendArg:
      return AcDb::kExtendThis;
    default:
      return t;
  }
}
}  // namespace

// Asks the other entity to do the work, with mode and markers exchanged to match. A kind that can
// intersect overrides this; the default serves kinds that cannot.
Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                            Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  if (!ent) return Acad::eNullEntityPointer;
  // Ends the hand-over when both kinds use the default. a calls b with the depth raised from 0 to
  // 1, b calls back to a, which sees 1 and returns eNotApplicable, and the depth falls to 0 again.
  // Without the test the two would call each other until the stack ran out.
  if (g_intersectDepth > 0) return Acad::eNotApplicable;
  ++g_intersectDepth;
  Acad::ErrorStatus es = ent->intersectWith(this, swapped(intType), points, otherGsMarker, thisGsMarker);
  --g_intersectDepth;
  return es;
}

Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                            AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                            Adesk::GsMarker otherGsMarker) const {
  if (!ent) return Acad::eNullEntityPointer;
  return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::getGripPoints(AcGePoint3dArray& gripPoints) const { return Acad::eOk; }

// ---------------------------------------------------------------------------
// Filing.

Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The order and widths here must match the reads in dwgInFields, since the values carry no tags.
  filer->writeHardPointerId(layer_);
  filer->writeHardPointerId(linetype_);
  color_.dwgOut(filer);
  filer->writeDouble(linetypeScale_);
  filer->writeInt16(static_cast<Adesk::Int16>(visibility_));
  filer->writeInt16(static_cast<Adesk::Int16>(lineWeight_));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // Values go into locals, and the filer's status is checked once after the last read. The
  // entity's own properties are replaced only when the whole group was read.
  AcDbHardPointerId layer, lt;
  AcCmColor color;
  double scale = 1.0;
  Adesk::Int16 vis = 0, lw = 0;
  filer->readHardPointerId(&layer);
  filer->readHardPointerId(&lt);
  color.dwgIn(filer);
  filer->readDouble(&scale);
  filer->readInt16(&vis);
  filer->readInt16(&lw);
  if ((es = filer->filerStatus()) != Acad::eOk) return es;
  layer_ = layer;
  linetype_ = lt;
  color_ = color;
  linetypeScale_ = scale;
  visibility_ = vis ? AcDb::kInvisible : AcDb::kVisible;
  lineWeight_ = static_cast<AcDb::LineWeight>(lw);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeSubclassMarker(L"AcDbEntity");
  filer->writeString(AcDb::kDxfLayerName, layer());
  // A line type called ByLayer is left out, as are the other properties below at their default. On
  // reading, an absent code leaves the field as it stands.
  if (!linetype_.isNull() && !tarvelNamesEqual(linetype(), L"ByLayer"))
    filer->writeString(AcDb::kDxfLinetypeName, linetype());
  if (!color_.isByLayer()) {
    // The index goes out ahead of the RGB value because the reader applies items as they come:
    // setRGB then refines the colour, while the reverse order would let the index overwrite it.
    // Red 255, green 128, blue 0 packs to 16744448.
    filer->writeInt16(AcDb::kDxfColor, static_cast<Adesk::Int16>(color_.colorIndex()));
    if (color_.isByColor())
      filer->writeInt32(AcDb::kDxfColorRGB,
                        static_cast<Adesk::Int32>((color_.red() << 16) | (color_.green() << 8) | color_.blue()));
  }
  if (linetypeScale_ != 1.0) filer->writeDouble(AcDb::kDxfLinetypeScale, linetypeScale_);
  if (visibility_ == AcDb::kInvisible) filer->writeInt16(AcDb::kDxfVisibility, 1);
  if (lineWeight_ != AcDb::kLnWtByLayer) filer->writeInt16(AcDb::kDxfLineWeight, static_cast<Adesk::Int16>(lineWeight_));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbEntity")) return Acad::eBadDxfSequence;
  resbuf rb;
  rb.rbnext = nullptr;
  while (!filer->atEOF()) {
    if ((es = filer->readItem(&rb)) != Acad::eOk) return es;
    switch (rb.restype) {
      case AcDb::kDxfLayerName:
        // Goes through the setter, so the layer has to be in the database before the entity is
        // read; an unknown name stops the reading with eKeyNotFound.
        if ((es = setLayer(rb.resval.rstring)) != Acad::eOk) return es;
        break;
      case AcDb::kDxfLinetypeName:
        if ((es = setLinetype(rb.resval.rstring)) != Acad::eOk) return es;
        break;
      case AcDb::kDxfColor:
        if ((es = setColorIndex(static_cast<Adesk::UInt16>(rb.resval.rint))) != Acad::eOk) return es;
        break;
      case AcDb::kDxfColorRGB:
        // Each cast keeps the low eight bits. For 16744448 the shifts give 255, then 65408, which
        // is cut to 128, and the unshifted value is cut to 0.
        color_.setRGB(static_cast<Adesk::UInt8>(rb.resval.rlong >> 16), static_cast<Adesk::UInt8>(rb.resval.rlong >> 8),
                      static_cast<Adesk::UInt8>(rb.resval.rlong));
        break;
      case AcDb::kDxfLinetypeScale:
        if ((es = setLinetypeScale(rb.resval.rreal)) != Acad::eOk) return es;
        break;
      case AcDb::kDxfVisibility:
        visibility_ = rb.resval.rint ? AcDb::kInvisible : AcDb::kVisible;
        break;
      case AcDb::kDxfLineWeight:
        lineWeight_ = static_cast<AcDb::LineWeight>(rb.resval.rint);
        break;
      // Consumed without effect; in the default branch it would end the loop and leave later
      // common properties unread.
      case 67:  // paper-space flag
        break;
      default:
        // The first unknown code marks the end of the common properties and is returned to the
        // filer, so that a derived kind can read on from it.
        filer->pushBackItem();
        return Acad::eOk;
    }
  }
  return Acad::eOk;
}
