#pragma once
// TVOC: the component kinds of the entity library and small utilities on them.
#include "arx/acutResbuf.h"
#include "arx/db/AcDbPolyline.h"
#include "mfc/afx.h"

namespace TVOC {

enum TVOCType {
  TVOC_NONE = 0,
  TVOC_BUILDAREA = 1,     // 建筑面积
  TVOC_HJD = 2,           // 后浇带
  TVOC_OUTERCOM = 3,      // 出挑构件
  TVOC_PD = 4,            // 坡道
  TVOC_PSG = 5,           // 排水沟
  TVOC_SS = 6,            // 散水
  TVOC_STEP = 7,          // 台阶
  TVOC_TY = 8,            // 挑檐
  TVOC_WELL = 9,          // 天井
  TVOC_POINTCOM = 10,     // 点构件
  TVOC_LINECOM = 11,      // 线构件
  TVOC_AREACOM = 12,      // 面构件
  TVOC_CUBECOM = 13,      // 体构件
  TVOC_OUTERWALLNODE = 14,// 外墙节点
  TVOC_RAILING = 15,      // 栏杆
  TVOC_RAILINGBOARD = 16, // 栏板
  TVOC_PITOFWELL = 17,    // 井坑
  TVOC_YTYPZS = 18,       // 阳台雨篷装饰
  TVOC_YADING = 19,       // 压顶
  TVOC_STEPEX = 21,       // 自由台阶
  TVOC_PDEX = 22,         // 自由坡道
  TVOC_SGD = 23,          // 施工段
};

// The DXF type name(s) the kind's entities carry (comma-separated, as a
// selection filter takes them); 0 and the text unchanged for an unknown kind.
int GetComFilter(int kind, CString& filter);
// A new chain of one RTDXF0 (5020) item with those names; the caller releases
// it with acutRelRb. 0 and null for an unknown kind.
int GetComFilter(int kind, resbuf*& filter);

// The section diagram's widths of a line component: the width ("Width", else
// "hd", else "kd") and the left width (attribute "zkd" when it is a number,
// else half the width: the section centred on its line). 1 when a width was
// found; else 0 with both 0.
int GetWidthFromDiagram(int comId, double& leftWidth, double& width);

// The value with at most `precision` decimals, trailing zeros and a trailing
// point removed, never "-0"; 1 (0 and "0" for a value that is not finite).
int Double2CString(double value, CString& text, int precision = 8);

// Vertices, bulges, closed flag, normal and elevation of `src`; no widths. 1.
int CopyPolyNotWidth(const AcDbPolyline& src, AcDbPolyline& dst);

}  // namespace TVOC
