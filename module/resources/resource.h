#pragma once
// Resource ids of the module: its dialog templates, their controls, and its
// string table. Control ids repeat between templates, as the resource editor
// numbers them per dialog; each name belongs to one template.

// ---------------------------------------------------------------- string table
#define IDS_APPNAME 100  // "ModelTarvel"

// ---------------------------------------------------------------- 200 选择布置散水方式：
#define IDD_DIALOG_SS_BZSSFS 200
#define IDC_RADIO_SS_AUTO 200
#define IDC_RADIO_SS_FREE 201

// ---------------------------------------------------------------- 202 本层建筑面积
#define IDD_DIALOG_BUILDAREA 202
#define IDC_STATIC_ZTMJ 204
#define IDC_STATIC_CTMJ 205

// ---------------------------------------------------------------- 203 井坑绘制方式
#define IDD_DIALOG_DRAWTYPE 203
#define IDC_RADIO_JK_RECT 206
#define IDC_RADIO_JK_CIRCLE 207
#define IDC_RADIO_JK_POLY 208

// ---------------------------------------------------------------- 204 外扩
#define IDD_DIALOG_WKSET 204
#define IDC_EDIT_WKLENGTH 207
#define IDC_CHECK_INSULATION 220

// ---------------------------------------------------------------- 211 施工顺序
#define IDD_DIALOG_ORDERSGD 211
#define IDC_COMBO_ORDER_SGDLB 211
#define IDC_BUTTON_ORDER_DOWN 1002
#define IDC_BUTTON_ORDER_UP 1003
#define IDC_LIST_ORDER_SGD 1006

// ---------------------------------------------------------------- 212 指定构件分段
#define IDD_DIALOG_GJSGDSET 212
#define IDC_TREE_AVAILABLE 212
#define IDC_TREE_CHOSEN 213
#define IDC_BUTTON_REMOVE 215
#define IDC_STATIC_GJCOUNT 218
#define IDC_BUTTON_ADD 219

// ---------------------------------------------------------------- 213 施工段类别
#define IDD_DIALOG_CONFIGSGD_LB 213
#define IDC_COMBO_LB_FILTER 211
#define IDC_BUTTON_LB_EDIT 214
#define IDC_GRID_SGDLB 217

// ---------------------------------------------------------------- 216 建筑面积生成
#define IDD_DIALOG_JZMJBG 216
#define IDC_COMBO_JZMJ_HEIGHT 208

// ---------------------------------------------------------------- 217 left width bar
#define IDD_DIALOG_LEFTWIDTH 217
#define IDC_COMBO_LEFTWIDTH 200

// ---------------------------------------------------------------- 218 属性 (not shown)
#define IDD_DIALOG_DRAWHJD_OLD 218
#define IDC_COMBO_HJD_OLD_LEFTWIDTH 206

// ---------------------------------------------------------------- 220 类别
#define IDD_DIALOG_SGD_LB 220
#define IDC_LIST_SGDLB 1000
#define IDC_BUTTON_LB_NEW 1001
#define IDC_BUTTON_LB_DELETE 1002
#define IDC_BUTTON_LB_UP 1003
#define IDC_BUTTON_LB_DOWN 1004
#define IDC_EDIT_LB_NAME 1006

// ---------------------------------------------------------------- 33554 属性 (post-cast strip bar)
#define IDD_DIALOG_DRAWHJD 33554
#define IDC_COMBO_HJD_LEFTWIDTH 200
#define IDC_STATIC_HJD_LABEL 205
