#include "base/projarx/CreateEntityPubFun.h"

#include <vector>

#include "base/cls/ErrLog.h"
#include "base/cls/KwCommon.h"
#include "project/ComponentsContainer.h"
#include "project/ParmNames.h"

namespace CreateEntityPubFun {

namespace {

struct LocalVertex {
  double x, y, bulge;
};

// A section in the section's own coordinates.
struct LocalSection {
  std::vector<LocalVertex> verts;
  CStringArray flags;
};

bool attribute(int comId, LPCTSTR name, CString& value) {
  value.Empty();
  if (!CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Vx_ParmType, name, value)) return false;
  value.Trim();
  return !value.IsEmpty();
}

bool number(const CString& text, double& value) {
  if (!kwcommon::IsNumeric(text)) return false;
  value = _wtof(text.GetString());
  return true;
}

void reportBad(int comId, LPCTSTR name, const CString& text) {
  CErrLog::Instance()->PrintErrorMsg(L"CreateEntityPubFun::GetSectionPolyLine 构件%d的截面属性%s有误：%s", 800, comId,
                                     name, text);
}

enum class Rule { None, Made, Bad };

Rule outlineSection(int comId, LocalSection& out) {
  CString jm;
  if (!attribute(comId, CComParmsSet_ParmName::JM, jm)) return Rule::None;
  CStringArray items;
  kwcommon::Split(jm, L";", items);
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    CString item = items[i];
    item.Trim();
    if (item.IsEmpty() && i == items.GetSize() - 1) break;  // a closing ";"
    CStringArray xyb;
    kwcommon::Split(item, L",", xyb);
    LocalVertex v{0, 0, 0};
    if ((xyb.GetSize() != 2 && xyb.GetSize() != 3) || !number(xyb[0], v.x) || !number(xyb[1], v.y) ||
        (xyb.GetSize() == 3 && !number(xyb[2], v.bulge))) {
      reportBad(comId, CComParmsSet_ParmName::JM, jm);
      return Rule::Bad;
    }
    out.verts.push_back(v);
  }
  if (out.verts.size() < 3) {
    reportBad(comId, CComParmsSet_ParmName::JM, jm);
    return Rule::Bad;
  }
  CString flags;
  CStringArray split;
  if (attribute(comId, CComParmsSet_ParmName::JMBian, flags)) kwcommon::Split(flags, L"|", split);
  for (size_t i = 0; i < out.verts.size(); ++i)
    out.flags.Add(static_cast<INT_PTR>(i) < split.GetSize() ? split[static_cast<INT_PTR>(i)] : CString());
  return Rule::Made;
}

void rectangle(double x0, double y0, double x1, double y1, LocalSection& out) {
  out.verts = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
  for (int i = 0; i < 4; ++i) out.flags.Add(CString());
}

Rule pitSection(int comId, LocalSection& out) {
  CString ks;
  if (!attribute(comId, CComParmsSet_ParmName::KS, ks)) return Rule::None;
  CString text = ks;
  text.Replace(L'x', L'*');
  text.Replace(L'X', L'*');
  text.Replace(L'×', L'*');
  CStringArray ab;
  kwcommon::Split(text, L"*", ab);
  double a = 0, b = 0;
  if (ab.GetSize() != 2 || !number(ab[0], a) || !number(ab[1], b) || a <= 0 || b <= 0) {
    reportBad(comId, CComParmsSet_ParmName::KS, ks);
    return Rule::Bad;
  }
  rectangle(-a / 2, -b / 2, a / 2, b / 2, out);
  return Rule::Made;
}

Rule crossSection(int comId, LocalSection& out) {
  CString widthText, thickText;
  LPCTSTR widthName = CComParmsSet_ParmName::Width;
  if (!attribute(comId, widthName, widthText)) {
    widthName = CComParmsSet_ParmName::Kd;
    if (!attribute(comId, widthName, widthText)) return Rule::None;
  }
  LPCTSTR thickName = nullptr;
  for (LPCTSTR name : CComParmsSet_ParmName::Thickness) {
    if (attribute(comId, name, thickText)) {
      thickName = name;
      break;
    }
  }
  if (!thickName) return Rule::None;
  double w = 0, t = 0;
  if (!number(widthText, w) || w <= 0) {
    reportBad(comId, widthName, widthText);
    return Rule::Bad;
  }
  if (!number(thickText, t) || t <= 0) {
    reportBad(comId, thickName, thickText);
    return Rule::Bad;
  }
  rectangle(-w / 2, 0, w / 2, t, out);
  return Rule::Made;
}

}  // namespace

void CSectioninfo::ToPolyline(AcDbPolyline& out) const {
  out.reset(false, 0);
  const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(m_normal);
  out.setNormal(m_normal);
  for (int i = 0; i < m_pts.length(); ++i) {
    AcGePoint3d p = toPlane * m_pts[i];
    if (i == 0) out.setElevation(p.z);
    out.addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(p.x, p.y), i < m_bulges.length() ? m_bulges[i] : 0.0);
  }
  out.setClosed(true);
}

int GetSectionPolyLine(int comId, const AcGePoint3d& point, const AcGeVector3d& normal, CSectioninfoArray& sections) {
  AcGeVector3d n = normal.normal();
  return GetSectionPolyLine(comId, point, normal, n.crossProduct(n.perpVector()), sections);
}

int GetSectionPolyLine(int comId, const AcGePoint3d& point, const AcGeVector3d& normal,
                       const AcGeVector3d& direction, CSectioninfoArray& sections) {
  sections.RemoveAll();
  if (normal.isZeroLength()) return 0;
  const AcGeVector3d n = normal.normal();
  AcGeVector3d y = direction.orthoProject(n);
  if (y.isZeroLength()) return 0;
  y.normalize();
  const AcGeVector3d x = y.crossProduct(n);

  LocalSection local;
  Rule rule = Rule::None;
  for (auto make : {&outlineSection, &pitSection, &crossSection}) {
    rule = make(comId, local);
    if (rule != Rule::None) break;
  }
  if (rule != Rule::Made) return 0;

  CSectioninfo info;
  info.m_normal = n;
  for (const LocalVertex& v : local.verts) {
    info.m_pts.append(point + x * v.x + y * v.y);
    info.m_bulges.append(v.bulge);
  }
  info.m_edgeFlags.Copy(local.flags);
  sections.Add(info);
  return static_cast<int>(sections.GetSize());
}

}  // namespace CreateEntityPubFun
