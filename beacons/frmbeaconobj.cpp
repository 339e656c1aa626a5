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

    QFont base(QStringLiteral("Sans"));
    base.setPixelSize(11);
    setFont(base);
    // Family and weight come from the layout; the size is in pixels, which the layout cannot hold.
    QFont nameFont = Label1->font();
    nameFont.setPixelSize(19);
    Label1->setFont(nameFont);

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
