#include "kernel/jig/KwEntJig.h"

#include <cmath>
#include <memory>

#include "arx/acutads.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"
#include "entities/AreaEnt.h"
#include "entities/DotEnt.h"
#include "entities/LineEnt.h"
#include "kernel/jig/KwOutlineInput.h"
#include "mfc/io/HostIO.h"

// ---------------------------------------------------------------------------
// CUpdate

CKwEntJig::CUpdate* CKwEntJig::CUpdate::Instance() {
  static CUpdate instance;
  return &instance;
}

void CKwEntJig::CUpdate::SetLeftDist(const CString& text) {
  m_text = text;
  m_set = true;
}

void CKwEntJig::CUpdate::Reset() {
  m_text.Empty();
  m_set = false;
}

bool CKwEntJig::CUpdate::ResolveLeftWidth(double width, double& leftWidth) const {
  if (!m_set) return false;
  CString t = m_text;
  t.Trim();
  if (t == L"居中") {
    leftWidth = width / 2.0;
    return true;
  }
  if (t == L"靠左") {
    leftWidth = 0.0;
    return true;
  }
  if (t == L"靠右") {
    leftWidth = width;
    return true;
  }
  double v = 0.0;
  if (tarvel::parseNumberText(std::wstring(static_cast<LPCTSTR>(t)), v) && std::isfinite(v)) {
    leftWidth = v;
    return true;
  }
  return false;
}

bool CKwEntJig::CUpdate::ApplyTo(CKwAcLineEnt* strip) const {
  double left = 0.0;
  if (!strip || !ResolveLeftWidth(strip->GetWidth(), left)) return false;
  return strip->SetLeftWidth(left) != 0;
}

// ---------------------------------------------------------------------------
// CKwEntJig

CKwEntJig::CKwEntJig() = default;
CKwEntJig::~CKwEntJig() = default;

AcDbObjectId CKwEntJig::GetId() const { return m_ids.isEmpty() ? AcDbObjectId() : m_ids[0]; }

AcDbObjectId CKwEntJig::AppendNew(AcDbEntity* ent) { return kwjig::AppendNewEntity(ent); }

AcDbEntity* CKwEntJig::FreshClone() const {
  if (!m_ent) return nullptr;
  AcRxObject* copy = m_ent->clone();
  AcDbEntity* ent = AcDbEntity::cast(copy);
  if (!ent) {
    delete copy;
    return nullptr;
  }
  if (CKwAcEntity* com = CKwAcEntity::cast(ent))
    if (com->GetComId() >= 0) com->UpdateFromDb(1);
  return ent;
}

namespace {

void say(const wchar_t* text) { acutPrintf(L"%ls", text); }

// The strip being drawn, shown along the outline.
class StripPreview : public CKwOutlinePreview {
 public:
  explicit StripPreview(CKwAcLineEnt* strip) : m_strip(strip) {}
  AcDbEntity* Shape(const AcDbPolyline& outline) override {
    // The bars may change the left distance while the user draws.
    CKwEntJig::CUpdate::Instance()->ApplyTo(m_strip);
    return m_strip->SetPolyCent(outline) ? m_strip : nullptr;
  }

 private:
  CKwAcLineEnt* m_strip;
};

// The area being drawn: the component once the outline has three vertices,
// the plain outline before.
class AreaPreview : public CKwOutlinePreview {
 public:
  explicit AreaPreview(CKwAcAreaEnt* area) : m_area(area) {}
  AcDbEntity* Shape(const AcDbPolyline& outline) override {
    if (m_area && outline.numVerts() >= 3 && m_area->SetBound(outline)) return m_area;
    return m_plain.Shape(outline);
  }

 private:
  CKwAcAreaEnt* m_area;
  CKwPolylinePreview m_plain;
};

int resultOf(CKwOutlineInput::Result r) {
  return r == CKwOutlineInput::kCancelled ? CKwEntJig::kCancelled : CKwEntJig::kNothing;
}

}  // namespace

// ---------------------------------------------------------------------------
// CKwMultiLineEntJig

CKwMultiLineEntJig::CKwMultiLineEntJig() = default;
CKwMultiLineEntJig::~CKwMultiLineEntJig() = default;

