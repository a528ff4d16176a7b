#include "common/GenCommandTarvel.h"

#include "common/ModuleSingleton.h"

CPubFunTarvel* CPubFunTarvel::Instance() { return GetOrCreateModuleSingleton<CPubFunTarvel>(); }

CPubFunTarvel::~CPubFunTarvel() = default;

void DeletePubFunTarvel() { DeleteModuleSingleton<CPubFunTarvel>(); }
