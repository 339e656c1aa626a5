// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli beacon KIND: prints a position, object, status or bulletin beacon text, built as the
// generator windows build it. Omitted options take the windows' initial values.
#include "app/device/qtbytes.h"
#include "beacons/core/beacontexts.h"
#include "beacons/core/coordinates.h"
#include "cli/commands.h"

namespace {

// The generator windows' initial values, which omitted options take.
namespace Initial {
const QString latitude = QStringLiteral("-23.12345");
const QString longitude = QStringLiteral("-50.12345");
const QString positionSymbol = QStringLiteral("/#");
const QString objectSymbol = QStringLiteral("/E");
const QString objectName = QStringLiteral("OBJTEST");
const QString comment = QStringLiteral("digipeater beacon example");
const QString bulletinId = QStringLiteral("BLN0");
} // namespace Initial

// Coordinates are taken as maps and GPS tools give them (-23.5505199), with more digits than the
// windows' edits hold; the number they stand for is read and formatted exactly as the windows do
// it. The limit only keeps the exact decimal reading small.
constexpr size_t coordinateLimit = 32;

// Prints a generated beacon, or the refusal or error that stopped it.
int emitBeacon(const std::function<BeaconResult()> &build, Io &io)
{
    try {
        const BeaconResult result = build();
        if (!result.isGenerated()) {
            io.err << result.refusal() << "\n";
            return ExitBadInput;
        }
        io.out << result.beacon() << "\n";
        return ExitOk;
    } catch (const AppError &e) {
        io.err << TerminalText(e.what()) << "\n";
        return ExitBadInput;
    }
}

// Refuses what the generator window's edit could not hold: control characters, or more
// characters than the edit takes.
std::string checked(const std::string &text, std::string_view label, size_t limit)
{
    if (const std::string problem = GeneratorInputProblem(label, text, limit); !problem.empty())
        throw AppError(problem);
    return text;
}

// A coordinate that does not convert is refused in the words the window uses, but quoting it as
// typed: the window shows its edit with "." turned into ",", a terminal shows what was typed.
std::string asTypedCoordinate(const std::string &text)
{
    try {
        ParseCoordinate(NormaliseCoordinateText(text));
    } catch (const AppError &) {
        throw AppError("\"" + text + "\" is an invalid float");
    }
    return text;
}

std::string optionText(
    const QCommandLineParser &parser, const QCommandLineOption &option, size_t limit)
{
    const QString name = option.names().constFirst();
    return checked(ArgumentBytes(parser.value(option)), "--" + BytesFromQString(name), limit);
}

QCommandLineOption textOption(const char *name, const char *description, const QString &initial)
{
    return QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(description),
        QStringLiteral("text"), initial);
}

// The options that the position and object generators share.
struct PlaceOptions
{
    QCommandLineOption lat = textOption("lat",
        "Latitude in decimal degrees, south negative, as precise as a map gives it (up to 32 "
        "characters).",
        Initial::latitude);
    QCommandLineOption lon = textOption("lon",
        "Longitude in decimal degrees, west negative, as precise as a map gives it (up to 32 "
        "characters).",
        Initial::longitude);
    QCommandLineOption symbol;
    QCommandLineOption comment
        = textOption("comment", "Comment after the position.", Initial::comment);

    explicit PlaceOptions(const QString &initialSymbol)
        : symbol(textOption("symbol",
            "Symbol table and symbol code, two printable ASCII characters.", initialSymbol))
    {
    }
    QList<QCommandLineOption> all() const { return { lat, lon, symbol, comment }; }
    PositionBeaconInput values(const QCommandLineParser &parser) const
    {
        PositionBeaconInput input { optionText(parser, lat, coordinateLimit),
            optionText(parser, lon, coordinateLimit),
            optionText(parser, symbol, GeneratorLimits::symbol),
            optionText(parser, comment, GeneratorLimits::comment) };
        // Converted in the generators' order: the latitude first.
        asTypedCoordinate(input.latitude);
        asTypedCoordinate(input.longitude);
        return input;
    }
};

// Parses a beacon generator's options; returns an exit code when the command is done already.
std::optional<int> parseGenerator(
    QCommandLineParser &parser, const QString &usage, const QStringList &arguments, Io &io)
{
    if (auto done = parse(parser, usage, arguments, io))
        return done;
    return refuseArguments(parser, usage, io);
}

int beaconPosition(const QStringList &arguments, Io &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints an APRS position report without timestamp."));
    const PlaceOptions place(Initial::positionSymbol);
    parser.addOptions(place.all());
    if (auto done = parseGenerator(parser, QStringLiteral("beacon position"), arguments, io))
        return *done;
    return emitBeacon([&] { return BuildPositionBeacon(place.values(parser)); }, io);
}

int beaconObject(const QStringList &arguments, Io &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints an APRS object report."));
    const auto name = textOption("name", "Object name, 3 to 9 characters.", Initial::objectName);
    const PlaceOptions place(Initial::objectSymbol);
    parser.addOption(name);
    parser.addOptions(place.all());
    if (auto done = parseGenerator(parser, QStringLiteral("beacon object"), arguments, io))
        return *done;
    return emitBeacon(
        [&] {
            const PositionBeaconInput at = place.values(parser);
            return BuildObjectBeacon({ optionText(parser, name, GeneratorLimits::objectName),
                at.latitude, at.longitude, at.symbol, at.comment });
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
    return guarded(io, [&] {
        io.out << BuildStatusBeacon(checked(ArgumentBytes(rest.value(0, Initial::comment)),
            "the status text", GeneratorLimits::comment))
               << "\n";
        return int(ExitOk);
    });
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
    const std::string identifier = ArgumentBytes(parser.value(id));
    if (!IsBulletinIdentifier(identifier))
        return badUsage(io, usage, "--id must be one of BLN0 to BLN9");
    return guarded(io, [&] {
        io.out << BuildBulletin(identifier,
            checked(ArgumentBytes(rest.value(0)), "the message", GeneratorLimits::comment))
               << "\n";
        return int(ExitOk);
    });
}

void kindsHelp(std::ostream &out)
{
    out << "Usage: vantrel-cli beacon KIND [options]\n"
           "Prints a beacon text, built as the generator windows build it.\n\n"
           "Kinds:\n"
           "  position   --lat TEXT --lon TEXT [--symbol XY] [--comment TEXT]\n"
           "  object     --name TEXT --lat TEXT --lon TEXT [--symbol XY] [--comment TEXT]\n"
           "  status     [TEXT]\n"
           "  bulletin   [--id BLN0..BLN9] [TEXT]\n\n"
           "Omitted options take the windows' initial values. "
           "'vantrel-cli beacon KIND --help' tells more.\n";
}

} // namespace

int RunBeacon(const QStringList &arguments, Io &io)
{
    const std::pair<const char *, CliCommand> kinds[] = {
        { "position", beaconPosition },
        { "object", beaconObject },
        { "status", beaconStatus },
        { "bulletin", beaconBulletin },
    };
    const QString kind = arguments.value(1);
    for (const auto &[name, run] : kinds)
        if (kind == QLatin1String(name))
            return run(QStringList { arguments[0] } + arguments.mid(2), io);
    if (kind == QLatin1String("--help") || kind == QLatin1String("-h")) {
        kindsHelp(io.out);
        return ExitOk;
    }
    return badUsage(io, QStringLiteral("beacon"),
        kind.isEmpty() ? std::string("which beacon? position, object, status or bulletin")
                       : "unknown beacon kind '" + TerminalText(ArgumentBytes(kind)) + "'");
}
