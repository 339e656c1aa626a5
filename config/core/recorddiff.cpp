// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing records field by field through the layout table.
#include "config/core/recorddiff.h"

#include "app/core/textfuncs.h"

namespace {

// The field's characters; where the record ends inside the field, those that are there.
std::string_view cutField(std::string_view record, const RecordField &field)
{
    // Positions count from 1, and substr clamps the width. For example, a 10-byte record gives
    // preamble (9, width 4) just its two bytes at indexes 8 and 9; a field starting past the end
    // is empty.
    const size_t start = field.position - 1;
    return start < record.size() ? record.substr(start, field.width) : std::string_view();
}

} // namespace

std::string SettingFromRecord(std::string_view record, const RecordField &field)
{
    const std::string_view cut = cutField(record, field);
    switch (field.kind) {
    case FieldKind::Text:
        return TrimSpacesAndControls(cut);
    case FieldKind::Number:
    // Numbers go through ParseRecordInteger, so "05" and "5" give the same setting; an empty cut
    // is handled however ParseRecordInteger treats it.
    case FieldKind::Index:
        return std::to_string(ParseRecordInteger(cut));
    case FieldKind::Flag:
        // FlagFromInt decides which integers count as set, so different bytes can read as the same
        // flag.
        return FlagFromInt(ParseRecordInteger(cut)) ? "1" : "0";
    // The trailer carries no setting and yields an empty value.
    case FieldKind::Constant:
        break;
    }
    return {};
}

std::vector<SettingDifference> DiffRecords(std::string_view first, std::string_view second)
{
    std::vector<SettingDifference> differences;
    for (const RecordField &field : RecordLayout()) {
        // Constant fields are skipped, so a differing trailer never shows up as a difference.
        if (field.kind == FieldKind::Constant)
            continue;
        std::string a = SettingFromRecord(first, field);
        std::string b = SettingFromRecord(second, field);
        // Values are moved only after the comparison.
        if (a != b)
            differences.push_back({ std::string(field.key), std::move(a), std::move(b) });
    }
    return differences;
}

std::vector<SettingDifference> DiffRecordBytes(std::string_view first, std::string_view second)
{
    // Only trailing blanks of a Text are dropped for display; leading ones stay.
    const auto shown = [](std::string_view cut, const RecordField &field) {
        if (field.kind == FieldKind::Text)
            while (!cut.empty() && cut.back() == ' ')
                cut.remove_suffix(1);
        return std::string(cut);
    };
    std::vector<SettingDifference> differences;
    for (const RecordField &field : RecordLayout()) {
        const std::string_view a = cutField(first, field);
        const std::string_view b = cutField(second, field);
        // The raw bytes are compared, not the shown values. For example, "AB  " against a record
        // that ends after "AB" is a difference, though both show as "AB".
        if (field.kind != FieldKind::Constant && a != b)
            differences.push_back({ std::string(field.key), shown(a, field), shown(b, field) });
    }
    return differences;
}
