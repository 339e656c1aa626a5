// vantrel-cli subcommands. Each has its own option parser and --help; results go alone to
// standard output, errors to standard error in the words the windows use.
#include "cli/clicommands.h"

#include "app/apperror.h"
#include "app/receivebuffer.h"
#include "beacons/beacontexts.h"
#include "config/configfiletext.h"
#include "config/configrecord.h"
#include "seriallink/deviceexchange.h"
#include "seriallink/serialcomponent.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <functional>
#include <optional>

namespace {

// QString::toStdString yields UTF-8. Texts shown on the output streams, and texts handed to the
// settings and beacon code, pass through here.
std::string utf8(const QString &text)
{
    return text.toStdString();
}

// Io holds references only, so both streams must outlive every subcommand call. RunCli builds it
// on its own stack from the streams it was given.
struct Io
{
    std::ostream &out;
    std::ostream &err;
    // Only upload reads this flag. It passes &err as the progress stream when the flag is set and
    // nullptr otherwise, so a redirected stderr gets no carriage-return bar.
    bool errIsTerminal; // a progress bar may be drawn on err
};

// The generator windows' initial values, which omitted options take.
namespace Initial {
// These are texts, not numbers. They become the options' default values, so an omitted option
// reaches the generator exactly as if it had been typed.
const QString latitude = QStringLiteral("-23.12345");
const QString longitude = QStringLiteral("-50.12345");
const QString positionSymbol = QStringLiteral("/#");
const QString objectSymbol = QStringLiteral("/E");
const QString objectName = QStringLiteral("OBJTEST");
const QString comment = QStringLiteral("digipeater beacon example");
const QString bulletinId = QStringLiteral("BLN0");
} // namespace Initial

// Parses a subcommand's arguments. Returns an exit code when the command is done already
// (--help shown, or the arguments were refused).
std::optional<int> parse(
    QCommandLineParser &parser, const QString &usageName, const QStringList &arguments, Io &io)
{
    // ParseAsOptions lets options follow the file name, as in "show a.cfg --json". Without it,
    // every word after the first positional argument would be taken as positional.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // The help option is added inside parse, so every subcommand gets --help without declaring it.
    const QCommandLineOption help = parser.addHelpOption();
    // An unknown option or a missing option value fails here. Qt's error text is printed with a
    // pointer to the subcommand's --help, and the result is ExitBadInput.
    if (!parser.parse(arguments)) {
        io.err << "vantrel-cli " << utf8(usageName) << ": " << utf8(parser.errorText()) << "\n"
               << "Try 'vantrel-cli " << utf8(usageName) << " --help'.\n";
        return ExitBadInput;
    }
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        // helpText begins "Usage: " followed by the running program's path. The anchored pattern
        // replaces only that first word, giving for example "Usage: vantrel-cli beacon position
        // [options]".
        text.replace(QRegularExpression(QStringLiteral("^Usage: \\S+")),
            QStringLiteral("Usage: vantrel-cli ") + usageName);
        io.out << utf8(text);
        return ExitOk;
    }
    // nullopt tells the caller to go on with its own checks on the parsed arguments.
    return std::nullopt;
}

// Has the same two-line shape as a parse failure, for problems the parser cannot see, such as
// counts of positional arguments or required options. It always returns ExitBadInput, so callers
// can return its result directly.
int badUsage(Io &io, const QString &usageName, const std::string &problem)
{
    io.err << "vantrel-cli " << utf8(usageName) << ": " << problem << "\n"
           << "Try 'vantrel-cli " << utf8(usageName) << " --help'.\n";
    return ExitBadInput;
}

// Prints a generated beacon, or the refusal or error that stopped it.
int emitBeacon(const std::function<BeaconResult()> &build, Io &io)
{
    // There are two ways to fail here, and both give ExitBadInput. One is a refusal returned in
    // the BeaconResult; the other is an AppError thrown while building. Only a generated beacon
    // reaches out.
    try {
        const BeaconResult result = build();
        if (!result.isGenerated()) {
            io.err << result.refusal() << "\n";
            return ExitBadInput;
        }
        io.out << result.beacon() << "\n";
        return ExitOk;
    } catch (const AppError &e) {
        io.err << e.what() << "\n";
        return ExitBadInput;
    }
}

