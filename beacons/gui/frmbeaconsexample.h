// SPDX-License-Identifier: GPL-3.0-or-later
// The "Beacons Example" window: one finished beacon text of each kind, in read-only edits the
// user can copy from, and a link to the APRS protocol reference.
#pragma once

#include "ui_frmbeaconsexample.h"

#include <QWidget>

class TfrmBeaconsExample : public QWidget, public Ui::TfrmBeaconsExample
{
    Q_OBJECT
public:
    TfrmBeaconsExample();

    void Label5Click();
};

extern TfrmBeaconsExample *frmBeaconsExample;
