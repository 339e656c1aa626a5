// The "Beacons Generator" menu. Each button shows its generator window as the user last left it.
#include "beacons/frmgeradorbeacons.h"

#include "app/application.h"
#include "app/windowsupport.h"
#include "beacons/frmbeaconobj.h"
#include "beacons/frmbulletin.h"
#include "beacons/frmgerarbeaconposicao.h"
#include "beacons/frmstatusmsg.h"

TfrmGeradorBeacons *frmGeradorBeacons = nullptr;

TfrmGeradorBeacons::TfrmGeradorBeacons()
{
    // Other windows reach this menu through this global pointer.
    frmGeradorBeacons = this;
    setupUi(this);
    // The current width() and height() are passed, so the size is not fixed by numbers here.
    setupFixedWindow(this, QStringLiteral("Beacons Generator"), width(), height(), 274, 168);

    connectHandler(posicao, &QPushButton::clicked, this, &TfrmGeradorBeacons::posicaoClick);
    connectHandler(btobj, &QPushButton::clicked, this, &TfrmGeradorBeacons::btobjClick);
    connectHandler(btStatus, &QPushButton::clicked, this, &TfrmGeradorBeacons::btStatusClick);
    connectHandler(Button1, &QPushButton::clicked, this, &TfrmGeradorBeacons::Button1Click);
}

void TfrmGeradorBeacons::posicaoClick()
{
    // showWindow receives the global pointer that the position window's constructor set to itself.
    // It does not construct a new window.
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
    // The bulletin window is reached through its global pointer, like the other three buttons.
    showWindow(frmBulletin);
}
