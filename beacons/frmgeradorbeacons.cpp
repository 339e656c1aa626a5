// The "Beacons Generator" window.
#include "beacons/frmgeradorbeacons.h"

#include "app/windowsupport.h"

TfrmGeradorBeacons *frmGeradorBeacons = nullptr;

TfrmGeradorBeacons::TfrmGeradorBeacons()
{
    frmGeradorBeacons = this;
    setupFixedWindow(this, QStringLiteral("Beacons Generator"), 223, 199, 274, 168);
}
