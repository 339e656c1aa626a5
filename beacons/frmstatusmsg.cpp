// The "Generate Beacon Status Message" window. Control texts cross into the core as UTF-8
// (app/qtbytes.h).
#include "beacons/frmstatusmsg.h"

#include "app/application.h"
#include "app/qtbytes.h"
#include "app/windowsupport.h"
#include "beacons/beacontexts.h"

Tfrmstatusmsg *frmstatusmsg = nullptr;

Tfrmstatusmsg::Tfrmstatusmsg()
{
    frmstatusmsg = this;
    setupUi(this);
    setupFixedWindow(this, QStringLiteral("Generate Beacon Status Message"), 286, 151, 283, 326);

    connectHandler(btn, &QPushButton::clicked, this, &Tfrmstatusmsg::btnClick);
}

void Tfrmstatusmsg::btnClick()
{
    beaconStr->setText(QStringFromBytes(BuildStatusBeacon(BytesFromQString(comment->text()))));
    beaconStr->setCursorPosition(0); // a long result shows its beginning
}
