// The "Generate Object Beacon" window. The handler only moves texts between the controls and the
// beacon builder; control texts cross into the core as UTF-8 (QString::toStdString).
#include "beacons/frmbeaconobj.h"

#include "app/application.h"
#include "app/prompts.h"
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
    lat->setText(QString::fromStdString(NormaliseCoordinateText(lat->text().toStdString())));
    lon->setText(QString::fromStdString(NormaliseCoordinateText(lon->text().toStdString())));

    const BeaconResult result = BuildObjectBeacon(
        { nome->text().toStdString(), lat->text().toStdString(), lon->text().toStdString(),
            icone->text().toStdString(), comment->text().toStdString() });
    if (!result.isGenerated()) {
        ShowMessage(QString::fromStdString(result.refusal()));
        return;
    }
    beaconStr->setText(QString::fromStdString(result.beacon()));
    beaconStr->setCursorPosition(0); // a long result shows its beginning
}
