#pragma once
// CGeoOprator: the polyline offset engine of the entity utility singleton, and
// the pick of the largest region a polyline encloses.
//
// An offset moves every segment of a lightweight polyline sideways (a line
// along its normal, an arc to a concentric arc with the same included angle),
// then rebuilds a polyline by meeting consecutive moved segments at their
// intersection, or, where they do not meet, by bridging them through the
// source vertex between them (from the end of the one through the vertex to
// the start of the next).
//
// The side: the first segment decides it. A positive distance moves a first
// line to its left and a first arc away from its centre; every later segment
// of the same offset goes to that same side (the working distance changes sign
// where the segments change between lines or clockwise arcs and
// counter-clockwise arcs). So a closed counter-clockwise outline that starts
// with a line shrinks for a positive distance.
//
// The engine holds nothing between calls. The sign state that one offset
// carries from segment to segment is per thread, so offsets on different
// threads do not disturb each other.
//
// Results: 1 when made, 0 otherwise; a call that answers 0 leaves its out
// polyline as it was and prints nothing. An exception inside an offset is
// written to the error log ("CGeoOprator::MovePoly 发生异常！", code 800).
#include <vector>

#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGeCircArc.h"

class CGeoOprator {
 public:
  CGeoOprator() {}
  ~CGeoOprator() {}

  // The whole offset of a polyline by `dist`: a source without vertices gives
  // 0; a distance of magnitude below 1e-4 gives a copy of the source without
  // widths; otherwise a copy without widths and without repeated vertices is
  // moved (MovePoly). A distance that is not a finite number gives 0.
  int OffsetPoly(const AcDbPolyline& src, double dist, AcDbPolyline& out);

  // The source moved by `dist` and rebuilt. 0 for a source of fewer than two
  // distinct vertices, a distance or vertex that is not finite, an out
  // polyline that cannot be written, or a result that is not finite; 0 with
  // the log line after an exception. Repeated vertices of the source are
  // passed over (the segment between them has no side to move to).
  int MovePoly(const AcDbPolyline& src, double dist, AcDbPolyline& out);

  // Among the regions that the source's segments enclose, the one of largest
  // area (of equal ones the first the analysis gives): `smallest` non-zero
  // takes every smallest enclosed face, 0 the union of what is enclosed as
  // maximal regions. 1 with `out` replaced by the region's outline, 0 when the
  // analysis fails or finds no region.
  int GetMaxAreaPoly(const AcDbPolyline& src, int smallest, AcDbPolyline& out);

  // The moved segment from vertex `from` to vertex `to` of `src` (the bulge of
  // `from`), appended to `curves`; `dist` is the working distance.
  void AddOffsetSegment(const AcDbPolyline& src, unsigned int from, unsigned int to, double& dist,
                        std::vector<AcGeCurve2d*>& curves);
  // One segment moved by the working distance `dist`, which it negates in
  // place when the segment's kind asks for the other sign. `curve` is a new
  // AcGeLineSeg2d or AcGeCircArc2d that the caller deletes. 1.
  int OffsetSegment(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge, double& dist,
                    AcGeCurve2d*& curve);
  // The out polyline from the moved segments of `src`, one per source segment
  // in order (the closing segment last for a closed source).
  void JoinOffsetCurves(const AcDbPolyline& src, const std::vector<AcGeCurve2d*>& curves, AcDbPolyline& out);

  // The joint of two consecutive moved segments near the source vertex `v`
  // between them: 1 with the point, 0 when they do not meet. Segments that
  // run on into each other (the end of the first is the start of the second)
  // meet there.
  int IntersectCurves(const AcGeCurve2d* first, const AcGeCurve2d* second, const AcGePoint2d& v,
                      AcGePoint2d& p);
  // Two lines: the end of the first when they run the same way; 0 when the
  // second turns back along the first (within 0.3); else the crossing of the
  // two infinite lines.
  int IntersectLines(const AcGeLineSeg2d& first, const AcGeLineSeg2d& second, AcGePoint2d& p);
  // The infinite line and the full circle of the arc; of two points the one in
  // the direction nearer to v as seen from the centre.
  int IntersectLineArc(const AcGeLineSeg2d& line, const AcGeCircArc2d& arc, const AcGePoint2d& v, AcGePoint2d& p);
  // The arcs themselves, else their full circles; of two points the one in the
  // direction nearer to v as seen from the second arc's centre.
  int IntersectArcs(const AcGeCircArc2d& first, const AcGeCircArc2d& second, const AcGePoint2d& v,
                    AcGePoint2d& p);

  // The bulge of the arc about `centre` from `start` to `end`, counter-clockwise
  // or (clockwise non-zero) clockwise. Coincident ends give 0.
  double GetBulge(const AcGePoint2d& start, const AcGePoint2d& end, const AcGePoint2d& centre, int clockwise);

  // The crossing of the chords of two curves (the lines through their start and
  // end points), by elimination one coordinate at a time; 0 when every order
  // of elimination meets a divisor of magnitude at most 1e-4.
  int IntersectChords(const AcGeCurve2d* first, const AcGeCurve2d* second, AcGePoint2d& p);
};
