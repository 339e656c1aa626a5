// SPDX-License-Identifier: GPL-3.0-or-later
// Why a serial port cannot be opened, in words a user can act on: who owns the device and
// whether the user and this session are in its group, which program holds it (from its lock
// file or from the open files of the processes the user may inspect), or that it is not
// connected. Also what the system knows of a port (USB vendor:product and product name) and the
// lock files that lie about. Everything is read through SystemState.
#pragma once

#include "seriallink/device/portsystem.h"
#include "seriallink/device/systemstate.h"

#include <QSerialPort>
#include <optional>
#include <string>
#include <vector>

// The USB device behind a serial port, when the port is a USB one.
std::optional<UsbIdentity> PortUsbIdentity(const SystemState &state, const std::string &port);

struct LockFile
{
    std::string path;
    int pid = 0; // 0 when the file names no process
    std::string program; // of a running holder
    bool alive = false;
    bool ours = false; // this process holds it
    unsigned ownerUid = 0;
};

// Every "LCK.." file in the lock folders.
std::vector<LockFile> LockFiles(const SystemState &state);
// The lock file of one port, if there is one.
std::optional<LockFile> PortLockFile(const SystemState &state, const std::string &port);

struct PortHolder
{
    int pid = 0;
    std::string program;
    std::string lockFile; // where the holder was found; empty when found among open files
};

// Another running process that holds the port: from its lock file, else from the open files of
// the processes this user may inspect.
std::optional<PortHolder> FindPortHolder(const SystemState &state, const std::string &port);

// The lines that follow "Could not open device PATH": the reason, then the fix.
std::string OpenFailureReason(const SystemState &state, const std::string &port,
    QSerialPort::SerialPortError error, const std::string &errorText);

// The port's group and the user's standing in it: the reason and fix for a port the user may
// not open, or nothing when the user may open it.
std::optional<std::string> PermissionProblem(const SystemState &state, const std::string &port);
