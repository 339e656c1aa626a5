// The "Beacons Generator" window.
#pragma once

#include <QWidget>

class TfrmGeradorBeacons : public QWidget
{
    Q_OBJECT
public:
    TfrmGeradorBeacons();
};

extern TfrmGeradorBeacons *frmGeradorBeacons;
