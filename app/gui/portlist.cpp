// SPDX-License-Identifier: GPL-3.0-or-later
// Live port list: drop-down refresh and the kernel's device messages.
#include "app/gui/portlist.h"

#include "app/core/textfuncs.h"
#include "app/device/qtbytes.h"
#include "app/gui/frmprincipal.h"

#include <QSocketNotifier>
#include <linux/netlink.h>
#include <sys/socket.h>
#include <unistd.h>

void PortComboBox::showPopup()
{
    emit popupAboutToShow();
    QComboBox::showPopup();
}

QStringList PortEntries(const std::string &portText)
{
    QStringList entries;
    const std::string trimmed = TrimControl(portText);
    if (trimmed.find(',') == std::string::npos) {
        if (!trimmed.empty())
            entries << QStringFromBytes(trimmed);
    } else {
        for (const std::string &piece : SplitByDelimiter(trimmed, ",", 0))
            entries << QStringFromBytes(piece);
    }
    return entries;
}

std::string CombinedPortText(const QStringList &frontEntries, const std::string &systemPorts)
{
    if (frontEntries.isEmpty())
        return systemPorts;
    const std::string front = BytesFromQString(frontEntries.join(QLatin1Char(',')));
    return TrimControl(systemPorts).empty() ? front : front + "," + systemPorts;
}

LivePortList::LivePortList(
    PortComboBox *list, QStringList frontEntries, std::function<QString()> listing, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_front(std::move(frontEntries))
    , m_listing(std::move(listing))
{
    connect(m_list, &PortComboBox::popupAboutToShow, this, &LivePortList::refresh);
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, &LivePortList::refresh);

    // Kernel device messages (group 1). Where the socket cannot be had (some containers), the
    // list is still refreshed whenever it is opened.
    m_socket
        = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_KOBJECT_UEVENT);
    sockaddr_nl address {};
    address.nl_family = AF_NETLINK;
    address.nl_groups = 1;
    if (m_socket >= 0
        && ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(m_socket);
        m_socket = -1;
    }
    if (m_socket >= 0) {
        m_notifier = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &LivePortList::readDeviceMessages);
    }
}

LivePortList::~LivePortList()
{
    delete m_notifier;
    if (m_socket >= 0)
        ::close(m_socket);
}

void LivePortList::refresh()
{
    const QStringList entries
        = PortEntries(CombinedPortText(m_front, BytesFromQString(m_listing())));
    QStringList current;
    for (int i = 0; i < m_list->count(); ++i)
        current << m_list->itemText(i);
    if (entries == current)
        return;
    const QString selected = m_list->currentText();
    const bool hadSelection = m_list->currentIndex() >= 0;
    m_list->clear();
    m_list->addItems(entries);
    const int kept = hadSelection ? entries.indexOf(selected) : -1;
    m_list->setCurrentIndex(kept >= 0 ? kept : (entries.isEmpty() ? -1 : 0));
}

bool LivePortList::IsSerialDeviceChange(const QByteArray &message)
{
    // "ACTION@DEVPATH", then NUL-separated KEY=VALUE lines.
    const QList<QByteArray> fields = message.split('\0');
    if (fields.isEmpty())
        return false;
    const QByteArray &header = fields.first();
    const bool addOrRemove = header.startsWith("add@") || header.startsWith("remove@");
    return addOrRemove && fields.contains(QByteArrayLiteral("SUBSYSTEM=tty"));
}

void LivePortList::deviceMessage(const QByteArray &message)
{
    if (IsSerialDeviceChange(message))
        m_settle.start();
}

void LivePortList::readDeviceMessages()
{
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::recv(m_socket, buffer, sizeof buffer, 0);
        if (got <= 0)
            return;
        deviceMessage(QByteArray(buffer, qsizetype(got)));
    }
}
