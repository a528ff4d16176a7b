#pragma once
// Names of component parameters that the module asks the project database for.
//
// The default elevation of a component is the value of one attribute, chosen
// by its type: "dibg" (bottom elevation) or "dbg" / "jdbg" (the others); see
// CProjectGdtz::GetBg. Bottombg and strDibg name the same attribute.
#include "mfc/afx.h"

struct CComParmsSet_ParmName {
  static constexpr LPCTSTR Vx_ParmType = L"Vx";  // parameter type of every attribute of this module
  static constexpr LPCTSTR Width = L"Width";     // width of aprons, drains, eaves, copings ...
  static constexpr LPCTSTR JMBian = L"JMBian";   // edge flags of a section, "|" between vertices
  static constexpr LPCTSTR JM = L"JM";           // section outline "x,y;x,y;..." of a projecting component
  static constexpr LPCTSTR Bottombg = L"dibg";   // bottom elevation
  static constexpr LPCTSTR SGDLB = L"SGDLB";     // segment category of a construction segment
  static constexpr LPCTSTR Kd = L"kd";           // post-cast strip width
  static constexpr LPCTSTR Hd = L"hd";           // thickness
  static constexpr LPCTSTR Sd = L"sd";           // depth of drains and pits
  static constexpr LPCTSTR Gd = L"gd";           // height
  static constexpr LPCTSTR Lbhd = L"lbhd";       // edge (parapet) width of a projecting component
  static constexpr LPCTSTR KS = L"KS";           // pit section
  // What gives a component its extent from bottom to top, the first one it
  // has: its thickness, else its depth (a drain is cut that far below its
  // top, a pit stands that high on its bottom), else its height.
  static constexpr LPCTSTR Thickness[] = {Hd, Sd, Gd};
};

namespace GjParam {
namespace Lxgj {
inline constexpr LPCTSTR strDibg = L"dibg";  // bottom elevation
inline constexpr LPCTSTR strDbg = L"dbg";    // top elevation
inline constexpr LPCTSTR strJdbg = L"jdbg";  // elevation of aprons, drains and eaves
}  // namespace Lxgj
}  // namespace GjParam
