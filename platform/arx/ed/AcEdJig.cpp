/*
 * Runs a jig's drag as a loop that hands each round to the sampler and acts on the status it gets
 * back. drag() keeps its prompt on the stack and lends it out through asking_, so the acquire
 * calls, which all end in acquire(), can read events only while a drag is running. acquire() turns
 * one answer into a point, distance, angle, string or keyword, and leaves notes in tookInput_,
 * lastWasPick_ and exhausted_. drag() reads those notes after the sampler returns, since the
 * status alone does not tell a pick from a cursor sample. append() is a separate step for putting
 * the finished entity into the drawing.
 */
#include "arx/ed/AcEdJig.h"

#include <cmath>
#include <cstdarg>
#include <cwchar>
#include <cwctype>
#include <vector>

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/ed/PromptAsking.h"
#include "arx/gi/AcGiRecordingWorldDraw.h"

using tarvel::InputEvent;
using tarvel::PromptAsking;

namespace {

// One observer serves all jigs; it is built on first use, and an empty function switches it off.
AcEdJig::DrawObserver& observer() {
  static AcEdJig::DrawObserver o;
  return o;
}

std::wstring trimmed(const std::wstring& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::iswspace(s[b])) ++b;
  while (e > b && std::iswspace(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Works in the XY plane and ignores z. atan2 answers from -pi to pi, so a negative angle is moved
// up a full turn: from (0,0) to (0,-1) gives -pi/2, which becomes 3 pi/2.
double angleFrom(const AcGePoint3d& base, const AcGePoint3d& p) {
  double a = std::atan2(p.y - base.y, p.x - base.x);
  if (a < 0) a += 2 * M_PI;
  return a;
}

}  // namespace

AcEdJig::AcEdJig() = default;
AcEdJig::~AcEdJig() = default;

// A jig must override this: the default takes no input, so drag() ends on its first round.
AcEdJig::DragStatus AcEdJig::sampler() { return kCancel; }
Adesk::Boolean AcEdJig::update() { return Adesk::kTrue; }
AcDbEntity* AcEdJig::entity() const { return nullptr; }

void AcEdJig::setDrawObserver(DrawObserver o) { observer() = std::move(o); }

void AcEdJig::setDispPrompt(const ACHAR* fmt, ...) {
  if (!fmt) {
    prompt_.clear();
    return;
  }
  std::vector<wchar_t> buf(1024);
  // Each pass needs its own va_start, because vswprintf uses up the argument list. A negative
  // result may only mean the buffer was too small, so it grows fourfold, from 1024 to 4096 and so
  // on, until one larger than 1048576 characters has failed too.
  for (;;) {
    va_list args;
    va_start(args, fmt);
    int n = std::vswprintf(buf.data(), buf.size(), fmt, args);
    va_end(args);
    if (n >= 0) {
      prompt_.assign(buf.data(), static_cast<size_t>(n));
      return;
    }
    if (buf.size() > (1u << 20)) {  // not a format the text can be made from: show it as it is
      prompt_ = fmt;
      return;
    }
    buf.resize(buf.size() * 4);
  }
}

void AcEdJig::setKeywordList(const ACHAR* keywords) {
  keywordSpec_ = keywords ? keywords : L"";
  keywords_ = tarvel::KeywordList(keywordSpec_);
}

AcEdJig::DragStatus AcEdJig::drag() {
  PromptAsking ask(prompt_, true);
  ask.takeDirective(L"sample");
  // Clears asking_ on every way out, an exception from the sampler included; otherwise a later
  // acquire would read through a pointer to a prompt that is gone.
  struct Scope {
    AcEdJig& j;
    ~Scope() { j.asking_ = nullptr; }
  } scope{*this};
  asking_ = &ask;
  drawCount_ = 0;
  exhausted_ = false;
  for (;;) {
    tookInput_ = false;
    lastWasPick_ = false;
    DragStatus st = sampler();
    // Checked before the status, so a sampler that swallows the cancel and answers kNormal still
    // cannot keep the drag going.
    if (exhausted_) return kCancel;
    if (!tookInput_) {
      PromptAsking::complain(L"The jig asked for no input; the drag ends.");
      return kCancel;
    }
    if (st == kNormal) {
      update();
      draw();
      // lastWasPick_ describes the last event taken, so a sampler that acquires twice in one round
      // ends the drag by its second answer.
      if (lastWasPick_) return kNormal;
      continue;
    }
    if (st == kNoChange) {
      if (lastWasPick_) {
        draw();
        return kNormal;
      }
      continue;
    }
    return st;
  }
}

// The new recording replaces lastDrawing_ before the observer runs, and the one before it is
// destroyed there. Without an entity an empty recording is still stored and counted.
void AcEdJig::draw() {
  auto rec = std::make_unique<AcGiRecordingWorldDraw>();
  rec->setDragging(true);
  if (AcDbEntity* e = entity()) rec->run(e);
  ++drawCount_;
  lastDrawing_ = std::move(rec);
  if (observer()) observer()(*this, *lastDrawing_);
}

// Only the output pointer that belongs to `want` is written, so the others may be null. Refused
// input is answered with a complaint and the next event, without returning to the sampler.
AcEdJig::DragStatus AcEdJig::acquire(Want want, const AcGePoint3d* base, AcGePoint3d* point, double* value,
                                     std::wstring* text) {
  if (!asking_) return kCancel;  // only a running drag has input to give
  tookInput_ = true;
  const AcGePoint3d from = base ? *base : AcGePoint3d::kOrigin;
  for (;;) {
    InputEvent ev;
    PromptAsking::Got got = asking_->next(ev);
    lastWasPick_ = false;
    if (got == PromptAsking::Cancel) {
      exhausted_ = true;
      return kCancel;
    }
    if (got == PromptAsking::Enter) return kNull;
    ads_point p;
    bool isPoint = false, isPick = false;
    // A sample gives a point but is not a pick, so the drag goes on after it.
    if (got == PromptAsking::Directive) {
      if (ev.args.size() != 1 || !PromptAsking::pointOfText(ev.args[0], p)) {
        PromptAsking::complain(L"@sample needs one point (x,y or x,y,z).");
        asking_->show();
        continue;
      }
      isPoint = true;
    } else if (PromptAsking::pointOf(got, ev, p)) {
      isPoint = isPick = true;
    }
    if (isPoint) {
      AcGePoint3d pt(p[0], p[1], p[2]);
      lastWasPick_ = isPick;
      switch (want) {
        case Want::Point:
          *point = pt;
          return kNormal;
        case Want::Dist:
          *value = from.distanceTo(pt);
          return kNormal;
        case Want::Angle:
          *value = angleFrom(from, pt);
          return kNormal;
        case Want::String:
          *text = ev.describe();
          return kNormal;
      }
    }
    // Text.
    if (want == Want::String) {
      // Typed text counts as a pick here, which ends the drag. Keywords are not looked up for a
      // string, since this returns first.
      lastWasPick_ = true;
      *text = ev.text;
      return kNormal;
    }
    int k = keywords_.match(ev.text);
    // There are only nine keyword statuses: index 2 gives kKW3, while a tenth keyword falls
    // through and is treated like other text.
    if (k >= 0 && k < 9) {
      acquiredText_ = keywords_.global(static_cast<size_t>(k));
      tarvel::setLastInputKeyword(acquiredText_);
      return static_cast<DragStatus>(kKW1 + k);
    }
    double v = 0;
    if ((want == Want::Dist || want == Want::Angle) && tarvel::parseNumberText(ev.text, v) && std::isfinite(v)) {
      if (want == Want::Angle) {
        // Degrees to radians within one turn: 450 gives pi/2 and -90 gives 3 pi/2. An angle is
        // therefore no longer negative at the check below, which can refuse only a distance as
        // negative.
        v = std::fmod(v * M_PI / 180.0, 2 * M_PI);
        if (v < 0) v += 2 * M_PI;
      }
      bool neg = (controls_ & kNoNegativeResponseAccepted) && v < 0;
      bool zero = (controls_ & kNoZeroResponseAccepted) && v == 0;
      if (neg || zero) {
        PromptAsking::complain(neg ? L"Value must be positive." : L"Value must be nonzero.");
        asking_->show();
        continue;
      }
      lastWasPick_ = true;
      *value = v;
      return kNormal;
    }
    if (controls_ & kAcceptOtherInputString) {
      acquiredText_ = trimmed(ev.text);
      tarvel::setLastInputKeyword(acquiredText_);
      return kOther;
    }
    PromptAsking::complain(want == Want::Point   ? L"Point or option keyword required."
                           : want == Want::Dist  ? L"Requires numeric distance or second point."
                                                 : L"Requires valid numeric angle or second point.");
    asking_->show();
  }
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point) { return acquire(Want::Point, nullptr, &point, nullptr, nullptr); }
AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint) {
  return acquire(Want::Point, &basePoint, &point, nullptr, nullptr);
}
AcEdJig::DragStatus AcEdJig::acquireDist(double& distance) { return acquire(Want::Dist, nullptr, nullptr, &distance, nullptr); }
AcEdJig::DragStatus AcEdJig::acquireDist(double& distance, const AcGePoint3d& basePoint) {
  return acquire(Want::Dist, &basePoint, nullptr, &distance, nullptr);
}
AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle) { return acquire(Want::Angle, nullptr, nullptr, &angle, nullptr); }
AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle, const AcGePoint3d& basePoint) {
  return acquire(Want::Angle, &basePoint, nullptr, &angle, nullptr);
}
// The buffer is written only on kNormal. Longer text is cut to fit without notice: "LINE" with
// size 4 gives "LIN" and its terminator.
AcEdJig::DragStatus AcEdJig::acquireString(ACHAR* buffer, size_t size) {
  std::wstring text;
  DragStatus st = acquire(Want::String, nullptr, nullptr, nullptr, &text);
  if (st == kNormal && buffer && size > 0) {
    size_t n = text.size() < size ? text.size() : size - 1;
    wmemcpy(buffer, text.c_str(), n);
    buffer[n] = 0;
  }
  return st;
}

AcDbObjectId AcEdJig::append() {
  AcDbEntity* ent = entity();
  if (!ent || ent->isDatabaseResident()) return AcDbObjectId();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbBlockTableRecord* ms = nullptr;
  if (acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return AcDbObjectId();
  AcDbObjectId id;
  Acad::ErrorStatus es = ms->appendAcDbEntity(id, ent);
  // Closed before the result is looked at, so a failed append does not leave model space open for
  // write. The entity itself is closed only on success; after a failure it stays as it was.
  ms->close();
  if (es != Acad::eOk) return AcDbObjectId();
  ent->close();
  return id;
}
