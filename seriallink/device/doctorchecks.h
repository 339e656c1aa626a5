// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of `vantrel-cli doctor` that look at the machine rather than at the device: serial
// ports present, the user's and the session's membership of the ports' groups, ModemManager,
// brltty and lock files. Each gives ok, warn or fail, and a fix for warn and fail. They read the
// machine only through SystemState, so tests run them on a made-up one.
#pragma once

#include "seriallink/device/portsystem.h"
#include "seriallink/device/systemstate.h"

#include <string>
#include <vector>

// port: the port the user means (may be empty: then every listed port counts).
std::vector<CheckResult> RunDoctorChecks(const SystemState &state, const std::string &port);

// The USB identity of a port as "vvvv:pppp name", or empty.
std::string UsbDescription(const SystemState &state, const std::string &port);
