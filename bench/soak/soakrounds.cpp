// SPDX-License-Identifier: GPL-3.0-or-later
// The soak's rounds: the settings each round uploads and what a read is checked against.
#include "bench/soak/soakrounds.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

// None gives an empty suffix, so an undisturbed round's line goes straight from upload or read to
// the outcome.
const char *vanishName(Vanish v)
{
    switch (v) {
    case Vanish::None:
        return "";
    case Vanish::WhileSending:
        return " (device vanishes while the record is sent)";
    case Vanish::DuringHandshake:
        return " (device vanishes before the handshake)";
    case Vanish::MidRecord:
        return " (device vanishes in the middle of its record)";
    case Vanish::BeforeRecord:
        return " (device vanishes before sending anything)";
    }
    return "";
}

// Parses the number after the VmRSS: prefix; strtol skips the leading spaces and stops at the
// unit, so "VmRSS:   51234 kB" gives 51234, and -1 comes back when the file or the line is
// missing.
long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

DeviceSettings roundSettings(int n)
{
    DeviceSettings s;
    char callsign[8];
    // SK plus four digits and the terminator fill 7 of the 8 bytes; n = 7 gives SK0007.
    std::snprintf(callsign, sizeof callsign, "SK%04d", n % 10000); // an upload needs 4 or more
    s.callsign = callsign;
    s.ssid = std::to_string(n % 16);
    s.preamble = std::to_string(100 + 10 * n);
    s.path = n % 4;
    // Entry i takes bit i % 5 of n: n = 6 gives false, true, true, false, false, and then the
    // pattern repeats.
    for (int i = 0; i < 16; ++i)
        s.repeatSsid[size_t(i)] = ((n >> (i % 5)) & 1) != 0;
    s.repeatPositions = n % 2 == 0;
    s.repeatObjects = n % 3 == 0;
    s.repeatItems = n % 5 != 0;
    s.repeatTelemetry = n % 7 != 0;
    s.repeatMessages = n % 2 != 0;
    s.repeatOthers = n % 3 != 0;
    // Only the first n % 6 entries are filled: n = 13 gives BL0N13 followed by four empty ones.
    for (int i = 0; i < 5; ++i)
        s.blackList[size_t(i)]
            = i < n % 6 ? "BL" + std::to_string(i) + "N" + std::to_string(n % 100) : "";
    for (int i = 0; i < 4; ++i) {
        DeviceSettings::Beacon &b = s.beacons[size_t(i)];
        b.enabled = (n + i) % 2 == 0;
        b.text = ">soak round " + std::to_string(n) + " beacon " + std::to_string(i + 1);
        b.interval = std::to_string(10 + (n + i) % 90);
    }
    // The reply marker is the telemetry flag "1" before the trailer: a device that reports its
    // telemetry off is not recognised by a read, so the soak keeps it on.
    s.telemetry = true;
    return s;
}

// Each choice that could land on the input's own value takes the other one instead, e.g. ssid 3
// becomes 4 and preamble 999 becomes 998.
DeviceSettings scrambled(const DeviceSettings &from)
{
    DeviceSettings s = from;
    s.callsign = "XX9XX";
    s.ssid = from.ssid == "3" ? "4" : "3";
    s.preamble = from.preamble == "999" ? "998" : "999";
    s.path = (from.path + 1) % 4;
    for (bool &f : s.repeatSsid)
        f = !f;
    s.repeatPositions = !s.repeatPositions;
    s.repeatObjects = !s.repeatObjects;
    s.repeatItems = !s.repeatItems;
    s.repeatTelemetry = !s.repeatTelemetry;
    s.repeatMessages = !s.repeatMessages;
    s.repeatOthers = !s.repeatOthers;
    // Even an empty entry changes: an empty one becomes ZZ, and BL0N13 becomes ZZBL0.
    for (std::string &b : s.blackList)
        b = "ZZ" + b.substr(0, 3);
    for (DeviceSettings::Beacon &b : s.beacons) {
        b.enabled = !b.enabled;
        b.text = "scrambled " + b.text.substr(0, 40);
        b.interval = b.interval == "77" ? "78" : "77";
    }
    s.telemetry = !s.telemetry;
    return s;
}
