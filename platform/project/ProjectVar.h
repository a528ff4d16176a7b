#pragma once
// Project-wide settings (run mode) and the elevation facts of components.
//
// Contract:
// - Run mode: 0 (the default of a new project) assigns segment categories to
//   calculation items, any other value to whole component types. Without an
//   open project the run mode is 0.
// - Default elevations come from this one place: a component's type names the
//   attribute that holds its elevation and whether that is a bottom (flag 1)
//   or a top (flag 2) elevation; the value is that attribute read as a number.
//   Every accessor of a default elevation (the entity library's, the logic
//   kernel's, the data service's) asks here.
#include "mfc/afx.h"
#include "project/Parms.h"

class CProjectVar {
 public:
  static CProjectVar* Instance();
  int GetRunMode() const;
  BOOL SetRunMode(int mode);

 private:
  CProjectVar() = default;
};

class CProjectGdtz {
 public:
  // 1 with the component's elevation flags (1 bottom, 2 top) and its elevation
  // parameter (name, display name, value) in `bottom` or `top`, as the flags
  // say; the other is left as passed. 0 for an unknown component.
  static int GetBg(int comId, int& flags, CParm& bottom, CParm& top);
  // The default elevation; FALSE (value 0) for an unknown component. A value
  // that does not read as a number counts as 0.
  static BOOL GetDefaultBG(int comId, double& value);
  static double GetDefaultBG(int comId);
};
