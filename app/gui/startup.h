// SPDX-License-Identifier: GPL-3.0-or-later
// Creates the program's nine windows, in their fixed order, and keeps them for the whole run.
#pragma once

#include "seriallink/device/portsystem.h"

#include <QStringList>
#include <memory>
#include <vector>

class QWidget;

class ProgramWindows
{
public:
    // Creates every window; the main window first. Each sets its global reference while it is
    // constructed. The main window lists ports with listing; extraPorts go to the front of its
    // port list.
    explicit ProgramWindows(PortListing listing, const QStringList &extraPorts = {});
    ~ProgramWindows();

    // The windows in creation order.
    const std::vector<QWidget *> &windows() const { return m_order; }

private:
    std::vector<std::unique_ptr<QWidget>> m_owned;
    std::vector<QWidget *> m_order;
};

// Starts listing on a worker thread at once, so that the system's port listing runs while the
// toolkit starts. The returned listing answers its first call with that result (waiting for it if
// it is not ready yet) and lists afresh on every later call. Call it on one thread only.
PortListing listPortsAhead(PortListing listing);
