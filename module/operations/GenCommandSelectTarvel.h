#pragma once
// The component-pick generic command: hands the component id of the picked
// entity to the framework.
#include "kernel/transport/GenCommand.h"

class CGenCommandSelectTarvel : public CGenCommandSelect {
  DECLARE_DYNCREATE(CGenCommandSelectTarvel)
 public:
  ~CGenCommandSelectTarvel() override;

  // 1 for an entity of any of the module's component kinds but the
  // construction segment.
  int CheckIsValidEnt(AcDbObjectId id) override;
  // The same component id (both must have one).
  int IsSameCom(AcDbObjectId a, AcDbObjectId b) override;
  // The same component kind.
  int IsSameType(AcDbObjectId a, AcDbObjectId b) override;
  // Stores the current entity's component id, as decimal text, in the context
  // under CMD_PARAM::PARAM_COMID (an empty text when it has none); 1.
  int DoAction() override;
};
