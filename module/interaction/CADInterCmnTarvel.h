#pragma once
// The interactive input layer: everything that needs the user's hand in the
// drawing (jigs, outlines, picks). Stateless; one instance, created on first
// use and deleted when the module unloads.
class CCADInterCmnTarvel {
 public:
  CCADInterCmnTarvel() = default;
  static CCADInterCmnTarvel* Instance();
  virtual ~CCADInterCmnTarvel();
};

void DeleteCADInterCmnTarvel();
