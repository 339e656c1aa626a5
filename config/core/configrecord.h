// SPDX-License-Identifier: GPL-3.0-or-later
// The device's settings as one plain value, and the fixed-width configuration record that carries
// them to the device and into files. The record's layout is written down once, as the table
// RecordLayout; building, parsing and the key/value view all walk that table.
//
// Texts are UTF-8 byte strings; every width counts bytes.
#pragma once

#include "app/core/apperror.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// Every setting as the main window's controls hold it: the edits' texts unchanged (SSID "15",
// preamble "350" or "1,500"), the path as the list index, the check boxes as flags. A
// default-constructed value holds the start values.
struct DeviceSettings
{
    struct Beacon
    {
        bool enabled = false;
        std::string text;
        std::string interval = "15"; // minutes

        bool operator==(const Beacon &) const = default;
    };

    std::string callsign = "PY0XYZ";
    std::string ssid = "15";
    std::string preamble = "350";
    int path = 1; // 0 WIDE1-1, 1 WIDE1-1,WIDE2-1, 2 WIDE1-1,WIDE2-2, 3 WIDE1-1,WIDE2-2,WIDE3-3
    std::array<bool, 16> repeatSsid { true, true, true, true, true, true, true, true, true, true,
        true, true, true, true, true, true };
    bool repeatPositions = true;
    bool repeatObjects = true;
    bool repeatItems = true;
    bool repeatTelemetry = true;
    bool repeatMessages = true;
    bool repeatOthers = true;
    std::array<std::string, 5> blackList;
    std::array<Beacon, 4> beacons { Beacon { true, "!2300.93S/05100.19W#PHG7190Digipeater Comment",
                                        "15" },
        Beacon {}, Beacon {}, Beacon {} };
    bool telemetry = true; // the hidden telemetry flag, not the telemetry packet filter

    bool operator==(const DeviceSettings &) const = default;
};

// The paths the device's own beacons can take, by list index (the "Beacons Wide:" list).
inline constexpr std::array<std::string_view, 4> PathChoices
    = { "WIDE1-1", "WIDE1-1,WIDE2-1", "WIDE1-1,WIDE2-2", "WIDE1-1,WIDE2-2,WIDE3-3" };

inline constexpr size_t RecordLength = 404;
// The settings occupy positions 1 to 398; the trailer follows them.
inline constexpr size_t RecordSettingsLength = 398;
inline constexpr std::string_view RecordTrailer = "KVELM-";

enum class FieldKind {
    Text, // padded on the right with spaces; trimmed when read
    Number, // padded on the left with "0"; parsed as an integer when read
    Flag, // "1" or "0"
    Index, // the path's list index, one digit
    Constant, // the trailer; never read
};

// How a field's text is prepared before it is padded into the record.
enum class FieldPrep {
    AsIs,
    UpperCase, // letters a to z only
    DigitsOnly, // drops the thousands separator the preamble spinner writes
};

// Where a setting lives inside DeviceSettings: one of these pointers, by the field's kind
// (Text and Number: std::string; Flag: bool; Index: int). Constant fields have none.
using SettingRef = std::variant<std::monostate, std::string *, bool *, int *>;

struct RecordField
{
    size_t position; // 1-based
    size_t width; // bytes
    FieldKind kind;
    FieldPrep prep;
    std::string_view key; // name of the setting for the key/value view, e.g. "beacon2.text"
    std::string_view control; // objectName of the main window control that holds it
    SettingRef (*ref)(DeviceSettings &); // nullptr for the Constant field
    // The range the window lets a Number or Index take (the spinner, the list). A record may
    // carry values outside it; they are stored as they come.
    int minimum = 0;
    int maximum = 0;
    // A setting the window never lets a user change: it only passes through records.
    bool passThrough = false;
};

// The conversion error of a record field, carrying the key of the setting that failed so that a
// front end can name it. Its message is the conversion error's own.
class SettingConversionError : public AppError
{
public:
    SettingConversionError(std::string_view key, const std::string &message)
        : AppError(message)
        , m_key(key)
    {
    }
    const std::string &key() const { return m_key; }

private:
    std::string m_key;
};

// The complete record layout, in position order.
std::span<const RecordField> RecordLayout();

