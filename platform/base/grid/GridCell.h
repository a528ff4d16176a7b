#pragma once
// Cells of the product's grids: CGridCellBase, the plain text cell CGridCell
// and the combo cell CGridBtnCellCombo (a cell with a drop-down button whose
// list offers names, each standing for a value).
//
// Cells are runtime classes (IsKindOf, CreateObject), so a grid can be asked
// which kind a cell is and can make a cell of a given class.
#include <vector>

#include "mfc/dialogs/afxwin.h"

// Cell states.
#define GVIS_FOCUSED 0x0001
#define GVIS_SELECTED 0x0002
#define GVIS_DROPHILITED 0x0004
#define GVIS_READONLY 0x0008
#define GVIS_FIXED 0x0010
#define GVIS_FIXEDROW 0x0020
#define GVIS_FIXEDCOL 0x0040
#define GVIS_MODIFIED 0x0080

class CGridCellBase : public CObject {
  DECLARE_DYNAMIC(CGridCellBase)
 public:
  CGridCellBase() = default;
  ~CGridCellBase() override = default;

  virtual void SetText(LPCTSTR szText) { m_strText = szText ? szText : L""; }
  virtual LPCTSTR GetText() const { return m_strText.GetString(); }
  virtual void SetData(LPARAM lParam) { m_lParam = lParam; }
  virtual LPARAM GetData() const { return m_lParam; }
  virtual void SetState(DWORD nState) { m_nState = nState; }
  virtual DWORD GetState() const { return m_nState; }
  virtual void SetFormat(DWORD nFormat) { m_nFormat = nFormat; }
  virtual DWORD GetFormat() const { return m_nFormat; }
  BOOL IsFixed() const { return (m_nState & GVIS_FIXED) != 0; }
  BOOL IsReadOnly() const { return (m_nState & GVIS_READONLY) != 0; }
  // Copies text, data, state and format (a cell that changes class keeps them).
  virtual void operator=(const CGridCellBase& other);

 protected:
  CString m_strText;
  LPARAM m_lParam = 0;
  DWORD m_nState = 0;
  DWORD m_nFormat = 0;
};

class CGridCell : public CGridCellBase {
  DECLARE_DYNCREATE(CGridCell)
 public:
  CGridCell() = default;
};

// A combo cell: the names shown in its list and the values they stand for
// (a name without a value stands for itself). With CBS_DROPDOWNLIST only a
// listed name can be entered; with CBS_DROPDOWN (the default) any text.
class CGridBtnCellCombo : public CGridCell {
  DECLARE_DYNCREATE(CGridBtnCellCombo)
 public:
  CGridBtnCellCombo() = default;

  void SetComboString(const CStringArray& names);
  void SetComboValues(const CStringArray& values);
  const CStringArray& GetComboStringArray() const { return m_names; }
  const CStringArray& GetComboValueArray() const { return m_values; }
  void SetComboStyle(DWORD dwStyle) { m_style = dwStyle; }
  DWORD GetComboStyle() const { return m_style; }
  // Opens (or closes) the drop-down list; opening records what it offers in
  // the transcript. The list closes when the cell's edit ends.
  void ShowDropDown(BOOL bShow = TRUE);
  BOOL IsDroppedDown() const { return m_dropped; }
  // The value an entered text stands for: the value of the name it equals, or
  // the text itself. FALSE for a drop-down list given a text it does not offer.
  BOOL ValueOf(const CString& text, CString& value) const;

 private:
  CStringArray m_names;
  CStringArray m_values;
  DWORD m_style = CBS_DROPDOWN;
  BOOL m_dropped = FALSE;
};
