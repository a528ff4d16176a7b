#pragma once
// The whole-drawing overlap check behind the exported repeat reports.
// One instance, created on first use and deleted when the module unloads.
class CCheckRepeatGJ {
 public:
  CCheckRepeatGJ() = default;
  static CCheckRepeatGJ* Instance();
  virtual ~CCheckRepeatGJ();
};

void DeleteCheckRepeatGJ();
