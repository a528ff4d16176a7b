#include "operations/SelectTarvel.h"

IMPLEMENT_DYNCREATE(CSelectTarvel, CSelect)

CSelectTarvel::~CSelectTarvel() = default;
