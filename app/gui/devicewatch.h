// SPDX-License-Identifier: GPL-3.0-or-later
// Tells when a serial device comes or goes, at no cost while nothing changes: the kernel's
// device messages on Linux (devicewatch_linux.cpp), WM_DEVICECHANGE on Windows
// (devicewatch_windows.cpp). Where the system gives no such news, it stays silent and the port
// list is still read again whenever it opens.
#pragma once

#include <QObject>
#include <memory>

class DeviceWatch : public QObject
{
    Q_OBJECT
public:
    explicit DeviceWatch(QObject *parent = nullptr);
    ~DeviceWatch() override;

signals:
    // A serial device was added or removed (the system may still be setting it up).
    void serialDeviceChange();

private:
    struct Source;
    std::unique_ptr<Source> m_source;
};
