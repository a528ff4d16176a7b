/*
 * Looks up a component kind for the DXF names a selection filter needs, reads a component's widths
 * from its attributes, and formats numbers as short text. Results come back through reference
 * parameters, with an int telling whether they were obtained.
 */
#include "entities/TVOC.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "entities/ComponentKinds.h"
#include "entities/KwAcEntity.h"
#include "entities/PolyTools.h"
#include "project/ComponentsContainer.h"

namespace TVOC {

int GetComFilter(int kind, CString& filter) {
  const tarvel::entities::ComponentKind* k = tarvel::entities::findKind(kind);
  if (k == nullptr) return 0;
  filter = k->desc()->dxfName();
  return 1;
}

int GetComFilter(int kind, resbuf*& filter) {
  filter = nullptr;
  const tarvel::entities::ComponentKind* k = tarvel::entities::findKind(kind);
  if (k == nullptr) return 0;
  return CKwAcEntity::GetFilterForClass(k->desc(), filter);
}

int GetWidthFromDiagram(int comId, double& leftWidth, double& width) {
  leftWidth = 0.0;
  width = 0.0;
  if (comId < 0) return 0;
  static const LPCTSTR kWidthNames[] = {L"Width", L"hd", L"kd"};
  double w = 0.0;
  bool found = false;
  // An attribute that is missing, not a number or negative passes the search on: with a Width of
  // -1 and an hd of 300 the width is 300, and the left width 150 unless zkd gives another.
  for (LPCTSTR name : kWidthNames) {
    CString text;
    if (CComponentsContainer::GetComAttribute(comId, name, text) && tarvel::entities::parseNumber(text, w) &&
        w >= 0.0) {
      found = true;
      break;
    }
  }
  if (!found) return 0;
  double left = w / 2.0;
  CString text;
  double l = 0.0;
  if (CComponentsContainer::GetComAttribute(comId, L"zkd", text) && tarvel::entities::parseNumber(text, l)) left = l;
  width = w;
  leftWidth = left;
  return 1;
}

int Double2CString(double value, CString& text, int precision) {
  if (!std::isfinite(value)) {
    text = L"0";
    return 0;
  }
  if (precision < 0) precision = 0;
  if (precision > 15) precision = 15;
  wchar_t buf[400];  // room for the largest double in fixed notation
  std::swprintf(buf, sizeof(buf) / sizeof(buf[0]), L"%.*f", precision, value);
  std::wstring s(buf);
  // Zeros are stripped only behind a decimal point, so 100 at precision 0 stays 100.
  if (s.find(L'.') != std::wstring::npos) {
    while (!s.empty() && s.back() == L'0') s.pop_back();
    if (!s.empty() && s.back() == L'.') s.pop_back();
  }
  // At precision 2, -0.001 prints as -0.00 and is stripped to -0, which becomes 0 here.
  if (s == L"-0") s = L"0";
  text = s.c_str();
  return 1;
}

int CopyPolyNotWidth(const AcDbPolyline& src, AcDbPolyline& dst) {
  tarvel::entities::copyNoWidth(src, dst);
  return 1;
}

}  // namespace TVOC
