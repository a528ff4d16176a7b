#pragma once
// The component-pick generic command: hands the component id of the picked
// entity to the framework.
#include "kernel/transport/GenCommand.h"

class CGenCommandSelectTarvel : public CGenCommandSelect {
  DECLARE_DYNCREATE(CGenCommandSelectTarvel)
 public:
  ~CGenCommandSelectTarvel() override;
};
