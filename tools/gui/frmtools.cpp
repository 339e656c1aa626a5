// SPDX-License-Identifier: GPL-3.0-or-later
// The "Tools" window. Three buttons (two firmware burners and the examples window) lie hidden
// under "Beacons Generator"; nothing ever shows them.
#include "tools/gui/frmtools.h"

#include "app/gui/application.h"
#include "app/gui/windowsupport.h"
#include "beacons/gui/frmbeaconsexample.h"
#include "beacons/gui/frmgeradorbeacons.h"
#include "tools/gui/frmscheme.h"

TfrmTools *frmTools = nullptr;

TfrmTools::TfrmTools()
{
    frmTools = this;
    setupUi(this);
    setupFixedWindow(this, QStringLiteral("Tools"), width(), height(), 200, 200);
    setupSideWindowKeys(this);

    connectHandler(Button1, &QPushButton::clicked, this, &TfrmTools::Button1Click);
    connectHandler(Button2, &QPushButton::clicked, this, &TfrmTools::Button2Click);
    connectHandler(Button3, &QPushButton::clicked, this, &TfrmTools::Button3Click);
    connectHandler(Button4, &QPushButton::clicked, this, &TfrmTools::Button4Click);
    connectHandler(Button5, &QPushButton::clicked, this, &TfrmTools::Button5Click);
    FormCreate();
}

// Runs once, at construction: later showings keep wherever the user left the window.
void TfrmTools::FormCreate()
{
    frmTools->move(200, 200);
}

void TfrmTools::Button1Click()
{
    showWindow(frmScheme);
}

// The firmware buttons never do anything; they stay hidden.
void TfrmTools::Button2Click() { }

void TfrmTools::Button3Click() { }

void TfrmTools::Button4Click()
{
    showWindow(frmBeaconsExample);
}

void TfrmTools::Button5Click()
{
    showWindow(frmGeradorBeacons);
}
