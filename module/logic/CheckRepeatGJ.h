#pragma once
// The singleton of the whole-drawing overlap check. It has no members yet: it
// checks nothing. One instance, created on first use and deleted when the
// module unloads.
class CCheckRepeatGJ {
 public:
  CCheckRepeatGJ() = default;
  static CCheckRepeatGJ* Instance();
  virtual ~CCheckRepeatGJ();
};

void DeleteCheckRepeatGJ();
