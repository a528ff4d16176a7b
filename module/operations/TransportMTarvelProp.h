#pragma once
// The module's property transport: answers the property set and the parameter
// object of the module's entities for the framework's property tree.
#include "kernel/transport/DataTransport.h"

class CTransportMTarvelProp : public CTransportProp {
  DECLARE_DYNCREATE(CTransportMTarvelProp)
 public:
  ~CTransportMTarvelProp() override;
};

// Makes the transport, gives it the module's component-type numbers (801 to 818,
// 901 to 904, 510) and registers it under the module id.
void RegisterTarvelTransportProp();
