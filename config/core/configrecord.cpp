// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration record: the one loop that builds a record from the settings, the one loop
// that parses a record back into them, and the record's integers. The layout they walk is in
// recordlayout.cpp.
#include "config/core/configrecord.h"

#include "app/core/apperror.h"
#include "app/core/textfuncs.h"

#include <limits>

namespace {

using K = FieldKind;
using P = FieldPrep;

// Building only reads through the accessor; it forms a pointer and never writes.
SettingRef readRef(const RecordField &field, const DeviceSettings &settings)
{
    return field.ref(const_cast<DeviceSettings &>(settings));
}

// The longest prefix of at most width bytes that does not end inside a UTF-8 character.
std::string_view cutToWidth(std::string_view text, size_t width)
{
    if (text.size() <= width)
        return text;
    size_t n = width;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return text.substr(0, n);
}

// The field's text before padding.
std::string rawFieldText(const RecordField &field, const DeviceSettings &settings)
{
    switch (field.kind) {
    case K::Text:
    case K::Number:
        return *std::get<std::string *>(readRef(field, settings));
    case K::Flag:
        return *std::get<bool *>(readRef(field, settings)) ? "1" : "0";
    case K::Index:
        return std::to_string(*std::get<int *>(readRef(field, settings)));
    case K::Constant:
        return std::string(RecordTrailer);
    }
    return {};
}
long long parseFieldInteger(const RecordField &field, std::string_view cut)
{
    try {
        return ParseRecordInteger(cut);
    } catch (const AppError &e) {
        throw SettingConversionError(field.key, e.what());
    }
}

} // namespace

std::string DigitsOnly(std::string_view text)
{
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

bool FlagFromInt(long long value)
{
    return value == 1;
}

long long ParseRecordInteger(std::string_view text)
{
    const auto invalid
        = [&] { return AppError("\"" + EscapeControlBytes(text) + "\" is an invalid integer"); };
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        throw invalid();
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            throw invalid();
        const int digit = c - '0';
        if (value > (std::numeric_limits<long long>::max() - digit) / 10)
            throw invalid();
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::string BuildRecord(const DeviceSettings &settings)
{
    std::string record;
    record.reserve(RecordLength);
    for (const RecordField &field : RecordLayout())
        record += BuildField(field, settings);
    return record;
}

DeviceSettings ParseRecord(std::string_view record, const DeviceSettings &current)
{
    // Everything is converted into a copy; the caller sees new settings only when every field
    // converted, so a damaged record never leaves half of one configuration and half of another.
    DeviceSettings parsed = current;
    for (const RecordField &field : RecordLayout()) {
        const size_t start = field.position - 1;
        ParseField(field,
            start < record.size() ? record.substr(start, field.width) : std::string_view(), parsed);
    }
    return parsed;
}

std::string BuildField(const RecordField &field, const DeviceSettings &settings)
{
    std::string text = rawFieldText(field, settings);
    if (field.prep == P::UpperCase)
        text = UpperAsciiLetters(text);
    else if (field.prep == P::DigitsOnly)
        text = DigitsOnly(text);
    const std::string_view fitted = cutToWidth(text, field.width);
    return field.kind == K::Number ? PadLeft(fitted, field.width, '0')
                                   : PadRight(fitted, field.width, ' ');
}

void ParseField(const RecordField &field, std::string_view cut, DeviceSettings &parsed)
{
    if (field.kind == K::Constant)
        return;
    const SettingRef ref = field.ref(parsed);
    switch (field.kind) {
    case K::Text:
        *std::get<std::string *>(ref) = TrimSpacesAndControls(cut);
        break;
    case K::Number:
        *std::get<std::string *>(ref) = std::to_string(parseFieldInteger(field, cut));
        break;
    case K::Flag:
        *std::get<bool *>(ref) = FlagFromInt(parseFieldInteger(field, cut));
        break;
    case K::Index:
        // A digit for which the list has no entry leaves the selection as it was.
        if (const long long index = parseFieldInteger(field, cut);
            index >= field.minimum && index <= field.maximum)
            *std::get<int *>(ref) = int(index);
        break;
    case K::Constant:
        break;
    }
}

std::string GetSetting(const DeviceSettings &settings, const RecordField &field)
{
    return field.kind == K::Constant ? std::string() : rawFieldText(field, settings);
}
