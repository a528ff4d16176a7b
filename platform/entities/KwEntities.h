#pragma once
// The whole entity library: component entities, shape bases, elevation
// records, TVOC, BGOpr and the other modules' entities.
#include "entities/AreaEnt.h"
#include "entities/BGData.h"
#include "entities/BGOpr.h"
#include "entities/ComponentKinds.h"
#include "entities/DotEnt.h"
#include "entities/KwAcComponents.h"
#include "entities/KwAcEntity.h"
#include "entities/LineEnt.h"
#include "entities/OtherModuleEnts.h"
#include "entities/TVOC.h"
