/*
 * Checks the Win32 functions and types that the MFC layer stands on: window classes, cursors,
 * modules, strings, geometry and bounded text copies. Module handles made by
 * tarvel::createModuleHandle act as separate instances, and most lookups depend on which instance
 * asks. Registries outlive a test, so counts are compared with an earlier value and classes are
 * unregistered at the end. Last-error values are read straight after the call that fails, before
 * another call can replace them.
 */
#include <gtest/gtest.h>

#include "mfc/afx.h"

namespace {

// The fixed answer of 7 lets a test recognise this procedure by calling it.
LRESULT CALLBACK probeProc(HWND, UINT, WPARAM, LPARAM) { return 7; }

// The name is borrowed, not copied, so the caller's text must live until the class is registered.
// The default style is 8 + 2 + 1 = 11.
WNDCLASSW makeClass(HINSTANCE inst, LPCWSTR name, UINT style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW) {
  WNDCLASSW wc{};
  wc.style = style;
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = inst;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW);
  wc.lpszClassName = name;
  return wc;
}

TEST(WindowClasses, RegisterFindAndUnregister) {
  HINSTANCE inst = tarvel::createModuleHandle(L"/tmp/wc-module.so");
  HINSTANCE other = tarvel::createModuleHandle(L"/tmp/wc-other.so");
  WNDCLASSW found{};
  EXPECT_FALSE(GetClassInfoW(inst, L"ProbeView", &found));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));

  std::wstring name = L"ProbeView";  // the registry keeps its own copy
  WNDCLASSW wc = makeClass(inst, name.c_str());
  ATOM atom = RegisterClassW(&wc);
  EXPECT_NE(atom, 0);
  // wc still points at this string, so a registry that had kept the pointer would now lose the
  // class or show the wrong name.
  name = L"changed";

  ASSERT_TRUE(GetClassInfoW(inst, L"probeview", &found));  // names ignore case
  EXPECT_EQ(found.style, 11u);
  EXPECT_EQ(found.lpfnWndProc, &DefWindowProcW);
  EXPECT_EQ(found.hbrBackground, reinterpret_cast<HBRUSH>(5));
  EXPECT_EQ(found.hCursor, LoadCursorW(nullptr, IDC_ARROW));
  EXPECT_STREQ(found.lpszClassName, L"probeview");  // the caller's name comes back
  EXPECT_FALSE(GetClassInfoW(other, L"ProbeView", &found));  // per instance

  // The record keeps the spelling used at registration, while GetClassInfoW hands back the
  // spelling of the question. The record is read only before the class is unregistered below.
  const tarvel::WindowClassRecord* rec = tarvel::findWindowClass(inst, L"PROBEVIEW");
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->name, L"ProbeView");
  // The pointer inside the stored structure must lead to the stored copy, since the caller's text
  // has changed.
  EXPECT_STREQ(rec->cls.lpszClassName, L"ProbeView");
  EXPECT_EQ(rec->atom, atom);

  WNDCLASSW dup = makeClass(inst, L"PROBEVIEW");
  // It differs from the first class only in case, and that makes it a duplicate for the same
  // instance.
  EXPECT_EQ(RegisterClassW(&dup), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
  WNDCLASSW same = makeClass(other, L"ProbeView");
  EXPECT_NE(RegisterClassW(&same), 0);  // the same name for another instance is another class

  size_t count = tarvel::windowClassCount();
  EXPECT_TRUE(UnregisterClassW(L"ProbeView", inst));
  // The second removal fails, and the count below shows that just one class went, so the class of
  // the other instance is still there.
  EXPECT_FALSE(UnregisterClassW(L"ProbeView", inst));
  EXPECT_EQ(tarvel::windowClassCount(), count - 1);
  EXPECT_FALSE(GetClassInfoW(inst, L"ProbeView", &found));
  EXPECT_TRUE(GetClassInfoW(other, L"ProbeView", &found));
  EXPECT_TRUE(UnregisterClassW(L"ProbeView", other));
}

