#pragma once
// CTreeColumn and CTreeComboGrid: a data-set grid whose tree column shows the
// rows as an outline.
//
// The tree: each data row has a level (1 the top); a row's children are the
// rows after it with a greater level, up to the next row of its level or
// less. A row is open or closed; the rows inside a closed row are hidden
// (height 0). Levels apply to the rows from the first tree row on, one level a
// row; changing the rows of the grid drops the tree (set it up again).
//
// In the transcript the tree column is indented by level, with "- " before an
// open and "+ " before a closed row that has children.
//
// User action: @expand CTRL row [0|1] opens, closes or toggles a row that has
// children (the click on its box).
#include <vector>

#include "base/grid/TreeGridCtrlForDataSet.h"

class CTreeColumn {
 public:
  // The tree over `count` levels from row `firstRow` of the grid's column
  // `column`. Levels must be 1 or more. Every row starts open.
  BOOL TreeSetup(CTreeGridCtrl* grid, int column, int firstRow, const unsigned char* levels, int count);
  void TreeClear();
  BOOL IsTreeSetUp() const { return grid_ != nullptr; }
  int GetTreeColumn() const { return column_; }
  // 0 for a row outside the tree.
  int GetTreeLevel(int row) const;
  BOOL TreeHasChildren(int row) const;
  BOOL IsTreeRowOpen(int row) const;
  // Opens every row above `level` and closes the others: rows up to that level show.
  void TreeDisplayOutline(int level);
  BOOL TreeRowExpand(int row);
  BOOL TreeRowCollapse(int row);
  BOOL TreeRowToggle(int row) { return IsTreeRowOpen(row) ? TreeRowCollapse(row) : TreeRowExpand(row); }

 private:
  void applyVisibility();
  bool inTree(int row) const { return grid_ && row >= first_ && row < first_ + static_cast<int>(levels_.size()); }
  CTreeGridCtrl* grid_ = nullptr;
  int column_ = 0;
  int first_ = 1;
  std::vector<int> levels_;
  std::vector<bool> open_;
};

class CTreeComboGrid : public CTreeGridCtrlForDataSet {
  DECLARE_DYNAMIC(CTreeComboGrid)
 public:
  CTreeComboGrid();
  ~CTreeComboGrid() override;

  // The tree over the data rows: column, first tree row, the levels and their count.
  BOOL SetTreeInfo(int nTreeColumn, int nFirstTreeRow, const unsigned char* pLevels, int nCount);
  CTreeColumn& GetTreeColumn() { return tree_; }
  const CTreeColumn& GetTreeColumn() const { return tree_; }

  bool performUserAction(tarvel::ui::Window& w, const tarvel::ui::UserAction& action, std::wstring& error) override;

 protected:
  void OnRowsChanged() override;
  std::wstring DescribeCell(int nRow, int nCol) const override;

 private:
  CTreeColumn tree_;
};
