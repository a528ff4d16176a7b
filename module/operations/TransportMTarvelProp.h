#pragma once
// The module's property transport, registered with the framework for the
// module's component types. It answers nothing of its own yet: the property
// sets and parameter objects of the module's entities are not built.
#include "kernel/transport/DataTransport.h"

class CTransportMTarvelProp : public CTransportProp {
  DECLARE_DYNCREATE(CTransportMTarvelProp)
 public:
  ~CTransportMTarvelProp() override;
};

// Makes the transport, gives it the module's component-type numbers (801 to 818,
// 901 to 904, 510) and registers it under the module id.
void RegisterTarvelTransportProp();
