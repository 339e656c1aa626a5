// SPDX-License-Identifier: GPL-3.0-or-later
// Live port list: refreshed when the drop-down opens and when devices come or go.
#include "app/gui/portlist.h"

#include "app/core/textfuncs.h"
#include "app/device/qtbytes.h"
#include "app/gui/devicewatch.h"
#include "app/gui/frmprincipal.h"

void PortComboBox::showPopup()
{
    // Emitted before the base class opens the popup, so a refresh connected to it changes the
    // items before they are shown.
    emit popupAboutToShow();
    QComboBox::showPopup();
}

QStringList PortEntries(const std::string &portText)
{
    QStringList entries;
    const std::string trimmed = TrimSpacesAndControls(portText);
    // Example: "COM3" gives one entry, and a text of only spaces gives none.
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
    // Without front entries, the system's text goes through unchanged.
    if (frontEntries.isEmpty())
        return systemPorts;
    const std::string front = BytesFromQString(frontEntries.join(QLatin1Char(',')));
    // Example: front entries {"/dev/pts/3"} with system ports "COM1,COM2" give
    // "/dev/pts/3,COM1,COM2"; with empty system ports they give just "/dev/pts/3", leaving no
    // trailing comma.
    return TrimSpacesAndControls(systemPorts).empty() ? front : front + "," + systemPorts;
}

LivePortList::LivePortList(
    PortComboBox *list, QStringList frontEntries, PortListing listing, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_front(std::move(frontEntries))
    , m_listing(std::move(listing))
{
    connect(m_list, &PortComboBox::popupAboutToShow, this, &LivePortList::refresh);
    // Single-shot, and every piece of device news restarts it, so a burst of news ends in one
    // refresh, settleMs after the last.
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, &LivePortList::refresh);

    // The system's news of devices coming and going.
    connect(new DeviceWatch(this), &DeviceWatch::serialDeviceChange, &m_settle,
        qOverload<>(&QTimer::start));
}

void LivePortList::refresh()
{
    const QStringList entries
        = PortEntries(CombinedPortText(m_front, BytesFromQString(m_listing())));
    QStringList current;
    for (int i = 0; i < m_list->count(); ++i)
        current << m_list->itemText(i);
    // Same entries in the same order: the list is left alone, so its selection and any open popup
    // are untouched.
    if (entries == current)
        return;
    // Read before clear(), which drops the selection.
    const QString selected = m_list->currentText();
    const bool hadSelection = m_list->currentIndex() >= 0;
    m_list->clear();
    m_list->addItems(entries);
    // The list holds the entries, so an index among them fits the list's int.
    const qsizetype kept = hadSelection ? entries.indexOf(selected) : -1;
    // When the selected entry is gone, or nothing was selected, the first entry is selected, or
    // none if the list is empty.
    m_list->setCurrentIndex(kept >= 0 ? int(kept) : (entries.isEmpty() ? -1 : 0));
}

bool LivePortList::IsSerialDeviceChange(const QByteArray &message)
{
    // "ACTION@DEVPATH", then NUL-separated KEY=VALUE lines.
    const QList<QByteArray> fields = message.split('\0');
    if (fields.isEmpty())
        return false;
    const QByteArray &header = fields.first();
    // The header looks like "add@/devices/…"; any other action, such as change, is ignored.
    const bool addOrRemove = header.startsWith("add@") || header.startsWith("remove@");
    return addOrRemove && fields.contains(QByteArrayLiteral("SUBSYSTEM=tty"));
}

void LivePortList::deviceMessage(const QByteArray &message)
{
    // Restarts the same settle timer as the device watch, so the refresh waits for the device to
    // be set up.
    if (IsSerialDeviceChange(message))
        m_settle.start();
}
