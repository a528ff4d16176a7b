#pragma once
// The singleton of the module's interactive input layer (jigs, outlines,
// picks). It has no members yet.
// One instance, created on first use and deleted when the module unloads.
class CCADInterCmnTarvel {
 public:
  CCADInterCmnTarvel() = default;
  static CCADInterCmnTarvel* Instance();
  virtual ~CCADInterCmnTarvel();
};

void DeleteCADInterCmnTarvel();
