// The "Generate position beacon" window.
#include "beacons/frmgerarbeaconposicao.h"

#include "app/windowsupport.h"

TfrmGerarBeaconPosicao *frmGerarBeaconPosicao = nullptr;

TfrmGerarBeaconPosicao::TfrmGerarBeaconPosicao()
{
    frmGerarBeaconPosicao = this;
    // Unlike the other generator windows, no setupUi call is made here. Only the title, size and
    // position go to setupFixedWindow.
    setupFixedWindow(this, QStringLiteral("Generate position beacon"), 292, 204, 248, 210);
}
