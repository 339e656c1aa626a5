// SPDX-License-Identifier: GPL-3.0-or-later
// The serial ports as this system presents them: their names and order, the device behind each,
// why one does not open, and the checks of `vantrel-cli doctor` that look at the machine.
// Linux reads /dev, /sys, the lock files and the user's groups (portsystem_linux.cpp, through
// SystemState); Windows asks Qt and SetupAPI (portsystem_windows.cpp).
#pragma once

#include <QSerialPort>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class CheckStatus { Ok, Warn, Fail };

struct CheckResult
{
    CheckStatus status = CheckStatus::Ok;
    std::string text;
    std::string fix; // for warn and fail
};

// One line: "ok    text", "warn  text. Fix: fix", "fail  text. Fix: fix".
std::string FormatCheck(const CheckResult &check);

struct UsbIdentity
{
    std::string vendorId; // four hex digits, as the system gives them
    std::string productId;
    std::string product; // the product name the device reports, when it reports one
};

// The system's serial ports as the user names them, in the order the port list shows them.
QStringList SystemSerialPorts();
// The same ports as device paths joined by "," without blanks; empty if none.
QString ListSerialPorts();
// A source of port lists in that form. The main window is given one when it is made, so that
// the program can start the system's listing early and tests can give a made-up one.
using PortListing = std::function<QString()>;
// Windows' order of port names: COMn by number (COM2 before COM10), then other names.
bool ComPortBefore(const QString &a, const QString &b);

// The path open() uses for a name from the port list or the command line, as messages show it.
QString PortDevicePath(const QString &device);
// The name QSerialPort is given for that path.
QString PortOpenName(const QString &devicePath);

// The USB device behind a port, when the port is a USB one.
std::optional<UsbIdentity> PortUsb(const std::string &port);
// The USB identity of a port as one text ("vvvv:pppp name"), or empty.
std::string PortUsbText(const std::string &port);

// The lines that follow "Could not open device PATH": the reason, then "Fix: ...".
std::string PortOpenFailure(
    const std::string &port, QSerialPort::SerialPortError error, const std::string &errorText);

// The machine's checks for doctor; the first says whether the port (or any port) is present.
// port: the port the user means (may be empty: then every listed port counts).
std::vector<CheckResult> RunDoctorChecks(const std::string &port);
