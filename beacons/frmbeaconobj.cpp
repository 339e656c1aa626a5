// The "Generate Object Beacon" window.
#include "beacons/frmbeaconobj.h"

#include "app/windowsupport.h"

TfrmBeaconOBJ *frmBeaconOBJ = nullptr;

TfrmBeaconOBJ::TfrmBeaconOBJ()
{
    frmBeaconOBJ = this;
    setupFixedWindow(this, QStringLiteral("Generate Object Beacon"), 288, 234, 256, 133);
}
