// SPDX-License-Identifier: GPL-3.0-or-later
// The APRS information-field check: one table of data types, each with the reader of what
// follows its identifier. Every reader returns the first problem it meets.
#include "beacons/core/aprsinfo.h"

#include "beacons/core/aprsfields.h"

#include <array>

using namespace AprsFields;

namespace {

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

// APRS keeps "|" and "~" out of status and message texts.
Problem checkReservedCharacters(std::string_view text, const std::string &kind)
{
    for (const char c : text)
        if (c == '|' || c == '~')
            return error(quoted(c) + " in a " + kind + " text: APRS does not allow it there");
    return std::nullopt;
}

Problem checkStatus(std::string_view text)
{
    // A status may begin with a day-hour-minute timestamp, which leaves less room.
    const bool timed = text.size() >= 7 && allDigits(text.substr(0, 6)) && text[6] == 'z';
    const size_t limit = timed ? 55 : 62;
    const std::string_view status = timed ? text.substr(7) : text;
    if (status.size() > limit)
        return error("status text longer than " + std::to_string(limit) + " characters");
    return checkReservedCharacters(status, "status");
}

bool allLettersAndDigits(std::string_view text)
{
    for (const char c : text)
        if (!isDigit(c) && !isUpper(c) && !(c >= 'a' && c <= 'z'))
            return false;
    return true;
}

// What may follow the "{" of a message: an id of 1 to 5 letters and digits, or the reply-ack
// form "MM}" with an optional acknowledged id "AA".
bool isMessageId(std::string_view id)
{
    if (!id.empty() && id.size() <= 5 && allLettersAndDigits(id))
        return true;
    return (id.size() == 3 || id.size() == 5) && id[2] == '}'
        && allLettersAndDigits(id.substr(0, 2)) && allLettersAndDigits(id.substr(3));
}

Problem checkMessage(std::string_view text)
{
    if (text.size() < 10 || text[9] != ':')
        return error("message needs a 9-character addressee followed by ':'");
    const std::string_view addressee = text.substr(0, 9);
    if (!allPrintable(addressee) || allBlank(addressee))
        return error("message addressee must be printable and not blank");
    // Bulletins and announcements go to BLN addressees and carry no id.
    const bool bulletin = addressee.substr(0, 3) == "BLN";
    const std::string kind = bulletin ? "bulletin" : "message";
    std::string_view message = text.substr(10);
    // Receivers take whatever follows the first "{" for the message id.
    if (const size_t brace = message.find('{'); brace != std::string_view::npos) {
        const std::string_view id = message.substr(brace + 1);
        if (!bulletin && id.size() > 5 && allLettersAndDigits(id))
            return error("message id longer than 5 characters");
        if (bulletin || !isMessageId(id))
            return error(
                "'{' in a " + kind + " text: receivers read what follows as a message number");
        message = message.substr(0, brace);
    }
    if (message.size() > 67)
        return error(kind + " text longer than 67 characters");
    return checkReservedCharacters(message, kind);
}

// Mic-E keeps the latitude, and more, in the destination address of the packet; a beacon text
// is only the information field, and the device sets the destination itself.
Problem checkMicE(std::string_view)
{
    return error("Mic-E keeps its latitude in the destination address, which the device sets: "
                 "receivers misplace it");
}

struct DataType
{
    char identifier;
    Problem (*check)(std::string_view rest); // nullptr: accepted as it is
};

// clang-format off
constexpr std::array<DataType, 21> dataTypes { {
    { '!', checkPosition },      // position without timestamp
    { '=', checkPosition },      // the same, station with messaging
    { '/', checkTimedPosition }, // position with timestamp
    { '@', checkTimedPosition }, // the same, station with messaging
    { ';', checkObject },
    { ')', checkItem },
    { '>', checkStatus },
    { ':', checkMessage },       // messages, bulletins, announcements
    { '`', checkMicE },          // Mic-E, current
    { '\'', checkMicE },         // Mic-E, old
    // APRS data types that this check does not look into.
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
