// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration record: its layout table, and the one loop that builds a record from the
// settings and the one loop that parses a record back into them.
#include "config/core/configrecord.h"

#include "app/core/apperror.h"
#include "app/core/textfuncs.h"

#include <array>
#include <limits>

namespace {

using S = DeviceSettings;
using K = FieldKind;
using P = FieldPrep;

// Accessors for the table's rows: each one points into a DeviceSettings.
template <auto Member> SettingRef member(S &s)
{
    return &(s.*Member);
}

template <auto Array, size_t I> SettingRef element(S &s)
{
    return &(s.*Array)[I];
}

template <size_t I, auto Member> SettingRef beacon(S &s)
{
    return &(s.beacons[I].*Member);
}

using B = S::Beacon;

// clang-format off
constexpr std::array<RecordField, 45> layout { {
    // position, width, kind, prep, key, control, accessor, window's minimum and maximum
    {   1,  6, K::Text,     P::UpperCase,  "callsign",         "edtCallsign",        member<&S::callsign> },
    {   7,  2, K::Number,   P::AsIs,       "ssid",             "edtSSID",            member<&S::ssid>, 0, 15 },
    {   9,  4, K::Number,   P::DigitsOnly, "preamble",         "edtPreamble",        member<&S::preamble>, 0, 2500 },
    {  13,  1, K::Index,    P::AsIs,       "path",             "cmbWideBeacon1",     member<&S::path>, 0, 3 },
    {  14,  1, K::Flag,     P::AsIs,       "repeat.ssid0",     "chkSSID0",           element<&S::repeatSsid, 0> },
    {  15,  1, K::Flag,     P::AsIs,       "repeat.ssid1",     "chkSSID1",           element<&S::repeatSsid, 1> },
    {  16,  1, K::Flag,     P::AsIs,       "repeat.ssid2",     "chkSSID2",           element<&S::repeatSsid, 2> },
    {  17,  1, K::Flag,     P::AsIs,       "repeat.ssid3",     "chkSSID3",           element<&S::repeatSsid, 3> },
    {  18,  1, K::Flag,     P::AsIs,       "repeat.ssid4",     "chkSSID4",           element<&S::repeatSsid, 4> },
    {  19,  1, K::Flag,     P::AsIs,       "repeat.ssid5",     "chkSSID5",           element<&S::repeatSsid, 5> },
    {  20,  1, K::Flag,     P::AsIs,       "repeat.ssid6",     "chkSSID6",           element<&S::repeatSsid, 6> },
    {  21,  1, K::Flag,     P::AsIs,       "repeat.ssid7",     "chkSSID7",           element<&S::repeatSsid, 7> },
    {  22,  1, K::Flag,     P::AsIs,       "repeat.ssid8",     "chkSSID8",           element<&S::repeatSsid, 8> },
    {  23,  1, K::Flag,     P::AsIs,       "repeat.ssid9",     "chkSSID9",           element<&S::repeatSsid, 9> },
    {  24,  1, K::Flag,     P::AsIs,       "repeat.ssid10",    "chkSSID10",          element<&S::repeatSsid, 10> },
    {  25,  1, K::Flag,     P::AsIs,       "repeat.ssid11",    "chkSSID11",          element<&S::repeatSsid, 11> },
    {  26,  1, K::Flag,     P::AsIs,       "repeat.ssid12",    "chkSSID12",          element<&S::repeatSsid, 12> },
    {  27,  1, K::Flag,     P::AsIs,       "repeat.ssid13",    "chkSSID13",          element<&S::repeatSsid, 13> },
    {  28,  1, K::Flag,     P::AsIs,       "repeat.ssid14",    "chkSSID14",          element<&S::repeatSsid, 14> },
    {  29,  1, K::Flag,     P::AsIs,       "repeat.ssid15",    "chkSSID15",          element<&S::repeatSsid, 15> },
    {  30,  1, K::Flag,     P::AsIs,       "repeat.positions", "chkPositions",       member<&S::repeatPositions> },
    {  31,  1, K::Flag,     P::AsIs,       "repeat.objects",   "chkOBJECTS",         member<&S::repeatObjects> },
    {  32,  1, K::Flag,     P::AsIs,       "repeat.items",     "chkItens",           member<&S::repeatItems> },
    {  33,  1, K::Flag,     P::AsIs,       "repeat.telemetry", "chkTT",              member<&S::repeatTelemetry> },
    {  34,  1, K::Flag,     P::AsIs,       "repeat.messages",  "chkMSG",             member<&S::repeatMessages> },
    {  35,  1, K::Flag,     P::AsIs,       "repeat.others",    "chkOthers",          member<&S::repeatOthers> },
    {  36,  6, K::Text,     P::UpperCase,  "blacklist1",       "edtBlackList1",      element<&S::blackList, 0> },
    {  42,  6, K::Text,     P::UpperCase,  "blacklist2",       "edtBlackList2",      element<&S::blackList, 1> },
    {  48,  6, K::Text,     P::UpperCase,  "blacklist3",       "edtBlackList3",      element<&S::blackList, 2> },
    {  54,  6, K::Text,     P::UpperCase,  "blacklist4",       "edtBlackList4",      element<&S::blackList, 3> },
    {  60,  6, K::Text,     P::UpperCase,  "blacklist5",       "edtBlackList5",      element<&S::blackList, 4> },
    {  66,  1, K::Flag,     P::AsIs,       "beacon1.enabled",  "cmbBeacon1",         beacon<0, &B::enabled> },
    {  67, 80, K::Text,     P::AsIs,       "beacon1.text",     "edtBeacon1",         beacon<0, &B::text> },
    { 147,  2, K::Number,   P::AsIs,       "beacon1.interval", "edtIntervalBeacon1", beacon<0, &B::interval>, 10, 99 },
    { 149,  1, K::Flag,     P::AsIs,       "beacon2.enabled",  "cmbBeacon2",         beacon<1, &B::enabled> },
    { 150, 80, K::Text,     P::AsIs,       "beacon2.text",     "edtBeacon2",         beacon<1, &B::text> },
    { 230,  2, K::Number,   P::AsIs,       "beacon2.interval", "edtIntervalBeacon2", beacon<1, &B::interval>, 10, 99 },
    { 232,  1, K::Flag,     P::AsIs,       "beacon3.enabled",  "cmbBeacon3",         beacon<2, &B::enabled> },
    { 233, 80, K::Text,     P::AsIs,       "beacon3.text",     "edtBeacon3",         beacon<2, &B::text> },
    { 313,  2, K::Number,   P::AsIs,       "beacon3.interval", "edtIntervalBeacon3", beacon<2, &B::interval>, 10, 99 },
    { 315,  1, K::Flag,     P::AsIs,       "beacon4.enabled",  "cmbBeacon4",         beacon<3, &B::enabled> },
    { 316, 80, K::Text,     P::AsIs,       "beacon4.text",     "edtBeacon4",         beacon<3, &B::text> },
    { 396,  2, K::Number,   P::AsIs,       "beacon4.interval", "edtIntervalBeacon4", beacon<3, &B::interval>, 10, 99 },
    { 398,  1, K::Flag,     P::AsIs,       "telemetry",        "chkTelemetria",      member<&S::telemetry>, 0, 0, true },
    { 399,  6, K::Constant, P::AsIs,       "",                 "",                   nullptr },
} };
// clang-format on

// The rows must tile the record without gaps or overlaps; a slip in the table fails the build.
constexpr bool tilesRecord()
{
    size_t next = 1;
    for (const RecordField &f : layout) {
        if (f.position != next)
            return false;
        next += f.width;
    }
    return next == RecordLength + 1 && layout.back().position == RecordSettingsLength + 1
        && layout.back().width == RecordTrailer.size();
}
static_assert(tilesRecord());

// Building only reads through the accessor; it forms a pointer and never writes.
SettingRef readRef(const RecordField &field, const DeviceSettings &settings)
{
    return field.ref(const_cast<DeviceSettings &>(settings));
}

// The longest prefix of at most width bytes that does not end inside a UTF-8 character.
std::string_view cutToWidth(std::string_view text, size_t width)
{
    if (text.size() <= width)
        return text;
    size_t n = width;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return text.substr(0, n);
}

// The field's text before padding.
std::string rawFieldText(const RecordField &field, const DeviceSettings &settings)
{
    switch (field.kind) {
    case K::Text:
    case K::Number:
        return *std::get<std::string *>(readRef(field, settings));
    case K::Flag:
        return *std::get<bool *>(readRef(field, settings)) ? "1" : "0";
    case K::Index:
        return std::to_string(*std::get<int *>(readRef(field, settings)));
    case K::Constant:
        return std::string(RecordTrailer);
    }
    return {};
}

[[noreturn]] void refuse(const RecordField &field, const std::string &allowed)
{
    throw AppError(std::string(field.key) + " takes " + allowed);
}

long long parseFieldInteger(const RecordField &field, std::string_view cut)
{
    try {
        return ParseRecordInteger(cut);
    } catch (const AppError &e) {
        throw SettingConversionError(field.key, e.what());
    }
}

// The telemetry flag is the one pass-through setting. While it is 1 the record carries the
// marker that a read looks for; a device given 0 answers every later read with no settings.
[[noreturn]] void refusePassThrough(const RecordField &field, const std::string &held)
{
    throw AppError(std::string(field.key) + " stays " + held
        + ": it only passes through records, as in the window; cleared, the device's reply no "
          "longer carries the marker a read looks for, so every later read finds no settings");
}

} // namespace

