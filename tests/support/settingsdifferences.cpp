// SPDX-License-Identifier: GPL-3.0-or-later
// Settings differences, printed readably.
#include "tests/support/settingsdifferences.h"

#include "tests/support/printablebytes.h"

std::string SettingsDifferences(const DeviceSettings &actual, const DeviceSettings &expected)
{
    std::string out;
    for (const RecordField &field : RecordLayout()) {
        // Fields of kind Constant are left out, so they never produce a line.
        if (field.kind == FieldKind::Constant)
            continue;
        const std::string a = GetSetting(actual, field);
        const std::string e = GetSetting(expected, field);
        // A newline goes only between entries, so differing fields give one line each with no
        // leading or trailing break; both values pass through PrintableBytes.
        if (a != e)
            out += (out.empty() ? "" : "\n") + std::string(field.key) + ": \"" + PrintableBytes(a)
                + "\" instead of \"" + PrintableBytes(e) + "\"";
    }
    return out;
}
