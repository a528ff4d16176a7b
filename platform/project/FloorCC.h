#pragma once
// The storeys each floor stands for, read from a floor data set.
//
// Contract: Init reads the fields "id", "qsc" (first storey) and "cs" (number
// of storeys) of every row; it answers FALSE, keeping nothing, for a null data
// set or one without those fields. GetCC lists the storeys of a floor in
// ascending order (qsc, qsc + 1, ..., qsc + cs - 1) and answers FALSE, with the
// list emptied, for a floor the data set did not hold.
#include <map>
#include <vector>

#include "mfc/afx.h"
#include "project/NDataModelDataSet.h"

class CFloorCC {
 public:
  BOOL Init(NDataModelDataSet* floors);
  BOOL GetCC(int floorId, CArray<int, int>& storeys) const;
  int GetCCCount(int floorId) const;  // 0 for an unknown floor

 private:
  std::map<int, std::pair<int, int>> m_floors;  // id -> (first storey, count)
};
