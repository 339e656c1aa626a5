// SPDX-License-Identifier: GPL-3.0-or-later
// The vantrel-cli commands, one function each. Every one takes its own arguments (arguments[0] is
// the program name, then what follows the command's name), parses them with its own option parser
// and --help, and returns the exit status. A new command is a new file defining one of these and a
// row in the table in main.cpp.
#pragma once

#include "cli/clisupport.h"

using CliCommand = int (*)(const QStringList &arguments, Io &io);

// Device commands (devicecommands.cpp, uploadcommand.cpp); read and upload need a
// QCoreApplication.
int RunPorts(const QStringList &arguments, Io &io);
int RunRead(const QStringList &arguments, Io &io);
int RunUpload(const QStringList &arguments, Io &io);

// The preflight of the machine and the port (doctorcommand.cpp).
int RunDoctor(const QStringList &arguments, Io &io);

// Configuration file commands (filecommands.cpp).
int RunShow(const QStringList &arguments, Io &io);
int RunMake(const QStringList &arguments, Io &io);
int RunSet(const QStringList &arguments, Io &io);

// Comparing settings (diffcommand.cpp) and checking them (checkcommand.cpp), each from a file or
// the device.
int RunDiff(const QStringList &arguments, Io &io);
int RunCheck(const QStringList &arguments, Io &io);

// Beacon texts (beaconcommand.cpp).
int RunBeacon(const QStringList &arguments, Io &io);