// Every text option shows "text" as its value name in --help. It takes initial as its default, so
// parser.value returns initial when the option is absent.
QCommandLineOption textOption(const char *name, const char *description, const QString &initial)
{
    QCommandLineOption option(QString::fromLatin1(name), QString::fromLatin1(description),
        QStringLiteral("text"), initial);
    return option;
}

// The options that the position and object generators share.
struct PlaceOptions
{
    // Member initialisers run in declaration order: lat, lon, symbol, comment. symbol alone is set
    // in the constructor, because its default differs between position and object beacons.
    QCommandLineOption lat
        = textOption("lat", "Latitude in decimal degrees, south negative.", Initial::latitude);
    QCommandLineOption lon
        = textOption("lon", "Longitude in decimal degrees, west negative.", Initial::longitude);
    QCommandLineOption symbol;
    QCommandLineOption comment
        = textOption("comment", "Comment after the position.", Initial::comment);

    explicit PlaceOptions(const QString &initialSymbol)
        : symbol(
            textOption("symbol", "Symbol table and symbol code, two characters.", initialSymbol))
    {
    }
    // Returns copies of the options. The parser keeps their values by option name, so
    // parser.value(place.lat) still finds what was parsed.
    QList<QCommandLineOption> all() const { return { lat, lon, symbol, comment }; }
};

// Parses a beacon generator's options; returns an exit code when the command is done already.
std::optional<int> parseGenerator(
    QCommandLineParser &parser, const QString &usage, const QStringList &arguments, Io &io)
{
    if (auto done = parse(parser, usage, arguments, io))
        return done;
    // Generators take no positional arguments. The first stray one is quoted back in the refusal.
    if (!parser.positionalArguments().isEmpty())
        return badUsage(
            io, usage, "unexpected argument '" + utf8(parser.positionalArguments()[0]) + "'");
    return std::nullopt;
}

int beaconPosition(const QStringList &arguments, Io &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints an APRS position report without timestamp."));
    // The options must be added before parse runs. The lambda below reads them later through the
    // same parser, captured by reference.
    const PlaceOptions place(Initial::positionSymbol);
    parser.addOptions(place.all());
    if (auto done = parseGenerator(parser, QStringLiteral("beacon position"), arguments, io))
        return *done;
    // The build runs inside emitBeacon, so an AppError thrown while turning the texts into a
    // beacon is caught and reported there.
    return emitBeacon(
        [&] {
            return BuildPositionBeacon(
                { utf8(parser.value(place.lat)), utf8(parser.value(place.lon)),
                    utf8(parser.value(place.symbol)), utf8(parser.value(place.comment)) });
        },
        io);
}

int beaconObject(const QStringList &arguments, Io &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints an APRS object report."));
    // The name option is added before the place options, so --help lists it first.
    const auto name = textOption("name", "Object name, 3 to 9 characters.", Initial::objectName);
    const PlaceOptions place(Initial::objectSymbol);
    parser.addOption(name);
    parser.addOptions(place.all());
    if (auto done = parseGenerator(parser, QStringLiteral("beacon object"), arguments, io))
        return *done;
    return emitBeacon(
        [&] {
            // The fields are in the object input's order: name first, then latitude, longitude,
            // symbol and comment.
            return BuildObjectBeacon({ utf8(parser.value(name)), utf8(parser.value(place.lat)),
                utf8(parser.value(place.lon)), utf8(parser.value(place.symbol)),
                utf8(parser.value(place.comment)) });
        },
        io);
}

int beaconStatus(const QStringList &arguments, Io &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints an APRS status report."));
    parser.addPositionalArgument(QStringLiteral("text"),
        QStringLiteral("The status text (default: \"%1\").").arg(Initial::comment),
        QStringLiteral("[TEXT]"));
    const QString usage = QStringLiteral("beacon status");
    if (auto done = parse(parser, usage, arguments, io))
        return *done;
    const QStringList rest = parser.positionalArguments();
    if (rest.size() > 1)
        return badUsage(io, usage, "give the status text as one argument (quote it)");
    // With no TEXT, the window's initial comment is used. The result is written as
    // BuildStatusBeacon returns it, with no refusal branch.
    io.out << BuildStatusBeacon(utf8(rest.isEmpty() ? Initial::comment : rest[0])) << "\n";
    return ExitOk;
}

