#include "operations/GenCommandSelectTarvel.h"

IMPLEMENT_DYNCREATE(CGenCommandSelectTarvel, CGenCommandSelect)

CGenCommandSelectTarvel::~CGenCommandSelectTarvel() = default;
