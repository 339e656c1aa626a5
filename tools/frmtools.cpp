// The "Tools" window.
#include "tools/frmtools.h"

#include "app/windowsupport.h"

TfrmTools *frmTools = nullptr;

TfrmTools::TfrmTools()
{
    // Registers this window in the global pointer that other code uses to reach it.
    frmTools = this;
    setupFixedWindow(this, QStringLiteral("Tools"), 247, 120, 200, 200);
}