int beaconBulletin(const QStringList &arguments, Io &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints an APRS bulletin."));
    const QCommandLineOption id(QStringLiteral("id"),
        QStringLiteral("Bulletin identifier, BLN0 to BLN9."), QStringLiteral("BLNn"),
        Initial::bulletinId);
    parser.addOption(id);
    parser.addPositionalArgument(QStringLiteral("text"),
        QStringLiteral("The bulletin message (default: empty)."), QStringLiteral("[TEXT]"));
    const QString usage = QStringLiteral("beacon bulletin");
    if (auto done = parse(parser, usage, arguments, io))
        return *done;
    const QStringList rest = parser.positionalArguments();
    if (rest.size() > 1)
        return badUsage(io, usage, "give the message as one argument (quote it)");
    // The window offers exactly these ten identifiers.
    static const QRegularExpression bulletinIds(
        QStringLiteral("^BLN[0-9]$"), QRegularExpression::CaseInsensitiveOption);
    // The pattern is case-insensitive, so "bln3" passes as well. It then reaches BuildBulletin as
    // typed, with its case kept.
    if (!bulletinIds.match(parser.value(id)).hasMatch())
        return badUsage(io, usage, "--id must be one of BLN0 to BLN9");
    // An absent TEXT becomes an empty message, which is the window's initial value for bulletins.
    io.out << BuildBulletin(utf8(parser.value(id)), utf8(rest.isEmpty() ? QString() : rest[0]))
           << "\n";
    return ExitOk;
}

int beacon(const QStringList &arguments, Io &io)
{
    // Each entry maps a kind word to its generator. The generator receives argv[0] followed by the
    // words after the kind, so its parser sees only its own options.
    const std::pair<const char *, int (*)(const QStringList &, Io &)> kinds[] = {
        { "position", beaconPosition },
        { "object", beaconObject },
        { "status", beaconStatus },
        { "bulletin", beaconBulletin },
    };
    // RunCli has already dropped the command word, so arguments[1] is the kind. For example,
    // {prog, object, --name, X} selects object and runs it with {prog, --name, X}. With nothing
    // after "beacon", kind is empty.
    const QString kind = arguments.size() > 1 ? arguments[1] : QString();
    for (const auto &[name, run] : kinds)
        if (kind == QLatin1String(name))
            return run(QStringList { arguments[0] } + arguments.mid(2), io);
    // "--help" in place of a kind lists the kinds. "--help" after a kind reaches that kind's own
    // parser instead.
    if (kind == QLatin1String("--help") || kind == QLatin1String("-h")) {
        io.out << "Usage: vantrel-cli beacon KIND [options]\n"
                  "Prints a beacon text, built as the generator windows build it.\n\n"
                  "Kinds:\n"
                  "  position   --lat TEXT --lon TEXT [--symbol XY] [--comment TEXT]\n"
                  "  object     --name TEXT --lat TEXT --lon TEXT [--symbol XY] [--comment TEXT]\n"
                  "  status     [TEXT]\n"
                  "  bulletin   [--id BLN0..BLN9] [TEXT]\n\n"
                  "Omitted options take the windows' initial values. "
                  "'vantrel-cli beacon KIND --help' tells more.\n";
        return ExitOk;
    }
    return badUsage(io, QStringLiteral("beacon"),
        kind.isEmpty() ? std::string("which beacon? position, object, status or bulletin")
                       : "unknown beacon kind '" + utf8(kind) + "'");
}

int ports(const QStringList &arguments, Io &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Lists the system's serial ports, one a line."));
    if (auto done = parse(parser, QStringLiteral("ports"), arguments, io))
        return *done;
    // The port list comes as one comma-separated text, and each comma becomes a line break. An
    // empty list prints nothing at all, not even a blank line.
    const QString list = SerialComponent::listPorts();
    if (!list.isEmpty())
        io.out << utf8(list.split(QLatin1Char(',')).join(QLatin1Char('\n'))) << "\n";
    return ExitOk;
}

// ---- Configuration files -----------------------------------------------------------------------

// A file or device failure, reported with exit status 2.
struct FailureError : AppError
{
    using AppError::AppError;
};

