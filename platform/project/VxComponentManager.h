#pragma once
// The current component and the current floor of the open project, and the
// look-ups by component id that every part of the module makes.
//
// Contract:
// - The current component id is -1 when the user has chosen none; it starts at
//   -1 whenever a project is opened. The current floor starts at the first floor
//   of the project (in floor order), or -1 when the project has no floor.
// - SetCurComID and SetCurFloorID refuse an id that has no row (answer FALSE and
//   keep the old value); -1 is always accepted and means "none". Components
//   belong to a floor: choosing a component makes its floor current, and
//   choosing another floor clears a current component of a different floor.
// - GetComType answers the component-type number (801 ... 818, 901 ... 904, 510)
//   or -1 for an id without a component row or when no project is open.
// - GetComName answers the component's name, or an empty text for an id without
//   a row. The two-argument form also writes the name into `name` and answers it,
//   so `n = GetComName(id, n)` and `GetComName(id, n)` both leave the name in n;
//   an unknown id leaves `name` as the caller passed it and answers it unchanged.
#include "mfc/afx.h"

class CVxComponentManager {
 public:
  static CVxComponentManager* Instance();

  int GetCurComID() const { return m_curComId; }
  BOOL SetCurComID(int comId);
  int GetCurFloorID() const { return m_curFloorId; }
  BOOL SetCurFloorID(int floorId);

  short GetComType(int comId) const;
  BOOL GetComType(int comId, short& comType) const;
  CString GetComName(int comId) const;
  CString GetComName(int comId, CString& name) const;

  // Called by the project library: when a project is opened or closed, and
  // after floors were removed (a current floor or component that no longer
  // exists is replaced by the first floor and "none").
  void ResetForProject();
  void Revalidate();

 private:
  CVxComponentManager() = default;
  int m_curComId = -1;
  int m_curFloorId = -1;
};
