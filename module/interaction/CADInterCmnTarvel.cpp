#include "interaction/CADInterCmnTarvel.h"

#include "common/ModuleSingleton.h"

CCADInterCmnTarvel* CCADInterCmnTarvel::Instance() { return GetOrCreateModuleSingleton<CCADInterCmnTarvel>(); }

CCADInterCmnTarvel::~CCADInterCmnTarvel() = default;

void DeleteCADInterCmnTarvel() { DeleteModuleSingleton<CCADInterCmnTarvel>(); }
