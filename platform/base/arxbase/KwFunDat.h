#pragma once
// Extended data of drawing objects.
//
// RemoveXdata(id, app): the object keeps no data of application `app`; the
// data of other applications stays. 1 when that is so afterwards (also when
// there was none to remove), 0 when the object cannot be read, or has data of
// `app` but cannot be opened for write, or the name is empty.
//
// RegApp(db, app): registers the application name in that drawing's table of
// applications (any drawing, not only the working one); true when it is
// registered afterwards, false for no drawing, a name the table refuses, or
// a table that cannot be written.
#include "arx/db/AcDbObjectId.h"
#include "mfc/afx.h"

class AcDbDatabase;

namespace KwFun {
namespace dat {

int RemoveXdata(const AcDbObjectId& id, const CString& appName);
// Whether the object holds data of the application.
bool HasXdata(const AcDbObjectId& id, const CString& appName);
bool RegApp(AcDbDatabase* db, const CString& appName);

}  // namespace dat
}  // namespace KwFun
