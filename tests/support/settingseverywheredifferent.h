// SPDX-License-Identifier: GPL-3.0-or-later
// Settings that differ from the start values in every field, so that a setting left over from
// before (a partly applied record) shows up as a difference. Fields of one kind differ from each
// other too (every blacklist entry, beacon text and interval its own), so that a value that
// lands in the neighbouring field shows as well; every value is within what the window allows.
#pragma once

#include "config/core/configrecord.h"

#include <string>

inline DeviceSettings SettingsDifferingEverywhere()
{
    DeviceSettings s;
    s.callsign = "N0CALL";
    s.ssid = "7";
    s.preamble = "1200";
    s.path = 3;
    for (bool &flag : s.repeatSsid)
        flag = !flag;
    s.repeatPositions = s.repeatObjects = s.repeatItems = false;
    s.repeatTelemetry = s.repeatMessages = s.repeatOthers = false;
    s.blackList = { "Q1AAA", "Q2BBB", "Q3CCC", "Q4DDD", "Q5EEE" };
    const std::string texts[]
        = { "!4903.50N/07201.75W-Test", ">Status text", ":BLN1     :Bulletin", ">other beacon 4" };
    const std::string intervals[] = { "10", "99", "30", "45" };
    for (size_t i = 0; i < s.beacons.size(); ++i)
        s.beacons[i] = { !s.beacons[i].enabled, texts[i], intervals[i] };
    s.telemetry = false;
    return s;
}