std::string fileSystemName(const QString &name)
{
    // encodeName gives the name in the local file-system encoding, so paths are not passed through
    // utf8.
    return QFile::encodeName(name).toStdString();
}

// The settings a configuration file holds, read as the window's open reads it.
DeviceSettings loadSettingsFile(const QString &name)
{
    // A missing path or a directory is refused here, with its own message, before anything is
    // read.
    if (!QFileInfo(name).isFile())
        throw FailureError("No such file \"" + utf8(name) + "\"");
    try {
        ReceiveBuffer buffer;
        buffer.loadFromFile(fileSystemName(name));
        // The file's text is first turned into a record. It is then parsed with the same call that
        // HeadlessExchange::applyRecord makes on what the device sends.
        return ParseRecord(RecordFromConfigFileText(buffer.text()), DeviceSettings {});
    } catch (const AppError &e) {
        // Any AppError from reading or parsing becomes a FailureError, so guarded exits with
        // ExitFailure rather than ExitBadInput.
        throw FailureError(e.what());
    }
}

// Writes the file as the window's save writes it; an existing file is replaced only by a
// complete new one.
void saveSettingsFile(const QString &name, const DeviceSettings &settings)
{
    ReceiveBuffer buffer;
    // This line is outside the try, so an AppError from building the record or its text stays bad
    // input. Only a failure while saving becomes a FailureError.
    buffer.setText(ConfigFileText(BuildRecord(settings)));
    try {
        buffer.saveToFile(fileSystemName(name));
    } catch (const AppError &e) {
        throw FailureError(e.what());
    }
}

// Runs a command body, turning its errors into messages and exit statuses.
int guarded(Io &io, const std::function<int()> &body)
{
    // The catch order matters. FailureError derives from AppError, so it must be caught first;
    // otherwise every failure would exit with ExitBadInput.
    try {
        return body();
    } catch (const FailureError &e) {
        io.err << e.what() << "\n";
        return ExitFailure;
    } catch (const AppError &e) {
        io.err << e.what() << "\n";
        return ExitBadInput;
    }
}

const char *const pathChoices[]
    = { "WIDE1-1", "WIDE1-1,WIDE2-1", "WIDE1-1,WIDE2-2", "WIDE1-1,WIDE2-2,WIDE3-3" };

// Every setting under the window's captions.
void printSettings(const DeviceSettings &s, std::ostream &out)
{
    auto line = [&out](std::string caption, const std::string &value) {
        // Pads each caption to at least 26 characters, always with at least one space. "Type of
        // Packets Allowed:" (24 characters) gets two spaces, and any caption of 25 characters or
        // more gets exactly one.
        caption.resize(std::max<size_t>(caption.size() + 1, 26), ' ');
        out << caption << value << "\n";
    };
    auto joined = [](const std::vector<std::string> &items, const char *separator) {
        std::string text;
        for (const std::string &item : items)
            text += (text.empty() ? "" : separator) + item;
        // An empty list prints "(none)", so every caption keeps a visible value.
        return text.empty() ? std::string("(none)") : text;
    };
    line("Callsign:", s.callsign);
    line("SSID:", s.ssid);
    line("Preamb:", s.preamble);
    // A path index outside PathChoices is printed as its bare number instead of being used to
    // index the table.
    line("Beacons Wide:",
        s.path >= 0 && s.path < int(PathChoices.size()) ? std::string(PathChoices[size_t(s.path)])
                                                        : std::to_string(s.path));
    std::vector<std::string> ssids;
    // Covers the sixteen SSIDs 0 to 15. Each allowed one appears as -n, for example "-0 -7 -15".
    for (int n = 0; n < 16; ++n)
        if (s.repeatSsid[size_t(n)])
            ssids.push_back("-" + std::to_string(n));
    line("SSIDs Allowed:", joined(ssids, " "));
    std::vector<std::string> types;
    const std::pair<bool, const char *> typeFlags[] = {
        { s.repeatPositions, "Positions" },
        { s.repeatObjects, "Objects" },
        { s.repeatItems, "Itens" },
        { s.repeatTelemetry, "Telemetry" },
        { s.repeatMessages, "Messages" },
        { s.repeatOthers, "Others" },
    };
    for (const auto &[on, name] : typeFlags)
        if (on)
            types.push_back(name);
    line("Type of Packets Allowed:", joined(types, " "));
    std::vector<std::string> blocked;
    // Empty blacklist slots are skipped, so a list made only of empty entries prints "(none)".
    for (const std::string &entry : s.blackList)
        if (!entry.empty())
            blocked.push_back(entry);
    line("Blacklist:", joined(blocked, ", "));
    for (size_t n = 0; n < s.beacons.size(); ++n) {
        const DeviceSettings::Beacon &b = s.beacons[n];
        // Beacons are numbered from 1. The text follows only when it is set, for example "on,
        // every 30 min: text".
        line("Beacon " + std::to_string(n + 1) + ":",
            std::string(b.enabled ? "on" : "off") + ", every " + b.interval + " min"
                + (b.text.empty() ? "" : ": " + b.text));
    }
    line("Telemetry:", s.telemetry ? "Enable" : "Disable");
}

