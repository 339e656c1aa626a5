// The "Generate Beacon - Bulletin MSG" window. Control texts cross into the core as UTF-8
// (app/qtbytes.h).
#include "beacons/frmbulletin.h"

#include "app/application.h"
#include "app/qtbytes.h"
#include "app/windowsupport.h"
#include "beacons/beacontexts.h"

TfrmBulletin *frmBulletin = nullptr;

TfrmBulletin::TfrmBulletin()
{
    frmBulletin = this;
    setupUi(this);
    setupFixedWindow(this, QStringLiteral("Generate Beacon - Bulletin MSG"), 320, 195, 463, 128);

    applyPixelSize(Label1, 19);

    connectHandler(Button1, &QPushButton::clicked, this, &TfrmBulletin::Button1Click);
}

void TfrmBulletin::Button1Click()
{
    // The generated text stays editable; the next click simply overwrites it.
    Edit1->setText(QStringFromBytes(BuildBulletin(
        BytesFromQString(cmbbln->currentText()), BytesFromQString(LabeledEdit1->text()))));
    Edit1->setCursorPosition(0); // a long result shows its beginning
}
