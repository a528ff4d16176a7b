#pragma once
// ComAct: the logic kernel's look-ups of components for the commands that
// create and measure them.
//
// - GetComLayer(comId, defaultLayer): the layer name the components service
//   gives the component's type (CComsService::GetGjLayerParamByComType, any
//   floor); `defaultLayer` for an id without a component row or a type whose
//   record names no layer. It only names the layer: a missing layer is not
//   created (KwLayer::SetLayer creates it when an entity is put on it).
// - GetWidth(id): the width of an entity that has one: a line-shaped entity
//   (line components, beams, insulation layers: the full width of the strip)
//   or a wall; 0 for every other entity, an id that does not open, and an
//   entity whose width is not a positive number.
#include "arx/db/AcDbObjectId.h"
#include "mfc/afx.h"

class ComAct {
 public:
  static CString GetComLayer(int comId, const CString& defaultLayer);
  static double GetWidth(const AcDbObjectId& id);
};
