#pragma once
// Points as hash keys by their exact coordinates (-0 and +0 are one), for
// telling which points of noded linework are the same node.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "arx/planar/Segment.h"

namespace tarvel_planar {

struct PointKey {
  uint64_t x = 0, y = 0;
  explicit PointKey(const Pt& p) : x(bitsOf(p.x)), y(bitsOf(p.y)) {}
  bool operator==(const PointKey& o) const { return x == o.x && y == o.y; }

 private:
  static uint64_t bitsOf(double v) {
    if (v == 0.0) v = 0.0;
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
  }
};

struct PointKeyHash {
  size_t operator()(const PointKey& k) const {
    uint64_t h = k.x * 0x9E3779B97F4A7C15ull;
    h ^= (k.y + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2));
    h ^= h >> 31;
    return static_cast<size_t>(h * 0xBF58476D1CE4E5B9ull);
  }
};

}  // namespace tarvel_planar
