#include "operations/TransportMTarvelProp.h"

IMPLEMENT_DYNCREATE(CTransportMTarvelProp, CTransportProp)

CTransportMTarvelProp::~CTransportMTarvelProp() = default;

void RegisterTarvelTransportProp() {
  CTransportMTarvelProp* transport = new CTransportMTarvelProp;
  for (int comtype = 801; comtype <= 818; ++comtype) transport->RegistComtype(comtype);
  for (int comtype = 901; comtype <= 904; ++comtype) transport->RegistComtype(comtype);
  transport->RegistComtype(510);
  CDataTransportManager::Instance()->RegisterTreeProps(transport, CDataTransportManager::MODULE);
}
