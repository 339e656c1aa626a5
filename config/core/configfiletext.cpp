// SPDX-License-Identifier: GPL-3.0-or-later
// Configuration file text.
#include "config/core/configfiletext.h"

#include "app/core/base64.h"
#include "app/core/textfuncs.h"
#include "config/core/configrecord.h"

#include <algorithm>

std::string ConfigFileText(std::string_view record)
{
    return EncodeBase64Text(record);
}

std::string RecordFromConfigFileText(std::string_view fileText)
{
    const std::string decoded = DecodeBase64Text(fileText);
    const auto blank = [](char c) { return (unsigned char)c <= 32; };
    // Blanks and line breaks around the record do no harm. But a record may itself begin with
    // blanks (an empty callsign, or one typed with a leading space): when the text ends with a
    // whole record, only what stands before that record is trimmed, so its fields keep their
    // places.
    std::string_view text(decoded);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (text.size() >= RecordLength && text.ends_with(RecordTrailer)) {
        const std::string_view before = text.substr(0, text.size() - RecordLength);
        if (std::all_of(before.begin(), before.end(), blank))
            return std::string(text.substr(before.size()));
    }
    return TrimSpacesAndControls(text);
}
