#pragma once
// The exception classes of the class library. As in the Windows library they
// are thrown as pointers to heap objects (throw new CResourceException), and
// the catcher ends them with e->Delete().
#include "mfc/CObject.h"
#include "mfc/CString.h"

class CException : public CObject {
  DECLARE_DYNAMIC(CException)
 public:
  explicit CException(BOOL bAutoDelete = TRUE) : m_bAutoDelete(bAutoDelete) {}
  // Deletes the object when it is auto-delete and was made with new; an object
  // on the stack or inside another is left alone, whatever its flag says.
  void Delete();

  static void* operator new(size_t size);
  static void operator delete(void* p) noexcept;
  // Copies the message (truncated to nMaxError - 1 characters and terminated)
  // and answers TRUE; FALSE with an empty buffer when there is no message.
  virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const;
  // The message as a string (empty when there is none).
  CString GetErrorText() const;

  BOOL m_bAutoDelete;
};

// An exception with a fixed message of its kind.
class CSimpleException : public CException {
  DECLARE_DYNAMIC(CSimpleException)
 public:
  explicit CSimpleException(BOOL bAutoDelete = TRUE) : CException(bAutoDelete) {}
  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

 protected:
  virtual LPCTSTR MessageText() const { return nullptr; }
};

#define TARVEL_SIMPLE_EXCEPTION(name)                                              \
  class name : public CSimpleException {                                           \
    DECLARE_DYNAMIC(name)                                                          \
   public:                                                                         \
    explicit name(BOOL bAutoDelete = TRUE) : CSimpleException(bAutoDelete) {}      \
                                                                                   \
   protected:                                                                      \
    LPCTSTR MessageText() const override;                                          \
  };

TARVEL_SIMPLE_EXCEPTION(CMemoryException)
TARVEL_SIMPLE_EXCEPTION(CResourceException)
TARVEL_SIMPLE_EXCEPTION(CInvalidArgException)
TARVEL_SIMPLE_EXCEPTION(CNotSupportedException)
TARVEL_SIMPLE_EXCEPTION(CUserException)
#undef TARVEL_SIMPLE_EXCEPTION

[[noreturn]] void AFXAPI AfxThrowMemoryException();
[[noreturn]] void AFXAPI AfxThrowResourceException();
[[noreturn]] void AFXAPI AfxThrowInvalidArgException();
[[noreturn]] void AFXAPI AfxThrowNotSupportedException();
[[noreturn]] void AFXAPI AfxThrowUserException();
