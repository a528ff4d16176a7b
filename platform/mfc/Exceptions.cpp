#include "mfc/Exceptions.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CResourceException, CSimpleException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)
IMPLEMENT_DYNAMIC(CUserException, CSimpleException)

LPCTSTR CMemoryException::MessageText() const { return L"Out of memory."; }
LPCTSTR CResourceException::MessageText() const { return L"A required resource was unavailable."; }
LPCTSTR CInvalidArgException::MessageText() const { return L"Invalid argument."; }
LPCTSTR CNotSupportedException::MessageText() const { return L"The operation is not supported."; }
LPCTSTR CUserException::MessageText() const { return nullptr; }  // already reported to the user

namespace {
// Exceptions made with new, so that Delete never frees one that was not.
std::unordered_set<const void*>& heapExceptions() {
  static auto* made = new std::unordered_set<const void*>();
  return *made;
}
}  // namespace

void* CException::operator new(size_t size) {
  void* p = ::operator new(size);
  heapExceptions().insert(p);
  return p;
}

void CException::operator delete(void* p) noexcept {
  heapExceptions().erase(p);
  ::operator delete(p);
}

void CException::Delete() {
  // The most-derived object's address is the one new handed out.
  if (m_bAutoDelete && heapExceptions().count(dynamic_cast<const void*>(this))) delete this;
}

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  if (pnHelpContext) *pnHelpContext = 0;
  if (lpszError && nMaxError > 0) lpszError[0] = 0;
  return FALSE;
}

CString CException::GetErrorText() const {
  // Grow until the message fits: GetErrorMessage truncates silently.
  for (UINT size = 256;; size *= 4) {
    CString text;
    LPTSTR buf = text.GetBuffer(static_cast<int>(size));
    BOOL ok = GetErrorMessage(buf, size + 1);
    text.ReleaseBuffer();
    if (!ok) return CString();
    if (static_cast<UINT>(text.GetLength()) < size || size >= (1u << 24)) return text;
  }
}

BOOL CSimpleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  if (pnHelpContext) *pnHelpContext = 0;
  LPCTSTR msg = MessageText();
  if (lpszError == nullptr || nMaxError == 0) return FALSE;
  if (msg == nullptr) {
    lpszError[0] = 0;
    return FALSE;
  }
  size_t n = std::min(std::wcslen(msg), static_cast<size_t>(nMaxError - 1));
  std::copy_n(msg, n, lpszError);
  lpszError[n] = 0;
  return TRUE;
}

void AFXAPI AfxThrowMemoryException() { throw new CMemoryException(); }
void AFXAPI AfxThrowResourceException() { throw new CResourceException(); }
void AFXAPI AfxThrowInvalidArgException() { throw new CInvalidArgException(); }
void AFXAPI AfxThrowNotSupportedException() { throw new CNotSupportedException(); }
void AFXAPI AfxThrowUserException() { throw new CUserException(); }
