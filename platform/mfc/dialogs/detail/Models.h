#pragma once
// The state of the standard controls, kept with their window records. The
// control classes (Controls.h) are thin handles over these models; the
// directive dispatcher performs user actions on them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mfc/dialogs/Scriptable.h"

namespace tarvel::ui {

// Layout constants of the headless controls, in pixels.
constexpr int kRowHeight = 16;   // list rows, tree items
constexpr int kTreeIndent = 19;  // per tree level
int textWidth(const std::wstring& s);

// Creates the model of a standard class; null for other classes.
std::unique_ptr<ControlModel> makeModel(Window* w);

// ------------------------------------------------------------------ buttons
class ButtonModel : public ControlModel {
 public:
  using ControlModel::ControlModel;
  enum Kind { Push, Check, Radio, Group };
  Kind kind() const;
  bool isAuto() const;
  int check = BST_UNCHECKED;
  bool pushed = false;

  // A user click: the state change of an automatic box or radio, then BN_CLICKED.
  void click();
  bool performUserAction(Window& w, const UserAction& action, std::wstring& error) override;
  std::wstring describeHeader(const Window& w) const override;
};

// ------------------------------------------------------------------ statics and edits
class StaticModel : public ControlModel {
 public:
  using ControlModel::ControlModel;
  bool performUserAction(Window& w, const UserAction& action, std::wstring& error) override;
  std::wstring describeHeader(const Window& w) const override;
};

class EditModel : public ControlModel {
 public:
  using ControlModel::ControlModel;
  int selStart = 0;
  int selEnd = 0;
  int limit = 0;  // 0: no limit of ours
  // A user's typing replaces the whole text (select all, type): EN_UPDATE, EN_CHANGE.
  bool type(const std::wstring& text, std::wstring& error);
  bool performUserAction(Window& w, const UserAction& action, std::wstring& error) override;
  std::wstring describeHeader(const Window& w) const override;
};

// ------------------------------------------------------------------ combo boxes
// Items keep insertion order, or sorted order with CBS_SORT (letters compared
// without case, everything else by code point; a window layer would use the
// locale's order). A drop-down list's text is its selected item's text; a
// drop-down combo's text is its edit text, which choosing an item sets after
// CBN_SELCHANGE has been sent, as the system's does.
class ComboModel : public ControlModel {
 public:
  using ControlModel::ControlModel;
  struct Item {
    std::wstring text;
    DWORD_PTR data = 0;
  };
  std::vector<Item> items;
  int cur = CB_ERR;

  bool isDropList() const;
  bool isEditable() const { return !isDropList(); }
  int add(const std::wstring& text);
  int insert(int index, const std::wstring& text);
  int remove(int index);  // the count left, or CB_ERR
  void reset();
  int setCurSel(int index);  // the index, or CB_ERR (then nothing is selected)
  // From the item after `start` (-1: the first), wrapping; prefix or exact,
  // without case. CB_ERR when nothing matches.
  int find(int start, const std::wstring& text, bool exact) const;
  int selectString(int start, const std::wstring& text);
  std::wstring text() const;
  // WM_SETTEXT: a drop-down list selects the item of that text (CB_ERR, no
  // change when there is none); a drop-down combo sets its edit text.
  LRESULT setText(const std::wstring& text);

  bool performUserAction(Window& w, const UserAction& action, std::wstring& error) override;
  std::wstring describeHeader(const Window& w) const override;
};

// ------------------------------------------------------------------ list views
class ListModel : public ControlModel {
 public:
  using ControlModel::ControlModel;
  struct Column {
    std::wstring heading;
    int fmt = LVCFMT_LEFT;
    int width = 0;
  };
  struct Row {
    std::vector<std::wstring> texts;  // column 0 first
    LPARAM data = 0;
    UINT state = 0;
    int image = 0;
  };
  std::vector<Column> columns;
  std::vector<Row> rows;
  int selectionMark = -1;
  DWORD extStyle = 0;
  int editing = -1;        // the item whose label is being edited
  HWND editHwnd = nullptr; // its edit control

  int count() const { return static_cast<int>(rows.size()); }
  bool valid(int i) const { return i >= 0 && i < count(); }
  int insertColumn(int index, const std::wstring& heading, int fmt, int width);
  bool deleteColumn(int index);
  // The index the item got, or -1.
  int insertItem(int index, const std::wstring& text, LPARAM data, UINT state, int image);
  bool deleteItem(int index);
  bool deleteAll();
  bool setText(int item, int sub, const std::wstring& text);
  std::wstring getText(int item, int sub) const;
  // Item -1: every item. Sends LVN_ITEMCHANGING (a non-zero answer keeps the
  // item as it was) and LVN_ITEMCHANGED for each item that changes; a single-
  // selection list deselects the others, and one item at most has the focus.
  bool setState(int item, UINT state, UINT mask);
  UINT getState(int item, UINT mask) const;
  int nextItem(int start, UINT flags) const;
  int selectedCount() const;
  int find(const LVFINDINFOW& info, int start) const;
  // Starts a label edit (LVN_BEGINLABELEDIT; a non-zero answer refuses it) and
  // answers the edit control, or null.
  HWND beginEdit(int item);
  // Ends the label edit: LVN_ENDLABELEDIT with the text (null: cancelled); a
  // non-zero answer with a text makes it the label. Answers whether it did.
  bool endEdit(const std::wstring* text);
  CRect itemRect(int item) const;
  int hitTest(CPoint pt, UINT* flags) const;

