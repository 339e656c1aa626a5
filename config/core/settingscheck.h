// SPDX-License-Identifier: GPL-3.0-or-later
// A check of the settings for what would make the digipeater refuse them or misbehave on the air:
// a callsign the upload refuses or AX.25 cannot carry, blacklist entries that can never match a
// station, enabled beacon texts that APRS receivers would misread, and a telemetry flag that
// hides the device's settings from every later read.
//
// Texts are UTF-8 byte strings; lengths count bytes.
#pragma once

#include "config/core/configrecord.h"

#include <string>
#include <string_view>
#include <vector>

enum class FindingSeverity {
    Error, // the device refuses it, or receivers misread or drop what it sends
    Warning, // may be intended; the check cannot vouch for it
};

struct SettingFinding
{
    std::string key; // the setting's key, as in RecordLayout ("callsign", "beacon2.text", ...)
    std::string reason; // short, lower case, no final stop
    FindingSeverity severity = FindingSeverity::Error;

    bool operator==(const SettingFinding &) const = default;
};

// Every finding, in the order of the record layout; empty when the settings are clean.
std::vector<SettingFinding> CheckSettings(const DeviceSettings &settings);

// "error" or "warning".
std::string_view FindingSeverityName(FindingSeverity severity);
