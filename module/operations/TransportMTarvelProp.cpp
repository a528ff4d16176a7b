/*
 * Routes a request about one entity to the member function that serves its kind. GetComProp and
 * GetComParm look the kind up in the same constant table and call through the member pointer found
 * there; the property path also turns foreign exceptions into CPropException*. The polyline
 * methods are shared steps that work through their arguments alone, so no call depends on an
 * earlier one. The registration function makes the object known to the transport manager.
 */
#include "operations/TransportMTarvelProp.h"

#include "base/arxbase/KwFunGeo.h"
#include "common/GenCommandTarvel.h"
#include "entities/TVOC.h"
#include "geometry/KwPoly.h"

IMPLEMENT_DYNCREATE(CTransportMTarvelProp, CTransportProp)

namespace {

using PropBuilder = int (CTransportMTarvelProp::*)(AcDbObjectId, CPropVariants&);
using ParmBuilder = CKwEntParm* (CTransportMTarvelProp::*)(int, AcDbObjectId);

// The builders of each kind the transport serves; a null entry means the kind
// has no property set (0) or no parameter object (null).
struct KindBuilders {
  int kind;
  PropBuilder prop;
  ParmBuilder parm;
};

using T = CTransportMTarvelProp;
// The first matching row wins. PD and STEP share a property builder but not a parameter builder,
// and WELL's two nulls give the same answers as having no row.
const KindBuilders kBuilders[] = {
    {TVOC::TVOC_BUILDAREA, nullptr, &T::CreateBuildAreaParm},
    {TVOC::TVOC_HJD, &T::GetHJDProp, &T::CreateHJDParm},
    {TVOC::TVOC_OUTERCOM, &T::GetOuterComProp, &T::CreateOuterComParm},
    {TVOC::TVOC_PD, &T::GetPDStepProp, &T::CreatePDParm},
    {TVOC::TVOC_PSG, &T::GetPSGProp, &T::CreatePSGParm},
    {TVOC::TVOC_SS, &T::GetSSProp, &T::CreateSSParm},
    {TVOC::TVOC_STEP, &T::GetPDStepProp, &T::CreateStepParm},
    {TVOC::TVOC_TY, &T::GetTYProp, &T::CreateTYParm},
    {TVOC::TVOC_WELL, nullptr, nullptr},
    {TVOC::TVOC_POINTCOM, nullptr, &T::CreatePointComParm},
    {TVOC::TVOC_LINECOM, &T::GetLineComProp, &T::CreateLineComParm},
    {TVOC::TVOC_AREACOM, &T::GetAreaComProp, &T::CreateAreaComParm},
    {TVOC::TVOC_CUBECOM, &T::GetCubeComProp, &T::CreateCubeComParm},
    {TVOC::TVOC_OUTERWALLNODE, &T::GetOuterWallNodeProp, &T::CreateOuterWallNodeParm},
    {TVOC::TVOC_RAILING, &T::GetRailingProp, &T::CreateRailingParm},
    {TVOC::TVOC_RAILINGBOARD, &T::GetRailingBoardProp, &T::CreateRailingBoardParm},
    {TVOC::TVOC_PITOFWELL, &T::GetPitOfWellProp, &T::CreatePitOfWellParm},
    {TVOC::TVOC_YTYPZS, &T::GetYtypzsProp, &T::CreateYtypzsParm},
    {TVOC::TVOC_YADING, &T::GetYaDingProp, &T::CreateYaDingParm},
    {TVOC::TVOC_STEPEX, &T::GetStepExProp, &T::CreateStepExParm},
    {TVOC::TVOC_PDEX, &T::GetPDExProp, &T::CreatePDExParm},
    {TVOC::TVOC_SGD, nullptr, &T::CreateSGDParm},
};

const KindBuilders* buildersOf(const AcDbObjectId& id) {
  int kind = CPubFunTarvel::Instance()->GetEntType(id);
  for (const KindBuilders& row : kBuilders)
    if (row.kind == kind) return &row;
  return nullptr;
}

}  // namespace

CTransportMTarvelProp::~CTransportMTarvelProp() = default;

int CTransportMTarvelProp::GetComProp(AcDbObjectId id, CPropVariants& props) {
  try {
    const KindBuilders* row = buildersOf(id);
    if (!row || !row->prop) return 0;
    return (this->*row->prop)(id, props);
  } catch (CPropException*) {
    // A bare throw passes on the same pointer, so the builder's own exception reaches the kernel;
    // it must not be deleted here.
    throw;
  } catch (CException* e) {
    // The kernel catches only CPropException*: the library's own exception
    // object is ended here and replaced.
    e->Delete();
    throw new CPropException(L"GetComProp of ModelTarvel发生未知错误", 0);
  } catch (...) {
    // Whatever is not one of the two pointer types above, such as a std::exception, ends here.
    throw new CPropException(L"GetComProp of ModelTarvel发生未知错误", 0);
  }
}

