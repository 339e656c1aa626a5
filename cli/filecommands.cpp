// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli's configuration file commands: show prints a file's settings, make writes a file
// from a JSON object of settings, set changes settings in a file.
#include "app/core/filestore.h"
#include "app/device/qtbytes.h"
#include "cli/commands.h"
#include "cli/settingsfile.h"
#include "cli/settingsview.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The settings a JSON object in the file (or standard input, "-") names, over the start values,
// with the record whose fields the {"record": ...} values give.
struct JsonSettings
{
    // The start values with each named setting applied over them.
    DeviceSettings settings;
    // The bytes that {"record": ...} values gave, kept per field so that BuildRecord can write
    // them back unchanged.
    HeldRecord held;
};

// Reads the JSON from a file, or from standard input when the name is "-" (readInput bounds that
// read), then applies each key in turn. The first bad key or value throws, so a JSON object is
// either taken whole or not at all.
JsonSettings settingsFromJsonFile(const std::string &name)
{
    QJsonParseError error;
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray::fromStdString(readInput(name)), &error);
    // A syntax error adds Qt's reason in parentheses; valid JSON that is an array or a scalar gets
    // the message without one.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw AppError(name + ": not a JSON object of settings"
            + (error.error != QJsonParseError::NoError
                    ? " (" + BytesFromQString(error.errorString()) + ")"
                    : std::string()));
    JsonSettings made;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // A key is taken only when it is exactly a setting's name; any other is named in the
        // message as it was written, a NUL or a surrogate half included.
        const std::string key = BytesFromQString(it.key());
        const RecordField *field = FindSetting(key);
        // Constant fields are refused as unknown, exactly as missing ones are, so a JSON object
        // can never set them.
        if (!field || field->kind == FieldKind::Constant || QStringFromBytes(key) != it.key())
            throw AppError("unknown setting \"" + JsonKeyText(it.key()) + "\"");
        // When recordFormBytes yields bytes, they are held verbatim for the field. Otherwise the
        // value is turned into text and goes through applySetting, which checks it and releases
        // the field's held bytes.
        if (const auto bytes = recordFormBytes(it.key(), it.value()))
            HoldFieldBytes(made.held, made.settings, *field, *bytes);
        else
            applySetting(made.settings, made.held, key, settingText(it.key(), it.value()));
    }
    return made;
}

// Applies one "key=value" of the set command; flags take true/false too. The value is taken as
// the bytes given.
void applyAssignment(DeviceSettings &settings, HeldRecord &held, const QString &assignment)
{
    // indexOf gives -1 when there is no '=' and 0 when the key is empty, and both are refused. For
    // example, "=5" gives 0 and is refused, while "callsign=" gives 8 and passes on an empty
    // value.
    const qsizetype equals = assignment.indexOf(QLatin1Char('='));
    if (equals <= 0)
        throw AppError("\"" + ArgumentBytes(assignment) + "\" is not key=value");
    const std::string key = ArgumentBytes(assignment.left(equals));
    std::string value = ArgumentBytes(assignment.mid(equals + 1));
    // The true/false spelling is rewritten only for Flag fields; any other field gets "true" as
    // typed. An unknown key leaves field null, and applySetting then throws.
    const RecordField *field = FindSetting(key);
    if (field && field->kind == FieldKind::Flag && (value == "true" || value == "false"))
        value = value == "true" ? "1" : "0";
    applySetting(settings, held, key, value);
}

} // namespace

// Loads the file with its held bytes, so printSettings sees the record as the file stores it.
int RunShow(const QStringList &arguments, Io &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints every setting that a configuration file holds."));
    const QCommandLineOption json = jsonOption();
    parser.addOption(json);
    parser.addPositionalArgument(
        QStringLiteral("file"), QStringLiteral("A .cfg file."), QStringLiteral("FILE.cfg"));
    const QString usage = QStringLiteral("show");
    if (auto done = parse(parser, usage, arguments, io))
        return *done;
    // Exactly one file is taken; none or several is a usage error.
    if (parser.positionalArguments().size() != 1)
        return badUsage(io, usage, "give one configuration file");
    return guarded(io, [&] {
        printSettings(loadHeldFile(ArgumentBytes(parser.positionalArguments()[0])),
            parser.isSet(json), io.out);
        return int(ExitOk);
    });
}

int RunMake(const QStringList &arguments, Io &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes a configuration file from a JSON object of settings (as 'show --json' prints "
        "it, {\"latin1\": ...} and {\"record\": ...} objects too, which give back their bytes "
        "exactly). Settings left out take the program's start values. Texts take no control "
        "characters and no half of a UTF-16 surrogate pair. A pipe "
        "that no program reads is refused; /dev/stdout writes to standard output itself."));
    const QCommandLineOption from(QStringLiteral("from"),
        QStringLiteral("The settings; - reads them from standard input."),
        QStringLiteral("SETTINGS.json"));
    parser.addOption(from);
    parser.addPositionalArgument(QStringLiteral("file"),
        QStringLiteral("The .cfg file to write; - writes standard output."),
        QStringLiteral("FILE.cfg"));
    const QString usage = QStringLiteral("make");
    if (auto done = parse(parser, usage, arguments, io))
        return *done;
    if (parser.positionalArguments().size() != 1)
        return badUsage(io, usage, "give one configuration file to write");
    // --from is checked only after the file count, so a command missing both reports the file
    // first.
    if (!parser.isSet(from))
        return badUsage(io, usage, "--from SETTINGS.json is needed");
    return guarded(io, [&] {
        // The JSON is read and fully checked before anything is written, so a bad setting leaves
        // the target file untouched.
        const JsonSettings made = settingsFromJsonFile(ArgumentBytes(parser.value(from)));
        saveSettingsFile(
            ArgumentBytes(parser.positionalArguments()[0]), made.settings, made.held, io.out);
        return int(ExitOk);
    });
}

int RunSet(const QStringList &arguments, Io &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Changes settings in a configuration file, or writes a new one from the start "
        "values. Keys are those of 'show --json'; flags take 1/0 or true/false; texts take no "
        "control characters. Every setting not named keeps its "
        "bytes as the file holds them, and the file keeps its permissions, extended "
        "attributes and ACL."));
    parser.addPositionalArgument(
        QStringLiteral("file"), QStringLiteral("The .cfg file."), QStringLiteral("FILE.cfg"));
    parser.addPositionalArgument(QStringLiteral("settings"),
        QStringLiteral("Settings to change, e.g. callsign=PY1ABC."),
        QStringLiteral("key=value..."));
    const QString usage = QStringLiteral("set");
    if (auto done = parse(parser, usage, arguments, io))
        return *done;
    const QStringList rest = parser.positionalArguments();
    // At least one key=value is needed, so set never rewrites a file without changing something.
    if (rest.size() < 2)
        return badUsage(io, usage, "give a configuration file and at least one key=value");
    return guarded(io, [&] {
        const std::string file = ArgumentBytes(rest[0]);
        // Every setting that is not named keeps its bytes as the file holds them.
        HeldRecord held = NothingAt(file) ? HeldRecord {} : loadHeldFile(file);
        // The copy is edited while held keeps the file's original settings and bytes for the
        // fields no assignment touches.
        DeviceSettings settings = held.settings;
        // Assignments apply in command-line order, so a later one for the same key wins. Any
        // failure throws before the save, and the file stays as it was.
        for (const QString &assignment : rest.mid(1))
            applyAssignment(settings, held, assignment);
        // BuildRecord joins the changed settings with the bytes still held for every other field.
        saveSettingsFile(file, settings, held, io.out);
        return int(ExitOk);
    });
}
