#pragma once
// The module's resources at run time.
//
// The templates and the string table (ModelTarvelResourceTable.h) are entered
// in the window model's resource registry when the library is loaded, under the
// path of the library file, so that a dialog finds its template through the
// resource handle of the module (pushed by CResourceHandleGuard) as soon as the
// host knows the module; they leave the registry when the library is unloaded.
// BindModelTarvelResources(hInstance), called by the module's DllMain on
// process attach, also ties them to the instance handle and enters the string
// table (text 100 "ModelTarvel") under it.
#include "mfc/dialogs/afxwin.h"

// The bundle the module registered.
const tarvel::ui::ResourceBundle& ModelTarvelResources();
// Ties the resources to the module's instance (DllMain, process attach).
void BindModelTarvelResources(HINSTANCE hInstance);
