// SPDX-License-Identifier: GPL-3.0-or-later
// The "Generate Object Beacon" window: turns a name, typed coordinates, symbol and comment into
// an APRS object report for the user to copy into a beacon field of the main window.
#pragma once

#include "ui_frmbeaconobj.h"

#include <QWidget>

class TfrmBeaconOBJ : public QWidget, public Ui::TfrmBeaconOBJ
{
    Q_OBJECT
public:
    TfrmBeaconOBJ();

    void btnClick();
};

extern TfrmBeaconOBJ *frmBeaconOBJ;
