// The "Generate Beacon - Bulletin MSG" window.
#include "beacons/frmbulletin.h"

#include "app/windowsupport.h"

TfrmBulletin *frmBulletin = nullptr;

TfrmBulletin::TfrmBulletin()
{
    frmBulletin = this;
    setupFixedWindow(this, QStringLiteral("Generate Beacon - Bulletin MSG"), 320, 195, 463, 128);
}
