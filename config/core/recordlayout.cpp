// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration record's layout, written down once: one row per field, with its position,
// width, kind, key and the window control that holds it. Building, parsing and the key/value view
// all walk this table.
#include "config/core/configrecord.h"

#include <array>

namespace {

using S = DeviceSettings;
using K = FieldKind;
using P = FieldPrep;

// Accessors for the table's rows: each one points into a DeviceSettings.
template <auto Member> SettingRef member(S &s)
{
    // Each instantiation is a plain function that a table row can hold as its accessor. The
    // pointer it returns is valid only while s lives.
    return &(s.*Member);
}

template <auto Array, size_t I> SettingRef element(S &s)
{
    // Returns the I-th element of an array member. For example, element<&S::repeatSsid, 3> is the
    // row at position 17, key "repeat.ssid3".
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
    // Starts at 1 because positions count from 1; each row must begin where the previous one
    // ended.
    size_t next = 1;
    for (const RecordField &f : layout) {
        // A gap or an overlap shows as a position other than next. For example, callsign ends at 1
        // + 6 = 7, where ssid starts.
        if (f.position != next)
            return false;
        // Adds this row's width to get the position where the next row must start.
        next += f.width;
    }
    // The walk ends at 399 + 6 = 405, so this holds only when RecordLength is 404. The last row
    // must also be the trailer, with RecordSettingsLength 398 and a width equal to RecordTrailer's
    // size.
    return next == RecordLength + 1 && layout.back().position == RecordSettingsLength + 1
        && layout.back().width == RecordTrailer.size();
}
// Evaluated while compiling, so a wrong position or width in the table stops the build rather than
// misplacing bytes at run time.
static_assert(tilesRecord());
// layoutIndex of every row indexes released, so its size() must cover all 45 rows.
static_assert(
    layout.size() <= decltype(HeldRecord::released)().size(), "a held record has a bit per field");

} // namespace

// The span views the namespace-level table, whose rows live for the whole program. Pointers taken
// from it, such as FindSetting's result and those layoutIndex subtracts, stay valid.
std::span<const RecordField> RecordLayout()
{
    return layout;
}
const RecordField *FindSetting(std::string_view key)
{
    // A linear search over the table's rows, returning the first match. Constant rows are skipped,
    // so the trailer's empty key never matches.
    for (const RecordField &field : layout)
        if (field.kind != K::Constant && field.key == key)
            return &field;
    // An unknown key gives nullptr, which callers such as checkBeaconText test before use.
    return nullptr;
}
