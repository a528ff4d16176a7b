#pragma once
// Driving dialogs from the input queue: the `@` directives of scripts.
//
// Directives (CTRL names a control, see below):
//   @text CTRL value              type into an edit or an editable combo box (the text is replaced)
//   @choose CTRL item             choose a combo box item, or select a list row
//   @click CTRL [item]            click a button (or a notifying static), a list row, a tree
//                                 node, or nothing in a list or tree; grids: @click CTRL row col
//   @dblclick CTRL item           double-click a list row or a tree node; grids: row col
//   @check CTRL 0|1|2             click a check box or radio button until it has that state
//   @endlabel CTRL item [text]    end a label edit of a list row or tree node with the text;
//                                 without text the edit is cancelled. An edit is started first
//                                 (as the user's slow second click would) when none is open and
//                                 the control edits labels
//   @caret CTRL item              move a tree's caret (or a list's selection) as the keyboard does
//   @expand CTRL item [0|1]       click a tree node's (or tree grid row's) expand button: open,
//                                 close, or toggle
//   @cell CTRL row col value      edit a grid cell (row and column as the grid counts them, the
//                                 header row being row 0)
//   @notify CTRL code             send the control's parent a bare WM_NOTIFY with that code
//                                 (a number such as -22, or NM_CLICK, NM_DBLCLK, ...)
//   @close [DIALOG]               the dialog's close box (Esc's IDCANCEL by way of WM_CLOSE)
//   @cursor x y | @cursor off     move the mouse to a screen point, or off every window
//   @msgbox ANSWER                the answer of the next message box (MessageBox.h)
//
// CTRL is a control id (207, 1), the control's symbolic name in its template
// (IDC_EDIT_WK, IDOK), or either prefixed by a dialog as DIALOG:CTRL, where
// DIALOG is the template id, its symbolic name or its caption. Without a
// dialog the modal dialog being run is searched first, then the visible
// modeless dialogs, the one shown last first.
//
// Items: a combo box item is named by its text, or by #n for index n; a list
// row by its index from 0 (or #n), or else by the text of its first column; a
// tree node by its path of texts from a root ("全部/土建/墙"), by data:N for the
// first node whose item data is N, or by its text anywhere (depth first).
//
// A user action first moves the mouse over the control (WM_MOUSEMOVE through
// PreTranslateMessage of the control and its ancestors) and the focus to it,
// then acts as the user's action would, with the notifications the system's
// controls send. Hidden or disabled controls and dialogs take no action: the
// directive is reported (transcript kind Dialog) and dropped, as is one that
// the control cannot take or that names nothing.
//
// While no modal dialog runs, the directives reach the visible modeless dialogs
// through the host's directive handlers (HostIO.h), between commands and
// between the answers of a command.
#include <string>

#include "mfc/dialogs/Dialog.h"
#include "mfc/dialogs/Scriptable.h"

namespace tarvel::ui {

enum class DirectiveOutcome {
  NotADialogDirective,  // not one of the names above
  NoTarget,             // names no control of a live dialog
  Refused,              // reported and dropped
  Performed,
};

// Applies a directive: to `modal` first when given, then to the modeless dialogs.
DirectiveOutcome applyDirective(const InputEvent& e, CDialog* modal = nullptr);
bool isDialogDirective(const std::wstring& name);
// Registers the directive handlers with the host (done once, at load).
void registerDialogDirectiveHandlers();

// The live dialog a DIALOG name designates (template id, symbol or caption), newest first.
CDialog* findLiveDialog(const std::wstring& name);
// Every live dialog (modal and modeless), the most recently shown first.
std::vector<CDialog*> liveDialogs();
// Marks a dialog as the most recently shown (the dispatcher's search order).
void raiseDialog(Window& dialog);
// The control a CTRL name designates within a dialog; null when none.
Window* resolveControl(Window& dialog, const std::wstring& ctrl);

// What a dialog shows, as recorded in the transcript:
//   Dialog 216 "建筑面积生成" <event>
//     [1 IDOK] button "确定" default
//     [208 IDC_COMBO_HEIGHT] combo "2100" [1200 | 2100*]
//     ...
std::wstring describeDialog(const Window& dialog, const std::wstring& event);
void recordDialog(const Window& dialog, const std::wstring& event);
// One control's header line, without the id part.
std::wstring describeControl(const Window& control);
// "Dialog 216 "caption"" for messages.
std::wstring dialogName(const Window& dialog);
void reportDialog(const std::wstring& text);

}  // namespace tarvel::ui
