// SPDX-License-Identifier: GPL-3.0-or-later
// The "Generate Beacon - Bulletin MSG" window: turns a bulletin number and a message into an APRS
// bulletin for the user to copy into a beacon field of the main window.
#pragma once

#include "ui_frmbulletin.h"

#include <QWidget>

class TfrmBulletin : public QWidget, public Ui::TfrmBulletin
{
    Q_OBJECT
public:
    TfrmBulletin();

    void Button1Click();
};

extern TfrmBulletin *frmBulletin;
