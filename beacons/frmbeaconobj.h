// The "Generate Object Beacon" window.
#pragma once

#include <QWidget>

class TfrmBeaconOBJ : public QWidget
{
    Q_OBJECT
public:
    TfrmBeaconOBJ();
};

extern TfrmBeaconOBJ *frmBeaconOBJ;
