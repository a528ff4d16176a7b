#pragma once
// Dialog data exchange (DDX) and validation (DDV).
//
// UpdateData(FALSE) loads members into controls, UpdateData(TRUE) saves the
// controls into members. A text that does not parse as the member's number
// shows the framework's prompt in a message box (from the string table: "Enter
// a number." for floating point, "Enter an integer." for integers, "Enter a
// positive integer." for unsigned ones), puts the focus on the control (an
// edit gets its text selected), and fails the exchange: the member keeps its
// value, UpdateData answers FALSE and the exchanges after it in the same pass do
// nothing. A dialog's OnOK then stays open.
//
// Numbers parse as the framework parses them: blanks and tabs around the
// number are allowed, nothing else; floating point accepts a sign, digits, a
// decimal point and an exponent (no hexadecimal, no "inf" or "nan"). They load
// as "%d", "%u" and "%.15g" ("%.6g" for float).
//
// DDX_CBString loads by selecting the first item that begins with the value
// (without case), else it sets the edit text (a drop-down list then shows
// nothing new); it saves the combo's text. An empty value selects nothing.
// DDX_CBStringExact loads by the whole text. DDX_CBIndex exchanges the
// selection index (-1 for none). DDX_Check exchanges 0, 1 or 2. DDX_Radio
// exchanges the index of the checked button in the group that starts at the
// control (-1 when none is checked). DDX_Control attaches the object to the
// control once and then leaves it attached.
#include "mfc/dialogs/Wnd.h"

// String-table ids of the framework's prompts (process-wide table).
#define AFX_IDP_PARSE_INT 0xF110
#define AFX_IDP_PARSE_REAL 0xF113
#define AFX_IDP_PARSE_INT_RANGE 0xF114
#define AFX_IDP_PARSE_REAL_RANGE 0xF115
#define AFX_IDP_PARSE_STRING_SIZE 0xF116
#define AFX_IDP_PARSE_RADIO_BUTTON 0xF117
#define AFX_IDP_PARSE_BYTE 0xF118
#define AFX_IDP_PARSE_UINT 0xF119

class CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  int m_idLastControl = 0;
  BOOL m_bEditLastControl = FALSE;
  BOOL m_bFailed = FALSE;

  // The control's handle (null when the dialog has no such control, which is
  // reported once in the transcript and fails the exchange).
  HWND PrepareCtrl(int nIDC);
  HWND PrepareEditCtrl(int nIDC);
  HWND PrepareOleCtrl(int nIDC) { return PrepareCtrl(nIDC); }
  // Marks the exchange failed and moves the focus to the last control.
  void Fail();
};

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, unsigned long& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value);
void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void AFXAPI DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// Validation runs only when saving, right after the DDX_Text of its control.
void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal);

namespace tarvel::ui {
// The framework's number parsing (see the top of this header).
bool parseFrameworkDouble(const std::wstring& text, double& value);
bool parseFrameworkInt(const std::wstring& text, long long& value);
}  // namespace tarvel::ui
