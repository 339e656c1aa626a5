// The "Beacons Example" window.
#include "beacons/frmbeaconsexample.h"

#include "app/windowsupport.h"

TfrmBeaconsExample *frmBeaconsExample = nullptr;

TfrmBeaconsExample::TfrmBeaconsExample()
{
    // The global pointer is set before the window is set up, so other windows can reach it.
    frmBeaconsExample = this;
    setupFixedWindow(this, QStringLiteral("Beacons Example"), 320, 273, 240, 148);
}
