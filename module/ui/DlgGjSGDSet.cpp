/*
 * Moves nodes between two trees that share one hierarchy: root, type group, type, calculation
 * item. InitTrees builds the available tree from the picked entities' types and the system rules,
 * while m_itemsByType holds the items themselves. CopyNode links the two: when it copies an item
 * node it also sets that item's chosen flag. OK checks the items by these flags, moves refused
 * ones back and records the chosen tree. SetSelection has to come before the dialog opens and
 * SetZone before OK, which compares with the zone's category.
 */
#include "ui/DlgGjSGDSet.h"

#include <algorithm>
#include <memory>

#include "base/cls/KwCommon.h"
#include "base/ui/FaceRecorder.h"
#include "kernel/vxpub/VxPubFun.h"
#include "mfc/dialogs/MessageBox.h"
#include "operations/TarvelSGD.h"
#include "project/AccessProject.h"
#include "project/ComsService.h"
#include "resources/resource.h"

namespace {

// Negative, so it equals no group, type or item id, and CopyNode's test for a positive parent does
// not take the root for a type.
const INT_PTR kRootData = -2;
const wchar_t* const kRootText = L"全部";
const wchar_t* const kRecorderName = L"SegSGDFQ";
const wchar_t* const kTreeKey = L"TreeNode";

INT_PTR DataOf(const CTreeCtrl& tree, HTREEITEM item) { return static_cast<INT_PTR>(tree.GetItemData(item)); }

// Integer division drops the last two digits: type 1203 gives 12 * 100 = 1200.
int GroupOf(int comType) { return comType / 100 * 100; }

}  // namespace

BEGIN_MESSAGE_MAP(CDlgGjSGDSet, CDialog)
  ON_BN_CLICKED(IDC_BUTTON_ADD, &CDlgGjSGDSet::OnBnClickedAdd)
  ON_BN_CLICKED(IDC_BUTTON_REMOVE, &CDlgGjSGDSet::OnBnClickedRemove)
  ON_NOTIFY(NM_DBLCLK, IDC_TREE_AVAILABLE, &CDlgGjSGDSet::OnNMDblclkAvailable)
  ON_NOTIFY(NM_DBLCLK, IDC_TREE_CHOSEN, &CDlgGjSGDSet::OnNMDblclkChosen)
  ON_BN_CLICKED(IDOK, &CDlgGjSGDSet::OnBnClickedOk)
  ON_BN_CLICKED(IDCANCEL, &CDlgGjSGDSet::OnBnClickedCancel)
  ON_NOTIFY(NM_CLICK, IDC_TREE_AVAILABLE, &CDlgGjSGDSet::OnNMClickAvailable)
  ON_NOTIFY(NM_CLICK, IDC_TREE_CHOSEN, &CDlgGjSGDSet::OnNMClickChosen)
END_MESSAGE_MAP()

CDlgGjSGDSet::CDlgGjSGDSet(CWnd* pParent) : CDialog(IDD_DIALOG_GJSGDSET, pParent) {}

CDlgGjSGDSet::~CDlgGjSGDSet() { FreeItems(); }

void CDlgGjSGDSet::FreeItems() {
  // The map holds plain pointers that it owns; clearing it without these deletes would leak the
  // arrays.
  for (auto& [type, items] : m_itemsByType) delete items;
  m_itemsByType.clear();
}

void CDlgGjSGDSet::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TREE_AVAILABLE, m_treeAvailable);
  DDX_Control(pDX, IDC_TREE_CHOSEN, m_treeChosen);
  DDX_Control(pDX, IDC_STATIC_GJCOUNT, m_staticCount);
  DDX_Control(pDX, IDC_BUTTON_ADD, m_buttonAdd);
  DDX_Control(pDX, IDC_BUTTON_REMOVE, m_buttonRemove);
}

void CDlgGjSGDSet::SetSelection(const AcDbObjectIdArray& ids) { m_selectedIds = ids; }

void CDlgGjSGDSet::SetZone(const AcDbObjectId& zoneId) {
  int comId = -1;
  if (!VxPubFun::GetComIdFromObjId(zoneId, comId)) comId = -1;
  m_zoneCategory = GetSGDCategory(comId);
}

