// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes shown readably.
#include "tests/support/printablebytes.h"

#include <cstdio>

std::string PrintableBytes(std::string_view bytes)
{
    std::string out;
    char hex[8];
    for (const unsigned char c : bytes) {
        // Backslash is escaped too, so a real backslash shows as \x5c and is never mistaken for
        // the start of an escape.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += char(c);
        } else {
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}
