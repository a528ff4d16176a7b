/*
 * Lets the user reorder the segments of one category in a list and passes the new orders on at OK.
 * Refresh loads the working database's segments with their orders, fills the category combo and
 * lists the first category. The up and down buttons swap orders in m_orders, which covers the
 * segments of every category and is what OK writes; the list shows one category of it. OK and
 * Cancel hide the window and reset the state, so Refresh has to run before the dialog is used
 * again.
 */
#include "ui/DlgOrderSGD.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "arx/ap/AcAxDocLock.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbPolyline.h"
#include "base/arxbase/KwFunCadSel.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/cls/KwCommon.h"
#include "entities/KwAcComponents.h"
#include "geometry/KwFormat.h"
#include "kernel/vxpub/VxPubFun.h"
#include "logic/CompLogicTarvel.h"
#include "mfc/dialogs/MessageBox.h"
#include "operations/TarvelSGD.h"
#include "project/AccessProject.h"
#include "resources/resource.h"
#include "ui/ListRowMove.h"

namespace {

// Joined by commas without blanks, because a blank ends an input on the AutoCAD command line that
// ZoomToEntity writes to.
CString FormatPoint3d(const AcGePoint3d& p) {
  return KwFormat::ToCStr(p.x) + L"," + KwFormat::ToCStr(p.y) + L"," + KwFormat::ToCStr(p.z);
}

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

}  // namespace

BEGIN_MESSAGE_MAP(CDlgOrderSGD, CAcUiDialog)
  ON_BN_CLICKED(IDOK, &CDlgOrderSGD::OnBnClickedOk)
  ON_BN_CLICKED(IDC_BUTTON_ORDER_UP, &CDlgOrderSGD::OnBnClickedUp)
  ON_BN_CLICKED(IDC_BUTTON_ORDER_DOWN, &CDlgOrderSGD::OnBnClickedDown)
  ON_CBN_SELCHANGE(IDC_COMBO_ORDER_SGDLB, &CDlgOrderSGD::OnCbnSelchangeCategory)
  ON_NOTIFY(NM_DBLCLK, IDC_LIST_ORDER_SGD, &CDlgOrderSGD::OnNMDblclkList)
  ON_BN_CLICKED(IDCANCEL, &CDlgOrderSGD::OnBnClickedCancel)
  ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CDlgOrderSGD::OnAcadKeepFocus)
END_MESSAGE_MAP()

CDlgOrderSGD::CDlgOrderSGD(CWnd* pParent) : CAcUiDialog(IDD_DIALOG_ORDERSGD, pParent) {}
CDlgOrderSGD::~CDlgOrderSGD() = default;

void CDlgOrderSGD::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_COMBO_ORDER_SGDLB, m_category);
  DDX_Control(pDX, IDC_LIST_ORDER_SGD, m_list);
}

BOOL CDlgOrderSGD::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  CenterWindow();
  // FillList, reached through Refresh, writes into column 1, so the columns must exist first.
  InitListColumns();
  Refresh();
  m_list.SetFocus();
  UpdateData(FALSE);
  return TRUE;
}

void CDlgOrderSGD::InitListColumns() {
  m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_TRACKSELECT | LVS_EX_FULLROWSELECT);
  m_list.InsertColumn(0, L"顺序", LVCFMT_LEFT, 100);
  m_list.InsertColumn(1, L"构件名称", LVCFMT_LEFT, 100);
}

void CDlgOrderSGD::Refresh() {
  Reset();
  CollectSgdEntities();
  FillCategoryCombo();
  // SetCurSel in FillCategoryCombo sends no selection-change notification, so the list is filled
  // by this call.
  OnCategoryChanged();
}

// The highlighted segment stays highlighted: only what the dialog remembers is cleared.
void CDlgOrderSGD::Reset() {
  m_ids.setLogicalLength(0);
  m_orders.clear();
  m_keepFocus = 0;
  m_highlighting = FALSE;
  m_highlighted = AcDbObjectId();
}

