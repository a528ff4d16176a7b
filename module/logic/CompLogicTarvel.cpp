#include "logic/CompLogicTarvel.h"

#include "common/ModuleSingleton.h"

CCompLogicTarvel* CCompLogicTarvel::Instance() { return GetOrCreateModuleSingleton<CCompLogicTarvel>(); }

CCompLogicTarvel::~CCompLogicTarvel() = default;

void DeleteCompLogicTarvel() { DeleteModuleSingleton<CCompLogicTarvel>(); }
