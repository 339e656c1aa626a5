// The "Generate Beacon Status Message" window.
#include "beacons/frmstatusmsg.h"

#include "app/windowsupport.h"

Tfrmstatusmsg *frmstatusmsg = nullptr;

Tfrmstatusmsg::Tfrmstatusmsg()
{
    frmstatusmsg = this;
    setupFixedWindow(this, QStringLiteral("Generate Beacon Status Message"), 286, 151, 283, 326);
}
