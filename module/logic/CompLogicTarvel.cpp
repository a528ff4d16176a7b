#include "logic/CompLogicTarvel.h"

#include <cwchar>

#include "base/arxbase/KwLayer.h"
#include "base/cls/KwCommon.h"
#include "common/ModuleSingleton.h"
#include "project/AccessProject.h"
#include "project/VxComponentManager.h"

namespace {

constexpr int kLightWellKind = 9;
constexpr short kLightWellComType = 810;
const wchar_t* const kLightWellDefaultName = L"TJ";

// The layer record of a component's type: the components service's record,
// with the drawing's layer "0" when the type names no layer.
void FillLayerRecord(int comId, VxPubCls::GjLayerParam_T& layer) {
  short comType = CVxComponentManager::Instance()->GetComType(comId);
  CComsService::Instance()->GetGjLayerParamByComType(comType, layer, -1000);
  if (layer.strLayerName.IsEmpty()) layer.strLayerName = L"0";
}

// Makes sure the working drawing has the record's layer; `created` tells
// whether this call made it.
bool EnsureLayer(const VxPubCls::GjLayerParam_T& layer, bool& created) {
  created = false;
  if (KwLayer::HasLayer(layer.strLayerName)) return true;
  if (!KwLayer::CreateNewLayer(layer.strLayerName, layer.layerParam)) return false;
  created = KwLayer::HasLayer(layer.strLayerName);
  return created;
}

// A whole decimal integer (blanks around it allowed).
bool ParseId(const CString& text, int& value) {
  const wchar_t* begin = text.GetString();
  wchar_t* end = nullptr;
  long parsed = std::wcstol(begin, &end, 10);
  if (end == begin) return false;
  while (*end == L' ' || *end == L'\t') ++end;
  if (*end != L'\0') return false;
  value = static_cast<int>(parsed);
  return true;
}

}  // namespace

CCompLogicTarvel* CCompLogicTarvel::Instance() { return GetOrCreateModuleSingleton<CCompLogicTarvel>(); }

CCompLogicTarvel::~CCompLogicTarvel() = default;

void DeleteCompLogicTarvel() { DeleteModuleSingleton<CCompLogicTarvel>(); }

int CCompLogicTarvel::GetComIdOfType(int kind) {
  CVxComponentManager* manager = CVxComponentManager::Instance();
  if (kind != kLightWellKind) return manager->GetCurComID();

  // Light wells all use the floor's first light-well definition.
  int floorId = manager->GetCurFloorID();
  CAccessProject_ComponentsTable table;
  CString text;
  table.GetComsListData(text, floorId, kLightWellComType);
  CStringArray names, ids;
  kwcommon::Split(text, L";", L"\\", names, ids);
  if (ids.GetSize() > 0) {
    int comId = -1;
    return ParseId(ids[0], comId) ? comId : -1;
  }
  int newId = -1;
  if (!table.InsertGJ(kLightWellComType, floorId, kLightWellDefaultName, newId)) return -1;
  return newId;
}

int CCompLogicTarvel::GetComLayer(int comId, VxPubCls::GjLayerParam_T& layer) {
  FillLayerRecord(comId, layer);
  bool created = false;
  return EnsureLayer(layer, created) ? 1 : 0;
}

CString CCompLogicTarvel::GetComName(int comId) { return CVxComponentManager::Instance()->GetComName(comId); }
