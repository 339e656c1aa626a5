// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the fuzz targets: showing inputs readably, and stopping on a broken property so that
// libFuzzer keeps the input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Bytes as a C-like literal: printable ASCII as it is, everything else as \xhh.
inline std::string printable(std::string_view bytes)
{
    std::string out;
    char hex[8];
    for (const unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += char(c);
        } else {
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

// Reports a broken property of one target for one input and aborts.
[[noreturn]] inline void brokenProperty(const char *target, const char *property,
    const char *inputName, std::string_view input, const std::string &detail)
{
    std::fprintf(stderr, "\n%s property broken: %s\n  %s: \"%s\"\n  %s\n", target, property,
        inputName, printable(input).c_str(), detail.c_str());
    std::abort();
}
