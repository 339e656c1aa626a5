// SPDX-License-Identifier: GPL-3.0-or-later
// The "Generate Beacon Status Message" window. Control texts cross into the core as UTF-8
// (app/qtbytes.h).
#include "beacons/gui/frmstatusmsg.h"

#include "app/device/qtbytes.h"
#include "app/gui/application.h"
#include "app/gui/windowsupport.h"
#include "beacons/core/beacontexts.h"

Tfrmstatusmsg *frmstatusmsg = nullptr;

Tfrmstatusmsg::Tfrmstatusmsg()
{
    frmstatusmsg = this;
    setupUi(this);
    setupFixedWindow(this, QStringLiteral("Generate Beacon Status Message"), 286, 151, 283, 326);
    setupSideWindowKeys(this, btn);

    connectHandler(btn, &QPushButton::clicked, this, &Tfrmstatusmsg::btnClick);
}

void Tfrmstatusmsg::btnClick()
{
    beaconStr->setText(QStringFromBytes(BuildStatusBeacon(BytesFromQString(comment->text()))));
    beaconStr->setCursorPosition(0); // a long result shows its beginning
}
