// SPDX-License-Identifier: GPL-3.0-or-later
// Records as they came from a device or a file: building over one keeps the bytes of every field
// whose setting was left alone, so that only what is changed, changes.
#include "config/core/configrecord.h"

#include "app/core/textfuncs.h"

namespace {

// Gets the field's index by pointer subtraction, so the field must be a row of RecordLayout()
// itself and not a copy for the index to pick its bit in released.
size_t layoutIndex(const RecordField &field)
{
    return size_t(&field - RecordLayout().data());
}

} // namespace

// Keeps the bytes as given, with the settings parsed from them on top of current, and no field
// released.
HeldRecord HoldRecord(std::string_view record, const DeviceSettings &current)
{
    return HeldRecord { std::string(record), ParseRecord(record, current), {} };
}

// A released field is built from the settings even when its value still equals the held one.
void ReleaseField(HeldRecord &held, const RecordField &field)
{
    held.released.set(layoutIndex(field));
}

void KeepField(HeldRecord &held, const RecordField &field)
{
    held.released.reset(layoutIndex(field));
}

// Positions count from 1. For example, ssid at 7 with width 2 takes indexes 6 and 7 and needs a
// record of at least 8 bytes; a record that ends inside the field has no bytes for it.
std::optional<std::string_view> FieldBytes(std::string_view record, const RecordField &field)
{
    const size_t start = field.position - 1;
    if (start + field.width > record.size())
        return std::nullopt;
    return record.substr(start, field.width);
}

std::string BuildRecord(const DeviceSettings &settings, const HeldRecord &held)
{
    std::string record;
    record.reserve(RecordLength);
    for (const RecordField &field : RecordLayout()) {
        const std::optional<std::string_view> kept = FieldBytes(held.record, field);
        // Held bytes are reused only when present, not released, and the setting still equals what
        // was parsed from them; upper-case fields are upper-cased even then.
        const bool untouched = kept && !held.released.test(layoutIndex(field))
            && GetSetting(settings, field) == GetSetting(held.settings, field);
        if (!untouched)
            record += BuildField(field, settings);
        else if (field.prep == FieldPrep::UpperCase)
            record += UpperAsciiLetters(*kept);
        else
            record += *kept;
    }
    return record;
}

std::optional<std::string> UnusualFieldBytes(const HeldRecord &held, const RecordField &field)
{
    const std::optional<std::string_view> bytes = FieldBytes(held.record, field);
    // Constant fields and fields past the record's end give nothing. Otherwise the original bytes
    // come back only when, upper-cased as BuildRecord would, they differ from what BuildField
    // makes of the parsed settings.
    if (!bytes || field.kind == FieldKind::Constant)
        return std::nullopt;
    const std::string kept
        = field.prep == FieldPrep::UpperCase ? UpperAsciiLetters(*bytes) : std::string(*bytes);
    if (kept == BuildField(field, held.settings))
        return std::nullopt;
    return std::string(*bytes);
}
