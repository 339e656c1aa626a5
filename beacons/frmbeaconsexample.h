// The "Beacons Example" window.
#pragma once

#include <QWidget>

class TfrmBeaconsExample : public QWidget
{
    Q_OBJECT
public:
    TfrmBeaconsExample();
};

extern TfrmBeaconsExample *frmBeaconsExample;
