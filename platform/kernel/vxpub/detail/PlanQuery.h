#pragma once
// Candidates near a plan box through the drawing database's spatial index
// (internal to the kernel). Plan queries ignore elevations: the box reaches
// through every z.
#include <unordered_map>

#include "arx/db/AcDbDatabase.h"
#include "arx/planar/Shape.h"

namespace tarvel_kernel {

// A box over the plan box, through every elevation.
AcDbExtents planBox(const tarvel_planar::Box& box, double grow);
AcDbExtents planBox(const AcDbExtents& box, double grow);

// The ids of a caller's candidate list, grouped by database, each with its
// first position in the list.
class CandidateSet {
 public:
  explicit CandidateSet(const AcDbObjectIdArray& candidates);
  // The candidates whose extents touch `box`, in the order of the list, each once.
  void near(const AcDbExtents& box, AcDbObjectIdArray& out) const;

 private:
  std::unordered_map<AcDbObjectId, int> position_;
  std::vector<AcDbDatabase*> databases_;
};

}  // namespace tarvel_kernel