void CDlgGjSGDSet::GetResult(SGDInfoMap& result) const {
  for (const auto& [type, items] : m_itemsByType) {
    auto* copy = new CArray<SGDInfo>;
    copy->Copy(*items);
    auto [it, inserted] = result.emplace(type, copy);
    if (!inserted) {
      // The caller's map already holds this type: its array is replaced, not leaked.
      delete it->second;
      it->second = copy;
    }
  }
}

BOOL CDlgGjSGDSet::OnInitDialog() {
  CDialog::OnInitDialog();
  CString count;
  count.Format(L"已选择%d个构件", m_selectedIds.length());
  m_staticCount.SetWindowText(count);
  LoadRules();
  InitTrees();
  UpdateData(FALSE);
  EnableMoveButtons(FALSE, FALSE);
  return TRUE;
}

void CDlgGjSGDSet::LoadRules() {
  m_rules.LoadXML(L"SysDefRule", L"");
  // CollectRuleItems stores the items in this row order and InitTrees appends their nodes in it;
  // CopyNode relies on siblings ascending by id.
  m_rules.GetDataSet()->AddSortField(L"id", 1);
  CollectSelectedTypes();
}

void CDlgGjSGDSet::CollectSelectedTypes() {
  m_comTypes.removeAll();
  for (int i = 0; i < m_selectedIds.length(); ++i) {
    int type = VxPubFun::GetComTypeFromObjId(m_selectedIds[i]);
    if (!m_comTypes.contains(type)) m_comTypes.append(type);
  }
  // Sorted, so that the types appended under a group ascend from the start. Types of 0 or less
  // stay in this list and are passed over by InitTrees.
  std::sort(m_comTypes.begin(), m_comTypes.end());
}

void CDlgGjSGDSet::CollectRuleItems(int comType) {
  // The map would refuse a second array for the same type, and that array, already released from
  // its owner, would leak.
  if (m_itemsByType.count(comType)) return;
  auto items = std::make_unique<CArray<SGDInfo>>();
  NDataModelDataSet* rules = m_rules.GetDataSet();
  // Every rule row counts, the last one included.
  for (int r = 1; r <= rules->GetRowCount(); ++r) {
    int id = rules->GetAsInteger(r, L"id");
    // Rule 120305 belongs to type 120305 / 100 = 1203. A type without rules still gets an empty
    // array, which the at() call in InitTrees needs.
    if (id / 100 != comType) continue;
    SGDInfo info;
    info.comType = comType;
    info.parmId = id;
    info.itemName = rules->GetAsString(r, L"name");
    info.chosen = 0;
    items->Add(info);
  }
  m_itemsByType.emplace(comType, items.release());
}

void CDlgGjSGDSet::InitTrees() {
  // The old arrays go together with their chosen flags, in step with the emptied chosen tree.
  FreeItems();
  m_treeAvailable.DeleteAllItems();
  m_treeChosen.DeleteAllItems();
  // A picked entity without a component type has no calculation items and no node.
  for (int type : m_comTypes)
    if (type > 0) CollectRuleItems(type);
  AcArray<int> groups;
  for (int type : m_comTypes)
    if (type > 0 && !groups.contains(GroupOf(type))) groups.append(GroupOf(type));
  std::sort(groups.begin(), groups.end());
  if (groups.isEmpty()) return;

  HTREEITEM root = m_treeAvailable.InsertItem(kRootText);
  m_treeAvailable.SetItemData(root, static_cast<DWORD_PTR>(kRootData));
  for (int group : groups) {
    HTREEITEM groupNode = m_treeAvailable.InsertItem(CGJType_ListArray::GetComTypeName(group), root);
    m_treeAvailable.SetItemData(groupNode, static_cast<DWORD_PTR>(group));
    for (int type : m_comTypes) {
      if (type <= 0 || GroupOf(type) != group) continue;
      HTREEITEM typeNode = m_treeAvailable.InsertItem(CGJType_ListArray::GetComTypeName(type), groupNode);
      m_treeAvailable.SetItemData(typeNode, static_cast<DWORD_PTR>(type));
      const CArray<SGDInfo>& items = *m_itemsByType.at(type);
      for (INT_PTR k = 0; k < items.GetSize(); ++k) {
        HTREEITEM itemNode = m_treeAvailable.InsertItem(items[k].itemName, typeNode);
        m_treeAvailable.SetItemData(itemNode, static_cast<DWORD_PTR>(items[k].parmId));
      }
    }
  }
}