void CDlgOrderSGD::CollectSgdEntities() {
  VxPubFun::GetObjsOfKey(WorkingDb(), CKwAcSGD::desc(), m_ids);
  for (int i = 0; i < m_ids.length(); ++i) m_orders[m_ids[i]] = GetSGDOrder(m_ids[i]);
}

void CDlgOrderSGD::FillCategoryCombo() {
  m_category.ResetContent();
  CStringArray categories;
  CAccessProject_ProjectInfoTable().GetSGDLB(categories);
  for (INT_PTR i = 0; i < categories.GetSize(); ++i) m_category.AddString(categories.GetAt(i));
  if (m_category.GetCount() > 0) m_category.SetCurSel(0);
}

void CDlgOrderSGD::OnCategoryChanged() {
  int sel = m_category.GetCurSel();
  if (sel == CB_ERR) return;
  CString category;
  m_category.GetLBText(sel, category);
  FillList(category);
}

void CDlgOrderSGD::FilterIdsByCategory(const CString& category, AcDbObjectIdArray& kept) const {
  for (int i = 0; i < m_ids.length(); ++i) {
    int comId = -1;
    if (!VxPubFun::GetComIdFromObjId(m_ids[i], comId)) comId = -1;
    if (GetSGDCategory(comId) == category) kept.append(m_ids[i]);
  }
}

void CDlgOrderSGD::FillList(const CString& category) {
  AcDbObjectIdArray kept;
  FilterIdsByCategory(category, kept);
  std::vector<std::pair<int, AcDbObjectId>> rows;
  for (int i = 0; i < kept.length(); ++i) {
    auto found = m_orders.find(kept[i]);
    rows.emplace_back(found != m_orders.end() ? found->second : 0, kept[i]);
  }
  // Ascending orders; segments with equal orders keep the listing order.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  m_list.DeleteAllItems();
  for (size_t i = 0; i < rows.size(); ++i) {
    // The first column shows the position, not the stored order: orders 3, 7 and 12 appear as 1, 2
    // and 3.
    int row = m_list.InsertItem(static_cast<int>(i), kwcommon::CStr(static_cast<int>(i) + 1));
    m_list.SetItemText(row, 1, VxPubFun::GetComName(rows[i].second));
    // The row keeps its segment's id as an integer; SwapRows and the double-click turn it back
    // with setFromOldId.
    m_list.SetItemData(row, static_cast<DWORD_PTR>(rows[i].second.asOldId()));
  }
  if (m_list.GetItemCount() > 0) SelectRow(0);
}

int CDlgOrderSGD::GetSelectedRow(int& row) { return TarvelListRows::GetSelectedListRow(m_list, row); }
void CDlgOrderSGD::SelectRow(int row) { TarvelListRows::SelectListRow(m_list, row); }

// The rows exchange their names and segments; the row numbers stay. The two
// segments exchange their orders, so what OK writes follows the list.
void CDlgOrderSGD::SwapRows(int a, int b) {
  if (a == b) return;
  CString nameA = m_list.GetItemText(a, 1), nameB = m_list.GetItemText(b, 1);
  DWORD_PTR dataA = m_list.GetItemData(a), dataB = m_list.GetItemData(b);
  m_list.SetItemText(a, 1, nameB);
  m_list.SetItemText(b, 1, nameA);
  m_list.SetItemData(a, dataB);
  m_list.SetItemData(b, dataA);
  AcDbObjectId idA, idB;
  idA.setFromOldId(static_cast<Adesk::IntPtr>(dataA));
  idB.setFromOldId(static_cast<Adesk::IntPtr>(dataB));
  // Orders 3 and 7 become 7 and 3: the category keeps the same set of orders, and segments of
  // other categories are not touched.
  std::swap(m_orders[idA], m_orders[idB]);
}

