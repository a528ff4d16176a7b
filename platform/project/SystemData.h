#pragma once
// System data shared by every project: the calculation rules, the grid face
// layouts of the dialogs, the data service's number lookup and the folder of
// the project file.
//
// Contract:
// - CQDDE_JSGZManager::LoadXML(name, text): with an empty text it loads the
//   rule set `name` of the system data ("SysDefRule", the system calculation
//   rules, ordered by id); with a text it reads that text instead, a rule list
//   of the form <Rules><Rule id="80401" name="散水面积"/>...</Rules> (attribute
//   values with the XML entities &amp; &lt; &gt; &quot; &apos;). Its data set
//   has the fields "id" (integer, the calculation-item id; id / 100 is the
//   component type) and "name" (text), one row per rule; the manager owns it.
//   An unknown rule set or malformed text answers FALSE and leaves the data
//   set empty.
// - CGridFaceManager::GetGridFace(name, text): the XML layout of a grid face;
//   "SGDLB" (the segment-category grid): <GridFace name="SGDLB" fixedRows="1">
//   with one <Column index=".." field=".." title=".." width=".." kind=".."/>
//   per column: column 0 the tree column on "parmname" (kind "tree",
//   read-only), column 1 the category on "sgdlb" (kind "combo"; its choices
//   come from the row's "listdataname" / "listdatavalue" texts, each entry
//   ended by ";"). FALSE for an unknown name.
// - VxPubFun::Data::GetDataFromDataServe(comId, parameter name): the number in
//   that attribute of the component (0 when the component or the attribute is
//   missing or the text is not a number). For the elevation parameters
//   ("dibg", "dbg", "jdbg") this is the default elevation of CProjectGdtz when
//   the name is the one the component's type uses.
// - CConnectManager::GetFileDir(0): the folder of the open project file with a
//   trailing "/", empty for an in-memory project, no project or another index.
#include "mfc/afx.h"
#include "project/NDataModelDataSet.h"

namespace VxPubFun {
namespace Data {
double GetDataFromDataServe(int comId, LPCTSTR parmName);
}  // namespace Data
}  // namespace VxPubFun

class CQDDE_JSGZManager {
 public:
  CQDDE_JSGZManager();
  BOOL LoadXML(LPCTSTR ruleSetName, LPCTSTR xmlText);
  NDataModelDataSet* GetDataSet() { return &m_dataSet; }

 private:
  NDataModelDataSet m_dataSet;
};

class CGridFaceManager {
 public:
  static BOOL GetGridFace(LPCTSTR name, CString& faceXml);
};

class CConnectManager {
 public:
  static CString GetFileDir(int database);
};
