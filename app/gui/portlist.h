// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's port list kept current: it is listed again each time the drop-down opens,
// and shortly after the system announces a serial device coming or going (DeviceWatch). Entries
// given with --port stay in front, and the selected entry stays selected while it is still listed.
#pragma once

#include "seriallink/device/portsystem.h"

#include <QByteArray>
#include <QComboBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <string>

// The port drop-down: says when it is about to open.
class PortComboBox : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;

signals:
    void popupAboutToShow();
};

class LivePortList : public QObject
{
    Q_OBJECT
public:
    // listing: the system's ports as one comma-separated text (the window's listing).
    LivePortList(PortComboBox *list, QStringList frontEntries, PortListing listing,
        QObject *parent = nullptr);

    // Lists the ports again; changes the entries only when the list changed.
    void refresh();

    // One Linux kernel device message (the netlink datagram): a serial device added or removed
    // refreshes the list a moment later, once the system has set the device up.
    void deviceMessage(const QByteArray &message);
    static bool IsSerialDeviceChange(const QByteArray &message);

    static constexpr int settleMs = 400;

private:
    PortComboBox *m_list;
    QStringList m_front;
    PortListing m_listing;
    QTimer m_settle;
};

// The entries of a port text: trimmed; a text without "," is the one entry (none when empty);
// otherwise every piece, as it stands, is an entry.
QStringList PortEntries(const std::string &portText);
// The port text the window lists: the front entries, then the system's ports.
std::string CombinedPortText(const QStringList &frontEntries, const std::string &systemPorts);
