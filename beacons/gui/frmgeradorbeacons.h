// SPDX-License-Identifier: GPL-3.0-or-later
// The "Beacons Generator" window: a menu with one button per beacon generator window.
#pragma once

#include "ui_frmgeradorbeacons.h"

#include <QWidget>

class TfrmGeradorBeacons : public QWidget, public Ui::TfrmGeradorBeacons
{
    Q_OBJECT
public:
    TfrmGeradorBeacons();

    void posicaoClick();
    void btobjClick();
    void btStatusClick();
    void Button1Click();
};

extern TfrmGeradorBeacons *frmGeradorBeacons;
