// SPDX-License-Identifier: GPL-3.0-or-later
// Serial ports on Windows: COM names in numeric order, the USB adapter behind each from Qt (which
// reads SetupAPI), and the troubles a Windows user meets: a port another program holds ("Access
// is denied"), a port that went away, and a USB serial adapter that has no driver, so that
// Windows gives it no COM port at all. Groups, udev, ModemManager, brltty and lock files are
// Linux matters and are not looked at here.
#include "seriallink/device/portsystem.h"

#include "app/device/qtbytes.h"

#include <QSerialPortInfo>
#include <algorithm>
#include <cstdio>
#include <windows.h>
// Below windows.h, which they need.
#include <cfgmgr32.h>
#include <setupapi.h>

namespace {

// A USB serial chip that the checks recognise by vendor and product id, with the name shown beside
// a port and, for a device that has no driver, where to get one.
struct KnownChip
{
    unsigned vendor;
    unsigned product; // 0: any product of the vendor
    const char *name;
    const char *driver; // where its driver comes from, for a device without one
};

// The serial chips of the boards the digipeater is built on.
const KnownChip knownChips[] = {
    { 0x1a86, 0x7523, "CH340", "the CH340 driver (CH341SER) from WCH, the chip's maker" },
    { 0x1a86, 0x5523, "CH341", "the CH341 driver (CH341SER) from WCH, the chip's maker" },
    { 0x1a86, 0x55d4, "CH9102", "the CH9102 driver (CH343SER) from WCH, the chip's maker" },
    { 0x10c4, 0xea60, "CP210x", "the CP210x USB to UART bridge driver from Silicon Labs" },
    { 0x0403, 0x6001, "FTDI", "the VCP driver from FTDI" },
    { 0x0403, 0x6015, "FTDI", "the VCP driver from FTDI" },
    { 0x2341, 0, "Arduino", "the Arduino IDE, which installs the board drivers" },
};

// Returns the first matching entry in table order, so an exact vendor and product pair listed
// above a vendor-wide entry (product 0) takes precedence; a device matching no entry gives
// nullptr, and callers then print no chip name or skip the device.
const KnownChip *chipOf(unsigned vendor, unsigned product)
{
    for (const KnownChip &chip : knownChips)
        if (chip.vendor == vendor && (chip.product == 0 || chip.product == product))
            return &chip;
    return nullptr;
}

// Keeps only the low 16 bits and prints four lowercase hex digits with leading zeros, so 0x0403
// becomes "0403"; the 8-byte buffer holds those four digits and the terminating zero.
std::string hex4(unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04x", value & 0xffff);
    return text;
}

// The list as one ", "-separated text in the byte form the check texts use.
std::string joined(const QStringList &items)
{
    return BytesFromQString(items.join(QStringLiteral(", ")));
}

// Enumerates the ports afresh on each call and matches either the port name or the system location
// without regard to case, so "com3" finds COM3; the first match is returned.
std::optional<QSerialPortInfo> portInfo(const std::string &port)
{
    const QString name = QStringFromBytes(port);
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        if (info.portName().compare(name, Qt::CaseInsensitive) == 0
            || info.systemLocation().compare(name, Qt::CaseInsensitive) == 0)
            return info;
    return std::nullopt;
}

// A present USB device that is one of the known serial chips but has no working driver.
struct DriverlessDevice
{
    unsigned vendor = 0;
    unsigned product = 0;
    const KnownChip *chip = nullptr;
};

// Reads "USB\VID_1A86&PID_7523..." from a device's hardware ids.
bool usbIds(const wchar_t *ids, unsigned &vendor, unsigned &product)
{
    // The hardware ids are a list of zero-terminated strings ending with an empty one, so the loop
    // steps past each string's terminator and stops at the empty string.
    for (const wchar_t *id = ids; *id; id += wcslen(id) + 1) {
        const wchar_t *v = wcsstr(id, L"VID_");
        const wchar_t *p = wcsstr(id, L"PID_");
        if (v && p) {
            // wcstoul reads hex digits only up to the first non-hex character, so
            // "VID_1A86&PID_7523" gives vendor 0x1a86 and product 0x7523; the first id carrying
            // both parts decides.
            vendor = unsigned(wcstoul(v + 4, nullptr, 16));
            product = unsigned(wcstoul(p + 4, nullptr, 16));
            return true;
        }
    }
    return false;
}

std::vector<DriverlessDevice> driverlessSerialDevices()
{
    std::vector<DriverlessDevice> found;
    // Every present device enumerated under "USB", of any setup class, because a device with no
    // driver may have no serial class yet.
    const HDEVINFO devices
        = ::SetupDiGetClassDevsW(nullptr, L"USB", nullptr, DIGCF_ALLCLASSES | DIGCF_PRESENT);
    if (devices == INVALID_HANDLE_VALUE)
        return found;
    SP_DEVINFO_DATA device {};
    device.cbSize = sizeof device;
    for (DWORD i = 0; ::SetupDiEnumDeviceInfo(devices, i, &device); ++i) {
        // Zeroed, and the size handed to SetupAPI is two wide characters short, so even a property
        // that fills the buffer still ends in the two zeros usbIds needs to stop.
        wchar_t ids[2048] = {};
        if (!::SetupDiGetDeviceRegistryPropertyW(devices, &device, SPDRP_HARDWAREID, nullptr,
                reinterpret_cast<BYTE *>(ids), sizeof ids - 2 * sizeof(wchar_t), nullptr))
            continue;
        DriverlessDevice d;
        // Skips devices with unreadable ids and devices that are not known chips; the assignment
        // fills d.chip for the devices that are kept.
        if (!usbIds(ids, d.vendor, d.product) || !(d.chip = chipOf(d.vendor, d.product)))
            continue;
        ULONG status = 0, problem = 0;
        if (::CM_Get_DevNode_Status(&status, &problem, device.DevInst, 0) != CR_SUCCESS)
            continue;
        // Only the problem codes for a failed or missing driver installation count; a known chip
        // with any other problem, or with none, is not reported.
        if ((status & DN_HAS_PROBLEM)
            && (problem == CM_PROB_FAILED_INSTALL || problem == CM_PROB_NOT_CONFIGURED))
            found.push_back(d);
    }
    ::SetupDiDestroyDeviceInfoList(devices);
    return found;
}

CheckResult portsPresent(const std::string &port)
{
    const QStringList ports = SystemSerialPorts();
    // A named port that is missing fails even when other ports exist, and the fix lists the ports
    // now present so a renamed port can be spotted.
    if (!port.empty() && !portInfo(port)) {
        return { CheckStatus::Fail,
            port + " is not present: the device is unplugged, or Windows gave it another name",
            "plug it in; `vantrel-cli ports` lists the ports there are"
                + (ports.isEmpty() ? std::string(".") : " (now " + joined(ports) + ")") };
    }
    // Reached only when no port was named or the named one was found.
    if (ports.isEmpty()) {
        return { CheckStatus::Warn, "no serial ports found",
            "plug the board in; a board with a CH340 or CP210x chip needs its driver first (see "
            "the README)." };
    }
    // Each port with its USB text when it has one, such as "COM3 (1a86:7523 CH340 ...)"; a port
    // without USB ids appears as its bare name.
    QStringList described;
    for (const QString &name : ports) {
        const std::string usb = PortUsbText(BytesFromQString(name));
        described << (usb.empty() ? name : name + " (" + QStringFromBytes(usb) + ")");
    }
    return { CheckStatus::Ok, "serial ports: " + joined(described), {} };
}

// One warning per driverless known adapter, otherwise a single ok line, so the result always has
// at least one entry.
std::vector<CheckResult> driverChecks()
{
    std::vector<CheckResult> results;
    for (const DriverlessDevice &d : driverlessSerialDevices()) {
        results.push_back({ CheckStatus::Warn,
            std::string("a USB serial adapter ") + hex4(d.vendor) + ":" + hex4(d.product) + " ("
                + d.chip->name + ") is plugged in but has no driver, so it has no COM port",
            std::string("install ") + d.chip->driver + ", then plug the board in again." });
    }
    if (results.empty())
        results.push_back({ CheckStatus::Ok, "no USB serial adapter lacks its driver", {} });
    return results;
}

} // namespace

