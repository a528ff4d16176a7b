#pragma once
// The component logic: builds every kind of component from the user's input and
// the model, and computes the area quantities. Stateless; one instance, created
// on first use and deleted when the module unloads.
class CCompLogicTarvel {
 public:
  CCompLogicTarvel() = default;
  static CCompLogicTarvel* Instance();
  virtual ~CCompLogicTarvel();
};

void DeleteCompLogicTarvel();
