// SPDX-License-Identifier: GPL-3.0-or-later
// The examples window. Unlike the other side windows it is a tool window with a resizable
// border; the controls keep their places when it is resized.
#include "beacons/gui/frmbeaconsexample.h"

#include "app/core/base64.h"
#include "app/device/qtbytes.h"
#include "app/gui/application.h"
#include "app/gui/fixedtexts.h"
#include "app/gui/prompts.h"
#include "app/gui/windowsupport.h"

#include <QUrl>

TfrmBeaconsExample *frmBeaconsExample = nullptr;

namespace {

QString decodeFixedText(const char *base64)
{
    return QStringFromBytes(DecodeBase64Text(base64));
}

} // namespace

TfrmBeaconsExample::TfrmBeaconsExample()
{
    frmBeaconsExample = this;
    setupUi(this);
    setWindowFlags(
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Beacons Example"));
    resize(320, 273);
    move(240, 148);
    setupSideWindowKeys(this);

    // The status example advertises the same web site as the main window's credits.
    Edit2->setText(
        QStringLiteral(">My status Message ") + decodeFixedText(FixedTexts::makerWebAddress));
    for (QLineEdit *edit : { Edit1, Edit2, Edit3, Edit4 })
        edit->setCursorPosition(0); // long examples show their beginning

    connectHandler(Label5, &ClickLabel::clicked, this, &TfrmBeaconsExample::Label5Click);
}

void TfrmBeaconsExample::Label5Click()
{
    prompts().openUrl(QUrl(decodeFixedText(FixedTexts::aprsReferenceAddress)));
}