TEST(WindowClasses, BadRequestsAreRefusedAndChangeNothing) {
  HINSTANCE inst = tarvel::createModuleHandle(L"/tmp/wc-bad.so");
  size_t count = tarvel::windowClassCount();
  WNDCLASSW empty = makeClass(inst, L"");
  WNDCLASSW unnamed = makeClass(inst, nullptr);
  // This is a small number packed into a pointer, not the address of a text. Reading it as a
  // string would crash, so it has to be recognised before the name is touched.
  WNDCLASSW atomName = makeClass(inst, MAKEINTRESOURCEW(5));
  const WNDCLASSW* bad[] = {nullptr, &empty, &unnamed, &atomName};
  for (const WNDCLASSW* wc : bad) {
    EXPECT_EQ(RegisterClassW(wc), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  }
  // None of the four refused requests may leave a partial entry behind.
  EXPECT_EQ(tarvel::windowClassCount(), count);
  WNDCLASSW out{};
  EXPECT_FALSE(GetClassInfoW(inst, nullptr, &out));
  EXPECT_FALSE(GetClassInfoW(inst, L"x", nullptr));
  EXPECT_FALSE(UnregisterClassW(nullptr, inst));
}

TEST(WindowClasses, GlobalClassesAreFoundFromAnyInstance) {
  HINSTANCE inst = tarvel::createModuleHandle(L"/tmp/wc-global.so");
  // CS_GLOBALCLASS replaces the default styles here and opens the class to lookups from other
  // instances. That covers finding only: removal still needs the owning instance.
  WNDCLASSW wc = makeClass(inst, L"ProbeGlobal", CS_GLOBALCLASS);
  wc.lpfnWndProc = probeProc;
  wc.lpszMenuName = L"MENU";
  ASSERT_NE(RegisterClassW(&wc), 0);
  WNDCLASSW found{};
  ASSERT_TRUE(GetClassInfoW(tarvel::hostInstance(), L"ProbeGlobal", &found));
  // Calling through the returned pointer shows that the registered procedure came back, as
  // DefWindowProcW is what makeClass sets.
  EXPECT_EQ(found.lpfnWndProc(nullptr, 0, 0, 0), 7);
  EXPECT_STREQ(found.lpszMenuName, L"MENU");
  EXPECT_FALSE(UnregisterClassW(L"ProbeGlobal", tarvel::hostInstance()));  // only its owner removes it
  EXPECT_TRUE(UnregisterClassW(L"ProbeGlobal", inst));
}

TEST(Cursors, SystemCursorsNeedANullInstance) {
  HINSTANCE inst = tarvel::createModuleHandle(L"/tmp/cursor-module.so");
  HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  EXPECT_NE(arrow, nullptr);
  EXPECT_EQ(LoadCursorW(nullptr, IDC_ARROW), arrow);  // the same shared cursor
  EXPECT_NE(LoadCursorW(nullptr, IDC_CROSS), arrow);
  // A null instance means the system's own cursors, and a number that is not one of them gives
  // null instead of a default.
  EXPECT_EQ(LoadCursorW(nullptr, MAKEINTRESOURCEW(1234)), nullptr);
  EXPECT_EQ(LoadCursorW(inst, IDC_ARROW), nullptr);  // a module does not hold the system's cursors
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  // Registers a cursor under number 201 for this module; loading it twice must give the same
  // handle.
  tarvel::registerCursor(inst, 201);
  HCURSOR own = LoadCursorW(inst, MAKEINTRESOURCEW(201));
  EXPECT_NE(own, nullptr);
  EXPECT_EQ(LoadCursorW(inst, MAKEINTRESOURCEW(201)), own);
  EXPECT_EQ(LoadCursorW(inst, L"NAMED"), nullptr);
  tarvel::releaseModuleHandle(inst);
  // Cursors belong to their module, so releasing the handle takes them away.
  EXPECT_EQ(LoadCursorW(inst, MAKEINTRESOURCEW(201)), nullptr);
}

TEST(Modules, FileNamesAndHandles) {
  wchar_t buf[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, buf, MAX_PATH);
  ASSERT_GT(n, 0u);
  EXPECT_EQ(std::wstring(buf), tarvel::modulePath(tarvel::hostInstance()));
  EXPECT_EQ(GetModuleHandleW(nullptr), tarvel::hostInstance());

  HMODULE mod = tarvel::createModuleHandle(L"/opt/tarvel/lib/ProbeModule.so");
  HMODULE second = tarvel::createModuleHandle(L"/opt/tarvel/lib/Second.so");
  EXPECT_NE(mod, second);
  // The count leaves out the terminator: 16 characters for the folder with its last slash and 14
  // for the file name.
  EXPECT_EQ(GetModuleFileNameW(mod, buf, MAX_PATH), 30u);
  EXPECT_STREQ(buf, L"/opt/tarvel/lib/ProbeModule.so");
  // A bare file name is matched without regard to case, and a full path works as well.
  EXPECT_EQ(GetModuleHandleW(L"probemodule.so"), mod);
  EXPECT_EQ(GetModuleHandleW(L"/opt/tarvel/lib/Second.so"), second);
  EXPECT_EQ(GetModuleHandleW(L"missing.so"), nullptr);

  wchar_t small[8];
  // On truncation the answer is the buffer size, 8, although only seven characters and the
  // terminator fit. A result equal to the size therefore means the name was cut.
  EXPECT_EQ(GetModuleFileNameW(mod, small, 8), 8u);  // truncated, terminated
  EXPECT_STREQ(small, L"/opt/ta");
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));

  EXPECT_TRUE(tarvel::setModulePath(mod, L"/elsewhere/ProbeModule.so"));
  EXPECT_EQ(tarvel::modulePath(mod), L"/elsewhere/ProbeModule.so");
  tarvel::releaseModuleHandle(mod);
  EXPECT_EQ(GetModuleFileNameW(mod, buf, MAX_PATH), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  // A released handle can't be given a path again, and its path reads as empty.
  EXPECT_FALSE(tarvel::setModulePath(mod, L"x"));
  EXPECT_EQ(tarvel::modulePath(mod), L"");
  tarvel::releaseModuleHandle(tarvel::hostInstance());  // the host stays
  EXPECT_GT(GetModuleFileNameW(nullptr, buf, MAX_PATH), 0u);
}

