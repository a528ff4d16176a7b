#pragma once
// The kernel's entity jigs: the user places or draws a component entity
// whose prototype the caller made (class, component id, layer, colour).
//
// Every jig takes its prototype with SetEnt; the prototype stays the caller's.
// doIt / doItOne answer kDone (0) when the jig completed its work, kCancelled
// when the user cancelled (Esc, or the input ran out) and kNothing when the
// user ended without a result (Enter before the outline had its vertices);
// both non-zero answers leave the drawing as it was.
//
// CKwMultiLineEntJig: a line component drawn along a centre line (vertices,
// arcs by keyword, Enter ends; see KwOutlineInput.h). It appends its own
// clone of the prototype: the component's widths are read again from the
// project (UpdateFromDb), the left width comes from CUpdate when it holds a
// text it understands (the text as it is when the centre line is finished, so
// a bar changed while the user draws counts), and the centre line is the one
// drawn. GetId gives the
// new entity. doIt and doItOne draw one component.
//
// CKwDotEntJigBase: a point component placed at an insertion point ("指定插入
// 点:"); cursor samples drag it. Each placement appends a clone of the
// prototype moved to the point (label and all) with its sizes read again.
// doItOne places one; doIt places one after the other until Enter or Esc and
// is done when it placed any. GetIds lists what was placed, GetInsertPt the
// insertion point of the last.
//
// CKwAreaEntJig: an area drawn as a closed outline (at least three vertices,
// or two joined by an arc; Enter, C or a vertex on the start closes it). It shapes the prototype itself (SetBound) and appends
// nothing: the caller appends it. An outline with no area is refused and the
// drawing goes on. doIt and doItOne are the same.
//
// CKwEntJig::CUpdate: the left distance of line components, kept across
// jigs and commands (the modeless bars set it as the user changes them).
// Its text: "居中" centres the strip on the drawn line (left width = half the
// width), "靠左" puts the drawn line on the strip's left edge (left width 0),
// "靠右" on its right edge (left width = the width), a number (blanks around
// it allowed) is the left width itself; any other text (and no text) leaves
// the component's own left width.
#include "arx/db/AcDbEntity.h"
#include "arx/ed/AcEdJig.h"
#include "mfc/afx.h"

class CKwAcLineEnt;

class CKwEntJig : public AcEdJig {
 public:
  enum Result { kDone = 0, kCancelled = 1, kNothing = 2 };

  class CUpdate {
   public:
    static CUpdate* Instance();
    void SetLeftDist(const CString& text);
    const CString& GetLeftDist() const { return m_text; }
    bool HasLeftDist() const { return m_set; }
    // Forgets the text (for tests).
    void Reset();
    // The left width the text gives a strip of `width`; false when it gives none.
    bool ResolveLeftWidth(double width, double& leftWidth) const;
    // Sets the strip's left width when the text gives one; true when it did.
    bool ApplyTo(CKwAcLineEnt* strip) const;

   private:
    CString m_text;
    bool m_set = false;
  };

  CKwEntJig();
  ~CKwEntJig() override;

  void SetEnt(AcDbEntity* ent) { m_ent = ent; }
  AcDbEntity* GetEnt() const { return m_ent; }

  virtual int doIt() = 0;
  virtual int doItOne() = 0;

  // What the jig appended, in order; GetId is the first (null when none).
  AcDbObjectId GetId() const;
  void GetIds(AcDbObjectIdArray& ids) const { ids = m_ids; }

 protected:
  // Appends a new entity to the model space of the working database and
  // closes it; null (and the entity still the caller's) when it cannot.
  static AcDbObjectId AppendNew(AcDbEntity* ent);
  // A clone of the prototype with the component's attributes read again.
  AcDbEntity* FreshClone() const;

  AcDbEntity* m_ent = nullptr;
  AcDbObjectIdArray m_ids;
};

class CKwMultiLineEntJig : public CKwEntJig {
 public:
  CKwMultiLineEntJig();
  ~CKwMultiLineEntJig() override;
  int doIt() override;
  int doItOne() override { return doIt(); }
};

class CKwDotEntJigBase : public CKwEntJig {
 public:
  CKwDotEntJigBase();
  ~CKwDotEntJigBase() override;
  int doIt() override;
  int doItOne() override;
  AcGePoint3d GetInsertPt() const { return m_insertPt; }

  // AcEdJig: the drag of one placement.
  DragStatus sampler() override;
  Adesk::Boolean update() override;
  AcDbEntity* entity() const override { return m_preview; }

 private:
  AcDbEntity* m_preview = nullptr;  // the clone being dragged
  AcGePoint3d m_at, m_previewAt;
  AcGePoint3d m_insertPt;
};

class CKwAreaEntJig : public CKwEntJig {
 public:
  CKwAreaEntJig();
  ~CKwAreaEntJig() override;
  int doIt() override { return doItOne(); }
  int doItOne() override;
};
