#pragma once
// The components service: per component type its layer, its display
// parameters and its place in the product's type lists.
//
// Contract:
// - GetGjLayerParamByComType fills the layer record of a component type:
//   "KW_施工段" for construction segments (818), "KW_建筑面积" for building
//   areas (812), "KW_天井" for light wells (810) and "KW_零星" for every other
//   type of this module, each with its colour index and "CONTINUOUS". For an
//   unknown type it answers FALSE and leaves the record as passed (an empty
//   layer name, colour index 7, "CONTINUOUS" when freshly constructed). The
//   floor argument (-1000: any floor) does not change the answer: layers are
//   the same on every floor.
// - GetGJDisAttParm fills a parameter set with the attributes the product
//   shows for a component (in its type's order, display names included), the
//   values being the component's own; FALSE for an unknown component.
// - Type lists: GetAllComTypeArray gives the type ids as decimal texts in list
//   order, each group (a multiple of 100) before its types; GetComTypeName the
//   name of a type or group id (empty when unknown). CGJType_ListArray is the
//   list of run mode 0 (this module's types), CGJ_GJType_ListArray that of the
//   other run mode (the product's whole-type list, walls 313 and 314 included).
#include "arx/db/AcCmColor.h"
#include "mfc/afx.h"
#include "project/Parms.h"

namespace KwCls {
namespace cad {
struct LayerParam_T {
  LayerParam_T();
  AcCmColor color;     // colour index 7 until filled
  CString strLineType;  // "CONTINUOUS" until filled
};
}  // namespace cad
}  // namespace KwCls

namespace VxPubCls {
struct GjLayerParam_T {
  CString strLayerName;               // empty until filled
  KwCls::cad::LayerParam_T layerParam;
};
}  // namespace VxPubCls

class CComsService {
 public:
  static CComsService* Instance();
  BOOL GetGjLayerParamByComType(short comType, VxPubCls::GjLayerParam_T& layer, int floorId = -1000);
  BOOL GetGJDisAttParm(int comId, CParms& parms);

 private:
  CComsService() = default;
};

class CGJType_ListArray {
 public:
  static BOOL GetAllComTypeArray(CStringArray& typeIds);
  static CString GetComTypeName(int typeId);
};

class CGJ_GJType_ListArray {
 public:
  static BOOL GetAllComTypeArray(CStringArray& typeIds);
  static CString GetComTypeName(int typeId);
};