// The record for these settings, always RecordLength bytes. The window never holds a text longer
// than its field; should a caller pass one anyway, it is cut to the field's width at a UTF-8
// character boundary and then padded, so a bad value can never shift the fields behind it.
// A path outside 0-9 is treated the same way (its decimal text is cut to one byte).
std::string BuildRecord(const DeviceSettings &settings);

// The settings held in positions 1 to 398 of record; nothing after them is read. All or nothing:
// every field is converted first, and the first Number, Flag or Index field that is not an
// integer throws SettingConversionError("\"<cut text>\" is an invalid integer"), with control
// characters of the cut text escaped (see EscapeControlBytes). An Index digit for which the
// list has no entry (4 to 9) keeps current's path.
DeviceSettings ParseRecord(std::string_view record, const DeviceSettings &current);

// One field of the two: the bytes BuildRecord writes for it, and its cut text converted into
// settings as ParseRecord converts it (throws SettingConversionError the same way).
std::string BuildField(const RecordField &field, const DeviceSettings &settings);
void ParseField(const RecordField &field, std::string_view cut, DeviceSettings &parsed);

// A record as it came from a device or a file, beside the settings it gave (heldrecord.cpp).
// Building over it keeps the bytes of every field whose setting was left alone: a path digit the
// list has no entry for, a flag byte other than 0 or 1, a leading blank or zero, whatever a device
// or a file holds. Only what is changed, changes; callsign and blacklist letters are still
// upper-cased.
struct HeldRecord
{
    std::string record; // empty: nothing held
    DeviceSettings settings; // what the record gave
    std::bitset<64> released; // fields (by layout index) set since, even to the value they had
};

// The record parsed over current (ParseRecord, which throws) and held.
HeldRecord HoldRecord(std::string_view record, const DeviceSettings &current);
// The field was set: from now on it is built from its setting. KeepField undoes that.
void ReleaseField(HeldRecord &held, const RecordField &field);
void KeepField(HeldRecord &held, const RecordField &field);
// The record for settings, RecordLength bytes: each field whose setting still has the value the
// held record gave, and was not released, as the held record holds it; the others as
// BuildRecord(settings) writes them. The trailer as held, when the held record has all of it.
std::string BuildRecord(const DeviceSettings &settings, const HeldRecord &held);
// The field's bytes as the record holds them; nothing when the record ends before its end.
std::optional<std::string_view> FieldBytes(std::string_view record, const RecordField &field);
// The held field's bytes when they are other than what its setting alone builds (" 5" for the
// SSID 5, "2" for a flag that reads as off, a path digit 5); nothing otherwise.
std::optional<std::string> UnusualFieldBytes(const HeldRecord &held, const RecordField &field);
// Puts bytes into the field of the held record (starting from the record of held.settings when
// nothing is held) and their setting into held.settings and settings. Refuses, naming the key,
// bytes that are not the field's width, a Number, Flag or Index that is no integer, and a change
// of a pass-through setting; nothing changes then.
void HoldFieldBytes(
    HeldRecord &held, DeviceSettings &settings, const RecordField &field, std::string_view bytes);

// The characters "0" to "9" of text, in their order.
std::string DigitsOnly(std::string_view text);
// True for 1 only.
bool FlagFromInt(long long value);

// Parses the record's integers: optional leading spaces, an optional sign, then decimal digits
// and nothing else. Throws AppError("\"<text>\" is an invalid integer"), the text's control
// characters escaped.
long long ParseRecordInteger(std::string_view text);

// Key/value view of the settings, e.g. for a command-line tool.
// The field of a setting key ("callsign", "ssid", "path", "repeat.ssid7", "blacklist3",
// "beacon2.text", ...); nullptr for an unknown key.
const RecordField *FindSetting(std::string_view key);
// The setting's value as text: Text and Number as stored, Flag "1" or "0", Index in decimal.
std::string GetSetting(const DeviceSettings &settings, const RecordField &field);
// Stores a value given as text, refusing what the window could not hold: a Text longer than its
// width in bytes or holding a control character, a Number or Index that is not an integer within
// its range, a Flag other than "0" or "1", and any change of a pass-through setting. Throws
// AppError naming the key and the allowed values; the settings stay unchanged.
void SetSetting(DeviceSettings &settings, const RecordField &field, std::string_view value);
