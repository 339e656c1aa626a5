// SPDX-License-Identifier: GPL-3.0-or-later
// What the readers of APRS information fields share: the small character tests, the way a reason
// quotes a byte, and the position readers that several data types call. Internal to the core.
#pragma once

#include "beacons/core/aprsinfo.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace AprsFields {

using Problem = std::optional<AprsInfoProblem>;

inline Problem error(std::string reason)
{
    return AprsInfoProblem { false, std::move(reason) };
}

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline bool isUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

inline bool isPrintable(char c)
{
    return c >= ' ' && c <= '~';
}

// A byte as a reason quotes it: printable ones as themselves, others in hex.
inline std::string quoted(char c)
{
    if (isPrintable(c))
        return std::string("'") + c + "'";
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(c));
    return hex;
}

inline bool allDigits(std::string_view text)
{
    for (const char c : text)
        if (!isDigit(c))
            return false;
    return true;
}

// A position as it follows the identifier (and timestamp): uncompressed "DDMM.hhN" table
// "DDDMM.hhE" code, or compressed.
Problem checkPosition(std::string_view text);
// A timestamp of seven characters, then a position.
Problem checkTimedPosition(std::string_view text);

} // namespace AprsFields
