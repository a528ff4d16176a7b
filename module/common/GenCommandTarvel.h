#pragma once
// The entity utility singleton: component kinds of entities, component ids,
// selections, curve conversions and floor values. One instance, created on
// first use and deleted when the module unloads.
class CPubFunTarvel {
 public:
  CPubFunTarvel() = default;
  static CPubFunTarvel* Instance();
  ~CPubFunTarvel();
};

void DeletePubFunTarvel();
