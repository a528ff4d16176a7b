#include "ui/ManageDlgHJD.h"

#include "common/ModuleSingleton.h"

CManageDlgHJD* CManageDlgHJD::Instance() { return GetOrCreateModuleSingleton<CManageDlgHJD>(); }
bool CManageDlgHJD::Exists() { return ModuleSingletonSlot<CManageDlgHJD>() != nullptr; }
void CManageDlgHJD::DeleteInstance() { DeleteModuleSingleton<CManageDlgHJD>(); }

CManageDlgHJD::~CManageDlgHJD() = default;