// Port names such as "COM3", sorted by ComPortBefore so COM2 comes before COM10.
QStringList SystemSerialPorts()
{
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.portName();
    std::sort(names.begin(), names.end(), ComPortBefore);
    return names;
}

// Windows port names are used as given: no folder is put in front, and an empty name stays empty.
QString PortDevicePath(const QString &device)
{
    return device;
}

QString PortOpenName(const QString &devicePath)
{
    // QSerialPort takes "COM3" and "\\.\COM10" alike.
    return devicePath;
}

// Both ids are required; a port that is not found or is not USB gives nothing, and the product
// name is Qt's description of the port.
std::optional<UsbIdentity> PortUsb(const std::string &port)
{
    const std::optional<QSerialPortInfo> info = portInfo(port);
    if (!info || !info->hasVendorIdentifier() || !info->hasProductIdentifier())
        return std::nullopt;
    UsbIdentity usb { hex4(info->vendorIdentifier()), hex4(info->productIdentifier()),
        BytesFromQString(info->description()) };
    return usb;
}

// Builds "vvvv:pppp", then the known chip's name, then Qt's description when it is not empty, each
// part separated by one blank.
std::string PortUsbText(const std::string &port)
{
    const std::optional<QSerialPortInfo> info = portInfo(port);
    if (!info || !info->hasVendorIdentifier() || !info->hasProductIdentifier())
        return {};
    std::string text = hex4(info->vendorIdentifier()) + ":" + hex4(info->productIdentifier());
    if (const KnownChip *chip = chipOf(info->vendorIdentifier(), info->productIdentifier()))
        text += std::string(" ") + chip->name;
    if (!info->description().isEmpty())
        text += " " + BytesFromQString(info->description());
    return text;
}

std::string PortOpenFailure(
    const std::string &port, QSerialPort::SerialPortError error, const std::string &errorText)
{
    // An empty port means the port list had nothing to pick, so no system error is worth showing.
    if (port.empty()) {
        return "No serial port is selected: the port list is empty.\n"
               "Fix: connect the device, then open the port list again (`vantrel-cli ports` "
               "lists the ports).";
    }
    if (error == QSerialPort::DeviceNotFoundError) {
        return "The device is not connected: " + port + " is not present.\n"
            + "Fix: plug it in, then pick it from the port list (`vantrel-cli ports` lists "
              "the ports).";
    }
    if (error == QSerialPort::PermissionError) {
        return "The port is in use: another program has " + port
            + " open (the system says: Access is denied).\n"
              "Fix: close the other serial program (a serial monitor, a terminal, another "
              "configurator) and try again.";
    }
    // Any other error falls back to Qt's own text and points at the doctor check for this port.
    return "The system says: " + errorText + ".\nFix: `vantrel-cli doctor --port " + port
        + "` checks the port.";
}

std::vector<CheckResult> RunDoctorChecks(const std::string &port)
{
    // The presence check comes first, as the header requires; the driver checks follow in
    // enumeration order.
    std::vector<CheckResult> results { portsPresent(port) };
    for (CheckResult &r : driverChecks())
        results.push_back(std::move(r));
    return results;
}