// The settings as one JSON object, keyed by the setting keys of the record layout.
QJsonObject settingsJson(const DeviceSettings &settings)
{
    QJsonObject json;
    // The keys come from the record layout. Constant fields hold no setting and are left out, and
    // applySetting refuses them in the same way.
    for (const RecordField &field : RecordLayout()) {
        if (field.kind == FieldKind::Constant)
            continue;
        const QString key = QString::fromUtf8(field.key.data(), qsizetype(field.key.size()));
        const std::string value = GetSetting(settings, field);
        switch (field.kind) {
        case FieldKind::Flag:
            // Flags become JSON booleans, and only the text "1" counts as true.
            json[key] = value == "1";
            break;
        case FieldKind::Number:
        case FieldKind::Index: {
            bool isInteger = false;
            // A number or index whose text is not a whole number is kept as a JSON string rather
            // than dropped. For example, "007" becomes 7, while "x" stays "x".
            const int number = QString::fromStdString(value).toInt(&isInteger);
            json[key] = isInteger ? QJsonValue(number) : QJsonValue(QString::fromStdString(value));
            break;
        }
        default:
            json[key] = QString::fromStdString(value);
        }
    }
    return json;
}

// Prints the settings as JSON or under the window's captions.
void printSettings(const DeviceSettings &settings, bool asJson, std::ostream &out)
{
    if (asJson)
        out << QJsonDocument(settingsJson(settings)).toJson().toStdString();
    else
        printSettings(settings, out);
}

// Applies one key and its value given as text; refuses unknown keys and values the window could
// not hold, naming the key.
void applySetting(DeviceSettings &settings, const std::string &key, const std::string &value)
{
    const RecordField *field = FindSetting(key);
    // Constant fields are in the layout but are refused as if unknown, so the fixed parts of a
    // record cannot be set by key.
    if (!field || field->kind == FieldKind::Constant)
        throw AppError("unknown setting \"" + key + "\"");
    SetSetting(settings, *field, value);
}

// A JSON value as the text a setting takes: true/false as 1/0, numbers in decimal.
std::string settingText(const QString &key, const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool() ? "1" : "0";
    if (value.isString())
        return utf8(value.toString());
    if (value.isDouble()) {
        const double number = value.toDouble();
        // Only whole numbers pass: 5.0 gives "5", while 5.5 falls through to the error. Arrays,
        // objects and null are refused as well.
        if (number == double(qint64(number)))
            return std::to_string(qint64(number));
    }
    throw AppError(utf8(key) + " takes a text, a whole number or true/false");
}

QCommandLineOption jsonOption()
{
    return QCommandLineOption(
        QStringLiteral("json"), QStringLiteral("Print a JSON object keyed by setting keys."));
}

int show(const QStringList &arguments, Io &io)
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
    // Exactly one file is taken. Thanks to ParseAsOptions, --json may stand before or after it.
    if (parser.positionalArguments().size() != 1)
        return badUsage(io, usage, "give one configuration file");
    return guarded(io, [&] {
        printSettings(
            loadSettingsFile(parser.positionalArguments()[0]), parser.isSet(json), io.out);
        return int(ExitOk);
    });
}

