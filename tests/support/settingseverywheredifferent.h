// Settings that differ from the start values in every field, so that a setting left over from
// before (a partly applied record) shows up as a difference.
#pragma once

#include "config/configrecord.h"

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
    int n = 0;
    for (DeviceSettings::Beacon &beacon : s.beacons) {
        beacon.enabled = !beacon.enabled;
        beacon.text = ">other beacon " + std::to_string(++n);
        beacon.interval = "42";
    }
    s.telemetry = false;
    return s;
}
