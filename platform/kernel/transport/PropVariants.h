#pragma once
// The property set a property transport hands to the framework's property
// tree, and the exception through which a transport reports a failure.
//
// CPropVariants is an ordered list of named values. AddValue appends one entry
// (a name may occur more than once; lookups by name find the first). A value
// keeps the type of the AddValue overload it came through: reading it as
// another type fails and leaves the caller's variable alone, so a double is
// never read back as an int or the other way round. Polylines are stored as
// copies, so the set does not depend on the entity it was read from.
//
// CPropException is thrown as a pointer to a heap object (throw new
// CPropException(...)); the catcher ends it with Delete(), as with every
// exception of the class library.
#include <variant>
#include <vector>

#include "arx/AcArray.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGe.h"
#include "mfc/afx.h"

class CPropVariants {
 public:
  enum ValueType {
    kString = 0,
    kInt,
    kDouble,
    kPoint3d,
    kVector3d,
    kMatrix3d,
    kPolyline,
    kPoint3dArray,
    kDoubleArray,
  };

  void AddValue(const CString& name, const CString& value);
  void AddValue(const CString& name, LPCTSTR value) { AddValue(name, CString(value)); }
  void AddValue(const CString& name, int value);
  void AddValue(const CString& name, double value);
  void AddValue(const CString& name, const AcGePoint3d& value);
  void AddValue(const CString& name, const AcGeVector3d& value);
  void AddValue(const CString& name, const AcGeMatrix3d& value);
  void AddValue(const CString& name, const AcDbPolyline& value);
  void AddValue(const CString& name, const AcArray<AcGePoint3d>& value);
  void AddValue(const CString& name, const AcArray<double>& value);

  int GetCount() const { return static_cast<int>(m_items.size()); }
  bool IsEmpty() const { return m_items.empty(); }
  void RemoveAll() { m_items.clear(); }

  // The position of the first entry of that name, or -1.
  int Find(const CString& name) const;
  bool Has(const CString& name) const { return Find(name) >= 0; }
  // Name and type of entry i; false for an index out of range.
  bool GetName(int index, CString& name) const;
  bool GetType(int index, ValueType& type) const;
  // The names in order (for checks of a whole set).
  void GetNames(CStringArray& names) const;

  // The value of entry i, or of the first entry of that name. False (value
  // unchanged) for an index out of range, a missing name or another type.
  bool GetValue(int index, CString& value) const { return read(index, value); }
  bool GetValue(int index, int& value) const { return read(index, value); }
  bool GetValue(int index, double& value) const { return read(index, value); }
  bool GetValue(int index, AcGePoint3d& value) const { return read(index, value); }
  bool GetValue(int index, AcGeVector3d& value) const { return read(index, value); }
  bool GetValue(int index, AcGeMatrix3d& value) const { return read(index, value); }
  bool GetValue(int index, AcDbPolyline& value) const { return read(index, value); }
  bool GetValue(int index, AcArray<AcGePoint3d>& value) const { return read(index, value); }
  bool GetValue(int index, AcArray<double>& value) const { return read(index, value); }
  template <class T>
  bool GetValue(const CString& name, T& value) const {
    return GetValue(Find(name), value);
  }
  template <class T>
  bool GetValue(LPCTSTR name, T& value) const {
    return GetValue(Find(CString(name)), value);
  }

 private:
  using Value = std::variant<CString, int, double, AcGePoint3d, AcGeVector3d, AcGeMatrix3d, AcDbPolyline,
                             AcArray<AcGePoint3d>, AcArray<double>>;
  struct Item {
    CString name;
    Value value;
  };

  template <class T>
  bool read(int index, T& out) const {
    if (index < 0 || index >= GetCount()) return false;
    const T* v = std::get_if<T>(&m_items[static_cast<size_t>(index)].value);
    if (v == nullptr) return false;
    out = *v;
    return true;
  }

  std::vector<Item> m_items;
};

class CPropException : public CException {
  DECLARE_DYNAMIC(CPropException)
 public:
  explicit CPropException(const CString& message = CString(), int code = 0) : m_message(message), m_code(code) {}
  const CString& GetMessage() const { return m_message; }
  int GetCode() const { return m_code; }
  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

 private:
  CString m_message;
  int m_code;
};
