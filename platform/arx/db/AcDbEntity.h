#pragma once
// AcDbEntity: an object with geometry that lives in a block (the model space).
//
// Properties: layer (by id; a new entity has none until it is appended or
// given one, then shows as "0"), colour (AcCmColor, by layer by default:
// colour method 192), line type (by layer by default), line-type scale,
// visibility, line weight. setLayer by name looks the name up in the entity's
// database, or the working database for a non-resident entity; a missing layer
// is eKeyNotFound and nothing changes. Setters need write access.
//
// Drawing: worldDraw (AcGiDrawable) sets the colour into the context's traits
// and calls subWorldDraw. highlight()/unhighlight() only record a flag
// (isHighlighted) since the headless host shows nothing.
//
// Geometry: getGeomExtents answers eInvalidExtents when there is nothing to
// bound. intersectWith answers the intersection points of two entities in
// order along this entity, without repeats; it is exact for lines, arcs,
// circles, ellipses and polylines with bulges (closed forms, an ellipse with a
// circle or another ellipse to full double precision by polishing), with
// the tolerance kAcDbIntersectTol for tangency and duplicates. Entities in
// different planes meet only where both pass through the same point.
// Collinear overlapping lines and coincident arcs answer the ends of the
// overlap.
// transformBy maps the entity (uniform scale, rotation, mirror, translation;
// eNotApplicable for a non-uniform scale where the entity has arcs).
// getTransformedCopy is clone() plus transformBy. explode answers the simpler
// entities an entity is made of (new, non-resident; the caller owns them).
#include <string>

#include "arx/db/AcCmColor.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbObject.h"
#include "arx/ge/AcGe.h"
#include "arx/gi/AcGi.h"

// Points closer than this are one intersection point, and curves closer than
// this at a point touch there (drawing units).
constexpr double kAcDbIntersectTol = 1e-8;

class AcDbEntity : public AcDbObject, public AcGiDrawable {
 public:
  ACRX_DECLARE_MEMBERS(AcDbEntity)
  AcDbEntity() = default;
  AcDbEntity(const AcDbEntity& other);
  AcDbEntity& operator=(const AcDbEntity& other);
  ~AcDbEntity() override;

  // Owner block (the model space for appended entities).
  AcDbObjectId blockId() const { return ownerId(); }

  // Layer. layer() answers the layer's name; the text stays valid until the
  // next call of layer() on this entity.
  const ACHAR* layer() const;
  AcDbObjectId layerId() const;
  Acad::ErrorStatus setLayer(const ACHAR* newVal, bool doSubents = true, bool allowHiddenLayer = false);
  Acad::ErrorStatus setLayer(AcDbObjectId newVal, bool doSubents = true, bool allowHiddenLayer = false);

  // Colour. colorIndex(): 256 by layer, 0 by block, else the index.
  AcCmColor color() const { return color_; }
  Acad::ErrorStatus setColor(const AcCmColor& color, bool doSubents = true);
  Adesk::UInt16 colorIndex() const { return color_.colorIndex(); }
  Acad::ErrorStatus setColorIndex(Adesk::UInt16 color, bool doSubents = true);
  AcCmEntityColor entityColor() const { return color_.entityColor(); }
  // The colour the entity shows: its own, or its layer's when by layer.
  AcCmColor effectiveColor() const;

  // Line type: by layer unless set. linetype() like layer().
  const ACHAR* linetype() const;
  AcDbObjectId linetypeId() const { return linetype_; }
  Acad::ErrorStatus setLinetype(const ACHAR* newVal, bool doSubents = true);
  Acad::ErrorStatus setLinetype(AcDbObjectId newVal, bool doSubents = true);
  double linetypeScale() const { return linetypeScale_; }
  Acad::ErrorStatus setLinetypeScale(double newVal, bool doSubents = true);

  AcDb::Visibility visibility() const { return visibility_; }
  Acad::ErrorStatus setVisibility(AcDb::Visibility newVal, bool doSubents = true);
  AcDb::LineWeight lineWeight() const { return lineWeight_; }
  Acad::ErrorStatus setLineWeight(AcDb::LineWeight newVal, bool doSubents = true);

  // Layer (current layer), colour, line type, scale and visibility of the
  // database (or the working one).
  void setDatabaseDefaults();
  void setDatabaseDefaults(AcDbDatabase* db);
  // Copies layer, colour, line type, scale, visibility and line weight.
  Acad::ErrorStatus setPropertiesFrom(const AcDbEntity* other, bool doSubents = true);

  // Highlighting (a recorded flag).
  Acad::ErrorStatus highlight();
  Acad::ErrorStatus unhighlight();
  bool isHighlighted() const { return highlighted_; }

  // AcGiDrawable.
  Adesk::UInt32 setAttributes(AcGiDrawableTraits* traits) override;
  Adesk::Boolean worldDraw(AcGiWorldDraw* wd) override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void list() const {}

  // Geometry.
  virtual Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;
  virtual Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform);
  virtual Acad::ErrorStatus getTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& ent) const;
  virtual Acad::ErrorStatus explode(AcDbVoidPtrArray& entitySet) const;
  // Appends the intersection points with `ent` to `points`.
  virtual Acad::ErrorStatus intersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                          Adesk::GsMarker thisGsMarker = 0, Adesk::GsMarker otherGsMarker = 0) const;
  // The same with both entities projected onto a plane first (the points lie on this entity).
  virtual Acad::ErrorStatus intersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                          AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker = 0,
                                          Adesk::GsMarker otherGsMarker = 0) const;
  // Points where the entity could be snapped or gripped: ends, vertices, centres.
  virtual Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

 private:
  friend class AcDbBlockTableRecord;
  AcDbObjectId layer_;
  AcDbObjectId linetype_;
  AcCmColor color_;
  double linetypeScale_ = 1.0;
  AcDb::Visibility visibility_ = AcDb::kVisible;
  AcDb::LineWeight lineWeight_ = AcDb::kLnWtByLayer;
  bool highlighted_ = false;
  mutable std::wstring layerText_;
  mutable std::wstring linetypeText_;
};
