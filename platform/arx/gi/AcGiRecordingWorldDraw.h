#pragma once
// A drawing context that records what is drawn instead of showing it, so
// tests, jigs and previews can read it back.
//
// run(drawable) draws a drawable at depth 0: setAttributes, worldDraw, and
// viewportDraw when worldDraw answers false. geometry().draw(nested) does the
// same one level deeper and restores the traits afterwards, as a display does
// for a nested entity. Every primitive is stored with its kind, its geometry,
// its depth, the drawable being drawn and the traits in force at that moment.
// Refused primitives (non-finite input, a negative radius, too few points) are
// counted in refusedCount() and answer true, as a failed primitive does.
// geometry().draw answers false when the nested drawable was drawn, true when
// it was refused: a null drawable, or nesting deeper than kMaxDepth (a
// drawable that draws itself would otherwise never end).
//
// The pline primitive stores the polyline's vertices, bulges and widths
// through a hook the drawing database registers (setPlineReader); without
// one, for a polyline without vertices, or for a first segment past the last
// vertex, it is refused.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arx/db/AcCmColor.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/gi/AcGi.h"

struct AcGiRecordedTraits {
  Adesk::UInt16 color = 256;
  AcCmEntityColor trueColor;  // by layer
  AcDbObjectId layerId;
  AcDbObjectId lineTypeId;
  AcGiFillType fillType = kAcGiFillNever;
  Adesk::IntPtr selectionMarker = 0;
  double lineTypeScale = 1.0;
  double thickness = 0.0;
  int lineWeight = -1;
};

struct AcGiPrimitive {
  enum Kind { kCircle, kCircularArc, kPolyline, kPolygon, kPline, kEllipticalArc, kText, kXline, kRay };
  Kind kind = kCircle;
  int depth = 0;
  const AcGiDrawable* drawable = nullptr;  // the drawable whose draw made it
  AcGiRecordedTraits traits;

  // circle and elliptical arc: the centre; circular arc: the centre, the start
  // and the end point; polylines, polygons, plines: the vertices; text: the
  // position; xline and ray: the two points given.
  std::vector<AcGePoint3d> points;
  std::vector<double> bulges;       // pline: one per vertex
  std::vector<double> startWidths;  // pline
  std::vector<double> endWidths;    // pline
  bool closed = false;              // pline; polygons are closed by kind
  unsigned int fromIndex = 0;       // pline: the run of segments asked for
  unsigned int numSegs = 0;         // pline: 0 for all
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  // circular arc: the start direction; elliptical arc: the major direction
  // (from the tilt); text: the direction of the baseline.
  AcGeVector3d direction = AcGeVector3d::kXAxis;
  double radius = 0.0;       // circle and circular arc; elliptical arc: the major semi-axis
  double minorRadius = 0.0;  // elliptical arc: the minor semi-axis
  double startAngle = 0.0;   // circular arc (0), elliptical arc
  double endAngle = 0.0;     // circular arc: the sweep; elliptical arc
  double tilt = 0.0;         // elliptical arc
  AcGiArcType arcType = kAcGiArcSimple;
  double height = 0.0;   // text
  double width = 0.0;    // text width factor
  double oblique = 0.0;  // text
  std::wstring text;
};

class AcGiRecordingWorldDraw : public AcGiWorldDraw {
 public:
  AcGiRecordingWorldDraw();
  ~AcGiRecordingWorldDraw() override;
  AcGiRecordingWorldDraw(const AcGiRecordingWorldDraw&) = delete;
  AcGiRecordingWorldDraw& operator=(const AcGiRecordingWorldDraw&) = delete;

  static constexpr int kMaxDepth = 64;

  // Draws a drawable at depth 0; the result is its worldDraw's (true for a null drawable).
  Adesk::Boolean run(AcGiDrawable* drawable);

  // What was drawn, in order.
  const std::vector<AcGiPrimitive>& primitives() const;
  std::vector<AcGiPrimitive> primitivesOfKind(AcGiPrimitive::Kind kind) const;
  int refusedCount() const;
  // The deepest nesting reached (0 when nothing was nested).
  int maxDepth() const;
  void clear();

  // Settings of the context.
  void setRegenType(AcGiRegenType type);
  void setDragging(bool dragging);
  void setDeviation(double deviation);
  // Makes regenAbort() answer true, as a user interrupt would.
  void setAbort(bool abort);

  // The drawing database registers how a polyline entity is read.
  struct PlineData {
    std::vector<AcGePoint3d> points;
    std::vector<double> bulges;
    std::vector<double> startWidths;
    std::vector<double> endWidths;
    bool closed = false;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
  };
  typedef std::function<bool(const AcDbPolyline&, PlineData&)> PlineReader;
  static void setPlineReader(PlineReader reader);

  // AcGiWorldDraw.
  AcGiWorldGeometry& geometry() const override;
  AcGiRegenType regenType() const override;
  Adesk::Boolean regenAbort() const override;
  AcGiSubEntityTraits& subEntityTraits() const override;
  AcGiGeometry* rawGeometry() const override;
  Adesk::Boolean isDragging() const override;
  double deviation() const override;
  Adesk::UInt32 numberOfIsolines() const override { return 4; }

  struct State;

 private:
  std::unique_ptr<State> state_;
};
