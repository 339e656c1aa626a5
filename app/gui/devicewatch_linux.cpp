// SPDX-License-Identifier: GPL-3.0-or-later
// Device news on Linux: the kernel's device messages (netlink, group 1).
#include "app/gui/devicewatch.h"

#include "app/gui/portlist.h"

#include <QSocketNotifier>
#include <linux/netlink.h>
#include <sys/socket.h>
#include <unistd.h>

// Holds the netlink socket and its notifier; the socket stays -1 when it cannot be opened or
// bound, and the notifier then stays null.
struct DeviceWatch::Source
{
    int socket = -1;
    QSocketNotifier *notifier = nullptr;
};

DeviceWatch::DeviceWatch(QObject *parent)
    : QObject(parent)
    , m_source(std::make_unique<Source>())
{
    // Where the socket cannot be had (some containers), nothing is announced.
    int &fd = m_source->socket;
    fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_KOBJECT_UEVENT);
    sockaddr_nl address {};
    address.nl_family = AF_NETLINK;
    address.nl_groups = 1;
    // A socket that opens but cannot be bound is closed at once, so the destructor never closes it
    // a second time.
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        fd = -1;
    }
    if (fd < 0)
        return;
    m_source->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_source->notifier, &QSocketNotifier::activated, this, [this] {
        char buffer[8192];
        // Reads every waiting datagram before returning; the socket is non-blocking, so recv
        // returns -1 once the queue is empty. A burst of messages may emit several times.
        for (;;) {
            const ssize_t got = ::recv(m_source->socket, buffer, sizeof buffer, 0);
            if (got <= 0)
                return;
            if (LivePortList::IsSerialDeviceChange(QByteArray(buffer, qsizetype(got))))
                emit serialDeviceChange();
        }
    });
}

DeviceWatch::~DeviceWatch()
{
    // The notifier goes before the socket is closed, so it never watches a closed descriptor.
    delete m_source->notifier;
    if (m_source->socket >= 0)
        ::close(m_source->socket);
}
