// SPDX-License-Identifier: GPL-3.0-or-later
// Serial ports on Linux: device paths under /dev, read through the system state.
#include "seriallink/device/portsystem.h"

#include "app/device/qtbytes.h"
#include "seriallink/device/doctorchecks.h"
#include "seriallink/device/portdiagnosis.h"
#include "seriallink/device/systemstate.h"
#include "seriallink/device/ttyports.h"

#include <QFileInfo>
#include <QSerialPortInfo>

QStringList SystemSerialPorts()
{
    QStringList names;
    if (const auto ports = ListTtyPorts(LiveSystemState())) {
        for (const std::string &port : *ports)
            names << QStringFromBytes(port);
        return names;
    }
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.systemLocation();
    return names;
}

QString PortDevicePath(const QString &device)
{
    // An empty name (no port on the system) stays empty rather than naming the /dev folder; a
    // path (any name with a "/", such as ./myport) is used as given. Only a bare name is in /dev.
    if (device.isEmpty() || device.contains(QLatin1Char('/')))
        return device;
    return QStringLiteral("/dev/") + device;
}

QString PortOpenName(const QString &devicePath)
{
    // QSerialPort puts /dev/ in front of a relative path that does not start with "./" or
    // "../"; an absolute path reaches the file the user named.
    return devicePath.isEmpty() ? devicePath : QFileInfo(devicePath).absoluteFilePath();
}

std::optional<UsbIdentity> PortUsb(const std::string &port)
{
    return PortUsbIdentity(LiveSystemState(), port);
}

std::string PortUsbText(const std::string &port)
{
    return UsbDescription(LiveSystemState(), port);
}

std::string PortOpenFailure(
    const std::string &port, QSerialPort::SerialPortError error, const std::string &errorText)
{
    return OpenFailureReason(LiveSystemState(), port, error, errorText);
}

std::vector<CheckResult> RunDoctorChecks(const std::string &port)
{
    return RunDoctorChecks(LiveSystemState(), port);
}
