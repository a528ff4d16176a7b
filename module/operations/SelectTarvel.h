#pragma once
// The module's selection class for the framework's data transport: it lists the
// module's own entities with their component ids.
#include "kernel/transport/DataTransport.h"

class CSelectTarvel : public CSelect {
  DECLARE_DYNCREATE(CSelectTarvel)
 public:
  ~CSelectTarvel() override;
};
