// SPDX-License-Identifier: GPL-3.0-or-later
// The "Generate position beacon" window: turns typed coordinates, symbol and comment into an
// APRS position report for the user to copy into a beacon field of the main window.
#pragma once

#include "ui_frmgerarbeaconposicao.h"

#include <QWidget>

class TfrmGerarBeaconPosicao : public QWidget, public Ui::TfrmGerarBeaconPosicao
{
    Q_OBJECT
public:
    TfrmGerarBeaconPosicao();

    void btnClick();
    // A click into the result selects all of it, ready to copy; an empty result stays as it is.
    void beaconStrClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_beaconStrPressed = false;
};

extern TfrmGerarBeaconPosicao *frmGerarBeaconPosicao;
