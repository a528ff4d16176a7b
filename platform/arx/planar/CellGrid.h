#pragma once
// Items filed by the square grid cell their point lies in, for finding an
// earlier item near a point: an item within the cell size of a point lies in
// the point's cell or one of the eight around it.
//
// Cell numbers of real drawings exceed what a signed product can hold when the
// cells are small (a cell of 1e-6 at 1e11 mm is cell 1e17), so keys are mixed
// in unsigned arithmetic, which wraps, and a coordinate too large (or not
// finite) to number a cell is held at the limit: such points share the cells
// at the edge of the grid and are still compared by the caller's test.
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarvel_planar {

template <class T>
class CellGrid {
 public:
  explicit CellGrid(double cellSize) : size_(cellSize) {}

  // The first item of the point's cell and its neighbours for which near(item)
  // is true, or null.
  template <class Near>
  const T* find(double x, double y, Near near) const {
    const long long cx = cell(x), cy = cell(y);
    for (long long dx = -1; dx <= 1; ++dx)
      for (long long dy = -1; dy <= 1; ++dy) {
        auto it = cells_.find(key(cx + dx, cy + dy));
        if (it == cells_.end()) continue;
        for (const T& item : it->second)
          if (near(item)) return &item;
      }
    return nullptr;
  }

  void insert(double x, double y, T item) { cells_[key(cell(x), cell(y))].push_back(std::move(item)); }

  // The cell number of a coordinate, held within ±kLimit.
  long long cell(double v) const {
    const double c = std::floor(v / size_);
    if (!(c > -kLimit)) return static_cast<long long>(-kLimit);
    if (!(c < kLimit)) return static_cast<long long>(kLimit);
    return static_cast<long long>(c);
  }
  static unsigned long long key(long long cx, long long cy) {
    return static_cast<unsigned long long>(cx) * 73856093ULL ^ static_cast<unsigned long long>(cy) * 19349663ULL;
  }

  // Far inside the range of long long, so a neighbour step cannot overflow.
  static constexpr double kLimit = 4.0e18;

 private:
  double size_;
  std::unordered_map<unsigned long long, std::vector<T>> cells_;
};

}  // namespace tarvel_planar
