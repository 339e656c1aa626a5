// SPDX-License-Identifier: GPL-3.0-or-later
// Shows settings under the main window's captions or as JSON. Both walk the record layout, so a
// setting is shown once wherever it lives; the captions sit in one table beside the layout that
// says which fields share a line and how their values read there.
#include "cli/settingsview.h"

#include "app/core/apperror.h"
#include "app/core/textfuncs.h"
#include "app/device/qtbytes.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QUtf8StringView>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// How a caption's line reads the values of its fields.
enum class Reads {
    Value, // the one field's text
    PathName, // the path list's entry
    FlagsOn, // the labels of the flags that are on, or "(none)"
    Entries, // the texts that are not empty, or "(none)"
    Beacon, // "on, every 15 min: text"
    EnableDisable,
};

struct Caption
{
    std::string_view keyPrefix; // the fields whose setting key starts with this
    std::string_view caption; // '#' stands for the number in the key
    Reads reads;
    std::string_view label = {}; // a flag's name on its line; '#' as in caption
};

// A text whose bytes are no UTF-8 is written as {"latin1": "..."}: each character U+0000 to
// U+00FF stands for the byte of its value, so every byte comes back as it was. A field whose
// bytes its value does not give back is written as {"record": "..."}, the field's bytes alike.
const QString latin1Key = QStringLiteral("latin1");
const QString recordKey = QStringLiteral("record");

QJsonObject byteForm(const QString &key, const std::string &bytes)
{
    return QJsonObject { { key, QString::fromLatin1(bytes.data(), qsizetype(bytes.size())) } };
}

// The bytes of a {"key": "..."} object, one per character; nothing for any other value.
std::optional<std::string> byteFormBytes(
    const QString &name, const QString &key, const QJsonValue &value)
{
    if (!value.isObject() || value.toObject().keys() != QStringList { key }
        || !value.toObject().value(key).isString())
        return std::nullopt;
    const QString text = value.toObject().value(key).toString();
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; }))
        throw AppError(JsonKeyText(name) + ": a " + BytesFromQString(key)
            + " text holds only the characters U+0000 to U+00FF, one per byte");
    return text.toLatin1().toStdString();
}

// Fields that follow one another in the layout and have the same caption share its line.
constexpr Caption captions[] = {
    { "callsign", "Callsign:", Reads::Value },
    { "ssid", "SSID:", Reads::Value },
    { "preamble", "Preamb:", Reads::Value },
    { "path", "Beacons Wide:", Reads::PathName },
    { "repeat.ssid", "SSIDs Allowed:", Reads::FlagsOn, "-#" },
    { "repeat.positions", "Type of Packets Allowed:", Reads::FlagsOn, "Positions" },
    { "repeat.objects", "Type of Packets Allowed:", Reads::FlagsOn, "Objects" },
    { "repeat.items", "Type of Packets Allowed:", Reads::FlagsOn, "Itens" },
    { "repeat.telemetry", "Type of Packets Allowed:", Reads::FlagsOn, "Telemetry" },
    { "repeat.messages", "Type of Packets Allowed:", Reads::FlagsOn, "Messages" },
    { "repeat.others", "Type of Packets Allowed:", Reads::FlagsOn, "Others" },
    { "blacklist", "Blacklist:", Reads::Entries },
    { "beacon", "Beacon #:", Reads::Beacon },
    { "telemetry", "Telemetry:", Reads::EnableDisable },
};

struct ShownField
{
    std::string_view key;
    std::string value;
    std::string label;
};

struct Line
{
    std::string caption;
    Reads reads;
    std::vector<ShownField> fields;
};

const Caption &captionOf(std::string_view key)
{
    for (const Caption &c : captions)
        if (key.starts_with(c.keyPrefix))
            return c;
    throw AppError("no caption for setting \"" + std::string(key) + "\"");
}

// The pattern with '#' replaced by the first number in the key ("beacon2.text" gives 2).
std::string withNumber(std::string_view pattern, std::string_view key)
{
    const size_t first = std::min(key.find_first_of("0123456789"), key.size());
    const size_t end = std::min(key.find_first_not_of("0123456789", first), key.size());
    std::string text(pattern);
    if (const size_t at = text.find('#'); at != std::string::npos)
        text.replace(at, 1, key.substr(first, end - first));
    return text;
}

std::vector<Line> captionLines(const HeldRecord &held)
{
    std::vector<Line> lines;
    for (const RecordField &field : RecordLayout()) {
        if (field.kind == FieldKind::Constant)
            continue;
        const Caption &c = captionOf(field.key);
        std::string caption = withNumber(c.caption, field.key);
        if (lines.empty() || lines.back().caption != caption)
            lines.push_back({ std::move(caption), c.reads, {} });
        std::string value = GetSetting(held.settings, field);
        std::string label = withNumber(c.label, field.key);
        // A path the list has no entry for shows its digit; a flag byte other than 0 or 1 shows
        // itself beside the flag's label.
        if (const auto bytes = UnusualFieldBytes(held, field)) {
            if (field.kind == FieldKind::Index)
                value = *bytes;
            else if (field.kind == FieldKind::Flag) {
                label += "=" + *bytes;
                value = "1";
            }
        }
        lines.back().fields.push_back({ field.key, std::move(value), std::move(label) });
    }
    return lines;
}

