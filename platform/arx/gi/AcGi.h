#pragma once
// The graphics interface entities draw themselves through.
//
// A drawable draws by worldDraw(AcGiWorldDraw*), which calls subWorldDraw; when
// that answers false the context also asks for viewportDraw (subViewportDraw).
// Before either, the context calls setAttributes with its traits so a drawable
// can set its own colour and layer. Geometry primitives answer false when they
// were drawn and true when the drawing should stop (here: a primitive refused
// for degenerate or non-finite input).
//
// AcGiDrawable is an interface with no runtime-class base of its own, so a
// class may derive from it next to AcRxObject (or through a class that does).
#include <string>

#include "arx/ge/AcGe.h"

class AcGiWorldDraw;
class AcGiViewportDraw;
class AcGiDrawableTraits;
class AcDbPolyline;
class AcDbObjectId;
class AcCmEntityColor;

enum AcGiRegenType {
  eAcGiRegenTypeInvalid = 0,
  kAcGiStandardDisplay = 2,
  kAcGiHideOrShadeCommand,
  kAcGiRenderCommand,
  kAcGiShadedDisplay = kAcGiRenderCommand,
  kAcGiForExplode,
  kAcGiSaveWorldDrawForProxy
};

enum AcGiFillType { kAcGiFillAlways = 1, kAcGiFillNever = 2 };

enum AcGiArcType { kAcGiArcSimple = 0, kAcGiArcSector, kAcGiArcChord };

enum AcGiOrientationType { kAcGiCounterClockwise = -1, kAcGiNoOrientation = 0, kAcGiClockwise = 1 };

class AcGiDrawable {
 public:
  virtual ~AcGiDrawable() = default;
  // Sets the traits the context starts this drawable with; returns flags (0 here).
  virtual Adesk::UInt32 setAttributes(AcGiDrawableTraits* traits) { return 0; }
  virtual Adesk::Boolean worldDraw(AcGiWorldDraw* wd) { return subWorldDraw(wd); }
  virtual void viewportDraw(AcGiViewportDraw* vd) { subViewportDraw(vd); }
  // What derived classes override. The default draws nothing and is done.
  virtual Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) { return Adesk::kTrue; }
  virtual void subViewportDraw(AcGiViewportDraw* vd) {}
};

// Properties of the geometry drawn next.
class AcGiSubEntityTraits {
 public:
  virtual ~AcGiSubEntityTraits() = default;
  // An ACI colour index (256 by layer, 0 by block).
  virtual void setColor(Adesk::UInt16 color) = 0;
  virtual Adesk::UInt16 color() const = 0;
  // A colour by layer, by block, by index or in RGB; setting one also sets
  // color() to its index (7 stands for an RGB colour), and setColor sets the
  // true colour to the index colour.
  virtual void setTrueColor(const AcCmEntityColor& color) = 0;
  virtual AcCmEntityColor trueColor() const = 0;
  virtual void setLayer(AcDbObjectId layerId) = 0;
  virtual AcDbObjectId layerId() const = 0;
  virtual void setLineType(AcDbObjectId lineTypeId) = 0;
  virtual AcDbObjectId lineTypeId() const = 0;
  virtual void setFillType(AcGiFillType type) = 0;
  virtual AcGiFillType fillType() const = 0;
  virtual void setSelectionMarker(Adesk::IntPtr marker) = 0;
  virtual void setLineTypeScale(double scale) = 0;
  virtual double lineTypeScale() const = 0;
  virtual void setThickness(double thickness) = 0;
  virtual double thickness() const = 0;
  // Line weight in hundredths of a millimetre; -1 by layer.
  virtual void setLineWeight(int weight) = 0;
  virtual int lineWeight() const = 0;
};

// The traits a context hands to AcGiDrawable::setAttributes.
class AcGiDrawableTraits : public AcGiSubEntityTraits {};

// The primitives both world and viewport geometry offer.
class AcGiGeometry {
 public:
  virtual ~AcGiGeometry() = default;
  virtual Adesk::Boolean circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) = 0;
  // The circle through three points.
  virtual Adesk::Boolean circle(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) = 0;
  // From startVector (in the plane of `normal`) turning counter-clockwise about the normal by sweepAngle.
  virtual Adesk::Boolean circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                     const AcGeVector3d& startVector, double sweepAngle,
                                     AcGiArcType arcType = kAcGiArcSimple) = 0;
  virtual Adesk::Boolean circularArc(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end,
                                     AcGiArcType arcType = kAcGiArcSimple) = 0;
  virtual Adesk::Boolean polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList,
                                  const AcGeVector3d* pNormal = nullptr, Adesk::IntPtr lBaseSubEntMarker = -1) = 0;
  virtual Adesk::Boolean polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList) = 0;
  // A polyline entity with its bulges and widths; fromIndex and numSegs pick a
  // run of segments (numSegs 0: all of them).
  virtual Adesk::Boolean pline(const AcDbPolyline& lwBuf, Adesk::UInt32 fromIndex = 0, Adesk::UInt32 numSegs = 0) = 0;
  virtual Adesk::Boolean ellipticalArc(const AcGePoint3d& center, const AcGeVector3d& normal, double majorAxisLength,
                                       double minorAxisLength, double startDegreeInRads, double endDegreeInRads,
                                       double tiltDegreeInRads, AcGiArcType arcType = kAcGiArcSimple) = 0;
  virtual Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                              double height, double width, double oblique, const ACHAR* pMsg) = 0;
  virtual Adesk::Boolean xline(const AcGePoint3d& p1, const AcGePoint3d& p2) = 0;
  virtual Adesk::Boolean ray(const AcGePoint3d& start, const AcGePoint3d& through) = 0;
  // Draws another drawable into the same context, one level deeper.
  virtual Adesk::Boolean draw(AcGiDrawable* pDrawable) = 0;
};

class AcGiWorldGeometry : public AcGiGeometry {};
class AcGiViewportGeometry : public AcGiGeometry {};

class AcGiCommonDraw {
 public:
  virtual ~AcGiCommonDraw() = default;
  virtual AcGiRegenType regenType() const = 0;
  virtual Adesk::Boolean regenAbort() const = 0;
  virtual AcGiSubEntityTraits& subEntityTraits() const = 0;
  virtual AcGiGeometry* rawGeometry() const = 0;
  virtual Adesk::Boolean isDragging() const = 0;
  // The chord height the display would use for curves.
  virtual double deviation() const = 0;
  virtual Adesk::UInt32 numberOfIsolines() const = 0;
};

class AcGiWorldDraw : public AcGiCommonDraw {
 public:
  virtual AcGiWorldGeometry& geometry() const = 0;
};

class AcGiViewportDraw : public AcGiCommonDraw {
 public:
  virtual AcGiViewportGeometry& geometry() const = 0;
  virtual Adesk::Int32 sequenceNumber() const = 0;
};