  // A user's click on an item (-1: on no item): selection, focus, selection
  // mark, then NM_CLICK.
  void userClick(int item);
  bool performUserAction(Window& w, const UserAction& action, std::wstring& error) override;
  void describeState(const Window& w, std::wstring& out, const std::wstring& indent) const override;
  std::wstring describeHeader(const Window& w) const override;

 private:
  bool changeState(int item, UINT state, UINT mask);
  LRESULT notifyItem(UINT code, int item, UINT newState, UINT oldState, UINT changed);
  bool resolveItem(const std::wstring& arg, int& item, std::wstring& error) const;
  void closeEditWindow();
};

// ------------------------------------------------------------------ tree views
class TreeModel : public ControlModel {
 public:
  using ControlModel::ControlModel;
  ~TreeModel() override;
  struct Node {
    UINT_PTR key = 0;  // the handle's value, unique in the process
    std::wstring text;
    LPARAM data = 0;
    UINT state = 0;
    int image = 0;
    int selectedImage = 0;
    int cChildren = -1;  // -1: from the children
    Node* parent = nullptr;
    std::vector<Node*> children;
  };
  std::vector<Node*> roots;
  Node* caret = nullptr;
  Node* editing = nullptr;
  HWND editHwnd = nullptr;

  static HTREEITEM handle(const Node* n) { return reinterpret_cast<HTREEITEM>(n ? n->key : 0); }
  Node* node(HTREEITEM h) const;
  std::vector<Node*>& siblingsOf(Node* parent) { return parent ? parent->children : roots; }
  // The new node, or null for a bad parent or insert-after handle.
  Node* insert(HTREEITEM parent, HTREEITEM after, const std::wstring& text, LPARAM data, UINT state,
               UINT stateMask, int image, int selectedImage);
  // Deletes the node with its subtree (TVN_DELETEITEM for each, children
  // first). A caret inside it moves to the next sibling, else the previous,
  // else the parent (TVN_SELCHANGED, action TVC_UNKNOWN). Null: every node.
  bool remove(Node* n);
  // TVN_SELCHANGING (a non-zero answer keeps the old caret), then the caret
  // moves, collapsed ancestors open, and TVN_SELCHANGED. Null clears it.
  bool select(Node* n, UINT action);
  // TVE_ codes. No notifications, as the system sends none for TVM_EXPAND;
  // collapsing an ancestor of the caret moves the caret to it.
  bool expand(Node* n, UINT code);
  // A user's click on the expand button: TVN_ITEMEXPANDING (non-zero refuses),
  // the change, TVN_ITEMEXPANDED.
  bool userExpand(Node* n, bool open, std::wstring& error);
  Node* next(Node* n, UINT code) const;
  bool visibleNode(const Node* n) const;  // every ancestor expanded
  std::vector<Node*> visibleNodes() const;
  int depth(const Node* n) const;
  int count() const;
  bool hasChildren(const Node* n) const;
  bool itemRect(const Node* n, bool textOnly, CRect& r) const;
  Node* hitTest(CPoint pt, UINT* flags) const;
  HWND beginEdit(Node* n);
  bool endEdit(const std::wstring* text);
  void sortChildren(Node* parent);
  // A node by path ("a/b/c" of texts from a root), by "data:N", or by text
  // anywhere (depth first); null when nothing matches.
  Node* resolve(const std::wstring& path) const;

  void userClick(Node* n, CPoint pt);
  bool performUserAction(Window& w, const UserAction& action, std::wstring& error) override;
  void describeState(const Window& w, std::wstring& out, const std::wstring& indent) const override;
  std::wstring describeHeader(const Window& w) const override;

 private:
  std::map<UINT_PTR, std::unique_ptr<Node>> nodes_;
  LRESULT notifyTree(UINT code, UINT action, Node* oldNode, Node* newNode);
  void fillItem(TVITEMW& item, const Node* n) const;
  void collect(Node* n, std::vector<Node*>& out) const;
  void closeEditWindow();
  bool resolveNode(const std::wstring& arg, Node*& n, std::wstring& error) const;
};

}  // namespace tarvel::ui
