/*
 * Names the arrays of points, vectors, doubles and ints, each a plain alias of one AcArray
 * instantiation.
 */
#pragma once
// Arrays of geometry values.
#include "arx/AcArray.h"
#include "arx/ge/AcGeVector.h"

typedef AcArray<AcGePoint2d> AcGePoint2dArray;
typedef AcArray<AcGePoint3d> AcGePoint3dArray;
typedef AcArray<AcGeVector2d> AcGeVector2dArray;
typedef AcArray<AcGeVector3d> AcGeVector3dArray;
typedef AcArray<double> AcGeDoubleArray;
typedef AcArray<int> AcGeIntArray;