TEST(Strings, LoadStringWBuffers) {
  HINSTANCE inst = tarvel::createModuleHandle(L"/tmp/string-module.so");
  tarvel::registerString(inst, 7, L"施工段");
  tarvel::registerString(inst, 8, L"old");
  tarvel::registerString(inst, 8, L"new");  // replaced
  wchar_t buf[16];
  EXPECT_EQ(LoadStringW(inst, 7, buf, 16), 3);
  EXPECT_STREQ(buf, L"施工段");
  EXPECT_EQ(LoadStringW(inst, 8, buf, 16), 3);
  EXPECT_STREQ(buf, L"new");
  // Three places hold two characters and the terminator, and the answer counts the characters
  // really copied.
  EXPECT_EQ(LoadStringW(inst, 7, buf, 3), 2);  // truncated to the buffer
  EXPECT_STREQ(buf, L"施工");
  const wchar_t* direct = nullptr;
  // With a size of 0 the buffer argument is taken as the address of a pointer, which receives the
  // stored text itself. The length comes from the return value, so the string below is built with
  // it and does not rely on a terminator.
  EXPECT_EQ(LoadStringW(inst, 7, reinterpret_cast<LPWSTR>(&direct), 0), 3);
  EXPECT_EQ(std::wstring(direct, 3), L"施工段");
  buf[0] = L'x';
  // An unknown number gives 0 and empties the buffer, so the x put there first must be gone.
  EXPECT_EQ(LoadStringW(inst, 9, buf, 16), 0);
  EXPECT_STREQ(buf, L"");
  // A null instance means the host's table, and number 7 was registered only for inst.
  EXPECT_EQ(LoadStringW(nullptr, 7, buf, 16), 0);  // another table
  EXPECT_EQ(LoadStringW(inst, 7, nullptr, 16), 0);

  tarvel::registerString(tarvel::hostInstance(), 42042, L"主程序");  // the host's table is the null one
  EXPECT_EQ(LoadStringW(nullptr, 42042, buf, 16), 3);
  tarvel::unregisterStrings(inst);
  EXPECT_EQ(LoadStringW(inst, 7, buf, 16), 0);
}

