#pragma once
// Which construction segment each calculation item of a component entity
// belongs to.
//
// Contract: a membership row is (component id, entity handle text, item id)
// -> segment component id and flag. SetWorkSegComId with a non-zero flag adds
// the row or moves the item to the given segment (an item belongs to one
// segment at a time); with flag 0 it removes the row. It refuses (FALSE,
// nothing stored) an empty handle, a component id without a component row (-1
// included) and a segment id that is not a component of type 818.
#include <vector>

#include "mfc/afx.h"

struct CWorkSegMember {
  int comId = 0;
  CString handle;
  int parmId = 0;
  int segComId = 0;
  int flag = 0;
};

class CWorkSegInfo {
 public:
  static BOOL SetWorkSegComId(int comId, LPCTSTR handle, int parmId, int segComId, int flag);
  // The segment of one item; FALSE (segComId unchanged) when it has none.
  static BOOL GetWorkSegComId(int comId, LPCTSTR handle, int parmId, int& segComId);
  // The rows of one segment, or of every segment for -1, ordered by segment,
  // component, handle and item.
  static BOOL GetWorkSegMembers(int segComId, std::vector<CWorkSegMember>& members);
};
