#pragma once
// Calls shared by the sources of the window model; not for callers outside it.
#include <memory>
#include <string>

#include "mfc/dialogs/Wnd.h"

namespace tarvel::ui {

// The wrapper object FromHandle answers for a window nobody attached: an
// object of the control class that matches the window class.
std::unique_ptr<CWnd> makeWrapper(const std::wstring& className);
LRESULT currentNotifyDefault();
void setFocusWindow(HWND h);
void setCursorPoint(POINT p);
POINT cursorPoint();
void postMessage(const MSG& m);
bool isStandardClass(const std::wstring& name);
// The standard spelling of a standard class name; other names as given.
std::wstring canonicalClass(const std::wstring& name);
// Standard, or registered as a window class under any instance.
bool isRegisteredClass(const std::wstring& name);
// Passes an input message through PreTranslateMessage of the window's
// objects, innermost first; true when one ate it.
bool preTranslate(Window& w, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace tarvel::ui