HTREEITEM CDlgGjSGDSet::FindChildByData(CTreeCtrl& tree, HTREEITEM node, INT_PTR data) const {
  if (!node) return nullptr;
  if (DataOf(tree, node) == data) return node;
  for (HTREEITEM child = tree.GetChildItem(node); child; child = tree.GetNextSiblingItem(child))
    if (HTREEITEM found = FindChildByData(tree, child, data)) return found;
  return nullptr;
}

HTREEITEM CDlgGjSGDSet::FindInTree(CTreeCtrl& tree, INT_PTR data) const {
  for (HTREEITEM root = tree.GetRootItem(); root; root = tree.GetNextSiblingItem(root))
    if (HTREEITEM found = FindChildByData(tree, root, data)) return found;
  return nullptr;
}

void CDlgGjSGDSet::MoveCaretItem(CTreeCtrl& from, CTreeCtrl& to) {
  if (HTREEITEM caret = from.GetSelectedItem()) MoveItem(from, to, caret);
}

void CDlgGjSGDSet::MoveItem(CTreeCtrl& from, CTreeCtrl& to, HTREEITEM item) {
  // The node may already stand in the target because some of its children were moved earlier; the
  // rest are then merged into it. The source is deleted last, since the copying reads its texts,
  // data and open states.
  HTREEITEM target = FindInTree(to, DataOf(from, item));
  if (!target) target = EnsureParentInTarget(from, to, item);
  if (!target) return;
  MoveChildren(from, to, item, target);
  DeleteItemAndEmptyParents(from, item);
}

// Climbs until an ancestor exists in the target, then copies one node per level on the way back.
// Moving item 120305 into an empty tree makes the root, 1200, 1203 and 120305, without the
// siblings of these nodes.
HTREEITEM CDlgGjSGDSet::EnsureParentInTarget(CTreeCtrl& from, CTreeCtrl& to, HTREEITEM item) {
  HTREEITEM parent = from.GetParentItem(item);
  if (!parent) {
    HTREEITEM root = to.InsertItem(kRootText);
    to.SetItemData(root, static_cast<DWORD_PTR>(kRootData));
    return root;
  }
  HTREEITEM targetParent = FindInTree(to, DataOf(from, parent));
  if (!targetParent) targetParent = EnsureParentInTarget(from, to, parent);
  if (!targetParent) return nullptr;
  HTREEITEM copy = CopyNode(from, item, to, targetParent);
  // A parent made childless takes its source's open state once it has a child.
  if (from.GetItemState(parent, TVIS_EXPANDED) & TVIS_EXPANDED) to.Expand(targetParent, TVE_EXPAND);
  return copy;
}

HTREEITEM CDlgGjSGDSet::CopyNode(CTreeCtrl& from, HTREEITEM item, CTreeCtrl& to, HTREEITEM targetParent) {
  const INT_PTR data = DataOf(from, item);
  // The copy goes behind the last sibling with smaller data: 120305 lands between 120301 and
  // 120307. With no smaller sibling it becomes the first child.
  HTREEITEM after = TVI_FIRST;
  for (HTREEITEM sibling = to.GetChildItem(targetParent); sibling; sibling = to.GetNextSiblingItem(sibling)) {
    if (DataOf(to, sibling) >= data) break;
    after = sibling;
  }
  HTREEITEM copy = to.InsertItem(from.GetItemText(item), targetParent, after);
  to.SetItemData(copy, static_cast<DWORD_PTR>(data));
  to.SetItemState(copy, from.GetItemState(item, TVIS_EXPANDED), TVIS_EXPANDED);
  const INT_PTR parentData = DataOf(to, targetParent);
  // True for calculation items alone: 120305 / 100 is the parent 1203, whereas type 1203 / 100 =
  // 12 is not the group 1200, and a group's parent is the negative root.
  if (parentData > 0 && data / 100 == parentData)
    MarkChosen(static_cast<int>(parentData), static_cast<int>(data), &to == &m_treeChosen ? 1 : 0);
  return copy;
}

