// SPDX-License-Identifier: GPL-3.0-or-later
// Device news on Windows: WM_DEVICECHANGE, which Windows sends to every top-level window when a
// port arrives or leaves (and, as DBT_DEVNODES_CHANGED, when any device does), without any
// registration. A native event filter sees it on its way to the program's windows.
#include "app/gui/devicewatch.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <windows.h>
// Below windows.h, which it needs.
#include <dbt.h>

namespace {

bool isPortChange(WPARAM event, LPARAM data)
{
    if (event == DBT_DEVNODES_CHANGED)
        return true;
    if (event != DBT_DEVICEARRIVAL && event != DBT_DEVICEREMOVECOMPLETE)
        return false;
    const auto *header = reinterpret_cast<const DEV_BROADCAST_HDR *>(data);
    return header
        && (header->dbch_devicetype == DBT_DEVTYP_PORT
            || header->dbch_devicetype == DBT_DEVTYP_DEVICEINTERFACE);
}

} // namespace

struct DeviceWatch::Source : QAbstractNativeEventFilter
{
    explicit Source(DeviceWatch *watch)
        : watch(watch)
    {
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "windows_generic_MSG")
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_DEVICECHANGE && isPortChange(msg->wParam, msg->lParam))
            emit watch->serialDeviceChange();
        return false; // others may want it too
    }

    DeviceWatch *watch;
};

DeviceWatch::DeviceWatch(QObject *parent)
    : QObject(parent)
    , m_source(std::make_unique<Source>(this))
{
    QCoreApplication::instance()->installNativeEventFilter(m_source.get());
}

DeviceWatch::~DeviceWatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(m_source.get());
}
