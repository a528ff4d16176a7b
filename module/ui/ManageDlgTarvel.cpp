#include "ui/ManageDlgTarvel.h"

#include "common/ModuleSingleton.h"

CManageDlgTarvel* CManageDlgTarvel::Instance() { return GetOrCreateModuleSingleton<CManageDlgTarvel>(); }
bool CManageDlgTarvel::Exists() { return ModuleSingletonSlot<CManageDlgTarvel>() != nullptr; }
void CManageDlgTarvel::DeleteInstance() { DeleteModuleSingleton<CManageDlgTarvel>(); }

CManageDlgTarvel::~CManageDlgTarvel() = default;
