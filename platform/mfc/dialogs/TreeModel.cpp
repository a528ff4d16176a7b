// The tree-view model: nodes, caret, expansion, hit tests, label editing.
#include <algorithm>
#include <cwctype>

#include "mfc/dialogs/detail/Internal.h"
#include "mfc/dialogs/detail/Models.h"

namespace tarvel::ui {

namespace {
UINT_PTR g_nextKey = 0x100;  // handles of tree items, unique in the process

int compareNoCase(const std::wstring& a, const std::wstring& b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    wchar_t x = static_cast<wchar_t>(std::towlower(a[i])), y = static_cast<wchar_t>(std::towlower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool inSubtree(const TreeModel::Node* n, const TreeModel::Node* top) {
  for (; n; n = n->parent)
    if (n == top) return true;
  return false;
}
}  // namespace

TreeModel::~TreeModel() = default;

TreeModel::Node* TreeModel::node(HTREEITEM h) const {
  auto it = nodes_.find(reinterpret_cast<UINT_PTR>(h));
  return it == nodes_.end() ? nullptr : it->second.get();
}

void TreeModel::fillItem(TVITEMW& item, const Node* n) const {
  item.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
  item.hItem = handle(n);
  item.state = n ? n->state : 0;
  item.stateMask = 0xFFFF;
  item.lParam = n ? n->data : 0;
  item.iImage = n ? n->image : 0;
  item.iSelectedImage = n ? n->selectedImage : 0;
}

LRESULT TreeModel::notifyTree(UINT code, UINT action, Node* oldNode, Node* newNode) {
  NMTREEVIEWW nm{};
  nm.action = action;
  if (oldNode) fillItem(nm.itemOld, oldNode);
  if (newNode) fillItem(nm.itemNew, newNode);
  POINT p = cursorPoint();
  ScreenToClient(window_->hwnd, &p);
  nm.ptDrag = p;
  return notifyParent(*window_, nm.hdr, code);
}

TreeModel::Node* TreeModel::insert(HTREEITEM hParent, HTREEITEM hAfter, const std::wstring& text, LPARAM data,
                                   UINT state, UINT stateMask, int image, int selectedImage) {
  Node* parent = nullptr;
  if (hParent && hParent != TVI_ROOT) {
    parent = node(hParent);
    if (!parent) return nullptr;
  }
  auto& sib = siblingsOf(parent);
  size_t pos = sib.size();
  if (hAfter == TVI_FIRST) {
    pos = 0;
  } else if (hAfter == TVI_SORT) {
    pos = 0;
    while (pos < sib.size() && compareNoCase(sib[pos]->text, text) <= 0) ++pos;
  } else if (hAfter && hAfter != TVI_LAST && hAfter != TVI_ROOT) {
    Node* after = node(hAfter);
    auto it = std::find(sib.begin(), sib.end(), after);
    if (!after || it == sib.end()) return nullptr;
    pos = static_cast<size_t>(it - sib.begin()) + 1;
  }
  auto n = std::make_unique<Node>();
  n->key = g_nextKey++;
  n->text = text;
  n->data = data;
  n->state = state & stateMask & ~TVIS_SELECTED;
  n->image = image;
  n->selectedImage = selectedImage;
  n->parent = parent;
  Node* raw = n.get();
  nodes_.emplace(raw->key, std::move(n));
  sib.insert(sib.begin() + static_cast<long>(pos), raw);
  return raw;
}

void TreeModel::collect(Node* n, std::vector<Node*>& out) const {
  for (Node* c : n->children) collect(c, out);
  out.push_back(n);
}

void TreeModel::closeEditWindow() {
  HWND e = editHwnd;
  editHwnd = nullptr;
  editing = nullptr;
  if (e) DestroyWindow(e);
}

bool TreeModel::remove(Node* n) {
  HWND h = window_->hwnd;
  if (!n) {
    std::vector<Node*> tops = roots;
    for (Node* r : tops) {
      if (!findWindow(h)) return true;
      if (node(handle(r))) remove(r);
    }
    return true;
  }
  std::vector<Node*> doomed;
  collect(n, doomed);
  Node* newCaret = nullptr;
  bool caretInside = caret && inSubtree(caret, n);
  if (caretInside) {
    auto& sib = siblingsOf(n->parent);
    auto it = std::find(sib.begin(), sib.end(), n);
    if (it + 1 != sib.end()) newCaret = *(it + 1);
    else if (it != sib.begin()) newCaret = *(it - 1);
    else newCaret = n->parent;
  }
  if (editing && inSubtree(editing, n)) closeEditWindow();
  std::vector<UINT_PTR> keys;
  for (Node* d : doomed) keys.push_back(d->key);
  for (UINT_PTR k : keys) {
    Node* d = node(reinterpret_cast<HTREEITEM>(k));
    if (d) notifyTree(TVN_DELETEITEM, TVC_UNKNOWN, d, nullptr);
    if (!findWindow(h)) return true;
  }
  Node* top = node(handle(n));
  if (!top) return true;  // a handler removed it already
  auto& sib = siblingsOf(top->parent);
  sib.erase(std::remove(sib.begin(), sib.end(), top), sib.end());
  if (caretInside) caret = nullptr;
  for (UINT_PTR k : keys) nodes_.erase(k);
  if (caretInside && newCaret && node(handle(newCaret))) {
    caret = newCaret;
    newCaret->state |= TVIS_SELECTED;
    notifyTree(TVN_SELCHANGED, TVC_UNKNOWN, nullptr, newCaret);
  }
  return true;
}

bool TreeModel::select(Node* n, UINT action) {
  if (n == caret) return true;
  HWND h = window_->hwnd;
  UINT_PTR key = n ? n->key : 0;
  if (notifyTree(TVN_SELCHANGING, action, caret, n)) return false;
  if (!findWindow(h)) return false;
  n = key ? node(reinterpret_cast<HTREEITEM>(key)) : nullptr;
  if (key && !n) return false;
  for (Node* a = n ? n->parent : nullptr; a; a = a->parent) a->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
  Node* old = caret;
  if (old) old->state &= ~TVIS_SELECTED;
  caret = n;
  if (n) n->state |= TVIS_SELECTED;
  notifyTree(TVN_SELCHANGED, action, old, n);
  return true;
}

bool TreeModel::expand(Node* n, UINT code) {
  if (!n) return false;
  bool reset = (code & TVE_COLLAPSERESET) != 0;
  UINT c = code & 0x3;
  bool open = (n->state & TVIS_EXPANDED) != 0;
  if (c == TVE_TOGGLE) c = open ? TVE_COLLAPSE : TVE_EXPAND;
  if (c == TVE_EXPAND) {
    n->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
    return true;
  }
  if (c != TVE_COLLAPSE) return false;
  n->state &= ~TVIS_EXPANDED;
  if (caret && caret != n && inSubtree(caret, n)) select(n, TVC_UNKNOWN);
  if (reset) {
    Node* again = node(handle(n));
    if (!again) return true;
    std::vector<Node*> kids = again->children;
    for (Node* k : kids)
      if (node(handle(k))) remove(k);
    if ((again = node(handle(n)))) again->state &= ~TVIS_EXPANDEDONCE;
  }
  return true;
}

bool TreeModel::userExpand(Node* n, bool open, std::wstring& error) {
  if (!hasChildren(n)) {
    error = L"the node " + quoted(n->text) + L" has nothing to open";
    return false;
  }
  if (((n->state & TVIS_EXPANDED) != 0) == open) return true;
  HWND h = window_->hwnd;
  UINT_PTR key = n->key;
  UINT action = open ? TVE_EXPAND : TVE_COLLAPSE;
  if (notifyTree(TVN_ITEMEXPANDING, action, nullptr, n)) {
    if (findWindow(h)) error = L"opening or closing " + quoted(n->text) + L" was refused";
    return !findWindow(h);
  }
  if (!findWindow(h) || !(n = node(reinterpret_cast<HTREEITEM>(key)))) return true;
  expand(n, action);
  if (findWindow(h) && (n = node(reinterpret_cast<HTREEITEM>(key)))) notifyTree(TVN_ITEMEXPANDED, action, nullptr, n);
  return true;
}

bool TreeModel::visibleNode(const Node* n) const {
  for (const Node* a = n->parent; a; a = a->parent)
    if (!(a->state & TVIS_EXPANDED)) return false;
  return true;
}

std::vector<TreeModel::Node*> TreeModel::visibleNodes() const {
  std::vector<Node*> out;
  std::vector<Node*> stack(roots.rbegin(), roots.rend());
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    out.push_back(n);
    if (n->state & TVIS_EXPANDED)
      for (auto it = n->children.rbegin(); it != n->children.rend(); ++it) stack.push_back(*it);
  }
  return out;
}

int TreeModel::depth(const Node* n) const {
  int d = 0;
  for (const Node* a = n->parent; a; a = a->parent) ++d;
  return d;
}

int TreeModel::count() const { return static_cast<int>(nodes_.size()); }

bool TreeModel::hasChildren(const Node* n) const {
  if (!n) return false;
  if (n->cChildren >= 0) return n->cChildren > 0;
  return !n->children.empty();
}

TreeModel::Node* TreeModel::next(Node* n, UINT code) const {
  switch (code) {
    case TVGN_ROOT:
      return roots.empty() ? nullptr : roots.front();
    case TVGN_CARET:
      return caret;
    case TVGN_CHILD:
      if (!n) return roots.empty() ? nullptr : roots.front();
      return n->children.empty() ? nullptr : n->children.front();
    case TVGN_PARENT:
      return n ? n->parent : nullptr;
    case TVGN_NEXT:
    case TVGN_PREVIOUS: {
      if (!n) return nullptr;
      const auto& sib = n->parent ? n->parent->children : roots;
      auto it = std::find(sib.begin(), sib.end(), n);
      if (it == sib.end()) return nullptr;
      if (code == TVGN_NEXT) return it + 1 == sib.end() ? nullptr : *(it + 1);
      return it == sib.begin() ? nullptr : *(it - 1);
    }
    case TVGN_FIRSTVISIBLE:
      return roots.empty() ? nullptr : roots.front();
    case TVGN_LASTVISIBLE: {
      auto v = visibleNodes();
      return v.empty() ? nullptr : v.back();
    }
    case TVGN_NEXTVISIBLE: {
      // Into an open node, else to the next sibling of it or of an ancestor.
      if (!n || !visibleNode(n)) return nullptr;
      if ((n->state & TVIS_EXPANDED) && !n->children.empty()) return n->children.front();
      for (Node* x = n; x; x = x->parent)
        if (Node* s = next(x, TVGN_NEXT)) return s;
      return nullptr;
    }
    case TVGN_PREVIOUSVISIBLE: {
      // The last visible node inside the previous sibling, else the parent.
      if (!n || !visibleNode(n)) return nullptr;
      Node* p = next(n, TVGN_PREVIOUS);
      if (!p) return n->parent;
      while ((p->state & TVIS_EXPANDED) && !p->children.empty()) p = p->children.back();
      return p;
    }
    default:
      return nullptr;
  }
}

bool TreeModel::itemRect(const Node* n, bool textOnly, CRect& r) const {
  if (!n || !visibleNode(n)) return false;
  auto v = visibleNodes();
  auto it = std::find(v.begin(), v.end(), n);
  int row = static_cast<int>(it - v.begin());
  int y = row * kRowHeight;
  if (!textOnly) {
    r = CRect(0, y, std::max<int>(window_->rect.Width(), 1), y + kRowHeight);
    return true;
  }
  int left = kTreeIndent * (depth(n) + ((window_->style & TVS_LINESATROOT) ? 1 : 0)) + 2;
  r = CRect(left, y, left + textWidth(n->text), y + kRowHeight);
  return true;
}

TreeModel::Node* TreeModel::hitTest(CPoint pt, UINT* flags) const {
  auto setFlags = [&](UINT f) {
    if (flags) *flags = f;
  };
  if (pt.y < 0) {
    setFlags(TVHT_ABOVE);
    return nullptr;
  }
  if (pt.x < 0) {
    setFlags(TVHT_TOLEFT);
    return nullptr;
  }
  auto v = visibleNodes();
  size_t row = static_cast<size_t>(pt.y / kRowHeight);
  if (row >= v.size()) {
    setFlags(TVHT_NOWHERE);
    return nullptr;
  }
  Node* n = v[row];
  CRect label;
  itemRect(n, true, label);
  if (pt.x < label.left) {
    bool button = (window_->style & TVS_HASBUTTONS) && hasChildren(n) && pt.x >= label.left - kTreeIndent;
    setFlags(button ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT);
  } else if (pt.x < label.right) {
    setFlags(TVHT_ONITEMLABEL);
  } else {
    setFlags(TVHT_ONITEMRIGHT);
  }
  return n;
}

HWND TreeModel::beginEdit(Node* n) {
  if (!n) return nullptr;
  HWND h = window_->hwnd;
  UINT_PTR key = n->key;
  if (editing) endEdit(nullptr);
  if (!findWindow(h) || !(n = node(reinterpret_cast<HTREEITEM>(key)))) return nullptr;
  std::vector<wchar_t> buf(n->text.begin(), n->text.end());
  buf.push_back(0);
  NMTVDISPINFOW nm{};
  fillItem(nm.item, n);
  nm.item.mask |= TVIF_TEXT;
  nm.item.pszText = buf.data();
  nm.item.cchTextMax = static_cast<int>(buf.size());
  if (notifyParent(*window_, nm.hdr, TVN_BEGINLABELEDIT)) return nullptr;
  if (!findWindow(h) || !(n = node(reinterpret_cast<HTREEITEM>(key)))) return nullptr;
  CRect r;
  if (!itemRect(n, true, r)) r = CRect(0, 0, textWidth(n->text), kRowHeight);
  Window* e = createWindow(L"Edit", n->text, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 0, r, window_, 0);
  editing = n;
  editHwnd = e->hwnd;
  return editHwnd;
}

bool TreeModel::endEdit(const std::wstring* text) {
  if (!editing) return false;
  UINT_PTR key = editing->key;
  HWND h = window_->hwnd;
  closeEditWindow();
  Node* n = node(reinterpret_cast<HTREEITEM>(key));
  if (!n) return false;
  std::vector<wchar_t> buf;
  if (text) {
    buf.assign(text->begin(), text->end());
    buf.push_back(0);
  }
  NMTVDISPINFOW nm{};
  fillItem(nm.item, n);
  nm.item.mask |= TVIF_TEXT;
  nm.item.pszText = text ? buf.data() : nullptr;
  nm.item.cchTextMax = text ? static_cast<int>(buf.size()) : 0;
  LRESULT take = notifyParent(*window_, nm.hdr, TVN_ENDLABELEDIT);
  if (!findWindow(h) || !text || !take || !(n = node(reinterpret_cast<HTREEITEM>(key)))) return false;
  n->text = *text;
  return true;
}

void TreeModel::sortChildren(Node* parent) {
  auto& sib = siblingsOf(parent);
  std::stable_sort(sib.begin(), sib.end(), [](const Node* a, const Node* b) { return compareNoCase(a->text, b->text) < 0; });
}

TreeModel::Node* TreeModel::resolve(const std::wstring& path) const {
  if (path.rfind(L"data:", 0) == 0) {
    int d = 0;
    if (!parseIntArg(path.substr(5), d)) return nullptr;
    std::vector<Node*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
      Node* n = stack.back();
      stack.pop_back();
      if (n->data == static_cast<LPARAM>(d)) return n;
      for (auto it = n->children.rbegin(); it != n->children.rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
  }
  // A path of texts from a root.
  std::vector<std::wstring> parts;
  size_t pos = 0;
  while (true) {
    size_t s = path.find(L'/', pos);
    parts.push_back(path.substr(pos, s == std::wstring::npos ? std::wstring::npos : s - pos));
    if (s == std::wstring::npos) break;
    pos = s + 1;
  }
  const std::vector<Node*>* level = &roots;
  Node* found = nullptr;
  for (const auto& p : parts) {
    found = nullptr;
    for (Node* n : *level)
      if (n->text == p) {
        found = n;
        break;
      }
    if (!found) break;
    level = &found->children;
  }
  if (found) return found;
  // The text anywhere, depth first.
  std::vector<Node*> stack(roots.rbegin(), roots.rend());
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    if (n->text == path) return n;
    for (auto it = n->children.rbegin(); it != n->children.rend(); ++it) stack.push_back(*it);
  }
  return nullptr;
}

bool TreeModel::resolveNode(const std::wstring& arg, Node*& n, std::wstring& error) const {
  n = resolve(arg);
  if (!n) error = L"the tree has no node " + quoted(arg);
  return n != nullptr;
}

void TreeModel::userClick(Node* n, CPoint pt) {
  HWND h = window_->hwnd;
  UINT_PTR key = n ? n->key : 0;
  POINT screen = pt;
  ClientToScreen(h, &screen);
  setCursorPoint(screen);
  NMHDR nm{};
  // The tree selects the clicked item after NM_CLICK, unless the handler answers non-zero.
  LRESULT r = notifyParent(*window_, nm, NM_CLICK);
  if (r || !findWindow(h) || !key) return;
  if (Node* again = node(reinterpret_cast<HTREEITEM>(key))) select(again, TVC_BYMOUSE);
}

bool TreeModel::performUserAction(Window& w, const UserAction& a, std::wstring& error) {
  HWND h = w.hwnd;
  const std::wstring& v = a.verb;
  if (v == L"click" && a.args.empty()) {
    auto vis = visibleNodes();
    userClick(nullptr, CPoint(2, static_cast<int>(vis.size()) * kRowHeight + kRowHeight / 2));
    return true;
  }
  if (v == L"click" || v == L"dblclick" || v == L"caret") {
    if (a.args.size() != 1) {
      error = L"usage: @" + v + L" CTRL node";
      return false;
    }
    Node* n = nullptr;
    if (!resolveNode(a.args[0], n, error)) return false;
    if (v == L"caret") {
      if (!select(n, TVC_BYKEYBOARD) && findWindow(h)) {
        error = L"moving the caret to " + quoted(n->text) + L" was refused";
        return false;
      }
      return true;
    }
    if (!visibleNode(n)) {
      error = L"the node " + quoted(n->text) + L" is inside a closed node and cannot be clicked";
      return false;
    }
    UINT_PTR key = n->key;
    CRect label;
    itemRect(n, true, label);
    userClick(n, label.CenterPoint());
    if (v != L"dblclick" || !findWindow(h)) return true;
    NMHDR nm{};
    LRESULT r = notifyParent(*window_, nm, NM_DBLCLK);
    if (r || !findWindow(h)) return true;
    // Unless the handler took it, a double-click opens or closes the node.
    if (Node* again = node(reinterpret_cast<HTREEITEM>(key))) {
      std::wstring ignored;
      if (hasChildren(again)) userExpand(again, !(again->state & TVIS_EXPANDED), ignored);
    }
    return true;
  }
  if (v == L"expand") {
    if (a.args.empty() || a.args.size() > 2) {
      error = L"usage: @expand CTRL node [0|1]";
      return false;
    }
    Node* n = nullptr;
    if (!resolveNode(a.args[0], n, error)) return false;
    bool open = !(n->state & TVIS_EXPANDED);
    if (a.args.size() == 2) {
      int s = 0;
      if (!parseIntArg(a.args[1], s) || (s != 0 && s != 1)) {
        error = L"usage: @expand CTRL node [0|1]";
        return false;
      }
      open = s == 1;
    }
    if (!visibleNode(n)) {
      error = L"the node " + quoted(n->text) + L" is inside a closed node";
      return false;
    }
    return userExpand(n, open, error);
  }
  if (v == L"endlabel") {
    if (a.args.empty() || a.args.size() > 2) {
      error = L"usage: @endlabel CTRL node [text]";
      return false;
    }
    Node* n = nullptr;
    if (!resolveNode(a.args[0], n, error)) return false;
    if (editing && editing != n) {
      error = L"the node " + quoted(editing->text) + L" is being edited, not " + quoted(n->text);
      return false;
    }
    if (!editing) {
      if (!(w.style & TVS_EDITLABELS)) {
        error = L"the tree does not edit labels";
        return false;
      }
      std::wstring text = n->text;
      if (!beginEdit(n)) {
        if (findWindow(h)) error = L"the label edit of " + quoted(text) + L" was refused";
        return !findWindow(h);
      }
    }
    if (a.args.size() == 2) {
      std::wstring t = a.args[1];
      endEdit(&t);
    } else {
      endEdit(nullptr);
    }
    return true;
  }
  error = L"a tree takes @click, @dblclick, @caret, @expand or @endlabel";
  return false;
}

std::wstring TreeModel::describeHeader(const Window& w) const {
  return L"tree " + std::to_wstring(count()) + (count() == 1 ? L" node" : L" nodes");
}

void TreeModel::describeState(const Window& w, std::wstring& out, const std::wstring& indent) const {
  std::vector<std::pair<Node*, int>> stack;
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back({*it, 0});
  while (!stack.empty()) {
    auto [n, d] = stack.back();
    stack.pop_back();
    const wchar_t* mark = hasChildren(n) ? ((n->state & TVIS_EXPANDED) ? L"- " : L"+ ") : L"  ";
    out += L"\n" + indent + std::wstring(static_cast<size_t>(d) * 2, L' ') + mark + n->text + L" (" +
           std::to_wstring(static_cast<long long>(n->data)) + L")";
    if (n == caret) out += L" *";
    if (n == editing) out += L" (editing)";
    for (auto it = n->children.rbegin(); it != n->children.rend(); ++it) stack.push_back({*it, d + 1});
  }
}

}  // namespace tarvel::ui
