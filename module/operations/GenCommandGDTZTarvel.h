#pragma once
// The elevation-adjustment generic command: offers the elevation parameter of a
// component and the entity's elevation to the framework's command, which asks
// the user for the new value, and writes the answer back.
//
// The framework makes it by the name of its run-time class.
#include "kernel/transport/GenCommand.h"

class CGenCommandGDTZTarvel : public CGenCommandGDTZ {
  DECLARE_DYNCREATE(CGenCommandGDTZTarvel)
 public:
  ~CGenCommandGDTZTarvel() override;

  // 1 for an entity of a component kind that has an elevation parameter
  // (projecting components, ramps, drains, aprons, steps, eaves, outer-wall
  // nodes, railings, parapet boards, balcony-and-canopy components, copings,
  // free-outline steps and ramps); 0 for every other entity.
  int CheckIsValidEnt(AcDbObjectId id) override;
  int IsSameCom(AcDbObjectId a, AcDbObjectId b) override;
  int IsSameType(AcDbObjectId a, AcDbObjectId b) override;
  // Offers one entry for the current entity: the display name of its kind's
  // elevation parameter for its component, and its elevation (its own, or the
  // component's default). A kind without an elevation parameter is written to
  // the error log and nothing is offered; nothing is offered either when the
  // entity's component id cannot be read.
  void SetTZContent() override;
  // Writes the offered elevation back: an entity that stood at its
  // component's default and whose value the user left as it was goes back to
  // the default; otherwise the (first) value is written. 0 when nothing was
  // offered, else 1.
  int DoAction() override;

  // 1 while the entity offered stood at its component's default elevation (1
  // too before anything was offered).
  int IsBGDefault() const { return m_isDefaultBG; }

 private:
  int m_isDefaultBG = 1;
};
