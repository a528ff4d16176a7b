/*
 * Supplies the basic types and numeric codes that code written against the CAD host uses. It holds
 * only typedefs, constants, macros and enumerations, so including it brings in no behaviour.
 */
#pragma once
// Basic types of the CAD host API: characters, Adesk integers, result codes
// and error statuses.
#include <cstdint>

// Wide characters, so literals passed as ACHAR text need the L prefix.
typedef wchar_t ACHAR;

namespace Adesk {
typedef int8_t Int8;
typedef int16_t Int16;
typedef int32_t Int32;
typedef int64_t Int64;
typedef uint8_t UInt8;
typedef uint16_t UInt16;
typedef uint32_t UInt32;
typedef uint64_t UInt64;
// Fixed at 64 bits rather than following the pointer size of the build.
typedef int64_t IntPtr;
typedef uint64_t UIntPtr;
// A real bool, so any nonzero number stored in it becomes true: 2 compares equal to kTrue.
typedef bool Boolean;
typedef bool Bool;
constexpr bool kFalse = false;
constexpr bool kTrue = true;
}  // namespace Adesk

// Input and command result codes.
#define RTNORM 5100
// Positive like RTNORM although it means the user gave no value, so the sign does not tell whether
// there is input; compare with RTNORM.
#define RTNONE 5000
// The parentheses keep the minus sign with the number when the macro stands inside a larger
// expression.
#define RTREJ (-5003)
#define RTFAIL (-5004)
#define RTERROR (-5001)
#define RTCAN (-5002)
#define RTKWORD (-5005)
#define RTINPUTTRUNCATED (-5008)

namespace Acad {
// Values are the host's where the module relies on them (46 for a wrong class).
enum ErrorStatus {
  // Success is zero, so a status used directly as a condition is true on failure.
  eOk = 0,
  eNotImplementedYet = 1,
  eNotApplicable = 2,
  eInvalidInput = 3,
  eAmbiguousInput = 4,
  eAmbiguousOutput = 5,
  eOutOfMemory = 6,
  eBufferTooSmall = 7,
  eInvalidOpenState = 8,
  eEntityInInactiveLayout = 9,
  eHandleExists = 10,
  eNullHandle = 11,
  eBrokenHandle = 12,
  eUnknownHandle = 13,
  eHandleInUse = 14,
  eNullObjectPointer = 15,
  eNullObjectId = 16,
  eNullBlockName = 17,
  eContainerNotEmpty = 18,
  // The numbering has gaps, here from 18 to 20 and later from 63 to 66. Each value is written out,
  // so adding an entry does not shift the others.
  eNullEntityPointer = 20,
  eIllegalEntityType = 21,
  eKeyNotFound = 22,
  eDuplicateKey = 23,
  eInvalidIndex = 24,
  eDuplicateIndex = 25,
  eAlreadyInDb = 26,
  eOutOfDisk = 27,
  eDeletedEntry = 28,
  eNegativeValueNotAllowed = 29,
  eInvalidExtents = 30,
  eInvalidAdsName = 31,
  eInvalidSymbolTableName = 32,
  eInvalidKey = 33,
  eWrongObjectType = 34,
  eWrongDatabase = 35,
  eObjectToBeDeleted = 36,
  eInvalidDwgVersion = 37,
  eAnonymousEntry = 38,
  eIllegalReplacement = 39,
  eEndOfObject = 40,
  eEndOfFile = 41,
  eIsReading = 42,
  eIsWriting = 43,
  eNotOpenForRead = 44,
  eNotOpenForWrite = 45,
  eNotThatKindOfClass = 46,
  eInvalidBlockName = 47,
  eMissingDxfField = 48,
  eDuplicateDxfField = 49,
  eInvalidDxfCode = 50,
  eInvalidResBuf = 51,
  eBadDxfSequence = 52,
  eFilerError = 53,
  eVertexAfterFace = 54,
  eInvalidFaceVertexIndex = 55,
  eInvalidMeshVertexIndex = 56,
  eOtherObjectsBusy = 57,
  eMustFirstAddBlockToDb = 58,
  eCannotNestBlockDefs = 59,
  eDwgRecoveredOK = 60,
  eDwgNotRecoverable = 61,
  eDxfPartiallyRead = 62,
  eDxfReadAborted = 63,
  eFileNotFound = 66,
  eWasErased = 80,
  ePermanentlyErased = 81,
  // This and the next codes up to 86 say how an object is already open when a further open is
  // refused.
  eWasOpenForRead = 82,
  eWasOpenForWrite = 83,
  eWasOpenForUndo = 84,
  eWasNotifying = 85,
  eWasOpenForNotify = 86,
  eOnLockedLayer = 87,
  eMustOpenThruOwner = 88,
  eSubentitiesStillOpen = 89,
  eAtMaxReaders = 90,
  eIsWriteProtected = 91,
  eIsXRefObject = 92,
  eNotAnEntity = 93,
  eHadMultipleReaders = 94,
  eDuplicateRecordName = 95,
  eXRefDependent = 96,
  eSelfReference = 97,
  eMissingXRefBlock = 98,
  ePathNotFound = 99,
  eNotInDatabase = 100,
  eNoDatabase = 101,
  eGeneralModelingFailure = 120,
  eOutOfRange = 121,
  eNonCoplanarGeometry = 122,
  eDegenerateGeometry = 123,
  eNotInGroup = 130,
  eInvalidContext = 140,
  eNotAllowedForThisProxy = 150,
  eCreateFailed = 160,
  eInvalidLayer = 170,
  eNotClosedPath = 180,
  eNoIntersections = 190,
  eAppNotRegistered = 200,
};
}  // namespace Acad

namespace AcDb {
// An unscoped enumeration: the names are used as AcDb::kForRead and convert to int without a cast.
enum OpenMode { kForRead = 0, kForWrite = 1, kForNotify = 2 };
}  // namespace AcDb
