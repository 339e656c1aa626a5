// SPDX-License-Identifier: GPL-3.0-or-later
// Creates the program's nine windows, in their fixed order, and keeps them for the whole run.
//
// Only the main window is needed for the picture the user first sees. The eight side windows
// (schematic, tools, examples, generators) are created right after the main window's first
// paint has reached the screen, so that they do not delay it; or at once when something asks
// for them earlier (the tools button, windows()).
#pragma once

#include "seriallink/device/portsystem.h"

#include <QStringList>
#include <memory>
#include <vector>

class QWidget;

class ProgramWindows
{
public:
    // Creates the main window, which sets its global reference while it is constructed, and
    // arranges for the side windows to follow its first paint. The main window lists ports with
    // listing; extraPorts go to the front of its port list.
    explicit ProgramWindows(PortListing listing, const QStringList &extraPorts = {});
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    // Creates the side windows now, in their fixed order, unless they exist already. Each sets
    // its global reference while it is constructed.
    void createSideWindows();
    bool sideWindowsCreated() const { return m_order.size() > 1; }

    // All nine windows in creation order, the main window first; creates the side windows if
    // they do not exist yet.
    const std::vector<QWidget *> &windows();

private:
    void add(QWidget *window);

    std::vector<std::unique_ptr<QWidget>> m_owned;
    std::vector<QWidget *> m_order;
};

// Starts listing on a worker thread at once, so that the system's port listing runs while the
// toolkit starts. The returned listing answers its first call with that result (waiting for it if
// it is not ready yet) and lists afresh on every later call. Call it on one thread only.
PortListing listPortsAhead(PortListing listing);
