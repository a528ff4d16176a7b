#pragma once
// Proxies: objects of a drawing file whose class this process does not know
// (a custom class whose application is not loaded, or a DXF type the platform
// has no class for). A proxy keeps the object's identity and common fields as
// the database knows them (handle, owner, extension dictionary, xdata, and for
// an entity its layer, colour, line type, scale, visibility and line weight)
// and every other group exactly as it was read, and writes them back the same
// way under the original DXF name and class record. So opening and saving a
// drawing never loses the data of a class it does not know; the object draws
// nothing and has no extents.
//
// A proxy that came without an original class (made by its own DXF name,
// ACAD_PROXY_ENTITY or ACAD_PROXY_OBJECT) writes itself under that name.
#include <string>

#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbObject.h"

struct AcDbProxyClassInfo {
  std::wstring dxfName;    // the type name of the object in the file
  std::wstring className;  // the class's C++ name, from the file's class record
  std::wstring appName;    // the application that defines it
  int proxyFlags = 0;
  bool hasClassRecord = false;  // the file listed the class in its CLASSES section
};

namespace tarvel::dxf {
// The groups a proxy keeps, and how they go through the filers.
class ProxyGroups {
 public:
  ProxyGroups() = default;
  ProxyGroups(const ProxyGroups& other);
  ProxyGroups& operator=(const ProxyGroups& other);
  ~ProxyGroups();

  AcDbProxyClassInfo info;
  const resbuf* groups() const { return groups_; }

  // Takes every item up to the end of the object's data.
  Acad::ErrorStatus readRest(AcDbDxfFiler* filer);
  Acad::ErrorStatus writeRest(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);

 private:
  resbuf* groups_ = nullptr;  // owned
};
}  // namespace tarvel::dxf

namespace tarvel::dxf {
// The members both proxies share, over the class they stand in for.
template <class Base>
class ProxyOf : public Base {
 public:
  const AcDbProxyClassInfo& originalClass() const { return data_.info; }
  const ACHAR* originalDxfName() const { return data_.info.dxfName.c_str(); }
  const ACHAR* originalClassName() const { return data_.info.className.c_str(); }
  const ACHAR* originalAppName() const { return data_.info.appName.c_str(); }
  int proxyFlags() const { return data_.info.proxyFlags; }
  // The class the object had in the file (a reader sets it before dxfInFields).
  Acad::ErrorStatus setOriginalClass(const AcDbProxyClassInfo& info) {
    Acad::ErrorStatus es = this->assertWriteEnabled();
    if (es == Acad::eOk) data_.info = info;
    return es;
  }
  // The kept groups (owned by the proxy).
  const resbuf* groups() const { return data_.groups(); }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    Acad::ErrorStatus es = Base::dwgOutFields(filer);
    return es != Acad::eOk ? es : data_.dwgOut(filer);
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    Acad::ErrorStatus es = Base::dwgInFields(filer);
    return es != Acad::eOk ? es : data_.dwgIn(filer);
  }
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override {
    Acad::ErrorStatus es = Base::dxfOutFields(filer);
    return es != Acad::eOk ? es : data_.writeRest(filer);
  }
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
    Acad::ErrorStatus es = Base::dxfInFields(filer);
    return es != Acad::eOk ? es : data_.readRest(filer);
  }

 private:
  ProxyGroups data_;
};
}  // namespace tarvel::dxf

class AcDbProxyEntity : public tarvel::dxf::ProxyOf<AcDbEntity> {
 public:
  ACRX_DECLARE_MEMBERS(AcDbProxyEntity)
};

class AcDbProxyObject : public tarvel::dxf::ProxyOf<AcDbObject> {
 public:
  ACRX_DECLARE_MEMBERS(AcDbProxyObject)
};
