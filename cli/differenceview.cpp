// SPDX-License-Identifier: GPL-3.0-or-later
// Quoting values and printing differences; see differenceview.h.
#include "cli/differenceview.h"

#include "cli/clisupport.h"

std::string QuotedValue(std::string_view value)
{
    // A quote or a backslash gets its backslash first; TerminalText then escapes what a terminal
    // must not see raw, except line breaks, which one line per setting cannot keep either.
    std::string text;
    for (const char c : value) {
        if (c == '\n') {
            text += "\\x0a";
            continue;
        }
        if (c == '"' || c == '\\')
            text += '\\';
        text += c;
    }
    return "\"" + TerminalText(text) + "\"";
}

void printDifferences(const std::vector<SettingDifference> &differences, std::ostream &out)
{
    for (const SettingDifference &d : differences)
        out << d.key << " " << QuotedValue(d.first) << " " << QuotedValue(d.second) << "\n";
}
