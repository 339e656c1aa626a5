// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the fuzz targets: showing inputs readably, and stopping on a broken property so that
// libFuzzer keeps the input that broke it.
#pragma once

#include "tests/support/printablebytes.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Reports a broken property of one target for one input and aborts.
[[noreturn]] inline void brokenProperty(const char *target, const char *property,
    const char *inputName, std::string_view input, const std::string &detail)
{
    std::fprintf(stderr, "\n%s property broken: %s\n  %s: \"%s\"\n  %s\n", target, property,
        inputName, PrintableBytes(input).c_str(), detail.c_str());
    std::abort();
}