// Copies the subtree but leaves the source untouched, so the walk over its siblings stays valid;
// MoveItem deletes it afterwards. Missing nodes go through CopyNode, so moving a group or a type
// also flags the items below it.
void CDlgGjSGDSet::MoveChildren(CTreeCtrl& from, CTreeCtrl& to, HTREEITEM item, HTREEITEM target) {
  for (HTREEITEM child = from.GetChildItem(item); child; child = from.GetNextSiblingItem(child)) {
    const INT_PTR data = DataOf(from, child);
    HTREEITEM targetChild = nullptr;
    for (HTREEITEM t = to.GetChildItem(target); t && !targetChild; t = to.GetNextSiblingItem(t))
      if (DataOf(to, t) == data) targetChild = t;
    if (!targetChild) targetChild = CopyNode(from, child, to, target);
    MoveChildren(from, to, child, targetChild);
  }
  // A node opened in the source is open again once it has its children.
  if (from.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) to.Expand(target, TVE_EXPAND);
}

void CDlgGjSGDSet::DeleteItemAndEmptyParents(CTreeCtrl& tree, HTREEITEM item) {
  // Fetched first, as the item's handle is invalid after the deletion. Emptied ancestors are
  // removed up to the root, so a tree that has lost its last node has no root either.
  HTREEITEM parent = tree.GetParentItem(item);
  tree.DeleteItem(item);
  while (parent && !tree.ItemHasChildren(parent)) {
    HTREEITEM up = tree.GetParentItem(parent);
    tree.DeleteItem(parent);
    parent = up;
  }
}

void CDlgGjSGDSet::MarkChosen(int comType, int parmId, int chosen) {
  auto it = m_itemsByType.find(comType);
  if (it == m_itemsByType.end()) return;
  CArray<SGDInfo>& items = *it->second;
  for (INT_PTR k = 0; k < items.GetSize(); ++k) {
    if (items[k].parmId == parmId) {
      items[k].chosen = chosen;
      return;
    }
  }
}

void CDlgGjSGDSet::EnableMoveButtons(BOOL add, BOOL remove) {
  m_buttonAdd.EnableWindow(add);
  m_buttonRemove.EnableWindow(remove);
}

void CDlgGjSGDSet::OnBnClickedAdd() {
  MoveCaretItem(m_treeAvailable, m_treeChosen);
  EnableMoveButtons(FALSE, FALSE);
}

void CDlgGjSGDSet::OnBnClickedRemove() {
  MoveCaretItem(m_treeChosen, m_treeAvailable);
  EnableMoveButtons(FALSE, FALSE);
}

void CDlgGjSGDSet::OnNMDblclkAvailable(NMHDR*, LRESULT* pResult) {
  OnBnClickedAdd();
  *pResult = 0;
}

void CDlgGjSGDSet::OnNMDblclkChosen(NMHDR*, LRESULT* pResult) {
  OnBnClickedRemove();
  *pResult = 0;
}

bool CDlgGjSGDSet::ClickReachesItem(CTreeCtrl& tree) const {
  CPoint pt;
  // The click notification carries no position, so the cursor's is mapped to the tree's client
  // area for the hit test.
  GetCursorPos(&pt);
  tree.ScreenToClient(&pt);
  return tree.HitTest(pt) != nullptr || tree.GetSelectedItem() != nullptr;
}

void CDlgGjSGDSet::OnNMClickAvailable(NMHDR*, LRESULT* pResult) {
  if (ClickReachesItem(m_treeAvailable)) EnableMoveButtons(TRUE, FALSE);
  *pResult = 0;
}

