/*
 * Supplies the named constants that the database classes pass to each other: how to extend curves
 * when intersecting, visibility, planarity, filer kinds, line weights and DXF group codes. Each
 * value is written out, so code that holds the plain number and code that uses the name agree, and
 * renumbering an entry changes what such numbers mean. The enums are unscoped inside AcDb, so
 * their enumerators share that namespace and must not clash.
 */
#pragma once
// Enumerations of the drawing database shared by its classes (AcDb::OpenMode
// lives in acadstd.h with the error statuses).
#include "arx/acadstd.h"

namespace Adesk {
// Both intersectWith overloads take two of these, 0 by default. AcDbCurve only hands them on, when
// the other entity is no curve.
typedef IntPtr GsMarker;
}  // namespace Adesk

namespace AcDb {

// How intersectWith treats the two curves: as they are, or extended to their
// infinite lines and full circles (this entity, the argument, or both).
enum Intersect { kOnBothOperands = 0, kExtendThis = 1, kExtendArg = 2, kExtendBoth = 3 };

enum Visibility { kVisible = 0, kInvisible = 1 };

// A linear curve lies in many planes, so the plane reported along with kLinear is just one of
// them.
enum Planarity { kNonPlanar = 0, kPlanar = 1, kLinear = 2 };

enum FilerType {
  kFileFiler = 0,
  kCopyFiler = 1,
  kUndoFiler = 2,
  kBagFiler = 3,
  kIdXlateFiler = 4,
  kPageFiler = 5,
  kDeepCloneFiler = 6,
  kIdFiler = 7,
  kPurgeFiler = 8,
  kWblockCloneFiler = 9,
};

// Widths are hundredths of a millimetre (25 is 0.25 mm). Negative values are rules for finding a
// width, so sort them out before doing arithmetic.
enum LineWeight {
  kLnWt000 = 0,
  kLnWt025 = 25,
  kLnWt050 = 50,
  kLnWtByLayer = -1,
  kLnWtByBlock = -2,
  kLnWtByLwDefault = -3,
};

// DXF group codes used by the platform's classes and by xdata.
enum DxfCode {
  kDxfInvalid = -9999,
  kDxfXDictionary = -6,
  kDxfPReactors = -5,
  kDxfOperator = -4,
  kDxfXDataStart = -3,
  kDxfHeaderId = -2,
  kDxfEnd = -1,
  kDxfStart = 0,
  kDxfText = 1,
  // Names that share a number cannot both be case labels in one switch.
  kDxfXRefPath = 1,
  kDxfShapeName = 2,
  kDxfBlockName = 2,
  kDxfAttributeTag = 2,
  kDxfSymbolTableName = 2,
  kDxfMstyleName = 2,
  kDxfSymTableRecName = 2,
  kDxfAttributePrompt = 3,
  kDxfDimStyleName = 3,
  kDxfLinetypeProse = 3,
  kDxfTextFontFile = 3,
  kDxfDescription = 3,
  kDxfDimPostStr = 3,
  kDxfTextBigFontFile = 4,
  kDxfDimAPostStr = 4,
  kDxfCLShapeName = 4,
  kDxfSymTableRecComments = 4,
  kDxfHandle = 5,
  kDxfDimBlk = 5,
  kDxfLinetypeName = 6,
  kDxfTextStyleName = 7,
  kDxfLayerName = 8,
  kDxfCLShapeText = 9,
  // A point's Y and Z codes are its X code plus 10 and plus 20, as in 1011, 1021, 1031.
  kDxfXCoord = 10,
  kDxfYCoord = 20,
  kDxfZCoord = 30,
  kDxfElevation = 38,
  kDxfThickness = 39,
  kDxfReal = 40,
  kDxfTxtSize = 40,
  kDxfViewportHeight = 40,
  kDxfXScale = 41,
  kDxfYScale = 42,
  kDxfZScale = 43,
  kDxfAngle = 50,
  kDxfViewportSnapAngle = 50,
  kDxfLinetypeScale = 48,
  kDxfVisibility = 60,
  kDxfColor = 62,
  kDxfInt16 = 70,
  kDxfInt32 = 90,
  kDxfSubclass = 100,
  kDxfEmbeddedObjectStart = 101,
  kDxfControlString = 102,
  kDxfSoftPointerId = 330,
  kDxfHardPointerId = 340,
  kDxfSoftOwnershipId = 350,
  kDxfHardOwnershipId = 360,
  kDxfLineWeight = 370,
  kDxfPlotStyleNameType = 380,
  kDxfHandleValue = 390,
  kDxfColorRGB = 420,
  kDxfColorName = 430,
  kDxfAlpha = 440,
  kDxfNormalX = 210,
  kDxfNormalY = 220,
  kDxfNormalZ = 230,
  kDxfXTextString = 300,
  kDxfBinaryChunk = 310,
  kDxfArbHandle = 320,
  kDxfBool = 290,
  kDxfInt64 = 160,
  kDxfInt8 = 280,
  kDxfXReal = 140,
  kDxfXInt16 = 170,
  kDxfComment = 999,
  kDxfXdAsciiString = 1000,
  kDxfRegAppName = 1001,
  kDxfXdControlString = 1002,
  kDxfXdLayerName = 1003,
  kDxfXdBinaryChunk = 1004,
  kDxfXdHandle = 1005,
  kDxfXdXCoord = 1010,
  kDxfXdYCoord = 1020,
  kDxfXdZCoord = 1030,
  kDxfXdWorldXCoord = 1011,
  kDxfXdWorldYCoord = 1021,
  kDxfXdWorldZCoord = 1031,
  kDxfXdWorldXDisp = 1012,
  kDxfXdWorldYDisp = 1022,
  kDxfXdWorldZDisp = 1032,
  kDxfXdWorldXDir = 1013,
  kDxfXdWorldYDir = 1023,
  kDxfXdWorldZDir = 1033,
  kDxfXdReal = 1040,
  kDxfXdDist = 1041,
  kDxfXdScale = 1042,
  kDxfXdInteger16 = 1070,
  kDxfXdInteger32 = 1071,
  // Equal to the last xdata code, so a range test must include it.
  kDxfXdMax = 1071,
};

}  // namespace AcDb
