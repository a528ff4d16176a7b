#pragma once
// Drawing an outline vertex by vertex, with arcs: the dialogue the kernel's
// line and area jigs and its polyline drawers share.
//
// The user answers, one line each (keywords by their letters, any case):
//   a point            the next vertex (the first one at the first prompt)
//   a number           with distances on: the next vertex that far from the
//                      last one, towards the last cursor sample (or along
//                      the last segment, or the X axis for the first)
//   A                  arc mode: the next segment is an arc, tangent to the
//                      segment before it (the first segment, having no
//                      tangent, takes a second point first)
//   S (arc mode)       a three-point arc: its second point, then its end
//   L (arc mode)       back to straight segments
//   C                  closes the outline (in arc mode with a tangent arc) and ends
//   U                  takes back the last vertex
//   Enter              ends (a closed outline is closed by it; one that cannot
//                      close yet ends empty, saying "点数不足，不能闭合。")
//   Esc                cancels: nothing is kept
// An outline closes with three vertices, or with two when an arc joins them
// (two arcs make a round outline), so C is offered from then on. With
// self-intersection off and closing allowed, a vertex on the first one closes
// the outline along the segment to it and ends, as C would.
// Cursor samples ("@sample x,y") drag the rubber segment: each one draws the
// preview of the outline with the cursor as its next vertex.
//
// Refused answers (said on the command line, the outline unchanged, the
// question asked again): a vertex on the last one, a tangent arc to a point
// straight behind, three points of an arc on one line that do not run in
// order, and, with self-intersection off, a segment that crosses or touches
// the outline anywhere but at its joint. An outline the caller's check
// refuses at the end is refused the same way, so the user can go on or take
// vertices back.
#include <functional>
#include <memory>

#include "arx/db/AcDbObjectId.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGe.h"
#include "mfc/afx.h"

class AcDbEntity;

// The entity a drag shows for the outline drawn so far.
class CKwOutlinePreview {
 public:
  virtual ~CKwOutlinePreview() = default;
  // The outline with the cursor as its last vertex; null draws nothing. The
  // entity stays the preview's.
  virtual AcDbEntity* Shape(const AcDbPolyline& outline) = 0;
};

// The plain polyline as its own preview.
class CKwPolylinePreview : public CKwOutlinePreview {
 public:
  AcDbEntity* Shape(const AcDbPolyline& outline) override;

 private:
  AcDbPolyline m_poly;
};

class CKwOutlineInput {
 public:
  enum Result { kDone = 0, kCancelled = 1, kEmpty = 2 };

  struct Options {
    bool arcs = true;            // A, S, L
    bool undo = true;            // U
    bool close = true;           // C
    bool distances = true;       // a typed number is a distance
    bool selfIntersect = true;   // false: a crossing segment is refused
    bool closed = false;         // the outline is an area: Enter closes it
    unsigned int minVertices = 2;
    // Checks the finished outline; false with the reason refuses it.
    std::function<bool(const AcDbPolyline&, CString& why)> check;
  };

  explicit CKwOutlineInput(const Options& options);

  // Runs the dialogue. kDone with the outline; kEmpty when it ended before it
  // had its vertices; kCancelled when the user cancelled. `preview` may be null.
  Result Run(AcDbPolyline& outline, CKwOutlinePreview* preview = nullptr);

  // The last answer's prompt texts, for callers that show their own.
  static const wchar_t* FirstPrompt();

 private:
  struct State;
  Options m_options;
};

namespace kwjig {
// The bulge of the arc from `start`, leaving it along `tangent`, to `end`;
// false for an end straight behind the start (no such arc).
bool TangentArcBulge(const AcGePoint2d& start, const AcGeVector2d& tangent, const AcGePoint2d& end, double& bulge);
// The bulge of the arc from `start` through `mid` to `end`; false when the
// three are on one line but not in this order (a straight run gives 0).
bool ThreePointBulge(const AcGePoint2d& start, const AcGePoint2d& mid, const AcGePoint2d& end, double& bulge);
// The direction of travel at the end of the segment from a to b with `bulge`.
AcGeVector2d EndTangent(const AcGePoint2d& a, const AcGePoint2d& b, double bulge);
// Appends a new entity to the model space of the working database and closes
// it, through VxPubFun::AppendToDb (so a refusal set up by a test holds for
// the jigs and drawers too); the null id (the entity still the caller's) when
// it cannot.
AcDbObjectId AppendNewEntity(AcDbEntity* ent);
}  // namespace kwjig
