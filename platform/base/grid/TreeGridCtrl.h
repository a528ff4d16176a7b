#pragma once
// CTreeGridCtrl: the product's grid control, a table of cells with fixed
// (header) rows and columns, attached to a custom control of the window class
// "CGridCtrl" in a dialog template (DDX_Control) or made with Create.
//
// Rows and columns count from 0; the fixed rows come first, so with one fixed
// row the data rows are 1 ... GetRowCount() - 1. A row whose height is 0 is
// hidden (the tree column hides the rows of closed branches).
//
// Notifications to the parent (WM_NOTIFY):
//   NM_CLICK, NM_DBLCLK       NM_GRIDVIEW with the cell's row and column
//   GVN_BEGINLABELEDIT        GV_DISPINFO with the cell and its text; a non-zero
//                             answer refuses the edit
//   GVN_ENDLABELEDIT (-179)   GV_DISPINFO with the cell and the entered text;
//                             the answer starts at 1, and 0 refuses the edit:
//                             the cell keeps its text. Otherwise the cell takes
//                             the text (a combo cell the value its name stands for)
// A refused edit is recorded in the transcript.
//
// User actions (directives, see mfc/dialogs/Driver.h):
//   @click CTRL row col | @dblclick CTRL row col   focus the cell, then NM_CLICK / NM_DBLCLK
//   @cell CTRL row col value                       edit the cell (begin, end); refused for
//                                                  fixed, read-only or hidden cells
#include <memory>
#include <vector>

#include "base/grid/GridCell.h"
#include "mfc/dialogs/Scriptable.h"

#define GRIDCTRL_CLASSNAME L"CGridCtrl"

#define GVN_BEGINLABELEDIT (0U - 178U)
#define GVN_ENDLABELEDIT (0U - 179U)
#define GVN_SELCHANGED (0U - 181U)

#define GVIF_TEXT 0x0001
#define GVIF_STATE 0x0004
#define GVIF_PARAM 0x0008

struct GV_ITEM {
  UINT mask = GVIF_TEXT;
  int row = -1;
  int col = -1;
  UINT nState = 0;
  CString strText;
  LPARAM lParam = 0;
};

struct NM_GRIDVIEW {
  NMHDR hdr;
  int iRow;
  int iColumn;
};

struct GV_DISPINFO {
  NMHDR hdr;
  GV_ITEM item;
};

struct CCellID {
  int row = -1;
  int col = -1;
  CCellID() = default;
  CCellID(int r, int c) : row(r), col(c) {}
  bool IsValid() const { return row >= 0 && col >= 0; }
  bool operator==(const CCellID& o) const { return row == o.row && col == o.col; }
};

class CTreeGridCtrl : public CWnd, public tarvel::ui::ScriptTarget {
  DECLARE_DYNAMIC(CTreeGridCtrl)
 public:
  CTreeGridCtrl();
  ~CTreeGridCtrl() override;

  // A child window of the class "CGridCtrl" (which must be registered).
  BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle = WS_CHILD | WS_TABSTOP | WS_VISIBLE);

  // ---- size
  BOOL SetRowCount(int nRows);
  BOOL SetColumnCount(int nCols);
  int GetRowCount() const { return static_cast<int>(rows_.size()); }
  int GetColumnCount() const { return cols_; }
  // Fixed rows and columns; the counts grow the grid when it is smaller.
  BOOL SetFixedRowCount(int nFixedRows);
  BOOL SetFixedColumnCount(int nFixedCols);
  int GetFixedRowCount() const { return fixedRows_; }
  int GetFixedColumnCount() const { return fixedCols_; }
  // Inserts a row before `nRow` (-1: at the end) and answers its index, -1 when refused.
  int InsertRow(LPCTSTR strHeading, int nRow = -1);
  BOOL DeleteRow(int nRow);
  BOOL DeleteNonFixedRows();
  BOOL DeleteAllItems();

  // ---- cells
  BOOL IsValid(int nRow, int nCol) const;
  CGridCellBase* GetCell(int nRow, int nCol) const;
  // Replaces the cell with one of the class (text, data and state kept).
  BOOL SetCellType(int nRow, int nCol, CRuntimeClass* pRuntimeClass);
  BOOL SetItemText(int nRow, int nCol, LPCTSTR str);
  CString GetItemText(int nRow, int nCol) const;
  BOOL SetItemData(int nRow, int nCol, LPARAM lParam);
  LPARAM GetItemData(int nRow, int nCol) const;
  BOOL SetItemState(int nRow, int nCol, UINT state);
  UINT GetItemState(int nRow, int nCol) const;
  BOOL IsCellEditable(int nRow, int nCol) const;
  void SetEditable(BOOL bEditable = TRUE) { editable_ = bEditable != FALSE; }
  BOOL IsEditable() const { return editable_; }

  // ---- layout
  BOOL SetColumnWidth(int nCol, int width);
  int GetColumnWidth(int nCol) const;
  BOOL SetRowHeight(int nRow, int height);
  int GetRowHeight(int nRow) const;
  BOOL IsRowVisible(int nRow) const { return GetRowHeight(nRow) > 0; }
  void SetDefaultRowHeight(int h) { defaultRowHeight_ = h > 0 ? h : 20; }
  int GetDefaultRowHeight() const { return defaultRowHeight_; }

  // ---- focus
  CCellID SetFocusCell(int nRow, int nCol);
  CCellID GetFocusCell() const { return focus_; }

  void Refresh() { Invalidate(); }

  // ---- the directive dispatcher
  bool performUserAction(tarvel::ui::Window& w, const tarvel::ui::UserAction& action, std::wstring& error) override;
  void describeState(const tarvel::ui::Window& w, std::wstring& out, const std::wstring& indent) const override;
  std::wstring describeHeader(const tarvel::ui::Window& w) const override;

 protected:
  // Hooks for the grids built on this one.
  // A cell's text is about to change (programmatically or by an accepted
  // edit); FALSE refuses the change.
  virtual BOOL OnCellTextChanging(int nRow, int nCol, const CString& text) { return TRUE; }
  // Rows were added, removed or the row count changed.
  virtual void OnRowsChanged() {}
  // The text of a cell in the transcript (the tree column indents it).
  virtual std::wstring DescribeCell(int nRow, int nCol) const;
  // The edit of a cell as the user does it: begin, end, take or refuse.
  bool EditCell(int nRow, int nCol, const CString& text, std::wstring& error);
  LRESULT SendGridNotify(UINT code, int nRow, int nCol);

 private:
  using Row = std::vector<std::unique_ptr<CGridCellBase>>;
  Row makeRow() const;
  void markFixed();
  std::vector<Row> rows_;
  std::vector<int> rowHeights_;
  std::vector<int> colWidths_;
  int cols_ = 0;
  int fixedRows_ = 0;
  int fixedCols_ = 0;
  int defaultRowHeight_ = 20;
  bool editable_ = true;
  CCellID focus_;
};