int make(const QStringList &arguments, Io &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes a configuration file from a JSON object of settings (as 'show --json' prints "
        "it). Settings left out take the program's start values."));
    const QCommandLineOption from(
        QStringLiteral("from"), QStringLiteral("The settings."), QStringLiteral("SETTINGS.json"));
    parser.addOption(from);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The .cfg file to write."),
        QStringLiteral("FILE.cfg"));
    const QString usage = QStringLiteral("make");
    if (auto done = parse(parser, usage, arguments, io))
        return *done;
    if (parser.positionalArguments().size() != 1)
        return badUsage(io, usage, "give one configuration file to write");
    if (!parser.isSet(from))
        return badUsage(io, usage, "--from SETTINGS.json is needed");
    return guarded(io, [&] {
        QFile input(parser.value(from));
        // An input file that cannot be opened is a file failure (exit 2). A file that opens but
        // holds no JSON object is bad input (exit 1).
        if (!input.open(QIODevice::ReadOnly))
            throw FailureError("Unable to open file \"" + utf8(parser.value(from)) + "\"");
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(input.readAll(), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            throw AppError(utf8(parser.value(from)) + ": not a JSON object of settings"
                + (error.error != QJsonParseError::NoError ? " (" + utf8(error.errorString()) + ")"
                                                           : std::string()));
        // Starts from default settings, so keys missing from the JSON keep the start values. Keys
        // are applied in the object's key order, and the first refused key throws before anything
        // is saved.
        DeviceSettings settings;
        const QJsonObject object = document.object();
        for (auto it = object.begin(); it != object.end(); ++it)
            applySetting(settings, utf8(it.key()), settingText(it.key(), it.value()));
        saveSettingsFile(parser.positionalArguments()[0], settings);
        return int(ExitOk);
    });
}

int set(const QStringList &arguments, Io &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Changes settings in a configuration file, or writes a new one from the start "
        "values. Keys are those of 'show --json'; flags take 1/0 or true/false."));
    parser.addPositionalArgument(
        QStringLiteral("file"), QStringLiteral("The .cfg file."), QStringLiteral("FILE.cfg"));
    parser.addPositionalArgument(QStringLiteral("settings"),
        QStringLiteral("Settings to change, e.g. callsign=PY1ABC."),
        QStringLiteral("key=value..."));
    const QString usage = QStringLiteral("set");
    if (auto done = parse(parser, usage, arguments, io))
        return *done;
    const QStringList rest = parser.positionalArguments();
    if (rest.size() < 2)
        return badUsage(io, usage, "give a configuration file and at least one key=value");
    return guarded(io, [&] {
        const QString file = rest[0];
        // A missing file is not an error here: a new one is written from the start values. An
        // existing file must load, or nothing is written.
        DeviceSettings settings
            = QFileInfo::exists(file) ? loadSettingsFile(file) : DeviceSettings {};
        for (const QString &assignment : rest.mid(1)) {
            const qsizetype equals = assignment.indexOf(QLatin1Char('='));
            // equals <= 0 refuses both an assignment with no "=" (-1) and one with an empty key
            // (0). Only the first "=" splits, so "k=a=b" gives key k and value "a=b".
            if (equals <= 0)
                throw AppError("\"" + utf8(assignment) + "\" is not key=value");
            const std::string key = utf8(assignment.left(equals));
            std::string value = utf8(assignment.mid(equals + 1));
            const RecordField *field = FindSetting(key);
            // true and false are rewritten to 1 and 0 only for flag fields; other fields get the
            // word as text. An unknown key falls through to applySetting, which names it.
            if (field && field->kind == FieldKind::Flag && (value == "true" || value == "false"))
                value = value == "true" ? "1" : "0";
            applySetting(settings, key, value);
        }
        // The file is saved once, after every assignment has been applied, so a refused assignment
        // leaves the file as it was.
        saveSettingsFile(file, settings);
        return int(ExitOk);
    });
}

// ---- The device ---------------------------------------------------------------------------------

// Drives one exchange of the engine the window uses, without a window: collects what it reports
// and waits for its end.
class HeadlessExchange : public ExchangeObserver
{
public:
    explicit HeadlessExchange(std::ostream *progress)
        : m_progress(progress)
    {
        // Incoming bytes are handed to the engine's takeReceivedData here. m_engine is already
        // constructed when this body runs, because member initialisers come first.
        QObject::connect(&m_serial, &SerialComponent::rxData, &m_engine,
            [this] { m_engine.takeReceivedData(); });
    }

