#pragma once
// "指定构件分段": which calculation items of the picked components go to one
// construction segment. The available tree lists, under the root "全部", the
// component-type groups of the picked components, their types and each type's
// calculation items (the system rules whose id / 100 is the type); the user
// moves nodes between it and the chosen tree (">>", "<<", double-clicks).
// OK checks every chosen item against the segment category of the zone: an
// item whose rule row in the project's category table names another category
// (or that has no row) is refused, listed in the message and moved back. The
// result holds every item of every picked type with its chosen flag.
//
// Item data of the tree nodes: -2 the root, a group id (a multiple of 100),
// a type id, a calculation-item id; within a tree it names one node.
// Siblings stay in ascending order of item data.
#include "arx/db/AcDbObjectId.h"
#include "common/SGDInfo.h"
#include "mfc/dialogs/afxwin.h"
#include "project/SystemData.h"

class CFaceRecorder;
class NDataModelDataSet;

class CDlgGjSGDSet : public CDialog {
 public:
  explicit CDlgGjSGDSet(CWnd* pParent = nullptr);
  ~CDlgGjSGDSet() override;

  void SetSelection(const AcDbObjectIdArray& ids);
  // The segment: its component's category becomes the zone category.
  void SetZone(const AcDbObjectId& zoneId);
  // A new copy of each type's items, in type order, inserted into `result`;
  // the caller frees them.
  void GetResult(SGDInfoMap& result) const;

  const SGDInfoMap& GetItemsByType() const { return m_itemsByType; }
  const CString& GetZoneCategory() const { return m_zoneCategory; }
  const AcArray<int>& GetComTypes() const { return m_comTypes; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnBnClickedAdd();
  afx_msg void OnBnClickedRemove();
  afx_msg void OnNMDblclkAvailable(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnNMDblclkChosen(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnBnClickedOk();
  afx_msg void OnBnClickedCancel();
  afx_msg void OnNMClickAvailable(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnNMClickChosen(NMHDR* pNMHDR, LRESULT* pResult);

  DECLARE_MESSAGE_MAP()

 private:
  void LoadRules();
  void CollectSelectedTypes();
  void CollectRuleItems(int comType);
  void InitTrees();
  void FreeItems();

  // Depth-first from `node` (itself first) for the first node with the data; null when none.
  HTREEITEM FindChildByData(CTreeCtrl& tree, HTREEITEM node, INT_PTR data) const;
  // The same over every root of the tree.
  HTREEITEM FindInTree(CTreeCtrl& tree, INT_PTR data) const;
  void MoveCaretItem(CTreeCtrl& from, CTreeCtrl& to);
  void MoveItem(CTreeCtrl& from, CTreeCtrl& to, HTREEITEM item);
  // The target node of `item`, made (with its parent chain) when missing.
  HTREEITEM EnsureParentInTarget(CTreeCtrl& from, CTreeCtrl& to, HTREEITEM item);
  HTREEITEM CopyNode(CTreeCtrl& from, HTREEITEM item, CTreeCtrl& to, HTREEITEM targetParent);
  void MoveChildren(CTreeCtrl& from, CTreeCtrl& to, HTREEITEM item, HTREEITEM target);
  void DeleteItemAndEmptyParents(CTreeCtrl& tree, HTREEITEM item);
  // Marks an item of a type chosen or not.
  void MarkChosen(int comType, int parmId, int chosen);
  void EnableMoveButtons(BOOL add, BOOL remove);
  // An item was clicked, or the tree has a caret item.
  bool ClickReachesItem(CTreeCtrl& tree) const;

  void CollectChosen(CStringArray& failures);
  // 1 when the item's rule row in `table` names the zone category, else 0
  // (also for no table).
  int GetRuleCategory(const NDataModelDataSet* table, int parmId) const;
  void SaveTreeState();
  void SaveNode(CFaceRecorder& recorder, HTREEITEM node, const CString& key);

  CQDDE_JSGZManager m_rules;
  AcDbObjectIdArray m_selectedIds;
  AcArray<int> m_comTypes;
  CString m_zoneCategory;
  SGDInfoMap m_itemsByType;

  CTreeCtrl m_treeAvailable;
  CTreeCtrl m_treeChosen;
  CStatic m_staticCount;
  CButton m_buttonAdd;
  CButton m_buttonRemove;
};
