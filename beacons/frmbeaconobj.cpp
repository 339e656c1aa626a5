// The "Generate Object Beacon" window. The handler only moves texts between the controls and the
// beacon builder; control texts cross into the core as UTF-8 (app/qtbytes.h).
#include "beacons/frmbeaconobj.h"

#include "app/application.h"
#include "app/prompts.h"
#include "app/qtbytes.h"
#include "app/windowsupport.h"
#include "beacons/beacontexts.h"
#include "beacons/coordinates.h"

TfrmBeaconOBJ *frmBeaconOBJ = nullptr;

TfrmBeaconOBJ::TfrmBeaconOBJ()
{
    frmBeaconOBJ = this;
    setupUi(this);
    setupFixedWindow(this, QStringLiteral("Generate Object Beacon"), 288, 234, 256, 133);

    applyPixelSize(Label1, 19);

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
        ShowMessage(frmBeaconOBJ, QStringFromBytes(result.refusal()));
        return;
    }
    beaconStr->setText(QStringFromBytes(result.beacon()));
    beaconStr->setCursorPosition(0); // a long result shows its beginning
}