    // Runs a read. Returns the settings the device sent; throws AppError (bad input) or
    // FailureError with the message the window would show.
    DeviceSettings read(const QString &port)
    {
        run([&] { m_engine.startRead(port); });
        // A read counts as done only if applyRecord ran. Otherwise the last message shown becomes
        // the failure text.
        if (!m_applied)
            throw FailureError(m_outcome);
        return m_settings;
    }

    void upload(const QString &port, const DeviceSettings &settings)
    {
        // The window checks the callsign as its edit shows it.
        run([&] { m_engine.startUpload(port, settings.callsign, BuildRecord(settings)); });
        // A refused callsign is bad input (exit 1). Any other outcome except success is a failure
        // (exit 2).
        if (m_outcome == ExchangeTexts::callsignInvalid)
            throw AppError(m_outcome);
        if (m_outcome != ExchangeTexts::uploadSucceeded)
            throw FailureError(m_outcome);
    }

private:
    void run(const std::function<void()> &start)
    {
        try {
            start();
        } catch (const AppError &e) {
            throw FailureError(e.what()); // the port could not be opened
        }
        // isRunning is checked first. If the exchange ended inside start, its quit came before
        // exec, and exec would not return.
        if (m_engine.isRunning())
            m_loop.exec();
        // A reported error outranks the outcome message. Any error at all makes the run fail, even
        // after a record was applied.
        if (!m_error.empty())
            throw FailureError(m_error);
    }

    void exchangeStarted(int progressMaximum) override { m_maximum = progressMaximum; }

    void progressChanged(int position) override
    {
        // Only an upload's progress is worth a bar; a read's jumps from 0 to full.
        if (!m_progress || m_maximum <= DeviceExchange::readProgressMaximum)
            return;
        const int width = 40;
        // Uses integer cells out of 40. For example, position 150 of 600 fills 150 * 40 / 600 = 10
        // cells. The leading \r redraws the bar on the same line.
        const int filled = m_maximum > 0 ? position * width / m_maximum : 0;
        *m_progress << "\r[" << std::string(size_t(filled), '#')
                    << std::string(size_t(width - filled), ' ') << "] " << position << "/"
                    << m_maximum << " characters" << std::flush;
        m_barShown = true;
    }

    // Only the last message is kept, and read and upload judge the exchange by that message alone.
    void showMessage(const std::string &text) override { m_outcome = text; }

    void applyRecord(const std::string &record) override
    {
        m_settings = ParseRecord(record, DeviceSettings {});
        m_applied = true;
    }

    void reportError(const std::string &message) override { m_error = message; }

    void exchangeEnded() override
    {
        // The bar's line is ended only when a bar was drawn, so the success text that upload
        // writes to err starts on a line of its own.
        if (m_barShown)
            *m_progress << "\n" << std::flush;
        m_loop.quit();
    }

    std::ostream *m_progress;
    SerialComponent m_serial;
    ReceiveBuffer m_buffer;
    // Declared after m_serial and m_buffer, which it is built from, so both are constructed before
    // it and destroyed after it.
    DeviceExchange m_engine { m_serial, m_buffer, *this };
    QEventLoop m_loop;
    int m_maximum = 0;
    bool m_barShown = false;
    bool m_applied = false;
    DeviceSettings m_settings;
    std::string m_outcome;
    std::string m_error;
};

QCommandLineOption portOption()
{
    return QCommandLineOption(QStringLiteral("port"),
        QStringLiteral("The serial device, e.g. /dev/ttyUSB0."), QStringLiteral("PATH"));
}

int read(const QStringList &arguments, Io &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Reads the settings from the device: opens the port, collects what the device sends "
        "for three seconds, and prints the settings or saves them to a file."));
    const QCommandLineOption port = portOption();
    const QCommandLineOption output(QStringList { "o", "output" },
        QStringLiteral("Save the settings to this .cfg file."), QStringLiteral("FILE.cfg"));
    const QCommandLineOption json = jsonOption();
    parser.addOptions({ port, output, json });
    const QString usage = QStringLiteral("read");
    if (auto done = parse(parser, usage, arguments, io))
        return *done;
    if (!parser.isSet(port))
        return badUsage(io, usage, "--port PATH is needed");
    // read takes no positional arguments. The file to save to is given with -o instead.
    if (!parser.positionalArguments().isEmpty())
        return badUsage(
            io, usage, "unexpected argument '" + utf8(parser.positionalArguments()[0]) + "'");
    return guarded(io, [&] {
        // nullptr is passed for the progress stream because a read draws no bar.
        HeadlessExchange exchange(nullptr);
        const DeviceSettings settings = exchange.read(parser.value(port));
        // With -o the settings are saved, and --json has no effect. Without -o they are printed.
        if (parser.isSet(output))
            saveSettingsFile(parser.value(output), settings);
        else
            printSettings(settings, parser.isSet(json), io.out);
        return int(ExitOk);
    });
}

