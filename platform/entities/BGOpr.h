#pragma once
// Entity-level elevation reads and writes, and the entity library's functions
// of the ARX base namespace KwFun.
//
// BGOpr and KwFun are namespaces: the logic kernel adds its own BGOpr
// functions (GetDingBG, GetEntBG, FollowBG, ...) and the ARX base library its
// KwFun::ent / geo / cad parts in their own headers.
#include "arx/db/AcDbObjectId.h"
#include "arx/db/AcDbPolyline.h"

class CKwAcEntity;

namespace BGOpr {
// 1 and the value the record's mode refers to (the bottom for mode bit 1, else
// the top; a line record's first node) when the entity holds an elevation of
// its own; 0 (value unchanged) when it has no record or the record is default.
int GetBGUnDefault(const CKwAcEntity* ent, double& value);
// Writes `value` as the entity's elevation: the record takes the project's
// mode and the value as bottom or top (every node of a line record). 1, or 0
// without a record or write access.
int SetBG(CKwAcEntity* ent, double value);
// The default elevation of the entity's component (that of no component when
// the entity cannot be opened).
double GetBGDefault(const AcDbObjectId& id);
}  // namespace BGOpr

namespace KwFun {
// The default elevation of a component from the project database; 0 for -1 or
// an unknown component.
double GetBGDefault(int comId);
// What turns a node value of elevation mode `mode` into the component's
// bottom elevation: 0 for a bottom mode (bit 1), minus the component's
// thickness for a top mode: "hd", else its depth "sd", else its height "gd"
// (CComParmsSet_ParmName::Thickness), else 0.
double GetInsert2DefaultBG(int comId, int mode);
// 1 with the outline of an entity: a component entity's GetBound, a copy of a
// polyline (widths dropped), a circle as two arcs; 0 otherwise (poly unchanged).
int GetPoly(const AcDbObjectId& id, AcDbPolyline& poly);
}  // namespace KwFun
