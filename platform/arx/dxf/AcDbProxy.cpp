/*
 * Holds the data of an object of unknown class as an owned resbuf chain plus its class info, and
 * moves it through the filers. The proxy classes run their base class's field methods first, so
 * readRest takes just the groups the base left unread. The DXF methods carry the chain alone,
 * while the DWG pair carries the class info too. Both readers build the new state aside and swap
 * it in on success.
 */
#include "arx/dxf/AcDbProxy.h"

#include "arx/db/detail/Chain.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, 0, 0, 0, ACAD_PROXY_ENTITY, AcDb)
ACRX_DXF_DEFINE_MEMBERS(AcDbProxyObject, AcDbObject, 0, 0, 0, ACAD_PROXY_OBJECT, AcDb)

namespace tarvel::dxf {

ProxyGroups::ProxyGroups(const ProxyGroups& other) : info(other.info), groups_(acutCopyRb(other.groups_)) {}

ProxyGroups& ProxyGroups::operator=(const ProxyGroups& other) {
  if (this != &other) {
    info = other.info;
    resbuf* copy = acutCopyRb(other.groups_);
    acutRelRb(groups_);
    groups_ = copy;
  }
  return *this;
}

ProxyGroups::~ProxyGroups() { acutRelRb(groups_); }

Acad::ErrorStatus ProxyGroups::readRest(AcDbDxfFiler* filer) {
  resbuf* head = nullptr;
  // Tail addresses the link that the next item goes into, so an append needs no walk along the
  // chain.
  resbuf** tail = &head;
  resbuf rb;
  rb.rbnext = nullptr;
  Acad::ErrorStatus es = Acad::eOk;
  while (!filer->atEOF()) {
    if ((es = filer->readItem(&rb)) != Acad::eOk) break;
    resbuf one = rb;
    one.rbnext = nullptr;
    *tail = acutCopyRb(&one);  // the filer keeps its strings; the copy owns its own
    if (!*tail) {
      es = Acad::eInvalidResBuf;
      break;
    }
    tail = &(*tail)->rbnext;
  }
  // Running out of items is the normal end; another error frees the partial chain and keeps the
  // groups held before.
  if (es != Acad::eOk && es != Acad::eEndOfFile) {
    acutRelRb(head);
    return es;
  }
  acutRelRb(groups_);
  groups_ = head;
  return Acad::eOk;
}

Acad::ErrorStatus ProxyGroups::writeRest(AcDbDxfFiler* filer) const {
  for (const resbuf* rb = groups_; rb; rb = rb->rbnext)
    if (filer->writeItem(*rb) != Acad::eOk) break;
  return filer->filerStatus();
}

Acad::ErrorStatus ProxyGroups::dwgOut(AcDbDwgFiler* filer) const {
  // The order and types here must match dwgIn, which reads the same five fields before the chain.
  filer->writeString(info.dxfName);
  filer->writeString(info.className);
  filer->writeString(info.appName);
  filer->writeInt32(info.proxyFlags);
  filer->writeBool(info.hasClassRecord);
  return tarvel_db::writeChain(filer, groups_);
}

Acad::ErrorStatus ProxyGroups::dwgIn(AcDbDwgFiler* filer) {
  AcDbProxyClassInfo read;
  Adesk::Int32 flags = 0;
  bool record = false;
  filer->readString(read.dxfName);
  filer->readString(read.className);
  filer->readString(read.appName);
  filer->readInt32(&flags);
  filer->readBool(&record);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  resbuf* chain = nullptr;
  Acad::ErrorStatus es = tarvel_db::readChain(filer, chain);
  if (es != Acad::eOk) return es;
  read.proxyFlags = flags;
  read.hasClassRecord = record;
  info = read;
  acutRelRb(groups_);
  groups_ = chain;
  return Acad::eOk;
}

}  // namespace tarvel::dxf
