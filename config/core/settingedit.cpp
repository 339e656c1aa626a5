// SPDX-License-Identifier: GPL-3.0-or-later
// Changing one setting by its key, as the command line does: the value is checked against what
// the window's control could hold before it is stored. Or its bytes in the record given as they
// are, to be kept.
#include "config/core/configrecord.h"

#include "app/core/apperror.h"
#include "app/core/textfuncs.h"

namespace {

using K = FieldKind;

[[noreturn]] void refuse(const RecordField &field, const std::string &allowed)
{
    throw AppError(std::string(field.key) + " takes " + allowed);
}
// The telemetry flag is the one pass-through setting. While it is 1 the record carries the
// marker that a read looks for; a device given 0 answers every later read with no settings.
[[noreturn]] void refusePassThrough(const RecordField &field, const std::string &held)
{
    throw AppError(std::string(field.key) + " stays " + held
        + ": it only passes through records, as in the window; cleared, the device's reply no "
          "longer carries the marker a read looks for, so every later read finds no settings");
}

} // namespace

void SetSetting(DeviceSettings &settings, const RecordField &field, std::string_view value)
{
    if (field.kind == K::Constant)
        refuse(field, "no value");
    // Numbers and the path within the window's range; flags 0 or 1.
    const bool isFlag = field.kind == K::Flag;
    const int minimum = isFlag ? 0 : field.minimum;
    const int maximum = isFlag ? 1 : field.maximum;
    const auto integerInRange = [&] {
        const std::string allowed = isFlag
            ? std::string("0 or 1")
            : "an integer from " + std::to_string(minimum) + " to " + std::to_string(maximum);
        long long parsed = 0;
        try {
            parsed = ParseRecordInteger(value);
        } catch (const AppError &) {
            refuse(field, allowed);
        }
        if (parsed < minimum || parsed > maximum)
            refuse(field, allowed);
        return int(parsed);
    };
    switch (field.kind) {
    case K::Text:
        if (value.size() > field.width)
            refuse(field, "at most " + std::to_string(field.width) + " bytes");
        // CR and LF would end the device's reply line early; no control character belongs here.
        if (HasControlBytes(value))
            refuse(field, "no control characters");
        *std::get<std::string *>(field.ref(settings)) = std::string(value);
        break;
    case K::Number: {
        const int number = integerInRange();
        *std::get<std::string *>(field.ref(settings)) = std::to_string(number);
        break;
    }
    case K::Flag: {
        const bool flag = integerInRange() == 1;
        bool &held = *std::get<bool *>(field.ref(settings));
        if (field.passThrough && flag != held)
            refusePassThrough(field, held ? "1" : "0");
        held = flag;
        break;
    }
    case K::Index: {
        const int index = integerInRange();
        *std::get<int *>(field.ref(settings)) = index;
        break;
    }
    case K::Constant:
        break;
    }
}

void HoldFieldBytes(
    HeldRecord &held, DeviceSettings &settings, const RecordField &field, std::string_view bytes)
{
    if (field.kind == K::Constant)
        refuse(field, "no value");
    if (bytes.size() != field.width)
        throw AppError(std::string(field.key) + ": its bytes in the record are exactly "
            + std::to_string(field.width) + (field.width == 1 ? " byte" : " bytes"));
    DeviceSettings parsed = settings;
    try {
        ParseField(field, bytes, parsed);
    } catch (const SettingConversionError &e) {
        throw AppError(std::string(field.key) + ": " + e.what());
    }
    if (field.passThrough && GetSetting(parsed, field) != GetSetting(settings, field))
        refusePassThrough(field, GetSetting(settings, field));
    if (held.record.size() < RecordLength)
        held.record = BuildRecord(held.settings, held);
    held.record.replace(field.position - 1, field.width, bytes);
    ParseField(field, bytes, held.settings);
    KeepField(held, field);
    settings = std::move(parsed);
}