std::string joinedOrNone(const std::vector<std::string> &items, const char *separator)
{
    std::string text;
    for (const std::string &item : items)
        text += (text.empty() ? "" : separator) + item;
    return text.empty() ? std::string("(none)") : text;
}

// The value of the line's field whose key ends with suffix.
std::string valueOf(const Line &line, std::string_view suffix)
{
    for (const ShownField &f : line.fields)
        if (f.key.ends_with(suffix))
            return f.value;
    return {};
}

std::string lineText(const Line &line)
{
    const std::string &first = line.fields.front().value;
    std::vector<std::string> items;
    switch (line.reads) {
    case Reads::Value:
        return first;
    case Reads::PathName: {
        const int path = std::stoi(first);
        return path >= 0 && path < int(PathChoices.size()) ? std::string(PathChoices[size_t(path)])
                                                           : first;
    }
    case Reads::FlagsOn:
        for (const ShownField &f : line.fields)
            if (f.value == "1")
                items.push_back(f.label);
        return joinedOrNone(items, " ");
    case Reads::Entries:
        for (const ShownField &f : line.fields)
            if (!f.value.empty())
                items.push_back(f.value);
        return joinedOrNone(items, ", ");
    case Reads::Beacon: {
        const std::string text = valueOf(line, ".text");
        return std::string(valueOf(line, ".enabled") == "1" ? "on" : "off") + ", every "
            + valueOf(line, ".interval") + " min" + (text.empty() ? "" : ": " + text);
    }
    case Reads::EnableDisable:
        return first == "1" ? "Enable" : "Disable";
    }
    return {};
}

void printCaptioned(const HeldRecord &held, std::ostream &out)
{
    for (const Line &line : captionLines(held)) {
        std::string caption = line.caption;
        caption.resize(std::max<size_t>(caption.size() + 1, 26), ' ');
        out << caption << EscapeControlBytes(lineText(line)) << "\n";
    }
}

// The settings as one JSON object, keyed by the setting keys of the record layout.
QJsonObject settingsJson(const HeldRecord &held)
{
    QJsonObject json;
    for (const RecordField &field : RecordLayout()) {
        if (field.kind == FieldKind::Constant)
            continue;
        const QString key = QStringFromBytes(field.key);
        if (const auto unusual = UnusualFieldBytes(held, field)) {
            json[key] = byteForm(recordKey, *unusual);
            continue;
        }
        const std::string bytes = GetSetting(held.settings, field);
        const QString value = QStringFromBytes(bytes);
        bool isInteger = false;
        const int number = value.toInt(&isInteger);
        if (field.kind == FieldKind::Flag)
            json[key] = value == QLatin1String("1");
        else if ((field.kind == FieldKind::Number || field.kind == FieldKind::Index) && isInteger)
            json[key] = number;
        else if (!QUtf8StringView(bytes.data(), qsizetype(bytes.size())).isValidUtf8())
            json[key] = byteForm(latin1Key, bytes);
        else
            json[key] = value;
    }
    return json;
}

} // namespace

void printSettings(const HeldRecord &held, bool asJson, std::ostream &out)
{
    if (asJson)
        out << QJsonDocument(settingsJson(held)).toJson().toStdString();
    else
        printCaptioned(held, out);
}

std::optional<std::string> recordFormBytes(const QString &key, const QJsonValue &value)
{
    return byteFormBytes(key, recordKey, value);
}

std::string JsonKeyText(const QString &key)
{
    std::string text;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t c = key.at(i).unicode();
        const bool paired
            = i + 1 < key.size() && key.at(i).isHighSurrogate() && key.at(i + 1).isLowSurrogate();
        if (paired) {
            text += BytesFromQString(key.mid(i, 2));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            text += "\\u" + BytesFromQString(QString::number(c, 16));
        } else {
            text += BytesFromQString(key.mid(i, 1));
        }
    }
    return EscapeControlBytes(text);
}

std::string settingText(const QString &key, const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool() ? "1" : "0";
    if (value.isString()) {
        // UTF-8 has no form for half of a UTF-16 pair: refused, not stored as "?".
        const QString text = value.toString();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i).isHighSurrogate() && i + 1 < text.size()
                && text.at(i + 1).isLowSurrogate()) {
                ++i;
            } else if (text.at(i).isSurrogate()) {
                throw AppError(JsonKeyText(key) + ": \\u"
                    + BytesFromQString(QString::number(text.at(i).unicode(), 16))
                    + " is half of a UTF-16 surrogate pair, no character");
            }
        }
        return BytesFromQString(text);
    }
    if (const auto bytes = byteFormBytes(key, latin1Key, value))
        return *bytes;
    if (value.isDouble()) {
        // Whole numbers only, and none beyond what a double holds exactly, before converting.
        const double number = value.toDouble();
        if (std::abs(number) < 9007199254740992.0 && number == std::trunc(number))
            return std::to_string(qint64(number));
    }
    throw AppError(JsonKeyText(key)
        + " takes a text, a {\"latin1\": text} or {\"record\": bytes} object, a whole number "
          "or true/false");
}
