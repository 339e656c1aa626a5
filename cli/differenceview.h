// SPDX-License-Identifier: GPL-3.0-or-later
// Differences between two sets of settings as vantrel-cli prints them (diff, upload --verify):
// one line per setting, its key and both values quoted so that blanks and odd bytes show.
#pragma once

#include "config/core/recorddiff.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// A setting's value in double quotes, so that any value shows whole on one line: a double quote
// or a backslash gets a backslash before it; control bytes (line breaks too) and bytes that are
// no part of a UTF-8 character are written as \xNN (see TerminalText). UTF-8 text stays as it is.
std::string QuotedValue(std::string_view value);

// One line per difference: the key, then both values quoted.
void printDifferences(const std::vector<SettingDifference> &differences, std::ostream &out);
