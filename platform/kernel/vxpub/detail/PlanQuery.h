#pragma once
// Candidates near a plan box through the drawing database's spatial index
// (internal to the kernel). Plan queries ignore elevations: the box reaches
// through every z.
#include <unordered_map>
#include <vector>

#include "arx/db/AcDbDatabase.h"
#include "arx/planar/Shape.h"

namespace tarvel_kernel {

// A box over the plan box, through every elevation.
AcDbExtents planBox(const tarvel_planar::Box& box, double grow);
AcDbExtents planBox(const AcDbExtents& box, double grow);

// A caller's candidate list, asked for the candidates near a box. The index
// answers what lies near; the list decides what may be found and in which
// order. The first question reads the list once without building anything;
// from the second on, a position map of the list (made once) answers, so
// many questions cost the list once plus what each finds.
class CandidateSet {
 public:
  explicit CandidateSet(const AcDbObjectIdArray& candidates);
  // The candidates whose extents touch `box`, in the order of the list, each once.
  void near(const AcDbExtents& box, AcDbObjectIdArray& out);

 private:
  void hitsOf(const AcDbExtents& box, std::vector<AcDbObjectId>& hits) const;
  const AcDbObjectIdArray& candidates_;
  std::vector<AcDbDatabase*> databases_;
  int asked_ = 0;
  std::unordered_map<AcDbObjectId, int> position_;  // made on the second question
};

}  // namespace tarvel_kernel
