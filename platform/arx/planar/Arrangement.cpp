#include "arx/planar/Arrangement.h"

#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "arx/planar/PointKey.h"

namespace tarvel_planar {

namespace {

// +1 when c lies counter-clockwise of the ray a->b, -1 clockwise, 0 on it.
// The double sum is trusted beyond its rounding bound; below it GEOS's
// double-double predicate decides.
int orientation(const Pt& a, const Pt& b, const Pt& c) {
  double l = (b.x - a.x) * (c.y - a.y), r = (b.y - a.y) * (c.x - a.x);
  double det = l - r;
  double bound = 1e-15 * (std::fabs(l) + std::fabs(r));
  if (det > bound) return 1;
  if (det < -bound) return -1;
  return GEOSOrientationIndex_r(geos_bridge::context().h, a.x, a.y, b.x, b.y, c.x, c.y);
}

// 0 for directions in [0, π), 1 for [π, 2π); exact, since the sign of a
// difference of doubles is.
int halfOf(const Pt& from, const Pt& to) {
  if (to.y > from.y || (to.y == from.y && to.x > from.x)) return 0;
  return 1;
}

double loopArea(const std::vector<Pt>& pts) {
  double twice = 0.0;
  const Pt& o = pts[0];
  for (size_t i = 1; i + 1 < pts.size(); ++i) twice += (pts[i] - o).cross(pts[i + 1] - o);
  return twice / 2.0;
}

bool insideLoop(const std::vector<Pt>& loop, const Pt& p) {
  bool in = false;
  size_t n = loop.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Pt& a = loop[i];
    const Pt& b = loop[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
  }
  return in;
}

struct UnionFind {
  std::vector<unsigned> up;
  explicit UnionFind(size_t n) : up(n) {
    for (size_t i = 0; i < n; ++i) up[i] = static_cast<unsigned>(i);
  }
  unsigned find(unsigned a) {
    while (up[a] != a) a = up[a] = up[up[a]];
    return a;
  }
  void join(unsigned a, unsigned b) { up[find(a)] = find(b); }
};

}  // namespace

unsigned Arrangement::clockwiseFrom(unsigned g) const {
  unsigned v = origin_[g];
  unsigned first = outStart_[v], deg = outStart_[v + 1] - first;
  unsigned at = slot_[g] - first;
  return around_[first + (at + deg - 1) % deg];
}

bool Arrangement::build(const std::vector<Pt>& ends) {
  nodes_.clear();
  origin_.clear();
  std::unordered_map<PointKey, unsigned, PointKeyHash> ids;
  ids.reserve(ends.size());
  auto idOf = [&](const Pt& p) {
    auto [it, fresh] = ids.emplace(PointKey(p), static_cast<unsigned>(nodes_.size()));
    if (fresh) nodes_.push_back(Pt(p.x == 0.0 ? 0.0 : p.x, p.y == 0.0 ? 0.0 : p.y));
    return it->second;
  };
  std::unordered_set<uint64_t> edges;
  edges.reserve(ends.size());
  for (size_t i = 0; i + 1 < ends.size(); i += 2) {
    unsigned a = idOf(ends[i]), b = idOf(ends[i + 1]);
    if (a == b) continue;
    uint64_t key = (static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
    if (!edges.insert(key).second) continue;
    origin_.push_back(a);
    origin_.push_back(b);
  }
  const size_t nh = origin_.size(), nn = nodes_.size();
  if (nh < 6) return false;
  outStart_.assign(nn + 1, 0);
  for (unsigned o : origin_) ++outStart_[o + 1];
  for (size_t v = 0; v < nn; ++v) outStart_[v + 1] += outStart_[v];
  around_.assign(nh, 0);
  std::vector<unsigned> fill(outStart_.begin(), outStart_.end() - 1);
  for (unsigned h = 0; h < nh; ++h) around_[fill[origin_[h]]++] = h;
  bool ordered = true;
  for (size_t v = 0; v < nn; ++v) {
    const Pt& o = nodes_[v];
    auto less = [&](unsigned a, unsigned b) {
      const Pt& pa = nodes_[dest(a)];
      const Pt& pb = nodes_[dest(b)];
      int ha = halfOf(o, pa), hb = halfOf(o, pb);
      if (ha != hb) return ha < hb;
      return orientation(o, pa, pb) > 0;
    };
    auto first = around_.begin() + outStart_[v], last = around_.begin() + outStart_[v + 1];
    std::sort(first, last, less);
    // Two segments leaving a node the same way overlap: the linework is not noded.
    for (auto it = first; it + 1 < last && ordered; ++it)
      if (halfOf(o, nodes_[dest(*it)]) == halfOf(o, nodes_[dest(*(it + 1))]) &&
          orientation(o, nodes_[dest(*it)], nodes_[dest(*(it + 1))]) == 0)
        ordered = false;
  }
  if (!ordered) return false;
  slot_.assign(nh, 0);
  for (unsigned i = 0; i < nh; ++i) slot_[around_[i]] = i;

  // Faces: each loop of half-edges, the face on their left.
  face_.assign(nh, -2);
  faceLoopStart_.clear();
  faceLoop_.clear();
  std::vector<unsigned> loop;
  std::vector<Pt> pts;
  int outside = -1, negatives = 0;
  for (unsigned h0 = 0; h0 < nh; ++h0) {
    if (face_[h0] != -2) continue;
    loop.clear();
    pts.clear();
    int f = static_cast<int>(faceLoopStart_.size());
    unsigned h = h0;
    do {
      if (face_[h] != -2 || loop.size() > nh) return false;
      face_[h] = f;
      loop.push_back(h);
      pts.push_back(nodes_[origin_[h]]);
      h = next(h);
    } while (h != h0);
    faceLoopStart_.push_back(static_cast<unsigned>(faceLoop_.size()));
    faceLoop_.insert(faceLoop_.end(), loop.begin(), loop.end());
    if (loopArea(pts) < 0.0) {
      ++negatives;
      outside = f;
    }
  }
  // Connected linework has exactly one loop running clockwise: the outside.
  if (negatives != 1) return false;
  faceLoopStart_.push_back(static_cast<unsigned>(faceLoop_.size()));
  // Drop the outside from the face numbering.
  std::vector<unsigned> starts, loops;
  size_t nf = faceLoopStart_.size() - 1;
  std::vector<int> renumber(nf, -1);
  for (size_t f = 0; f < nf; ++f) {
    if (static_cast<int>(f) == outside) continue;
    renumber[f] = static_cast<int>(starts.size());
    starts.push_back(static_cast<unsigned>(loops.size()));
    loops.insert(loops.end(), faceLoop_.begin() + faceLoopStart_[f], faceLoop_.begin() + faceLoopStart_[f + 1]);
  }
  starts.push_back(static_cast<unsigned>(loops.size()));
  for (int& f : face_) f = renumber[static_cast<size_t>(f)];
  faceLoopStart_.swap(starts);
  faceLoop_.swap(loops);
  return faceCount() > 0;
}

bool Arrangement::innerPoint(size_t f, Pt& out) const {
  std::vector<Pt> pts;
  for (unsigned k = faceLoopStart_[f]; k < faceLoopStart_[f + 1]; ++k) pts.push_back(nodes_[origin_[faceLoop_[k]]]);
  std::vector<double> ys;
  ys.reserve(pts.size());
  for (const Pt& p : pts) ys.push_back(p.y);
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  if (ys.size() < 2) return false;
  // Scan lines between two neighbouring vertex heights meet no vertex. The
  // one nearest the middle comes first. A face may reach that height only
  // with a part a hair wide (where two sides from different outlines nearly
  // coincide), too thin to hold a point that tells which side it lies on; the
  // other heights follow then, widest gap first, until one crosses the face
  // over a width that is not such a hair.
  Box box;
  for (const Pt& p : pts) box.add(p);
  const double hair = 1e-9 * std::max(box.maxX - box.minX, box.maxY - box.minY);
  std::vector<size_t> bands(ys.size() - 1);
  for (size_t i = 0; i < bands.size(); ++i) bands[i] = i + 1;
  double mid = 0.5 * (ys.front() + ys.back());
  size_t middle = static_cast<size_t>(std::upper_bound(ys.begin(), ys.end(), mid) - ys.begin());
  middle = std::clamp<size_t>(middle, 1, ys.size() - 1);
  std::sort(bands.begin(), bands.end(), [&](size_t a, size_t b) {
    if ((a == middle) != (b == middle)) return a == middle;
    double ga = ys[a] - ys[a - 1], gb = ys[b] - ys[b - 1];
    return ga != gb ? ga > gb : a < b;
  });
  std::vector<double> xs;
  const size_t n = pts.size();
  double best = 0.0;
  for (size_t i : bands) {
    double y = 0.5 * (ys[i - 1] + ys[i]);
    if (!(y > ys[i - 1] && y < ys[i])) continue;
    xs.clear();
    for (size_t k = 0; k < n; ++k) {
      const Pt& a = pts[k];
      const Pt& b = pts[(k + 1) % n];
      if ((a.y < y) != (b.y < y)) xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      double x = 0.5 * (xs[k] + xs[k + 1]);
      if (xs[k + 1] - xs[k] > best && x > xs[k] && x < xs[k + 1]) {
        best = xs[k + 1] - xs[k];
        out = Pt(x, y);
      }
    }
    if (best > hair) return true;
  }
  return best > 0.0;
}

bool Arrangement::unionOf(const std::vector<char>& chosen, std::vector<LoopPolygon>& out) const {
  out.clear();
  const size_t nh = origin_.size();
  auto in = [&](int f) { return f >= 0 && chosen[static_cast<size_t>(f)]; };
  auto boundary = [&](unsigned h) { return in(face_[h]) && !in(face_[h ^ 1u]); };
  // Faces joined across a side that both keep form one region.
  UnionFind regions(faceCount());
  for (unsigned h = 0; h < nh; h += 2)
    if (in(face_[h]) && in(face_[h + 1]))
      regions.join(static_cast<unsigned>(face_[h]), static_cast<unsigned>(face_[h + 1]));
  struct Loop {
    std::vector<Pt> pts;
    unsigned region;
    double area;
  };
  std::vector<Loop> loops;
  std::vector<char> used(nh, 0);
  for (unsigned h0 = 0; h0 < nh; ++h0) {
    if (used[h0] || !boundary(h0)) continue;
    const unsigned region = regions.find(static_cast<unsigned>(face_[h0]));
    std::vector<unsigned> ring;
    unsigned h = h0;
    do {
      if (used[h] || ring.size() > nh) return false;
      used[h] = 1;
      ring.push_back(origin_[h]);
      // Turn from the side just walked to the first side of the region's edge.
      unsigned g = next(h);
      for (size_t guard = 0; !boundary(g); ++guard) {
        if (guard > nh) return false;
        g = clockwiseFrom(g);
      }
      h = g;
    } while (h != h0);
    // A ring that passes a node twice (a hole touching the outline there) is
    // parted into simple loops at that node.
    std::vector<unsigned> stack;
    std::unordered_map<unsigned, size_t> at;
    auto emit = [&](std::vector<unsigned>::const_iterator first, std::vector<unsigned>::const_iterator last) {
      if (last - first < 3) return;
      Loop l;
      l.region = region;
      for (auto it = first; it != last; ++it) l.pts.push_back(nodes_[*it]);
      l.area = loopArea(l.pts);
      loops.push_back(std::move(l));
    };
    for (unsigned v : ring) {
      auto seen = at.find(v);
      if (seen != at.end()) {
        size_t from = seen->second;
        emit(stack.begin() + static_cast<long>(from), stack.end());
        for (size_t k = from + 1; k < stack.size(); ++k) at.erase(stack[k]);
        stack.resize(from + 1);
        continue;
      }
      at.emplace(v, stack.size());
      stack.push_back(v);
    }
    emit(stack.begin(), stack.end());
  }
  std::unordered_map<unsigned, std::vector<size_t>> outers;
  for (size_t k = 0; k < loops.size(); ++k) {
    if (loops[k].area <= 0.0) continue;
    outers[loops[k].region].push_back(out.size());
    out.push_back(LoopPolygon{loops[k].pts, {}});
  }
  for (size_t k = 0; k < loops.size(); ++k) {
    if (loops[k].area > 0.0) continue;
    auto it = outers.find(loops[k].region);
    if (it == outers.end()) return false;
    size_t owner = it->second.front();
    if (it->second.size() > 1) {
      const std::vector<Pt>& hp = loops[k].pts;
      Pt probe = (hp[0] + hp[1]) * 0.5;
      bool found = false;
      double smallest = 0.0;
      for (size_t o : it->second) {
        double a = loopArea(out[o].outer);
        if (insideLoop(out[o].outer, probe) && (!found || a < smallest)) {
          owner = o;
          smallest = a;
          found = true;
        }
      }
      if (!found) return false;
    }
    out[owner].holes.push_back(std::move(loops[k].pts));
  }
  return true;
}

}  // namespace tarvel_planar
