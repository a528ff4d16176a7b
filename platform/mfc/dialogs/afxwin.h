#pragma once
// The window classes of the class library in one include: windows and message
// maps, dialogs with data exchange, the standard controls, message boxes,
// dialog templates and the input-queue driver.
#include "mfc/afx.h"
#include "mfc/dialogs/WinUser.h"
#include "mfc/dialogs/MessageMap.h"
#include "mfc/dialogs/Wnd.h"
#include "mfc/dialogs/Controls.h"
#include "mfc/dialogs/DataExchange.h"
#include "mfc/dialogs/Dialog.h"
#include "mfc/dialogs/MessageBox.h"
#include "mfc/dialogs/DialogTemplate.h"
#include "mfc/dialogs/Driver.h"
