// SPDX-License-Identifier: GPL-3.0-or-later
// The serial ports among the kernel's terminals, by udev's rules, read through the system state.
#include "seriallink/device/ttyports.h"

#include <QString>
#include <algorithm>

namespace {

// udev takes a folder under /sys/devices for a device when it holds a uevent file.
bool IsDevice(const SystemState &system, const std::string &folder)
{
    return system.exists(folder + "/uevent");
}

// The nearest folder above a device's that is a device itself, as udev finds the parent: it
// looks as far up as the folders below /sys.
std::optional<std::string> ParentDevice(const SystemState &system, const std::string &device)
{
    for (std::string folder = ParentFolder(device); folder.rfind("/sys/", 0) == 0;
         folder = ParentFolder(folder)) {
        if (IsDevice(system, folder))
            return folder;
    }
    return std::nullopt;
}

// A line "KEY=value" of a device's uevent file.
std::string UeventValue(
    const SystemState &system, const std::string &device, const std::string &key)
{
    const std::string text = system.readFile(device + "/uevent").value_or("");
    const std::string start = key + "=";
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        if (text.compare(at, start.size(), start) == 0)
            return text.substr(at + start.size(), end - at - start.size());
        at = end + 1;
    }
    return {};
}

std::string DriverName(const SystemState &system, const std::string &device)
{
    const std::optional<std::string> link = system.readLink(device + "/driver");
    return link ? BaseName(*link) : std::string();
}

// The virtual terminals that are serial ports all the same, by their names.
bool IsVirtualSerialPort(const std::string &name)
{
    const QString port = QString::fromStdString(name);
    if (port.startsWith(QLatin1String("rfcomm"))) {
        bool ok = false;
        const int number = port.mid(6).toInt(&ok);
        return ok && number >= 0 && number <= 255;
    }
    return port.startsWith(QLatin1String("tnt")) || port.startsWith(QLatin1String("ttyGS"));
}

} // namespace

std::optional<std::vector<std::string>> ListTtyPorts(const SystemState &system)
{
    const std::string classFolder = "/sys/class/tty/";
    std::vector<std::string> devices;
    for (const std::string &name : system.listFolder(classFolder)) {
        if (name.front() == '.')
            continue;
        const std::optional<std::string> device = system.resolve(classFolder + name);
        if (device && device->rfind("/sys/devices/", 0) == 0 && IsDevice(system, *device))
            devices.push_back(*device);
    }
    // With no terminal at all the system's listing looks elsewhere (Qt goes on to /dev).
    if (devices.empty())
        return std::nullopt;
    std::sort(devices.begin(), devices.end());
    devices.erase(std::unique(devices.begin(), devices.end()), devices.end());

    std::vector<std::string> ports;
    for (const std::string &device : devices) {
        const std::string devName = UeventValue(system, device, "DEVNAME");
        const std::string path
            = devName.empty() || devName.rfind("/dev/", 0) == 0 ? devName : "/dev/" + devName;
        std::string name = BaseName(device);
        std::replace(name.begin(), name.end(), '!', '/');
        if (const std::optional<std::string> parent = ParentDevice(system, device)) {
            if (DriverName(system, *parent) == "serial8250" && !system.hasUart(path))
                continue;
        } else if (!IsVirtualSerialPort(name)) {
            continue;
        }
        ports.push_back(path);
    }
    return ports;
}
