// The "Generate Beacon - Bulletin MSG" window. Control texts cross into the core as UTF-8
// (QString::toStdString).
#include "beacons/frmbulletin.h"

#include "app/application.h"
#include "app/windowsupport.h"
#include "beacons/beacontexts.h"

TfrmBulletin *frmBulletin = nullptr;

TfrmBulletin::TfrmBulletin()
{
    frmBulletin = this;
    setupUi(this);
    setupFixedWindow(this, QStringLiteral("Generate Beacon - Bulletin MSG"), 320, 195, 463, 128);

    QFont base(QStringLiteral("Sans"));
    base.setPixelSize(11);
    setFont(base);
    // Family and weight come from the layout; the size is in pixels, which the layout cannot hold.
    QFont titleFont = Label1->font();
    titleFont.setPixelSize(19);
    Label1->setFont(titleFont);

    connectHandler(Button1, &QPushButton::clicked, this, &TfrmBulletin::Button1Click);
}

void TfrmBulletin::Button1Click()
{
    // The generated text stays editable; the next click simply overwrites it.
    Edit1->setText(QString::fromStdString(
        BuildBulletin(cmbbln->currentText().toStdString(), LabeledEdit1->text().toStdString())));
    Edit1->setCursorPosition(0); // a long result shows its beginning
}
