#pragma once
// The faces of fully noded linework, and the outline of a union of them.
//
// The segments must meet only at their ends (as a noder leaves them); points
// with equal coordinates are one node. The faces are walked as a plane graph:
// around every node the segments are ordered by direction (exactly, through
// GEOS's robust orientation), and a face is the loop that keeps turning to
// the right-most way on. This costs a sort per node and a step per segment,
// so it stays linear in the linework where a polygonizer's bookkeeping does
// not. Only connected linework is taken: each bounded face is then one simple
// loop without islands.
#include <cstddef>
#include <vector>

#include "arx/planar/Geos.h"

namespace tarvel_planar {

using geos_bridge::LoopPolygon;

class Arrangement {
 public:
  // False when the linework falls apart into more than one piece, or closes
  // no face; nothing is then usable.
  bool build(const std::vector<Pt>& ends);  // pairs: ends[2i] to ends[2i + 1]

  size_t faceCount() const { return faceLoopStart_.empty() ? 0 : faceLoopStart_.size() - 1; }
  // A point strictly inside the bounded face f; false for a face too thin to
  // hold one in double precision.
  bool innerPoint(size_t f, Pt& out) const;
  // The outline of the union of the faces marked true, as polygons. A region
  // that touches itself at a node is parted there.
  // False when the outline does not close up (nothing is then usable).
  bool unionOf(const std::vector<char>& chosen, std::vector<LoopPolygon>& out) const;

 private:
  std::vector<Pt> nodes_;
  std::vector<unsigned> origin_;     // half-edge -> its start node; the twin of h is h ^ 1
  std::vector<unsigned> outStart_;   // node -> first of its outgoing half-edges in around_
  std::vector<unsigned> around_;     // outgoing half-edges of every node, counter-clockwise
  std::vector<unsigned> slot_;       // half-edge -> its place in around_
  std::vector<int> face_;            // half-edge -> the face on its left (-1: the outside)
  std::vector<unsigned> faceLoopStart_;  // face -> first of its half-edges in faceLoop_
  std::vector<unsigned> faceLoop_;

  unsigned dest(unsigned h) const { return origin_[h ^ 1u]; }
  // The outgoing half-edge next clockwise from g around its start node.
  unsigned clockwiseFrom(unsigned g) const;
  unsigned next(unsigned h) const { return clockwiseFrom(h ^ 1u); }
};

}  // namespace tarvel_planar
