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
