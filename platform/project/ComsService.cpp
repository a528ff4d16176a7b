#include "project/ComsService.h"

#include <map>

#include "project/detail/Catalog.h"
#include "project/detail/Guard.h"

using namespace tarvel::project;

KwCls::cad::LayerParam_T::LayerParam_T() : strLineType(L"CONTINUOUS") { color.setColorIndex(7); }

CComsService* CComsService::Instance() {
  static CComsService service;
  return &service;
}

BOOL CComsService::GetGjLayerParamByComType(short comType, VxPubCls::GjLayerParam_T& layer, int floorId) {
  const catalog::ComTypeDef* def = catalog::findComType(comType);
  if (!def) return FALSE;
  layer.strLayerName = def->layer;
  layer.layerParam.color.setColorIndex(static_cast<Adesk::UInt16>(def->colour));
  layer.layerParam.strLineType = L"CONTINUOUS";
  return TRUE;
}

BOOL CComsService::GetGJDisAttParm(int comId, CParms& parms) {
  return guarded(FALSE, [&](ProjectStore& s) -> BOOL {
    auto c = s.component(comId);
    if (!c) return FALSE;
    const catalog::ComTypeDef* def = catalog::findComType(c->comType);
    if (!def) return FALSE;
    std::map<std::wstring, std::wstring> values;
    for (const auto& a : s.attributes(comId))
      if (a.parmType == catalog::kParmTypeVx) values[a.name] = a.value;
    for (const auto& a : def->attrs) {
      if (!a.shown) continue;
      auto it = values.find(a.name);
      if (it == values.end()) continue;  // an attribute the component does not have is not shown
      parms.Add(CParm(a.name, a.disName, it->second.c_str()));
    }
    return TRUE;
  });
}

namespace {
BOOL fillTypeList(const std::vector<int>& list, CStringArray& typeIds) {
  typeIds.RemoveAll();
  for (int t : list) typeIds.Add(CString(std::to_wstring(t).c_str()));
  return TRUE;
}
}  // namespace

BOOL CGJType_ListArray::GetAllComTypeArray(CStringArray& typeIds) { return fillTypeList(catalog::moduleTypeList(), typeIds); }
CString CGJType_ListArray::GetComTypeName(int typeId) { return catalog::typeName(typeId).c_str(); }
BOOL CGJ_GJType_ListArray::GetAllComTypeArray(CStringArray& typeIds) { return fillTypeList(catalog::productTypeList(), typeIds); }
CString CGJ_GJType_ListArray::GetComTypeName(int typeId) { return catalog::typeName(typeId).c_str(); }