TEST(Win32Basics, WordsColoursAndGeometry) {
  EXPECT_EQ(LOWORD(0x12345678), 0x5678);
  EXPECT_EQ(HIWORD(0x12345678), 0x1234);
  EXPECT_EQ(MAKELONG(0x5678, 0x1234), 0x12345678);
  EXPECT_EQ(LOBYTE(0x1234), 0x34);
  EXPECT_EQ(HIBYTE(0x1234), 0x12);
  COLORREF c = RGB(10, 20, 30);
  // Red sits in the lowest byte: 10, 20, 30 are 0A, 14, 1E, which reads 1E140A from the top down.
  EXPECT_EQ(c, 0x001E140Au);
  EXPECT_EQ(GetRValue(c), 10);
  EXPECT_EQ(GetGValue(c), 20);
  EXPECT_EQ(GetBValue(c), 30);
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
  EXPECT_EQ(GetSysColor(COLOR_INFOBK), RGB(255, 255, 225));
  EXPECT_EQ(GetSysColor(-1), 0u);
  EXPECT_EQ(sizeof(DWORD), 4u);
  EXPECT_EQ(sizeof(LONG), 4u);
  EXPECT_EQ(sizeof(INT_PTR), sizeof(void*));
  EXPECT_EQ(sizeof(TCHAR), sizeof(wchar_t));
  EXPECT_EQ(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, 11);
  EXPECT_EQ(COLOR_INFOBK + 1, 0x19);

  CRect r(10, 20, 110, 70);
  EXPECT_EQ(r.Width(), 100);
  EXPECT_EQ(r.Height(), 50);
  // The middle is (10 + 110) / 2 = 60 across and (20 + 70) / 2 = 45 down.
  EXPECT_EQ(r.CenterPoint(), CPoint(60, 45));
  EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
  EXPECT_FALSE(r.PtInRect(CPoint(110, 20)));  // the right edge is outside
  CRect i;
  // The overlap takes the larger left and top, 100 and 60, and the smaller right and bottom, 110
  // and 70.
  EXPECT_TRUE(i.IntersectRect(r, CRect(100, 60, 200, 200)));
  EXPECT_EQ(i, CRect(100, 60, 110, 70));
  // Without an overlap the target is set to zeros, so the earlier result does not linger in i.
  EXPECT_FALSE(i.IntersectRect(r, CRect(200, 200, 300, 300)));
  EXPECT_TRUE(i.IsRectNull());
  CRect u;
  EXPECT_TRUE(u.UnionRect(r, CRect(0, 0, 5, 5)));
  EXPECT_EQ(u, CRect(0, 0, 110, 70));
  CRect n(50, 50, 0, 0);
  // Left is greater than right, so the rectangle counts as empty until NormalizeRect swaps the
  // sides.
  EXPECT_TRUE(n.IsRectEmpty());
  n.NormalizeRect();
  EXPECT_EQ(n, CRect(0, 0, 50, 50));
  // Inflating moves each side outwards by 5, giving -5, -5, 55, 55; the offset of 1 then gives -4,
  // -4, 56, 56.
  n.InflateRect(5, 5);
  n.OffsetRect(CPoint(1, 1));
  EXPECT_EQ(n, CRect(-4, -4, 56, 56));
  EXPECT_EQ(CPoint(5, 5) - CPoint(2, 3), CSize(3, 2));
  // Each coordinate travels in 16 bits, so -3 is packed as 0xFFFD and must be read back as a
  // signed number, not as 65533.
  EXPECT_EQ(CPoint(MAKELPARAM(-3, 4)), CPoint(-3, 4));

  ULONGLONG t0 = GetTickCount64();
  Sleep(5);
  EXPECT_GE(GetTickCount64() - t0, 5u);
}

TEST(Win32Basics, BoundedCopiesNeverOverrun) {
  // Filled without a terminator, so a copy that forgot to write one would show up.
  wchar_t buf[4] = {L'q', L'q', L'q', L'q'};
  EXPECT_EQ(wcscpy_s(buf, L"abc"), 0);
  EXPECT_STREQ(buf, L"abc");
  // Four characters and a terminator need five places. The copy is refused as a whole and the
  // buffer emptied, not filled with a shortened text.
  EXPECT_EQ(wcscpy_s(buf, L"abcd"), ERANGE);
  EXPECT_STREQ(buf, L"");
  EXPECT_EQ(wcscpy_s(buf, L"ab"), 0);
  EXPECT_EQ(wcscat_s(buf, L"c"), 0);
  EXPECT_STREQ(buf, L"abc");
  // The buffer is already full with "abc", so the append fails and clears even the text that was
  // there.
  EXPECT_EQ(wcscat_s(buf, L"d"), ERANGE);
  EXPECT_STREQ(buf, L"");
  // The last argument limits how much is read from the source, so two characters fit although the
  // source is longer than the buffer.
  EXPECT_EQ(wcsncpy_s(buf, 4, L"abcdef", 2), 0);
  EXPECT_STREQ(buf, L"ab");
  EXPECT_EQ(wcscpy_s(nullptr, 4, L"a"), EINVAL);
  EXPECT_EQ(wcscpy_s(buf, 4, nullptr), EINVAL);

  EXPECT_EQ(_tcsicmp(L"Abc", L"aBC"), 0);
  // The third characters decide, x before y once case is ignored. With a limit of 2 they are not
  // reached and the texts are equal.
  EXPECT_LT(_wcsnicmp(L"abX", L"ABY", 3), 0);
  EXPECT_EQ(_wcsnicmp(L"abX", L"ABY", 2), 0);
  // Leading blanks are skipped and reading stops at the first character that is not a digit.
  EXPECT_EQ(_ttoi(L"  42abc"), 42);
  EXPECT_EQ(_ttoi(nullptr), 0);
  EXPECT_DOUBLE_EQ(_tstof(L"2.5e3"), 2500.0);
  // The value lies outside the 32-bit range, so a conversion that went through int would change
  // it.
  EXPECT_EQ(_wtoi64(L"-9000000000"), -9000000000LL);
  EXPECT_EQ(lstrlenW(nullptr), 0);
  EXPECT_EQ(lstrcmpiW(L"X", L"x"), 0);
}

}  // namespace
