// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a beacon text the way an APRS receiver reads the information field of a packet, and says
// what a receiver would stumble over: a position it cannot place, a symbol it cannot draw, an
// object without its name, a message without its addressee. The device sends its beacon texts
// unchanged, so a slip here goes out on the air at every interval.
//
// Texts are byte strings; lengths count bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct AprsInfoProblem
{
    // A warning marks a text that may be fine but that this check cannot vouch for (a data type
    // it does not know); anything else would be misread or dropped by receivers.
    bool warning = false;
    std::string reason;

    bool operator==(const AprsInfoProblem &) const = default;
};

// The first problem of info read as an APRS information field, or nothing when it is sound.
// Checked closely: position reports ("!", "=", and "/", "@" with their timestamp), objects (";"),
// items (")"), status reports (">") and messages and bulletins (":"). Mic-E ("`", "'") is an
// error: its latitude belongs in the destination address, which a beacon text cannot set. Other
// APRS data types are accepted as they are; a first byte that is no APRS data type gives a
// warning.
std::optional<AprsInfoProblem> CheckAprsInformation(std::string_view info);
