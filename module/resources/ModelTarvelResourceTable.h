/*
 * Builds the whole bundle in one function: a local lambda turns a row of arguments into a
 * DlgTemplate, the rc helpers make its controls, and the result is appended to the bundle. The
 * bundle leaves as a pointer to const, so callers can't alter it through that pointer. Each call
 * makes a new bundle, so sharing one instance is up to the caller.
 */
#pragma once
// The module's resources as data: every dialog template (id, caption, frame,
// size in dialog units, font, controls with id, class, style, text, place and
// combo lists) and the string table. ModelTarvelResources.cpp registers this
// table when the module is loaded; tests read the same table.
//
// Places that the templates' designs leave open (the drawing-mode and apron
// dialogs, which no command opens) are laid out here in the same manner as
// the others.
#include <memory>

#include "mfc/dialogs/afxwin.h"
#include "resources/resource.h"

namespace tarvel_resources {

// Yields two arguments, the number and its name: TARVEL_ID(IDOK) gives the value of IDOK and
// L"IDOK". The # operator takes its argument unexpanded, so pass the symbol directly; handed on
// through another macro, it would arrive as its number.
#define TARVEL_ID(id) id, L"" #id

inline std::shared_ptr<const tarvel::ui::ResourceBundle> BuildModelTarvelResources() {
  namespace rc = tarvel::ui::rc;
  using tarvel::ui::DlgTemplate;
  // DS_SETFONT announces that a template carries a point size and face name, which the lambda
  // below fills in.
  const DWORD kFrame = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  // The order of items is the tab order in a Windows dialog, so moving a row changes keyboard
  // navigation. The symbol is typed by hand beside the id and must be kept equal to it.
  auto dialog = [&](UINT id, const wchar_t* symbol, const wchar_t* caption, int cx, int cy, int points,
                    const wchar_t* face, DWORD style, std::vector<tarvel::ui::DlgItemTemplate> items) {
    DlgTemplate t;
    t.id = id;
    t.symbol = symbol;
    t.caption = caption;
    t.style = style;
    t.cx = cx;
    t.cy = cy;
    t.pointSize = points;
    t.faceName = face;
    t.items = std::move(items);
    return t;
  };
  // CBS_DROPDOWN lets the user type a value that is not listed. CBS_SORT orders the entries as
  // text, so a position in the braces is not a reliable list index.
  const DWORD kSortedDropDown = CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
  // TVS_HASBUTTONS shows no buttons on root items unless TVS_LINESATROOT is set too.
  const DWORD kTree = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_BORDER | WS_TABSTOP;

  auto b = std::make_shared<tarvel::ui::ResourceBundle>();
  b->name = L"ModelTarvel";
  b->strings = {{IDS_APPNAME, L"ModelTarvel"}};

  // WS_GROUP on the first radio button opens the group that the second one joins, which is what
  // makes them exclude each other; keep them adjacent and in this order. The dialog and its first
  // radio button are both 200, which is harmless because dialog and control ids are looked up
  // separately.
  b->dialogs.push_back(dialog(
      IDD_DIALOG_SS_BZSSFS, L"IDD_DIALOG_SS_BZSSFS", L"选择布置散水方式：", 160, 92, 9, L"宋体", kFrame,
      {
          rc::DefPushButton(L"确定", TARVEL_ID(IDOK), 20, 70, 50, 14),
          rc::PushButton(L"取消", TARVEL_ID(IDCANCEL), 90, 70, 50, 14),
          rc::GroupBox(L"方式选择：", -1, L"", 12, 8, 136, 54),
          rc::AutoRadioButton(L"自动生成(&1)", TARVEL_ID(IDC_RADIO_SS_AUTO), 28, 24, 80, 10, WS_GROUP | WS_TABSTOP),
          rc::AutoRadioButton(L"自由绘制(&2)", TARVEL_ID(IDC_RADIO_SS_FREE), 28, 42, 80, 10),
      }));

  // Labels use -1 because no code needs to find them. The two "0" texts have real ids, so the
  // computed areas can be written over them.
  b->dialogs.push_back(dialog(IDD_DIALOG_BUILDAREA, L"IDD_DIALOG_BUILDAREA", L"本层建筑面积", 184, 103, 9, L"宋体", kFrame,
                              {
                                  rc::DefPushButton(L"确定(&O)", TARVEL_ID(IDOK), 30, 81, 50, 14),
                                  rc::PushButton(L"取消(&C)", TARVEL_ID(IDCANCEL), 113, 81, 50, 14),
                                  rc::LText(L"主体面积(m2)", -1, L"", 28, 22, 54, 8),
                                  rc::LText(L"出挑构件面积(m2)", -1, L"", 27, 43, 64, 8),
                                  rc::LText(L"0", TARVEL_ID(IDC_STATIC_ZTMJ), 118, 22, 44, 8),
                                  rc::LText(L"0", TARVEL_ID(IDC_STATIC_CTMJ), 118, 43, 43, 8),
                              }));

  // There is no OK or Cancel button here; the close box that WS_SYSMENU adds is the only way out
  // the template itself offers.
  b->dialogs.push_back(dialog(
      IDD_DIALOG_DRAWTYPE, L"IDD_DIALOG_DRAWTYPE", L"井坑绘制方式", 150, 80, 9, L"宋体", kFrame,
      {
          rc::GroupBox(L"", -1, L"", 10, 8, 130, 62),
          rc::AutoRadioButton(L" 矩 形 ", TARVEL_ID(IDC_RADIO_JK_RECT), 24, 20, 60, 10, WS_GROUP | WS_TABSTOP),
          rc::AutoRadioButton(L" 圆 形 ", TARVEL_ID(IDC_RADIO_JK_CIRCLE), 24, 36, 60, 10),
          rc::AutoRadioButton(L" 异 形 ", TARVEL_ID(IDC_RADIO_JK_POLY), 24, 52, 60, 10),
      }));

  // The edit box has no ES_NUMBER, so it accepts any text, and checking the length in millimetres
  // is left to the dialog's code.
  b->dialogs.push_back(dialog(IDD_DIALOG_WKSET, L"IDD_DIALOG_WKSET", L"外扩", 186, 87, 9, L"宋体", kFrame,
                              {
                                  rc::DefPushButton(L"确定", TARVEL_ID(IDOK), 31, 55, 50, 14),
                                  rc::PushButton(L"取消", TARVEL_ID(IDCANCEL), 101, 55, 50, 14),
                                  rc::EditText(TARVEL_ID(IDC_EDIT_WKLENGTH), 64, 20, 78, 12,
                                               ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP),
                                  rc::LText(L"外扩长度:", -1, L"", 22, 21, 40, 11),
                                  rc::LText(L"mm", -1, L"", 152, 21, 13, 11),
                                  rc::AutoCheckBox(L"计算包含保温层", TARVEL_ID(IDC_CHECK_INSULATION), 25, 37, 72, 10),
                              }));

  // LVS_SHOWSELALWAYS keeps the selected row visible while the focus is on the move buttons. The
  // list's columns and the combo's entries are not in the template and have to be added at run
  // time.
  b->dialogs.push_back(dialog(
      IDD_DIALOG_ORDERSGD, L"IDD_DIALOG_ORDERSGD", L"施工顺序", 204, 232, 8, L"MS Shell Dlg", kFrame,
      {
          rc::DefPushButton(L"确定", TARVEL_ID(IDOK), 77, 211, 50, 14),
          rc::PushButton(L"取消", TARVEL_ID(IDCANCEL), 139, 211, 50, 14),
          rc::PushButton(L"↓ 下移", TARVEL_ID(IDC_BUTTON_ORDER_DOWN), 138, 71, 45, 18),
          rc::PushButton(L"↑ 上移", TARVEL_ID(IDC_BUTTON_ORDER_UP), 138, 47, 45, 18),
          rc::Control(L"", TARVEL_ID(IDC_LIST_ORDER_SGD), L"SysListView32",
                      LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 14, 34, 121, 165),
          rc::ComboBox(TARVEL_ID(IDC_COMBO_ORDER_SGDLB), 14, 17, 172, 13, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
          rc::GroupBox(L"", -1, L"", 7, 7, 184, 199),
      }));

  // The move buttons sit between the trees: the left tree ends at 17 + 157 = 174 and the right one
  // starts at 234, so widening either tree means moving the buttons.
  b->dialogs.push_back(dialog(IDD_DIALOG_GJSGDSET, L"IDD_DIALOG_GJSGDSET", L"指定构件分段", 415, 260, 8, L"MS Shell Dlg",
                              kFrame,
                              {
                                  rc::DefPushButton(L"确定", TARVEL_ID(IDOK), 115, 239, 50, 14),
                                  rc::PushButton(L"取消", TARVEL_ID(IDCANCEL), 269, 239, 50, 14),
                                  rc::LText(L"已选择0个构件", TARVEL_ID(IDC_STATIC_GJCOUNT), 19, 14, 86, 13),
                                  rc::Control(L"", TARVEL_ID(IDC_TREE_AVAILABLE), L"SysTreeView32", kTree, 17, 44, 157, 184),
                                  rc::Control(L"", TARVEL_ID(IDC_TREE_CHOSEN), L"SysTreeView32", kTree, 234, 42, 161, 186),
                                  rc::PushButton(L">>", TARVEL_ID(IDC_BUTTON_ADD), 182, 89, 50, 14),
                                  rc::PushButton(L"<<", TARVEL_ID(IDC_BUTTON_REMOVE), 180, 166, 50, 14),
                                  rc::LText(L"可选计算项目:", -1, L"", 17, 31, 124, 9),
                                  rc::LText(L"已选计算项目:", -1, L"", 234, 28, 89, 10),
                              }));

  // CGridCtrl is not a standard Windows control class, so it must be registered before this dialog
  // is created. The combo's height of 30 covers its opened list, not just the closed box.
  b->dialogs.push_back(dialog(
      IDD_DIALOG_CONFIGSGD_LB, L"IDD_DIALOG_CONFIGSGD_LB", L"施工段类别", 347, 252, 8, L"MS Shell Dlg", kFrame,
      {
          rc::DefPushButton(L"确定", TARVEL_ID(IDOK), 83, 230, 50, 14),
          rc::PushButton(L"取消", TARVEL_ID(IDCANCEL), 213, 230, 50, 14),
          rc::ComboBox(TARVEL_ID(IDC_COMBO_LB_FILTER), 15, 14, 108, 30, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
          rc::PushButton(L"...", TARVEL_ID(IDC_BUTTON_LB_EDIT), 129, 14, 38, 14),
          rc::Control(L"自定义1", TARVEL_ID(IDC_GRID_SGDLB), L"CGridCtrl", WS_TABSTOP, 14, 32, 322, 193),
      }));

  // Sorting is by text, not by number: an added "900" would be listed after "2100".
  b->dialogs.push_back(dialog(
      IDD_DIALOG_JZMJBG, L"IDD_DIALOG_JZMJBG", L"建筑面积生成", 187, 75, 9, L"宋体", kFrame,
      {
          rc::DefPushButton(L"确定", TARVEL_ID(IDOK), 30, 53, 50, 14),
          rc::PushButton(L"取消", TARVEL_ID(IDCANCEL), 96, 54, 50, 14),
          rc::LText(L"请输入生成线的高度:", -1, L"", 7, 21, 76, 16),
          rc::LText(L"(mm)", -1, L"", 156, 20, 24, 16),
          rc::ComboBox(TARVEL_ID(IDC_COMBO_JZMJ_HEIGHT), 84, 18, 68, 18, kSortedDropDown, {L"1200", L"2100"}),
      }));

  // The left-width bar: a caption bar without text or system menu.
  b->dialogs.push_back(dialog(
      IDD_DIALOG_LEFTWIDTH, L"IDD_DIALOG_LEFTWIDTH", L"", 167, 26, 10, L"宋体",
      WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT,
      {
          rc::LText(L"左边宽度:", -1, L"", 7, 7, 39, 8),
          rc::ComboBox(TARVEL_ID(IDC_COMBO_LEFTWIDTH), 46, 7, 92, 65, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP,
                       {L"0", L"120", L"居中", L"靠右", L"靠左"}),
      }));

  // These choices are sorted, while the left-width bar above lists its own unsorted and with 靠右
  // before 靠左. The same index can therefore mean different choices in the two, so compare texts.
  b->dialogs.push_back(dialog(IDD_DIALOG_DRAWHJD_OLD, L"IDD_DIALOG_DRAWHJD_OLD", L"属性", 135, 49, 10, L"宋体", kFrame,
                              {
                                  rc::LText(L"左边宽度", -1, L"", 14, 18, 32, 10),
                                  rc::ComboBox(TARVEL_ID(IDC_COMBO_HJD_OLD_LEFTWIDTH), 52, 15, 67, 61, kSortedDropDown,
                                               {L"0", L"120", L"居中", L"靠左", L"靠右"}),
                              }));

  // WS_VISIBLE is set on this template alone, so the window is shown as soon as it is created.
  // Control ids overlap with the order dialog: 1002 is delete here but move down there, so
  // handlers can't be shared by number.
  b->dialogs.push_back(dialog(
      IDD_DIALOG_SGD_LB, L"IDD_DIALOG_SGD_LB", L"类别", 215, 244, 9, L"MS Shell Dlg", kFrame | WS_VISIBLE,
      {
          rc::DefPushButton(L"确定", TARVEL_ID(IDOK), 83, 217, 50, 14),
          rc::PushButton(L"取消", TARVEL_ID(IDCANCEL), 152, 217, 50, 14),
          rc::Control(L"", TARVEL_ID(IDC_LIST_SGDLB), L"SysListView32", LVS_LIST | LVS_EDITLABELS | LVS_ALIGNLEFT | WS_TABSTOP,
                      7, 17, 130, 195),
          rc::PushButton(L"新建", TARVEL_ID(IDC_BUTTON_LB_NEW), 151, 27, 50, 14),
          rc::PushButton(L"删除", TARVEL_ID(IDC_BUTTON_LB_DELETE), 152, 58, 50, 14),
          rc::PushButton(L"上移", TARVEL_ID(IDC_BUTTON_LB_UP), 152, 90, 50, 14),
          rc::PushButton(L"下移", TARVEL_ID(IDC_BUTTON_LB_DOWN), 152, 123, 50, 14),
          rc::EditText(TARVEL_ID(IDC_EDIT_LB_NAME), 10, 214, 67, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP),
      }));

  // Unlike the label in the older strip template, this one has its own id, so code can find it and
  // replace its text.
  b->dialogs.push_back(dialog(IDD_DIALOG_DRAWHJD, L"IDD_DIALOG_DRAWHJD", L"属性", 180, 49, 8, L"MS Shell Dlg", kFrame,
                              {
                                  rc::ComboBox(TARVEL_ID(IDC_COMBO_HJD_LEFTWIDTH), 67, 17, 89, 30, kSortedDropDown,
                                               {L"0", L"120", L"居中", L"靠左", L"靠右"}),
                                  rc::LText(L"静态", TARVEL_ID(IDC_STATIC_HJD_LABEL), 18, 19, 42, 8),
                              }));
  return b;
}

#undef TARVEL_ID

}  // namespace tarvel_resources
