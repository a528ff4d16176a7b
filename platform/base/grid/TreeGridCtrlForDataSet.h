#pragma once
// CTreeGridCtrlForDataSet: a grid whose columns come from a grid face and
// whose data rows show the rows of a data set (NDataModelDataSet).
//
// The grid face (LoadGridXML) is the layout text the logic data library hands
// out (CGridFaceManager::GetGridFace):
//   <GridFace name="SGDLB" fixedRows="1" fixedCols="0">
//     <Column index="0" field="parmname" title="..." width="260" kind="tree" readonly="1"/>
//     <Column index="1" field="sgdlb" title="..." width="160" kind="combo"
//             listfield="listdataname" valuefield="listdatavalue" readonly="0"/>
//   </GridFace>
// `kind` is "text" (the default), "tree" (the tree column of CTreeComboGrid),
// "combo" (a combo cell that also takes typed text) or "combolist" (a combo
// cell that takes only its names). A combo cell's names are the text of the
// row's `listfield`, its values that of `valuefield` (defaults to the names),
// each entry ended by ";". The header row shows the titles. A face that does
// not parse, has no column or repeats an index is refused (FALSE) and the grid
// keeps its layout.
//
// Binding (BindDataSet): the grid gets the face's fixed rows plus one row per
// data-set row, grid row fixedRows + i - 1 showing data-set row i (so with one
// fixed row grid row r is data-set row r); each column shows its field. A
// cell's text written through the grid (SetItemText, an accepted edit) is
// written to the bound field too; when the data set refuses it (a text that is
// no number in a number field) the cell keeps its text as well. Changes made to
// the data set directly show after RefreshFromDataSet or a new BindDataSet.
// The grid does not own the data set; BindDataSet(nullptr) unbinds it (do so
// before deleting the data set).
#include <string>
#include <vector>

#include "base/grid/TreeGridCtrl.h"
#include "project/NDataModelDataSet.h"

class CTreeGridCtrlForDataSet : public CTreeGridCtrl {
  DECLARE_DYNAMIC(CTreeGridCtrlForDataSet)
 public:
  CTreeGridCtrlForDataSet();
  ~CTreeGridCtrlForDataSet() override;

  struct FaceColumn {
    int index = 0;
    CString field;
    CString title;
    int width = 100;
    CString kind;  // "text", "tree", "combo", "combolist"
    bool readOnly = false;
    CString listField;
    CString valueField;
  };

  BOOL LoadGridXML(LPCTSTR lpszXml);
  const std::vector<FaceColumn>& GetFaceColumns() const { return face_; }
  CString GetFaceName() const { return faceName_; }
  // The column showing a field, -1 when none does.
  int GetFieldColumn(LPCTSTR field) const;

  BOOL BindDataSet(NDataModelDataSet* pDataSet);
  NDataModelDataSet* GetDataSet() const { return dataSet_; }
  BOOL RefreshFromDataSet();
  // The data-set row a grid row shows (0 for a fixed row or without a data set).
  int GetDataSetRow(int nGridRow) const;

 protected:
  BOOL OnCellTextChanging(int nRow, int nCol, const CString& text) override;
  const FaceColumn* faceColumn(int col) const;

 private:
  void fillRow(int gridRow);
  std::vector<FaceColumn> face_;
  CString faceName_;
  int faceFixedRows_ = 1;
  int faceFixedCols_ = 0;
  NDataModelDataSet* dataSet_ = nullptr;
  bool filling_ = false;
};
