#pragma once
// The axis module's exports. Axis lines are plain lines on the layer
// "KW_轴网dim" (tarvel::entities::kAxisLayer).
#include <vector>

#include "arx/db/AcDbDatabase.h"
#include "mfc/afx.h"

class CAxisExport {
 public:
  // Distance within which a picked point takes an axis line (millimetres).
  static constexpr double kPickTol = 100.0;

  // Lets the user pick axis lines and hands back temporary copies of them
  // (new lines in the model space, on the current layer, that the caller
  // erases); the grid itself is never changed. With `all` zero the user
  // clicks points, each taking the nearest axis line within kPickTol (a point
  // that takes none is reported and asked again), until Enter; with `all`
  // non-zero every axis line is taken without asking. RTNORM with the copies
  // appended to `ids`; RTNONE when nothing was picked; RTCAN when the user
  // cancelled (no copies are left then).
  static int GetLine_Axis(AcDbObjectIdArray& ids, const CString& prompt, int all);

  // Draws a grid: lines along Y at origin.x + the running sums of `xSpacings`
  // (the first at origin.x), lines along X likewise for `ySpacings`, each
  // reaching `overhang` beyond the outermost lines across it. The new ids are
  // appended; the layer is made when missing. 0 for an empty or negative
  // spacing, or when the lines cannot be added.
  static int CreateAxisGrid(const AcGePoint3d& origin, const std::vector<double>& xSpacings,
                            const std::vector<double>& ySpacings, double overhang, AcDbObjectIdArray& ids,
                            AcDbDatabase* db = nullptr);
};
