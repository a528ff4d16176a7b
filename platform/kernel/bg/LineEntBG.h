#pragma once
// CLineEntBG: the elevation data of a line entity (CKwAcMultiLineEnt), one
// bottom and one top per node: one node per vertex of the centre line, and
// one more for the return to vertex 0 of a closed line. The sides follow the
// rules of CEntBG node by node.
//
// GetDiBG(values) / GetDingBG(values) give the bottoms and tops, one per node
// (the list is emptied first). SetBG takes either one value for every node
// (flag 0) or one per node (a closed line also takes one per vertex, the
// return node repeating vertex 0); another count answers 0 and changes
// nothing. SetData writes the side of the mode to the entity's nodes.
#include "kernel/bg/EntBG.h"

class CLineEntBG : public CEntBG {
 public:
  int GetDataFrom(const AcDbObjectId& id) override;
  int SetData() override;

  using CEntBG::GetDiBG;
  using CEntBG::GetDingBG;
  void GetDiBG(AcArray<double>& values) const { values = m_diArr; }
  void GetDingBG(AcArray<double>& values) const { values = m_dingArr; }
  int GetNodeCount() const { return m_diArr.length(); }
  int IsClosed() const { return m_closed ? 1 : 0; }

  int GetBG(int& flag, AcArray<double>& values, int mode, int refMode = 0) const override;
  int SetBG(int flag, const AcArray<double>& values, int mode) override;

 private:
  AcArray<double> m_diArr;
  AcArray<double> m_dingArr;
  bool m_closed = false;
};
