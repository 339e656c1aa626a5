// SPDX-License-Identifier: GPL-3.0-or-later
// The "Generate Beacon - Bulletin MSG" window. Control texts cross into the core as UTF-8
// (app/qtbytes.h).
#include "beacons/gui/frmbulletin.h"

#include "app/device/qtbytes.h"
#include "app/gui/application.h"
#include "app/gui/windowsupport.h"
#include "beacons/core/beacontexts.h"

TfrmBulletin *frmBulletin = nullptr;

TfrmBulletin::TfrmBulletin()
{
    frmBulletin = this;
    setupUi(this);
    setupFixedWindow(this, QStringLiteral("Generate Beacon - Bulletin MSG"), 320, 195, 463, 128);

    applyPixelSize(Label1, 19);
    setupSideWindowKeys(this, Button1);

    connectHandler(Button1, &QPushButton::clicked, this, &TfrmBulletin::Button1Click);
}

void TfrmBulletin::Button1Click()
{
    // The generated text stays editable; the next click simply overwrites it.
    Edit1->setText(QStringFromBytes(BuildBulletin(
        BytesFromQString(cmbbln->currentText()), BytesFromQString(LabeledEdit1->text()))));
    Edit1->setCursorPosition(0); // a long result shows its beginning
}
