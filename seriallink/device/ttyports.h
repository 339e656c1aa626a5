// SPDX-License-Identifier: GPL-3.0-or-later
// The serial ports among the kernel's terminals, read straight from /sys. It gives the ports that
// Qt Serial Port's listing gives through udev, in the same order, for a small part of the cost:
// udev reads every terminal's whole record, some 9,000 system calls on a desktop with 68
// terminals, where these rules need a few per terminal.
#pragma once

#include "seriallink/device/systemstate.h"

#include <optional>
#include <string>
#include <vector>

// The device paths of the serial ports, in udev's order (by their folder under /sys/devices):
// - every terminal listed in /sys/class/tty whose folder is a device (it has a uevent file);
// - one with a parent device counts, except a port of the 8250 driver without a UART behind it;
// - one without, a virtual terminal, counts only when it is a Bluetooth port (rfcomm0 to
//   rfcomm255), a null-modem pair's end (tnt...) or a USB gadget's port (ttyGS...).
// Nothing when /sys/class/tty cannot be read: the caller asks Qt instead.
std::optional<std::vector<std::string>> ListTtyPorts(const SystemState &system);
