// SPDX-License-Identifier: GPL-3.0-or-later
// The "Beacons Generator" menu. Each button shows its generator window as the user last left it.
#include "beacons/gui/frmgeradorbeacons.h"

#include "app/gui/application.h"
#include "app/gui/windowsupport.h"
#include "beacons/gui/frmbeaconobj.h"
#include "beacons/gui/frmbulletin.h"
#include "beacons/gui/frmgerarbeaconposicao.h"
#include "beacons/gui/frmstatusmsg.h"

TfrmGeradorBeacons *frmGeradorBeacons = nullptr;

TfrmGeradorBeacons::TfrmGeradorBeacons()
{
    // The other windows reach this menu through this pointer, which is set first.
    frmGeradorBeacons = this;
    setupUi(this);
    // The width() and height() from setupUi are passed on, so this window's size is not given as
    // numbers here.
    setupFixedWindow(this, QStringLiteral("Beacons Generator"), width(), height(), 274, 168);
    // Called without a button, whereas the generator windows pass their action button as well.
    setupSideWindowKeys(this);

    connectHandler(posicao, &QPushButton::clicked, this, &TfrmGeradorBeacons::posicaoClick);
    connectHandler(btobj, &QPushButton::clicked, this, &TfrmGeradorBeacons::btobjClick);
    connectHandler(btStatus, &QPushButton::clicked, this, &TfrmGeradorBeacons::btStatusClick);
    connectHandler(Button1, &QPushButton::clicked, this, &TfrmGeradorBeacons::Button1Click);
}

void TfrmGeradorBeacons::posicaoClick()
{
    // Passes the global pointer that the position window's constructor set to itself. The same
    // object is shown each time and no new one is made.
    showWindow(frmGerarBeaconPosicao);
}

void TfrmGeradorBeacons::btobjClick()
{
    showWindow(frmBeaconOBJ);
}

void TfrmGeradorBeacons::btStatusClick()
{
    showWindow(frmstatusmsg);
}

void TfrmGeradorBeacons::Button1Click()
{
    // The bulletin window is shown through its global pointer, like the other three handlers.
    showWindow(frmBulletin);
}