void CDlgGjSGDSet::OnNMClickChosen(NMHDR*, LRESULT* pResult) {
  if (ClickReachesItem(m_treeChosen)) EnableMoveButtons(FALSE, TRUE);
  *pResult = 0;
}

// The first row with the item's id decides; later rows with the same id are not looked at.
int CDlgGjSGDSet::GetRuleCategory(const NDataModelDataSet* table, int parmId) const {
  if (!table) return 0;
  for (int r = 1; r <= table->GetRowCount(); ++r)
    if (table->GetAsInteger(r, L"parmid") == parmId) return table->GetAsString(r, L"sgdlb") == m_zoneCategory ? 1 : 0;
  return 0;
}

void CDlgGjSGDSet::CollectChosen(CStringArray& failures) {
  // The project's category table, read once for every chosen item.
  std::unique_ptr<NDataModelDataSet> table(CAccessProject_CalRule_SgdLbTable().GetDataSet());
  for (auto& [type, items] : m_itemsByType) {
    const CString typeName = CGJType_ListArray::GetComTypeName(type);
    bool typeListed = false;
    for (INT_PTR k = 0; k < items->GetSize(); ++k) {
      SGDInfo& info = items->ElementAt(k);
      if (info.chosen != 1 || GetRuleCategory(table.get(), info.parmId) != 0) continue;
      // The type's name goes in once, ahead of its first refused item, so the message groups items
      // by type.
      if (!typeListed) {
        failures.Add(L"\n[" + typeName + L"]");
        typeListed = true;
      }
      info.chosen = 0;
      failures.Add(info.itemName);
      // The move changes nodes and flags, but neither the map's entries nor the array sizes, so
      // both loops and the reference info stay valid.
      if (HTREEITEM node = FindInTree(m_treeChosen, info.parmId)) MoveItem(m_treeChosen, m_treeAvailable, node);
    }
  }
}

void CDlgGjSGDSet::OnBnClickedOk() {
  CStringArray failures;
  CollectChosen(failures);
  CString message;
  if (failures.IsEmpty()) {
    message = L"构件指定分区成功！";
  } else {
    message = L"以下计算规则指定失败:\n";
    for (INT_PTR i = 0; i < failures.GetSize(); ++i) message += failures[i] + L"\n";
  }
  MessageBox(message, L"指定分区", MB_OK);
  // The state is read from the tree control, so it is saved before OnOK ends the dialog; refused
  // items have left the chosen tree by then.
  SaveTreeState();
  CDialog::OnOK();
}

// Nothing is recorded, yet the chosen flags keep what the moves have set, so GetResult is
// meaningful only after OK.
void CDlgGjSGDSet::OnBnClickedCancel() { CDialog::OnCancel(); }

void CDlgGjSGDSet::SaveTreeState() {
  CFaceRecorder recorder(CString(kRecorderName) + CConnectManager::GetFileDir(0));
  HTREEITEM root = m_treeChosen.GetRootItem();
  if (!root) {
    // -1 stands for an empty chosen tree; it cannot be mistaken for a root, whose data is -2.
    recorder.SetValue(kTreeKey, CString(L"-1"));
    return;
  }
  SaveNode(recorder, root, kTreeKey);
}

// Writes the tree depth-first, a child's key being its parent's key plus its position from 1:
// "TreeNode" holds -2, "TreeNode:1" the first group, "TreeNode:1:2" that group's second type.
void CDlgGjSGDSet::SaveNode(CFaceRecorder& recorder, HTREEITEM node, const CString& key) {
  recorder.SetValue(key, kwcommon::CStr(static_cast<long long>(DataOf(m_treeChosen, node))));
  int children = 0;
  for (HTREEITEM child = m_treeChosen.GetChildItem(node); child; child = m_treeChosen.GetNextSiblingItem(child)) {
    CString childKey;
    childKey.Format(L"%s:%d", key.GetString(), ++children);
    SaveNode(recorder, child, childKey);
  }
  // The number stored is one more than the count of children: 1 for a leaf, 3 for a node with two
  // children.
  recorder.SetValue(key + L"NUM", kwcommon::CStr(children + 1));
}
