#pragma once
// Layers of a drawing: lookup, creation with a style, and putting an entity on
// a layer.
//
// Contract:
// - The database is the one given, else the entity's (SetLayer), else the
//   working database of the host application services.
// - SetLayer(entity, name, colour) creates a missing layer (colour index 7,
//   line type "Continuous") and then gives the entity the layer and the
//   colour. The entity must be open for write or not yet in a database. An
//   empty or invalid layer name, a null entity or an entity that cannot be
//   written answers 0 and changes nothing (no layer is created either).
// - CreateNewLayer(name, style) creates the layer with the style's colour and
//   line type and answers 1; a layer that exists already is left as it is
//   (the user's settings win) and also answers 1. A colour that is no layer
//   colour (by layer, by block) gives index 7; a line type the drawing does
//   not have gives "Continuous", so a component never stays without its
//   layer because of a style detail. An invalid name answers 0.
// - Layer names compare without regard to case, as the host's tables do.
//
// Layer numbers: the product numbers its layers by component type. The layer
// of a type of this module is the one the components service names for it
// ("KW_零星", "KW_施工段", ...); the layer of another module's type is "KW_"
// followed by the type's name in the product's type list (302 "KW_砼外墙",
// 304 "KW_砖外墙", ...). A number with neither, or a group number (a multiple
// of 100), has no layer.
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "mfc/afx.h"
#include "project/ComsService.h"

namespace KwLayer {

bool HasLayer(const CString& name, AcDbDatabase* db = nullptr);
// The id of the layer (null when the drawing has none of that name).
AcDbObjectId GetLayerId(const CString& name, AcDbDatabase* db = nullptr);

int CreateNewLayer(const CString& name, const KwCls::cad::LayerParam_T& style, AcDbDatabase* db = nullptr);
int CreateNewLayer(const CString& name, const KwCls::cad::LayerParam_T& style, AcDbObjectId& layerId,
                   AcDbDatabase* db = nullptr);

int SetLayer(AcDbEntity* entity, const CString& name, const AcCmColor& color);
// The same for an entity of the drawing, opened for write and closed here.
int SetLayer(const AcDbObjectId& entityId, const CString& name, const AcCmColor& color);

// 1 with the name of the layer numbered `number`, 0 (name unchanged) when the
// number names no layer.
int GetLayerNameOfNumber(int number, CString& name);

// Turns a layer off or on; 1 when the layer now has that state, 0 when it is
// missing or cannot be written.
int SetLayerOff(const CString& name, bool off, AcDbDatabase* db = nullptr);
// Whether the layer exists and is off.
bool IsLayerOff(const CString& name, AcDbDatabase* db = nullptr);

}  // namespace KwLayer
