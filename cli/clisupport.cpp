// The plumbing the vantrel-cli commands share; see clisupport.h.
#include "cli/clisupport.h"

#include "app/qtbytes.h"

#include <QRegularExpression>

std::optional<int> parse(
    QCommandLineParser &parser, const QString &usageName, const QStringList &arguments, Io &io)
{
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption help = parser.addHelpOption();
    if (!parser.parse(arguments))
        return badUsage(io, usageName, BytesFromQString(parser.errorText()));
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        text.replace(QRegularExpression(QStringLiteral("^Usage: \\S+")),
            QStringLiteral("Usage: vantrel-cli ") + usageName);
        io.out << BytesFromQString(text);
        return ExitOk;
    }
    return std::nullopt;
}

int badUsage(Io &io, const QString &usageName, const std::string &problem)
{
    const std::string name = BytesFromQString(usageName);
    io.err << "vantrel-cli " << name << ": " << problem << "\n"
           << "Try 'vantrel-cli " << name << " --help'.\n";
    return ExitBadInput;
}

std::optional<int> refuseArguments(
    const QCommandLineParser &parser, const QString &usageName, Io &io)
{
    if (parser.positionalArguments().isEmpty())
        return std::nullopt;
    return badUsage(io, usageName,
        "unexpected argument '" + BytesFromQString(parser.positionalArguments()[0]) + "'");
}

int guarded(Io &io, const std::function<int()> &body)
{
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

QCommandLineOption portOption()
{
    return QCommandLineOption(QStringLiteral("port"),
        QStringLiteral("The serial device, e.g. /dev/ttyUSB0."), QStringLiteral("PATH"));
}

QCommandLineOption jsonOption()
{
    return QCommandLineOption(
        QStringLiteral("json"), QStringLiteral("Print a JSON object keyed by setting keys."));
}
