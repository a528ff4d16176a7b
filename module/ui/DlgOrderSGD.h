#pragma once
// The modeless dialog "施工顺序": the construction segments (CKwAcSGD) of one
// segment category in the order they are built. The user moves rows up and
// down and double-clicks a row to zoom to its segment; OK writes the orders of
// every segment of the drawing, Cancel writes nothing. Both only hide the
// dialog: its manager (CManageDlgTarvel) creates it once and shows it again.
//
// What it holds between a refresh and the next reset:
// - the segment ids: every segment of the working database, in the order the
//   logic kernel lists them;
// - the orders: each segment's stored construction order (0 when it cannot be
//   opened). Moves exchange the orders of the two segments, so the stored
//   orders are permuted, never renumbered; moves made under one category stay
//   when another is chosen, and the list is rebuilt from them.
// The list shows the segments of the chosen category sorted by their orders
// (equal orders keep the listing order): column 0 the row number from 1,
// column 1 the component name, the item data the segment's id.
//
// Focus beside the drawing: the dialog takes the focus at a mouse move over it
// and keeps it while the cursor stays over it (WM_ACAD_KEEPFOCUS answers what
// the last check found).
#include <map>

#include "arx/adui/AdUi.h"
#include "arx/db/AcDbObjectId.h"

class CDlgOrderSGD : public CAcUiDialog {
 public:
  explicit CDlgOrderSGD(CWnd* pParent = nullptr);
  ~CDlgOrderSGD() override;

  // Reloads segments, orders, categories and the list.
  void Refresh();

  // What the dialog holds, for tests.
  const AcDbObjectIdArray& GetSegmentIds() const { return m_ids; }
  const std::map<AcDbObjectId, int>& GetOrders() const { return m_orders; }
  BOOL IsHighlighting() const { return m_highlighting; }
  AcDbObjectId GetHighlightedId() const { return m_highlighted; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnInitDialog() override;

  afx_msg void OnBnClickedOk();
  afx_msg void OnBnClickedUp();
  afx_msg void OnBnClickedDown();
  afx_msg void OnCbnSelchangeCategory();
  afx_msg void OnNMDblclkList(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnBnClickedCancel();
  afx_msg LRESULT OnAcadKeepFocus(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  void InitListColumns();
  void Reset();
  void CollectSgdEntities();
  void FillCategoryCombo();
  void OnCategoryChanged();
  void FillList(const CString& category);
  void FilterIdsByCategory(const CString& category, AcDbObjectIdArray& kept) const;
  int GetSelectedRow(int& row);
  void SelectRow(int row);
  void SwapRows(int a, int b);
  void CollectOrders(std::map<AcDbObjectId, int>& out) const;
  void ZoomToEntity(const AcDbObjectId& id);

  CComboBox m_category;
  CListCtrl m_list;
  AcDbObjectIdArray m_ids;
  std::map<AcDbObjectId, int> m_orders;
  int m_keepFocus = 0;
  BOOL m_highlighting = FALSE;
  AcDbObjectId m_highlighted;
};
