// The "Vantrel Digi Schematic" window.
#include "tools/frmscheme.h"

#include "app/windowsupport.h"

TfrmScheme *frmScheme = nullptr;

TfrmScheme::TfrmScheme()
{
    frmScheme = this;
    setupFixedWindow(this, QStringLiteral("Vantrel Digi Schematic"), 689, 508, 256, 126, true);
}
