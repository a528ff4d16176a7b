#include "logic/CheckRepeatGJ.h"

#include "common/ModuleSingleton.h"

CCheckRepeatGJ* CCheckRepeatGJ::Instance() { return GetOrCreateModuleSingleton<CCheckRepeatGJ>(); }

CCheckRepeatGJ::~CCheckRepeatGJ() = default;

void DeleteCheckRepeatGJ() { DeleteModuleSingleton<CCheckRepeatGJ>(); }
