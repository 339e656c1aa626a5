// vantrel-cli subcommands. Each has its own option parser and --help; results go alone to
// standard output, errors to standard error in the words the windows use.
#include "cli/clicommands.h"

#include "app/apperror.h"
#include "beacons/beacontexts.h"
#include "seriallink/serialcomponent.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <functional>
#include <optional>

namespace {

std::string utf8(const QString &text)
{
    return text.toStdString();
}

struct Io
{
    std::ostream &out;
    std::ostream &err;
};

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

// Parses a subcommand's arguments. Returns an exit code when the command is done already
// (--help shown, or the arguments were refused).
std::optional<int> parse(
    QCommandLineParser &parser, const QString &usageName, const QStringList &arguments, Io &io)
{
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption help = parser.addHelpOption();
    if (!parser.parse(arguments)) {
        io.err << "vantrel-cli " << utf8(usageName) << ": " << utf8(parser.errorText()) << "\n"
               << "Try 'vantrel-cli " << utf8(usageName) << " --help'.\n";
        return ExitBadInput;
    }
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        text.replace(QRegularExpression(QStringLiteral("^Usage: \\S+")),
            QStringLiteral("Usage: vantrel-cli ") + usageName);
        io.out << utf8(text);
        return ExitOk;
    }
    return std::nullopt;
}

int badUsage(Io &io, const QString &usageName, const std::string &problem)
{
    io.err << "vantrel-cli " << utf8(usageName) << ": " << problem << "\n"
           << "Try 'vantrel-cli " << utf8(usageName) << " --help'.\n";
    return ExitBadInput;
}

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
        io.err << e.what() << "\n";
        return ExitBadInput;
    }
}

QCommandLineOption textOption(const char *name, const char *description, const QString &initial)
{
    QCommandLineOption option(QString::fromLatin1(name), QString::fromLatin1(description),
        QStringLiteral("text"), initial);
    return option;
}

// The options that the position and object generators share.
struct PlaceOptions
{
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
    QList<QCommandLineOption> all() const { return { lat, lon, symbol, comment }; }
};

// Parses a beacon generator's options; returns an exit code when the command is done already.
std::optional<int> parseGenerator(
    QCommandLineParser &parser, const QString &usage, const QStringList &arguments, Io &io)
{
    if (auto done = parse(parser, usage, arguments, io))
        return done;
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
    const PlaceOptions place(Initial::positionSymbol);
    parser.addOptions(place.all());
    if (auto done = parseGenerator(parser, QStringLiteral("beacon position"), arguments, io))
        return *done;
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
    const auto name = textOption("name", "Object name, 3 to 9 characters.", Initial::objectName);
    const PlaceOptions place(Initial::objectSymbol);
    parser.addOption(name);
    parser.addOptions(place.all());
    if (auto done = parseGenerator(parser, QStringLiteral("beacon object"), arguments, io))
        return *done;
    return emitBeacon(
        [&] {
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
    if (!bulletinIds.match(parser.value(id)).hasMatch())
        return badUsage(io, usage, "--id must be one of BLN0 to BLN9");
    io.out << BuildBulletin(utf8(parser.value(id)), utf8(rest.isEmpty() ? QString() : rest[0]))
           << "\n";
    return ExitOk;
}

int beacon(const QStringList &arguments, Io &io)
{
    const std::pair<const char *, int (*)(const QStringList &, Io &)> kinds[] = {
        { "position", beaconPosition },
        { "object", beaconObject },
        { "status", beaconStatus },
        { "bulletin", beaconBulletin },
    };
    const QString kind = arguments.size() > 1 ? arguments[1] : QString();
    for (const auto &[name, run] : kinds)
        if (kind == QLatin1String(name))
            return run(QStringList { arguments[0] } + arguments.mid(2), io);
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
    const QString list = SerialComponent::listPorts();
    if (!list.isEmpty())
        io.out << utf8(list.split(QLatin1Char(',')).join(QLatin1Char('\n'))) << "\n";
    return ExitOk;
}

struct Subcommand
{
    const char *name;
    const char *summary;
    int (*run)(const QStringList &, Io &);
};

const Subcommand subcommands[] = {
    { "ports", "list the system's serial ports", ports },
    { "beacon", "print a position, object, status or bulletin beacon text", beacon },
};

void programHelp(std::ostream &out)
{
    out << "Usage: vantrel-cli COMMAND [options]\n"
           "Command-line companion of the Vantrel digipeater configurator.\n\nCommands:\n";
    for (const Subcommand &c : subcommands) {
        std::string name = c.name;
        name.resize(8, ' ');
        out << "  " << name << "  " << c.summary << "\n";
    }
    out << "\n'vantrel-cli COMMAND --help' describes a command.\n"
           "Exit status: 0 success, 1 bad input, 2 device or file failure.\n";
}

} // namespace

int RunCli(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    Io io { out, err };
    const QString command = arguments.size() > 1 ? arguments[1] : QString();
    if (command == QLatin1String("--help") || command == QLatin1String("-h")
        || command == QLatin1String("help")) {
        programHelp(out);
        return ExitOk;
    }
    if (command == QLatin1String("--version")) {
        out << "vantrel-cli 2.0\n";
        return ExitOk;
    }
    for (const Subcommand &c : subcommands)
        if (command == QLatin1String(c.name))
            return c.run(QStringList { arguments[0] } + arguments.mid(2), io);
    err << (command.isEmpty() ? std::string("vantrel-cli: a command is needed.\n")
                              : "vantrel-cli: unknown command '" + utf8(command) + "'.\n");
    programHelp(err);
    return ExitBadInput;
}
