// SPDX-License-Identifier: GPL-3.0-or-later
// The APRS information-field check: one table of data types, each with the reader of what
// follows its identifier. Every reader returns the first problem it meets.
#include "beacons/core/aprsinfo.h"

#include <array>
#include <cstdio>

namespace {

using Problem = std::optional<AprsInfoProblem>;

Problem error(std::string reason)
{
    return AprsInfoProblem { false, std::move(reason) };
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool isPrintable(char c)
{
    return c >= ' ' && c <= '~';
}

// A byte as a reason quotes it: printable ones as themselves, others in hex.
std::string quoted(char c)
{
    if (isPrintable(c))
        return std::string("'") + c + "'";
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(c));
    return hex;
}

int number(std::string_view digits)
{
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

bool allDigits(std::string_view text)
{
    for (const char c : text)
        if (!isDigit(c))
            return false;
    return true;
}

// One coordinate field of an uncompressed position: "DDMM.hhN" or "DDDMM.hhE". Trailing digits
// may be spaces (position ambiguity), counted from the right.
Problem checkCoordinate(std::string_view field, size_t degreeDigits, int maximum,
    std::string_view hemispheres, const char *name)
{
    const std::string what = std::string(name);
    if (field[degreeDigits + 2] != '.')
        return error(what + " needs a '.' after the minutes");
    const char hemisphere = field.back();
    if (hemisphere != hemispheres[0] && hemisphere != hemispheres[1])
        return error(what + " must end in " + hemispheres[0] + " or " + hemispheres[1]);
    std::string digits;
    bool ambiguous = false;
    for (size_t i = 0; i + 1 < field.size(); ++i) {
        if (i == degreeDigits + 2)
            continue;
        const char c = field[i];
        if (c == ' ' && i >= degreeDigits) {
            ambiguous = true;
            digits += '0';
        } else if (isDigit(c) && !ambiguous) {
            digits += c;
        } else if (isDigit(c)) {
            return error(what + " has a digit after a blank: ambiguity blanks from the right");
        } else {
            return error(what + " has " + quoted(c) + " where a digit belongs");
        }
    }
    const int degrees = number(digits.substr(0, degreeDigits));
    const int minutes = number(digits.substr(degreeDigits, 2));
    const int hundredths = number(digits.substr(degreeDigits + 2, 2));
    if (minutes >= 60)
        return error(what + " minutes must be below 60");
    if (degrees > maximum || (degrees == maximum && (minutes > 0 || hundredths > 0)))
        return error(what + " beyond " + std::to_string(maximum) + " degrees");
    return std::nullopt;
}

Problem checkSymbolCode(char code)
{
    if (code < '!' || code > '~')
        return error("symbol code " + quoted(code) + " is not a printable character");
    return std::nullopt;
}

// Compressed position: table, 4 base-91 latitude, 4 base-91 longitude, symbol code, 3 more.
Problem checkCompressedPosition(std::string_view text)
{
    if (text.size() < 13)
        return error("compressed position needs 13 characters");
    long base91[2] = { 0, 0 };
    for (size_t i = 1; i < 9; ++i) {
        if (text[i] < '!' || text[i] > '{')
            return error("compressed position has " + quoted(text[i]) + " in its coordinates");
        base91[(i - 1) / 4] = base91[(i - 1) / 4] * 91 + (text[i] - '!');
    }
    if (90.0 - base91[0] / 380926.0 < -90.0)
        return error("latitude beyond 90 degrees");
    if (-180.0 + base91[1] / 190463.0 > 180.0)
        return error("longitude beyond 180 degrees");
    return checkSymbolCode(text[9]);
}

// A position as it follows the identifier (and timestamp): uncompressed "DDMM.hhN" table
// "DDDMM.hhE" code, or compressed.
Problem checkPosition(std::string_view text)
{
    if (text.empty())
        return error("position missing");
    const char first = text[0];
    if (!isDigit(first) && first != ' ') {
        const bool compressedTable
            = first == '/' || first == '\\' || isUpper(first) || (first >= 'a' && first <= 'j');
        if (!compressedTable)
            return error("latitude has " + quoted(first) + " where a digit belongs");
        return checkCompressedPosition(text);
    }
    if (text.size() < 19)
        return error("position needs latitude, symbol table, longitude and symbol code");
    if (auto p = checkCoordinate(text.substr(0, 8), 2, 90, "NS", "latitude"))
        return p;
    const char table = text[8];
    if (table != '/' && table != '\\' && !isDigit(table) && !isUpper(table))
        return error("symbol table " + quoted(table) + " is not /, \\, 0-9 or A-Z");
    if (auto p = checkCoordinate(text.substr(9, 9), 3, 180, "EW", "longitude"))
        return p;
    return checkSymbolCode(text[18]);
}

// Seven characters: day, hour, minute and "z" (UTC) or "/" (local), or hour, minute, second
// and "h".
Problem checkTimestamp(std::string_view text)
{
    if (text.size() < 7 || !allDigits(text.substr(0, 6)))
        return error("needs a timestamp of 6 digits and z, / or h");
    const int a = number(text.substr(0, 2));
    const int b = number(text.substr(2, 2));
    const int c = number(text.substr(4, 2));
    bool valid = false;
    if (text[6] == 'z' || text[6] == '/')
        valid = a >= 1 && a <= 31 && b <= 23 && c <= 59;
    else if (text[6] == 'h')
        valid = a <= 23 && b <= 59 && c <= 59;
    else
        return error("timestamp must end in z, / or h");
    if (!valid)
        return error("timestamp out of range");
    return std::nullopt;
}

Problem checkTimedPosition(std::string_view text)
{
    if (auto p = checkTimestamp(text))
        return p;
    return checkPosition(text.substr(7));
}

bool allPrintable(std::string_view text)
{
    for (const char c : text)
        if (!isPrintable(c))
            return false;
    return true;
}

bool allBlank(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

Problem checkObject(std::string_view text)
{
    if (text.size() < 10 || (text[9] != '*' && text[9] != '_'))
        return error("object needs a 9-character name followed by * (live) or _ (killed)");
    const std::string_view name = text.substr(0, 9);
    if (!allPrintable(name) || allBlank(name))
        return error("object name must be printable and not blank");
    return checkTimedPosition(text.substr(10));
}

Problem checkItem(std::string_view text)
{
    const size_t end = text.find_first_of("!_");
    if (end == std::string_view::npos || end < 3 || end > 9)
        return error("item needs a name of 3 to 9 characters followed by ! (live) or _ (killed)");
    const std::string_view name = text.substr(0, end);
    if (!allPrintable(name) || allBlank(name))
        return error("item name must be printable and not blank");
    return checkPosition(text.substr(end + 1));
}

Problem checkStatus(std::string_view text)
{
    // A status may begin with a day-hour-minute timestamp, which leaves less room.
    const bool timed = text.size() >= 7 && allDigits(text.substr(0, 6)) && text[6] == 'z';
    const size_t limit = timed ? 55 : 62;
    const size_t length = timed ? text.size() - 7 : text.size();
    if (length > limit)
        return error("status text longer than " + std::to_string(limit) + " characters");
    return std::nullopt;
}

Problem checkMessage(std::string_view text)
{
    if (text.size() < 10 || text[9] != ':')
        return error("message needs a 9-character addressee followed by ':'");
    const std::string_view addressee = text.substr(0, 9);
    if (!allPrintable(addressee) || allBlank(addressee))
        return error("message addressee must be printable and not blank");
    return std::nullopt;
}

struct DataType
{
    char identifier;
    Problem (*check)(std::string_view rest); // nullptr: accepted as it is
};

// clang-format off
constexpr std::array<DataType, 19> dataTypes { {
    { '!', checkPosition },      // position without timestamp
    { '=', checkPosition },      // the same, station with messaging
    { '/', checkTimedPosition }, // position with timestamp
    { '@', checkTimedPosition }, // the same, station with messaging
    { ';', checkObject },
    { ')', checkItem },
    { '>', checkStatus },
    { ':', checkMessage },       // messages, bulletins, announcements
    // APRS data types that this check does not look into. Mic-E is not among them: it keeps
    // its latitude in the destination address, which a beacon text cannot set.
    { '_', nullptr },            // weather report without position
    { 'T', nullptr },            // telemetry
    { '<', nullptr },            // station capabilities
    { '?', nullptr },            // query
    { '$', nullptr },            // raw GPS data
    { '{', nullptr },            // user-defined
    { '}', nullptr },            // third-party traffic
    { '#', nullptr },            // weather station data
    { '*', nullptr },            // weather station data
    { '%', nullptr },            // Agrelo direction finding
    { '[', nullptr },            // Maidenhead locator beacon
} };
// clang-format on

} // namespace

std::optional<AprsInfoProblem> CheckAprsInformation(std::string_view info)
{
    if (info.empty())
        return error("empty: no APRS data type");
    for (const DataType &type : dataTypes) {
        if (type.identifier != info[0])
            continue;
        return type.check ? type.check(info.substr(1)) : std::nullopt;
    }
    return AprsInfoProblem { true, "unknown APRS data type " + quoted(info[0]) };
}