int CKwMultiLineEntJig::doIt() {
  m_ids.setLogicalLength(0);
  if (!CKwAcLineEnt::cast(m_ent)) {
    say(L"\n该构件不是线性构件，不能绘制。");
    return kNothing;
  }
  std::unique_ptr<AcDbEntity> copy(FreshClone());
  CKwAcLineEnt* strip = CKwAcLineEnt::cast(copy.get());
  if (!strip) return kNothing;
  CUpdate::Instance()->ApplyTo(strip);

  CKwOutlineInput::Options options;
  options.minVertices = 2;
  StripPreview preview(strip);
  AcDbPolyline cent;
  CKwOutlineInput::Result r = CKwOutlineInput(options).Run(cent, &preview);
  if (r != CKwOutlineInput::kDone) return resultOf(r);
  CUpdate::Instance()->ApplyTo(strip);  // as it is when the line is finished
  if (!strip->SetPolyCent(cent)) return kNothing;
  AcDbObjectId id = AppendNew(strip);
  if (id.isNull()) {
    say(L"\n构件不能加入图形。");
    return kNothing;
  }
  copy.release();  // the drawing's now
  m_ids.append(id);
  return kDone;
}

// ---------------------------------------------------------------------------
// CKwDotEntJigBase

CKwDotEntJigBase::CKwDotEntJigBase() = default;
CKwDotEntJigBase::~CKwDotEntJigBase() = default;

AcEdJig::DragStatus CKwDotEntJigBase::sampler() {
  AcGePoint3d p;
  DragStatus st = acquirePoint(p);
  if (st != kNormal) return st;
  if (p.isEqualTo(m_at) && !lastWasPick()) return kNoChange;
  m_at = p;
  return kNormal;
}

Adesk::Boolean CKwDotEntJigBase::update() {
  if (!m_preview) return Adesk::kFalse;
  if (!m_at.isEqualTo(m_previewAt)) {
    if (m_preview->transformBy(AcGeMatrix3d::translation(m_at - m_previewAt)) != Acad::eOk) return Adesk::kFalse;
    m_previewAt = m_at;
  }
  return Adesk::kTrue;
}

int CKwDotEntJigBase::doItOne() {
  m_ids.setLogicalLength(0);
  const CKwAcDotEnt* proto = CKwAcDotEnt::cast(m_ent);
  if (!proto) {
    say(L"\n该构件不是点式构件，不能布置。");
    return kNothing;
  }
  std::unique_ptr<AcDbEntity> copy(FreshClone());
  if (!copy) return kNothing;
  m_preview = copy.get();
  m_previewAt = m_at = CKwAcDotEnt::cast(copy.get())->GetInsertPt();
  setDispPrompt(L"\n指定插入点:");
  DragStatus st = drag();
  if (st == kNormal) update();  // the pick's own place, whatever the sampler answered
  m_preview = nullptr;
  if (st == kCancel) return kCancelled;
  if (st != kNormal || !m_at.isEqualTo(m_previewAt)) return kNothing;
  AcDbObjectId id = AppendNew(copy.get());
  if (id.isNull()) {
    say(L"\n构件不能加入图形。");
    return kNothing;
  }
  copy.release();
  m_insertPt = m_at;
  m_ids.append(id);
  return kDone;
}

int CKwDotEntJigBase::doIt() {
  AcDbObjectIdArray placed;
  int r = kDone;
  for (;;) {
    r = doItOne();
    if (r != kDone) break;
    placed.append(m_ids);
  }
  m_ids = placed;
  return placed.isEmpty() ? r : kDone;
}

// ---------------------------------------------------------------------------
// CKwAreaEntJig

CKwAreaEntJig::CKwAreaEntJig() = default;
CKwAreaEntJig::~CKwAreaEntJig() = default;

int CKwAreaEntJig::doItOne() {
  m_ids.setLogicalLength(0);
  CKwAcAreaEnt* area = CKwAcAreaEnt::cast(m_ent);
  if (!area) {
    say(L"\n该构件不是面式构件，不能绘制。");
    return kNothing;
  }
  std::unique_ptr<AcDbEntity> copy(FreshClone());
  AreaPreview preview(CKwAcAreaEnt::cast(copy.get()));

  CKwOutlineInput::Options options;
  options.closed = true;
  options.minVertices = 3;
  options.selfIntersect = false;
  options.check = [](const AcDbPolyline& outline, CString& why) {
    double a = 0.0;
    if (outline.getArea(a) != Acad::eOk || a < 1e-6) {
      why = L"边界面积为零，请继续指定点或放弃。";
      return false;
    }
    return true;
  };
  AcDbPolyline bound;
  CKwOutlineInput::Result r = CKwOutlineInput(options).Run(bound, &preview);
  if (r != CKwOutlineInput::kDone) return resultOf(r);
  return area->SetBound(bound) ? kDone : kNothing;
}
