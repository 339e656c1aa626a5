// SPDX-License-Identifier: GPL-3.0-or-later
// Setting-by-setting comparison of two configuration records, for telling what a device holds
// against a file or against what was just uploaded to it. Records are compared as the settings
// they carry, not as bytes: padding and leading zeros do not count, a changed letter does.
#pragma once

#include "config/core/configrecord.h"

#include <string>
#include <string_view>
#include <vector>

// The value of one setting as a record holds it, in the key/value view's form: a Text trimmed
// of blanks, a Number or an Index as a decimal integer (an Index also where the list has no
// entry), a Flag "1" or "0". Throws AppError("\"<cut text>\" is an invalid integer") as
// ParseRecord does when a Number, Flag or Index field is not an integer.
std::string SettingFromRecord(std::string_view record, const RecordField &field);

struct SettingDifference
{
    std::string key;
    std::string first; // the value in the first record
    std::string second;

    bool operator==(const SettingDifference &) const = default;
};

// The settings whose values differ, in layout order; empty when the records carry the same
// settings. Throws like SettingFromRecord.
std::vector<SettingDifference> DiffRecords(std::string_view first, std::string_view second);
// The settings whose bytes differ, in layout order: what was sent against what a device holds,
// where a flag byte 2 read back as 0, or a path 5 as 1, is a difference. The values are the
// fields' bytes, texts without the blanks that pad them. Never throws.
std::vector<SettingDifference> DiffRecordBytes(std::string_view first, std::string_view second);
