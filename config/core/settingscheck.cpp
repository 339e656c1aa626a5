// SPDX-License-Identifier: GPL-3.0-or-later
// The settings check: one table of rules, each naming the settings it applies to by key pattern;
// one loop walks the record layout and runs the rules that match.
#include "config/core/settingscheck.h"

#include "beacons/core/aprsinfo.h"

#include <array>

namespace {

using Findings = std::vector<SettingFinding>;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isAsciiLetterOrDigit(char c)
{
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Letters are upper-cased when the record is built, so either case is fine here.
bool isCall(std::string_view text)
{
    if (text.empty() || text.size() > 6)
        return false;
    for (const char c : text)
        if (!isAsciiLetterOrDigit(c))
            return false;
    return true;
}

void add(Findings &findings, const RecordField &field, std::string reason,
    FindingSeverity severity = FindingSeverity::Error)
{
    findings.push_back({ std::string(field.key), std::move(reason), severity });
}

void checkCallsign(const DeviceSettings &settings, const RecordField &field, Findings &findings)
{
    const std::string call = GetSetting(settings, field);
    // The upload checks the stored text's length in bytes, spaces included.
    if (call.size() < 4)
        add(findings, field, "shorter than 4 characters: the upload refuses it");
    if (!isCall(call))
        add(findings, field, "not an AX.25 callsign: 1 to 6 letters and digits");
}

// An entry blocks the calls that begin with it: a callsign or its first characters, optionally
// with "-" and the start of an SSID (0 to 15).
bool canMatchACall(std::string_view entry)
{
    const size_t dash = entry.find('-');
    if (!isCall(entry.substr(0, dash)))
        return false;
    if (dash == std::string_view::npos)
        return true;
    const std::string_view ssid = entry.substr(dash + 1);
    if (ssid.size() > 2)
        return false;
    for (const char c : ssid)
        if (!isDigit(c))
            return false;
    return ssid.size() < 2 || (ssid[0] - '0') * 10 + (ssid[1] - '0') <= 15;
}

void checkBlacklistEntry(const DeviceSettings &settings, const RecordField &field, Findings &f)
{
    const std::string entry = GetSetting(settings, field);
    if (!entry.empty() && !canMatchACall(entry))
        add(f, field, "cannot match any callsign: letters and digits, optionally -SSID");
}

void checkBeaconText(const DeviceSettings &settings, const RecordField &field, Findings &f)
{
    // "beaconN.text" goes out only while "beaconN.enabled" is set.
    std::string enabledKey(field.key.substr(0, field.key.find('.')));
    enabledKey += ".enabled";
    const RecordField *enabled = FindSetting(enabledKey);
    if (!enabled || GetSetting(settings, *enabled) != "1")
        return;
    if (const auto problem = CheckAprsInformation(GetSetting(settings, field)))
        add(f, field, problem->reason,
            problem->warning ? FindingSeverity::Warning : FindingSeverity::Error);
}

void checkTelemetry(const DeviceSettings &settings, const RecordField &field, Findings &f)
{
    if (GetSetting(settings, field) != "1")
        add(f, field, "0 leaves the reply marker out of the device's reply: reads load nothing");
}

struct Rule
{
    std::string_view keys; // "#" stands for one digit
    void (*check)(const DeviceSettings &, const RecordField &, Findings &);
};

constexpr std::array<Rule, 4> rules { {
    { "callsign", checkCallsign },
    { "blacklist#", checkBlacklistEntry },
    { "beacon#.text", checkBeaconText },
    { "telemetry", checkTelemetry },
} };

bool matches(std::string_view pattern, std::string_view key)
{
    if (pattern.size() != key.size())
        return false;
    for (size_t i = 0; i < key.size(); ++i)
        if (pattern[i] == '#' ? !isDigit(key[i]) : pattern[i] != key[i])
            return false;
    return true;
}

} // namespace

std::vector<SettingFinding> CheckSettings(const DeviceSettings &settings)
{
    Findings findings;
    for (const RecordField &field : RecordLayout())
        for (const Rule &rule : rules)
            if (field.kind != FieldKind::Constant && matches(rule.keys, field.key))
                rule.check(settings, field, findings);
    return findings;
}

std::string_view FindingSeverityName(FindingSeverity severity)
{
    return severity == FindingSeverity::Warning ? "warning" : "error";
}