void CDlgOrderSGD::OnBnClickedUp() {
  TarvelListRows::MoveSelectedListRow(m_list, -1, [this](int a, int b) { SwapRows(a, b); });
}

void CDlgOrderSGD::OnBnClickedDown() {
  TarvelListRows::MoveSelectedListRow(m_list, +1, [this](int a, int b) { SwapRows(a, b); });
}

void CDlgOrderSGD::OnCbnSelchangeCategory() { OnCategoryChanged(); }

void CDlgOrderSGD::CollectOrders(std::map<AcDbObjectId, int>& out) const {
  // Segments of every category are handed over, not just those listed.
  for (const auto& [id, order] : m_orders) {
    if (!KwFun::ent::GetObjectValid(id)) AfxMessageBox(L"无效id", MB_OK);
    out[id] = order;
  }
}

void CDlgOrderSGD::OnBnClickedOk() {
  // A modeless dialog changes the drawing outside any command.
  AcAxDocLock lock;
  // Hidden rather than ended, so the window and its controls live on.
  ShowWindow(SW_HIDE);
  std::map<AcDbObjectId, int> orders;
  CollectOrders(orders);
  CCompLogicTarvel::Instance()->Comp_SetSGDOrder(orders);
  Reset();
}

void CDlgOrderSGD::OnBnClickedCancel() {
  // The swaps exist only in m_orders and the list, so hiding and resetting discards them without
  // touching the drawing.
  ShowWindow(SW_HIDE);
  Reset();
}

void CDlgOrderSGD::OnNMDblclkList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  auto* item = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
  // A double-click beside the rows arrives with iItem -1.
  if (item->iItem < 0 || item->iItem >= m_list.GetItemCount()) return;
  AcDbObjectId id;
  id.setFromOldId(static_cast<Adesk::IntPtr>(m_list.GetItemData(item->iItem)));
  if (!KwFun::ent::IsKindOf(id, CKwAcSGD::desc())) return;
  // The drawing takes the keyboard: it is no window of this dialog.
  ::SetFocus(nullptr);
  ZoomToEntity(id);
}

void CDlgOrderSGD::ZoomToEntity(const AcDbObjectId& id) {
  AcDbPolyline outline;
  AcDbExtents extents;
  // Without an outline there is nothing to zoom to.
  if (!VxPubFun::GetBound(id, outline) || outline.getGeomExtents(extents) != Acad::eOk) return;
  // The previous highlight is taken off first, so that double-clicking through the list does not
  // leave a trail of highlighted segments.
  if (m_highlighting) KwFun::ent::UnHighLight(m_highlighted);
  KwFun::ent::HighLight(id);
  m_highlighted = id;
  m_highlighting = TRUE;
  // The command has the form "zoom w x1,y1,z1 x2,y2,z2", the two corners being the outline's
  // smallest and largest point.
  KwFun::cad::sendCmdLine(L"zoom w " + FormatPoint3d(extents.minPoint()) + L" " + FormatPoint3d(extents.maxPoint()), 1);
}

BOOL CDlgOrderSGD::PreTranslateMessage(MSG* pMsg) {
  // The first mouse move over the dialog activates it; the flag keeps later moves from doing so
  // again until OnAcadKeepFocus or Reset clears it.
  if (pMsg->message == WM_MOUSEMOVE && !m_keepFocus) {
    SetActiveWindow();
    m_keepFocus = 1;
  }
  return CAcUiDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlgOrderSGD::OnAcadKeepFocus(WPARAM, LPARAM) {
  // The answer is the state from before this call: once the cursor has left the client area, this
  // message still gets 1 and the next one 0. AutoCAD leaves the focus with the dialog for a
  // nonzero answer.
  const LRESULT kept = m_keepFocus;
  CPoint cursor;
  ::GetCursorPos(&cursor);
  CRect client;
  GetClientRect(&client);
  ClientToScreen(&client);
  m_keepFocus = client.PtInRect(cursor) ? 1 : 0;
  UpdateData(TRUE);
  return kept;
}
