// SPDX-License-Identifier: GPL-3.0-or-later
// The "Tools" window: a small launcher for the schematic viewer and the beacon generator menu.
#pragma once

#include "ui_frmtools.h"

#include <QWidget>

class TfrmTools : public QWidget, public Ui::TfrmTools
{
    Q_OBJECT
public:
    TfrmTools();

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
};

extern TfrmTools *frmTools;
