/*
 * Defines two dialog classes that pass construction, initialisation and data exchange straight on
 * to the host dialog, with empty message maps that leave messages to the base class.
 */
#include "kernel/ui/KwDialogBase.h"

// The second name must be the direct base class, since IsKindOf climbs this chain.
IMPLEMENT_DYNAMIC(CKwDialogBase, CAcUiDialog)

BEGIN_MESSAGE_MAP(CKwDialogBase, CAcUiDialog)
END_MESSAGE_MAP()

CKwDialogBase::CKwDialogBase(UINT nIDTemplate, CWnd* pParent, HINSTANCE hDialogResource)
    : CAcUiDialog(nIDTemplate, pParent, hDialogResource) {}

CKwDialogBase::~CKwDialogBase() = default;

BOOL CKwDialogBase::OnInitDialog() { return CAcUiDialog::OnInitDialog(); }

void CKwDialogBase::DoDataExchange(CDataExchange* pDX) { CAcUiDialog::DoDataExchange(pDX); }

IMPLEMENT_DYNAMIC(CKwDialogToCmd, CKwDialogBase)

BEGIN_MESSAGE_MAP(CKwDialogToCmd, CKwDialogBase)
END_MESSAGE_MAP()

CKwDialogToCmd::CKwDialogToCmd(UINT nIDTemplate, CWnd* pParent, HINSTANCE hDialogResource)
    : CKwDialogBase(nIDTemplate, pParent, hDialogResource) {}

CKwDialogToCmd::~CKwDialogToCmd() = default;
