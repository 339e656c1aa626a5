// SPDX-License-Identifier: GPL-3.0-or-later
// Window creation at start-up.
#include "app/gui/startup.h"

#include "app/gui/frmprincipal.h"
#include "beacons/gui/frmbeaconobj.h"
#include "beacons/gui/frmbeaconsexample.h"
#include "beacons/gui/frmbulletin.h"
#include "beacons/gui/frmgeradorbeacons.h"
#include "beacons/gui/frmgerarbeaconposicao.h"
#include "beacons/gui/frmstatusmsg.h"
#include "tools/gui/frmscheme.h"
#include "tools/gui/frmtools.h"

#include <future>

ProgramWindows::ProgramWindows(PortListing listing, const QStringList &extraPorts)
{
    auto add = [this](QWidget *w) {
        m_owned.emplace_back(w);
        m_order.push_back(w);
    };
    add(new TfrmPrincipal(std::move(listing), extraPorts));
    add(new TfrmScheme);
    add(new TfrmTools);
    add(new TfrmBeaconsExample);
    add(new TfrmGerarBeaconPosicao);
    add(new TfrmGeradorBeacons);
    add(new TfrmBeaconOBJ);
    add(new Tfrmstatusmsg);
    add(new TfrmBulletin);
}

ProgramWindows::~ProgramWindows()
{
    // Side windows first, the main window (which owns the port) last.
    while (!m_owned.empty())
        m_owned.pop_back();
}

PortListing listPortsAhead(PortListing listing)
{
    auto ahead = std::make_shared<std::future<QString>>(std::async(std::launch::async, listing));
    return [ahead, listing] { return ahead->valid() ? ahead->get() : listing(); };
}
