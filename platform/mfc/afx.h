#pragma once
// The class library and Win32 basics in one include.
#include "mfc/Win32.h"
#include "mfc/TChar.h"
#include "mfc/CString.h"
#include "mfc/CObject.h"
#include "mfc/Exceptions.h"
#include "mfc/Containers.h"
#include "mfc/ExtensionModule.h"
#include "mfc/io/HostIO.h"
