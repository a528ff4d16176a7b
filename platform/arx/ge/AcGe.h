#pragma once
// The geometry library: tolerances, points, vectors, matrices, lines, arcs,
// planes, bounding blocks and the arrays of them.
#include "arx/ge/AcGeTol.h"
#include "arx/ge/AcGeVector.h"
#include "arx/ge/AcGeMatrix.h"
#include "arx/ge/AcGeInterval.h"
#include "arx/ge/AcGeCurve.h"
#include "arx/ge/AcGeLine.h"
#include "arx/ge/AcGePlane.h"
#include "arx/ge/AcGeCircArc.h"
#include "arx/ge/AcGeBoundBlock.h"
#include "arx/ge/AcGeArrays.h"
