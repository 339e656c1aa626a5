// SPDX-License-Identifier: GPL-3.0-or-later
// The "Generate Object Beacon" window. The handler only moves texts between the controls and the
// beacon builder; control texts cross into the core as UTF-8 (app/qtbytes.h).
#include "beacons/gui/frmbeaconobj.h"

#include "app/device/qtbytes.h"
#include "app/gui/application.h"
#include "app/gui/prompts.h"
#include "app/gui/translations.h"
#include "app/gui/windowsupport.h"
#include "beacons/core/beacontexts.h"
#include "beacons/core/coordinates.h"

TfrmBeaconOBJ *frmBeaconOBJ = nullptr;

TfrmBeaconOBJ::TfrmBeaconOBJ()
{
    frmBeaconOBJ = this;
    setupUi(this);
    setupFixedWindow(this, QStringLiteral("Generate Object Beacon"), 288, 234, 256, 133);

    applyPixelSize(Label1, 19);
    setupSideWindowKeys(this, btn);

    connectHandler(btn, &QPushButton::clicked, this, &TfrmBeaconOBJ::btnClick);
}

void TfrmBeaconOBJ::btnClick()
{
    // The edits show the normalised texts after every click, whatever happens next.
    lat->setText(QStringFromBytes(NormaliseCoordinateText(BytesFromQString(lat->text()))));
    lon->setText(QStringFromBytes(NormaliseCoordinateText(BytesFromQString(lon->text()))));

    const BeaconResult result = BuildObjectBeacon({ BytesFromQString(nome->text()),
        BytesFromQString(lat->text()), BytesFromQString(lon->text()),
        BytesFromQString(icone->text()), BytesFromQString(comment->text()) });
    if (!result.isGenerated()) {
        ShowMessage(frmBeaconOBJ, windowText(result.refusal()));
        return;
    }
    beaconStr->setText(QStringFromBytes(result.beacon()));
    beaconStr->setCursorPosition(0); // a long result shows its beginning
}