CKwEntParm* CTransportMTarvelProp::GetComParm(int calcFloorId, AcDbObjectId id) {
  const KindBuilders* row = buildersOf(id);
  if (!row || !row->parm) return nullptr;
  // There is no try block on this path, so an exception from a parameter builder reaches the
  // caller unchanged.
  return (this->*row->parm)(calcFloorId, id);
}

// --- Shared polyline members ----------------------------------------------------

int CTransportMTarvelProp::GetPolyBaseAndDirection(const AcDbPolyline& src, AcDbPolyline& out, AcGePoint3d& start,
                                                   AcGeVector3d& dir) {
  TVOC::CopyPolyNotWidth(src, out);
  // Cleaning has to come before the direction is taken: with vertices (0,0), (0,0), (5,0) the
  // first segment would have no length, while the cleaned copy gives dir (1,0,0).
  KwPoly::RemoveVertexNotNeed(out, 1);
  out.getStartPoint(start);
  AcGePoint2d second2d;
  double bulge = 0.0;
  // A centre line that shrank to one point has no first segment.
  if (out.getPointAt(1, second2d) != Acad::eOk) return 0;
  out.getBulgeAt(0, bulge);
  AcGePoint3d second(second2d.x, second2d.y, 0.0);
  AcGeVector2d dir2d;
  // start is passed twice, as the segment's first end and as the point where the direction is
  // wanted, which matters when the bulge makes the segment an arc.
  if (!KwFun::geo::GetDirectOfPlSeg(start, second, bulge, start, dir2d)) return 0;
  dir2d.normalize(AcGeContext::gTol);
  dir = AcGeVector3d(dir2d.x, dir2d.y, 0.0);
  return 1;
}

int CTransportMTarvelProp::GetPolyAndEdgeFlags(const AcDbPolyline& src, AcDbPolyline& out, CString& flags) {
  // out is emptied first so that adding at index i appends, which keeps vertex i and flag i in
  // step.
  out.reset(false, 0);
  flags.Empty();
  for (unsigned int i = 0; i < src.numVerts(); ++i) {
    double startWidth = 0.0, endWidth = 0.0, bulge = 0.0;
    AcGePoint2d pt;
    src.getWidthsAt(i, startWidth, endWidth);
    src.getPointAt(i, pt);
    src.getBulgeAt(i, bulge);
    if (i > 0) flags += L"|";
    // A width at either end is enough: start widths 0, 5, 0 with zero end widths give "1|2|1".
    flags += (startWidth > 0.0 || endWidth > 0.0) ? L"2" : L"1";
    out.addVertexAt(i, pt, bulge, -1.0, -1.0);
  }
  out.setClosed(true);
  return 1;
}

void CTransportMTarvelProp::PolyToPointsAndBulges(const AcDbPolyline& pl, AcArray<AcGePoint3d>& points,
                                                  AcArray<double>& bulges) {
  points.removeAll();
  bulges.removeAll();
  for (unsigned int i = 0; i < pl.numVerts(); ++i) {
    AcGePoint2d pt;
    double bulge = 0.0;
    pl.getPointAt(i, pt);
    pl.getBulgeAt(i, bulge);
    // points[i] and bulges[i] belong together, the bulge being that of the segment leaving the
    // point. Whether the polyline was closed is not passed on.
    points.append(AcGePoint3d(pt.x, pt.y, 0.0));
    bulges.append(bulge);
  }
}

// --- Registration ------------------------------------------------------------------

void RegisterTarvelTransportProp() {
  // The object is not deleted here, as the manager receives the pointer. It carries 18 + 4 + 1 =
  // 23 numbers by then; this list is separate from kBuilders, so a new row there registers
  // nothing.
  CTransportMTarvelProp* transport = new CTransportMTarvelProp;
  for (int comtype = 801; comtype <= 818; ++comtype) transport->RegistComtype(comtype);
  for (int comtype = 901; comtype <= 904; ++comtype) transport->RegistComtype(comtype);
  transport->RegistComtype(510);
  CDataTransportManager::Instance()->RegisterTreeProps(transport, CDataTransportManager::MODULE);
}
