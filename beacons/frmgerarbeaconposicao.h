// The "Generate position beacon" window.
#pragma once

#include <QWidget>

class TfrmGerarBeaconPosicao : public QWidget
{
    Q_OBJECT
public:
    TfrmGerarBeaconPosicao();
};

extern TfrmGerarBeaconPosicao *frmGerarBeaconPosicao;
