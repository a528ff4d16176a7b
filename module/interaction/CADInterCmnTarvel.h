#pragma once
// The interactive input layer: everything that needs the user's hand in the
// drawing (jigs, outlines, picks). Stateless; one instance, created on first
// use and deleted when the module unloads.
#include "arx/ge/AcGe.h"

class CCADInterCmnTarvel {
 public:
  CCADInterCmnTarvel() = default;
  static CCADInterCmnTarvel* Instance();
  virtual ~CCADInterCmnTarvel();

  // --- Outlines ------------------------------------------------------------------
  // Two corners of an axis-parallel rectangle through the ARX base library's
  // input ("\n请输入第一点:", then "\n请输入第二点:" from the first point). 5100
  // with `corners` replaced by the four corners in the order first point,
  // (x2, y1), second point, (x1, y2); otherwise the input's status and
  // `corners` unchanged.
  int GetRectCorners2(AcGePoint3dArray& corners);
};

void DeleteCADInterCmnTarvel();
