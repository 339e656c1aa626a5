// SPDX-License-Identifier: GPL-3.0-or-later
// The APRS texts the generator windows compose: position report, object report, status report
// and bulletin. Plain functions of plain values, so that the windows and any other front end get
// the same texts and the same refusals.
//
// Texts are UTF-8 byte strings; every length rule counts bytes.
#pragma once

#include <string>
#include <string_view>
#include <utility>

// The message-box texts of the refusals, exactly as the windows show them.
inline constexpr std::string_view invalidLatLongMessage = "Invalid Lat/Long!";
inline constexpr std::string_view invalidSymbolMessage = "Invalid symbol!";
inline constexpr std::string_view invalidObjectNameMessage = "Invalid Object Name!";

// What a generator gives for inputs it could read: the beacon text, or the message of the first
// check that refused the inputs. Texts that cannot be read as numbers are not refusals: they
// throw AppError with the conversion or floating-point message instead, as the error dialog
// shows them.
class BeaconResult
{
public:
    static BeaconResult generated(std::string beacon)
    {
        return BeaconResult(true, std::move(beacon));
    }
    static BeaconResult refused(std::string_view message)
    {
        return BeaconResult(false, std::string(message));
    }

    bool isGenerated() const { return m_generated; }
    // The beacon text when generated, otherwise empty.
    std::string beacon() const { return m_generated ? m_text : std::string(); }
    // The refusal's message-box text when refused, otherwise empty.
    std::string refusal() const { return m_generated ? std::string() : m_text; }

private:
    BeaconResult(bool generated, std::string text)
        : m_generated(generated)
        , m_text(std::move(text))
    {
    }

    bool m_generated;
    std::string m_text;
};

// Position report without timestamp: "!", latitude field, symbol table character, longitude
// field, symbol code character, comment.
struct PositionBeaconInput
{
    std::string latitude; // as typed; normalised here as the windows do
    std::string longitude;
    std::string symbol; // table identifier and symbol code: 2 printable ASCII characters
    std::string comment; // taken as it is, may be empty
};

// Checks, in order: latitude and longitude read as numbers (AppError), range ("Invalid
// Lat/Long!"; a not-a-number throws AppError), symbol ("Invalid symbol!" unless it is exactly two
// printable ASCII characters, space included).
BeaconResult BuildPositionBeacon(const PositionBeaconInput &input);

// Object report: ";", name upper-cased and padded to 9 with spaces, "*111111z" (live object,
// fixed timestamp), latitude field, symbol table character, longitude field, symbol code, comment.
struct ObjectBeaconInput
{
    std::string name; // 3 to 9 bytes, not trimmed
    std::string latitude;
    std::string longitude;
    std::string symbol;
    std::string comment;
};

// Checks, in order: latitude and longitude read as numbers (AppError), name length ("Invalid
// Object Name!"), range ("Invalid Lat/Long!"; not-a-number throws), symbol ("Invalid
// symbol!").
BeaconResult BuildObjectBeacon(const ObjectBeaconInput &input);

// Status report: ">" followed by the comment as it is.
std::string BuildStatusBeacon(std::string_view comment);

// Bulletin: ":", the identifier ("BLN0" to "BLN9") upper-cased and padded to 9 with spaces, ":",
// the message as it is.
std::string BuildBulletin(std::string_view identifier, std::string_view message);

// The longest text each generator window's edit takes, in characters as an edit counts them.
namespace GeneratorLimits {
inline constexpr size_t coordinate = 10; // latitude, longitude
inline constexpr size_t symbol = 2;
inline constexpr size_t objectName = 9;
inline constexpr size_t comment = 50; // comments, status text, bulletin message
} // namespace GeneratorLimits

// Why a text could not have been typed into a generator window's edit: it holds a control
// character, or it is longer than maxLength characters (UTF-16 units, as the edit counts them).
// Empty when the window could hold it. label names the input in the message:
// "<label> takes no control characters", "<label> takes at most <n> characters".
std::string GeneratorInputProblem(std::string_view label, std::string_view text, size_t maxLength);

// True for the identifiers the bulletin window offers, "BLN0" to "BLN9", in either case.
bool IsBulletinIdentifier(std::string_view identifier);
