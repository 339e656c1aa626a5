// SPDX-License-Identifier: GPL-3.0-or-later
// The "Generate Beacon Status Message" window: turns a text into an APRS status report for the
// user to copy into a beacon field of the main window.
#pragma once

#include "ui_frmstatusmsg.h"

#include <QWidget>

class Tfrmstatusmsg : public QWidget, public Ui::Tfrmstatusmsg
{
    Q_OBJECT
public:
    Tfrmstatusmsg();

    void btnClick();
};

extern Tfrmstatusmsg *frmstatusmsg;
