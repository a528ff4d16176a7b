#pragma once
// What a pick "hits": the drawn geometry of an entity in plan.
//
// An entity is hit where it is drawn, so its shape for picking is read from
// its own world drawing: the entity draws into a recording context
// (AcGiRecordingWorldDraw) and every primitive becomes exact plan pieces
// (straight segments and circular arcs, with a half width for polylines drawn
// wide). Elliptical arcs are followed by 64 chords, texts count as their
// insertion point, rays and construction lines as very long segments.
//
// The three questions a selection asks:
//   - distance(p): how far the drawn geometry passes from a point (a click
//     within the pick aperture hits);
//   - crosses(box): whether some of it lies inside a box or crosses its
//     border (crossing selection);
//   - insideOf(box): whether all of it lies inside (window selection).
// An entity that draws nothing is never hit.
#include <vector>

#include "arx/db/AcDbEntity.h"
#include "arx/planar/Segment.h"

namespace tarvel::ed {

struct HitPiece {
  tarvel_planar::Seg seg;
  double halfWidth = 0.0;  // a wide polyline segment is hit across its width
};

class HitShape {
 public:
  // Records the entity's drawing (it must be open for read).
  static HitShape of(AcDbEntity* entity);

  bool empty() const { return pieces_.empty(); }
  const std::vector<HitPiece>& pieces() const { return pieces_; }
  // The smallest distance from p to the drawn geometry (its width taken off);
  // a huge number when nothing is drawn.
  double distance(const tarvel_planar::Pt& p) const;
  bool crosses(const tarvel_planar::Box& box) const;
  bool insideOf(const tarvel_planar::Box& box) const;
  tarvel_planar::Box bounds() const;

  void add(const tarvel_planar::Seg& seg, double halfWidth = 0.0);

 private:
  std::vector<HitPiece> pieces_;
};

// Whether a segment lies partly inside the box or crosses its border.
bool segmentCrossesBox(const tarvel_planar::Seg& seg, const tarvel_planar::Box& box);

}  // namespace tarvel::ed