std::span<const RecordField> RecordLayout()
{
    return layout;
}

std::string DigitsOnly(std::string_view text)
{
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

bool FlagFromInt(long long value)
{
    return value == 1;
}

long long ParseRecordInteger(std::string_view text)
{
    const auto invalid
        = [&] { return AppError("\"" + EscapeControlBytes(text) + "\" is an invalid integer"); };
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        throw invalid();
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            throw invalid();
        const int digit = c - '0';
        if (value > (std::numeric_limits<long long>::max() - digit) / 10)
            throw invalid();
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::string BuildRecord(const DeviceSettings &settings)
{
    std::string record;
    record.reserve(RecordLength);
    for (const RecordField &field : layout) {
        std::string text = rawFieldText(field, settings);
        if (field.prep == P::UpperCase)
            text = UpperAsciiLetters(text);
        else if (field.prep == P::DigitsOnly)
            text = DigitsOnly(text);
        const std::string_view fitted = cutToWidth(text, field.width);
        record += field.kind == K::Number ? PadLeft(fitted, field.width, '0')
                                          : PadRight(fitted, field.width, ' ');
    }
    return record;
}

DeviceSettings ParseRecord(std::string_view record, const DeviceSettings &current)
{
    // Everything is converted into a copy; the caller sees new settings only when every field
    // converted, so a damaged record never leaves half of one configuration and half of another.
    DeviceSettings parsed = current;
    for (const RecordField &field : layout) {
        if (field.kind == K::Constant)
            continue;
        const size_t start = field.position - 1;
        const std::string_view cut
            = start < record.size() ? record.substr(start, field.width) : std::string_view();
        const SettingRef ref = field.ref(parsed);
        switch (field.kind) {
        case K::Text:
            *std::get<std::string *>(ref) = TrimControl(cut);
            break;
        case K::Number:
            *std::get<std::string *>(ref) = std::to_string(parseFieldInteger(field, cut));
            break;
        case K::Flag:
            *std::get<bool *>(ref) = FlagFromInt(parseFieldInteger(field, cut));
            break;
        case K::Index:
            // A digit for which the list has no entry leaves the selection as it was.
            if (const long long index = parseFieldInteger(field, cut);
                index >= field.minimum && index <= field.maximum)
                *std::get<int *>(ref) = int(index);
            break;
        case K::Constant:
            break;
        }
    }
    return parsed;
}

const RecordField *FindSetting(std::string_view key)
{
    for (const RecordField &field : layout)
        if (field.kind != K::Constant && field.key == key)
            return &field;
    return nullptr;
}

std::string GetSetting(const DeviceSettings &settings, const RecordField &field)
{
    return field.kind == K::Constant ? std::string() : rawFieldText(field, settings);
}

void SetSetting(DeviceSettings &settings, const RecordField &field, std::string_view value)
{
    if (field.kind == K::Constant)
        refuse(field, "no value");
    // Numbers and the path within the window's range; flags 0 or 1.
    const bool isFlag = field.kind == K::Flag;
    const int minimum = isFlag ? 0 : field.minimum;
    const int maximum = isFlag ? 1 : field.maximum;
    const auto integerInRange = [&] {
        const std::string allowed = isFlag
            ? std::string("0 or 1")
            : "an integer from " + std::to_string(minimum) + " to " + std::to_string(maximum);
        long long parsed = 0;
        try {
            parsed = ParseRecordInteger(value);
        } catch (const AppError &) {
            refuse(field, allowed);
        }
        if (parsed < minimum || parsed > maximum)
            refuse(field, allowed);
        return int(parsed);
    };
    switch (field.kind) {
    case K::Text:
        if (value.size() > field.width)
            refuse(field, "at most " + std::to_string(field.width) + " bytes");
        // CR and LF would end the device's reply line early; no control character belongs here.
        if (HasControlBytes(value))
            refuse(field, "no control characters");
        *std::get<std::string *>(field.ref(settings)) = std::string(value);
        break;
    case K::Number: {
        const int number = integerInRange();
        *std::get<std::string *>(field.ref(settings)) = std::to_string(number);
        break;
    }
    case K::Flag: {
        const bool flag = integerInRange() == 1;
        bool &held = *std::get<bool *>(field.ref(settings));
        if (field.passThrough && flag != held)
            refusePassThrough(field, held ? "1" : "0");
        held = flag;
        break;
    }
    case K::Index: {
        const int index = integerInRange();
        *std::get<int *>(field.ref(settings)) = index;
        break;
    }
    case K::Constant:
        break;
    }
}