int upload(const QStringList &arguments, Io &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Uploads the settings of a configuration file to the device: handshake, then the "
        "record one character every 5 ms."));
    const QCommandLineOption port = portOption();
    parser.addOption(port);
    parser.addPositionalArgument(
        QStringLiteral("file"), QStringLiteral("The .cfg file."), QStringLiteral("FILE.cfg"));
    const QString usage = QStringLiteral("upload");
    if (auto done = parse(parser, usage, arguments, io))
        return *done;
    if (!parser.isSet(port))
        return badUsage(io, usage, "--port PATH is needed");
    if (parser.positionalArguments().size() != 1)
        return badUsage(io, usage, "give one configuration file");
    return guarded(io, [&] {
        // The file is loaded before the port is touched, so a file that fails to load never starts
        // an exchange.
        const DeviceSettings settings = loadSettingsFile(parser.positionalArguments()[0]);
        HeadlessExchange exchange(io.errIsTerminal ? &io.err : nullptr);
        exchange.upload(parser.value(port), settings);
        // The success text goes to err, keeping out free for results.
        io.err << ExchangeTexts::uploadSucceeded << "\n";
        return int(ExitOk);
    });
}

struct Subcommand
{
    const char *name;
    const char *summary;
    int (*run)(const QStringList &, Io &);
};

// This table's order is both the order of the help listing and the order of the lookup in RunCli.
const Subcommand subcommands[] = {
    { "ports", "list the system's serial ports", ports },
    { "show", "print the settings a configuration file holds", show },
    { "make", "write a configuration file from a JSON object of settings", make },
    { "set", "change settings in a configuration file", set },
    { "read", "read the settings from the device", read },
    { "upload", "upload a configuration file's settings to the device", upload },
    { "beacon", "print a position, object, status or bulletin beacon text", beacon },
};

void programHelp(std::ostream &out)
{
    out << "Usage: vantrel-cli COMMAND [options]\n"
           "Command-line companion of the Vantrel digipeater configurator.\n\nCommands:\n";
    for (const Subcommand &c : subcommands) {
        std::string name = c.name;
        // Names are padded to 8 columns so the summaries line up. Every name here has at most 6
        // characters.
        name.resize(8, ' ');
        out << "  " << name << "  " << c.summary << "\n";
    }
    out << "\n'vantrel-cli COMMAND --help' describes a command.\n"
           "Exit status: 0 success, 1 bad input, 2 device or file failure.\n";
}

} // namespace

int RunCli(const QStringList &arguments, std::ostream &out, std::ostream &err, bool errIsTerminal)
{
    Io io { out, err, errIsTerminal };
    // arguments[0] is the program itself. The command is the next word, and it is empty when
    // absent.
    const QString command = arguments.size() > 1 ? arguments[1] : QString();
    if (command == QLatin1String("--help") || command == QLatin1String("-h")
        || command == QLatin1String("help")) {
        programHelp(out);
        return ExitOk;
    }
    // --version is recognised only as the first word, in place of a command.
    if (command == QLatin1String("--version")) {
        out << "vantrel-cli 2.0\n";
        return ExitOk;
    }
    for (const Subcommand &c : subcommands)
        if (command == QLatin1String(c.name))
            return c.run(QStringList { arguments[0] } + arguments.mid(2), io);
    // For an empty or unknown command, the message and then the whole command list go to err, and
    // the result is ExitBadInput.
    err << (command.isEmpty() ? std::string("vantrel-cli: a command is needed.\n")
                              : "vantrel-cli: unknown command '" + utf8(command) + "'.\n");
    programHelp(err);
    return ExitBadInput;
}
