// SPDX-License-Identifier: GPL-3.0-or-later
// The "Generate position beacon" window. The handlers only move texts between the controls and
// the beacon builder; control texts cross into the core as UTF-8 (app/qtbytes.h).
#include "beacons/gui/frmgerarbeaconposicao.h"

#include "app/device/qtbytes.h"
#include "app/gui/application.h"
#include "app/gui/prompts.h"
#include "app/gui/translations.h"
#include "app/gui/windowsupport.h"
#include "beacons/core/beacontexts.h"
#include "beacons/core/coordinates.h"

#include <QMouseEvent>

TfrmGerarBeaconPosicao *frmGerarBeaconPosicao = nullptr;

TfrmGerarBeaconPosicao::TfrmGerarBeaconPosicao()
{
    frmGerarBeaconPosicao = this;
    setupUi(this);
    setupFixedWindow(this, QStringLiteral("Generate position beacon"), 292, 204, 248, 210);
    setupSideWindowKeys(this, btn);

    connectHandler(btn, &QPushButton::clicked, this, &TfrmGerarBeaconPosicao::btnClick);
    // A line edit has no click signal; the press and the release are watched instead.
    beaconStr->installEventFilter(this);
}

bool TfrmGerarBeaconPosicao::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == beaconStr) {
        if (event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_beaconStrPressed = true;
        } else if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            const bool inside = beaconStr->rect().contains(
                static_cast<QMouseEvent *>(event)->position().toPoint());
            if (m_beaconStrPressed && inside)
                runHandler([this] { beaconStrClick(); }, this);
            m_beaconStrPressed = false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmGerarBeaconPosicao::btnClick()
{
    // The edits show the normalised texts after every click, whatever happens next.
    lat->setText(QStringFromBytes(NormaliseCoordinateText(BytesFromQString(lat->text()))));
    lon->setText(QStringFromBytes(NormaliseCoordinateText(BytesFromQString(lon->text()))));

    const BeaconResult result
        = BuildPositionBeacon({ BytesFromQString(lat->text()), BytesFromQString(lon->text()),
            BytesFromQString(icone->text()), BytesFromQString(comment->text()) });
    if (!result.isGenerated()) {
        ShowMessage(frmGerarBeaconPosicao, windowText(result.refusal()));
        return;
    }
    beaconStr->setText(QStringFromBytes(result.beacon()));
    beaconStr->setCursorPosition(0); // a long result shows its beginning
}

void TfrmGerarBeaconPosicao::beaconStrClick()
{
    if (!beaconStr->text().isEmpty())
        beaconStr->selectAll();
}
