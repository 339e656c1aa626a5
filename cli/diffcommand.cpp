// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli diff: the settings that differ between two configurations, each a .cfg file or the
// device on a port, compared setting by setting in layout order. Exits like diff(1): 0 equal,
// 1 different, 2 trouble.
#include "cli/commands.h"
#include "cli/differenceview.h"
#include "cli/headlessexchange.h"
#include "cli/settingsfile.h"

#include <vector>

namespace {

// One side of the comparison, in the order it was given.
struct Operand
{
    QString name; // a file, or the port's path
    bool isPort = false;
};

// The operands in command-line order: the parser keeps files and ports apart, so walk the
// arguments once more to interleave them as given.
std::vector<Operand> operandsInOrder(
    const QStringList &arguments, const QCommandLineParser &parser, const QCommandLineOption &port)
{
    const QStringList ports = parser.values(port);
    const QStringList files = parser.positionalArguments();
    qsizetype nextPort = 0;
    qsizetype nextFile = 0;
    std::vector<Operand> operands;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const bool isOption = !optionsEnded && argument.startsWith(QLatin1Char('-'))
            && argument != QLatin1String("-");
        if (!isOption) {
            if (nextFile < files.size())
                operands.push_back({ files[nextFile++], false });
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--port")
            || argument.startsWith(QLatin1String("--port="))) {
            if (nextPort < ports.size())
                operands.push_back({ ports[nextPort++], true });
            i += argument == QLatin1String("--port") ? 1 : 0;
        }
    }
    return operands;
}

// The record one side holds; a damaged one is refused naming its side and the setting, as
// loading a file for show does (the device's read does the same on its own).
std::string recordOf(const Operand &operand)
{
    if (operand.isPort)
        return HeadlessExchange(nullptr).readRecord(operand.name);
    const std::string name = ArgumentBytes(operand.name);
    std::string record = loadRecordFile(name);
    try {
        ParseRecord(record, DeviceSettings {});
    } catch (const SettingConversionError &e) {
        throw FailureError(name + ": " + e.key() + ": " + e.what());
    }
    return record;
}

} // namespace

int RunDiff(const QStringList &arguments, Io &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Prints the settings that differ between A and B, one a line: the setting's key, then "
        "its value in A and in B, each quoted (\\\" and \\\\ escaped, control bytes as \\xNN). "
        "A and B are each a .cfg file or --port PATH, the device (read as 'read' does).\n"
        "Exit status: 0 when equal, 1 when different, 2 on any trouble."));
    const QCommandLineOption port = portOption();
    parser.addOption(port);
    parser.addPositionalArgument(
        QStringLiteral("A"), QStringLiteral("A .cfg file, or --port PATH."), QStringLiteral("A"));
    parser.addPositionalArgument(
        QStringLiteral("B"), QStringLiteral("A .cfg file, or --port PATH."), QStringLiteral("B"));
    const QString usage = QStringLiteral("diff");
    if (auto done = parse(parser, usage, arguments, io))
        return asTrouble(*done);
    const std::vector<Operand> operands = operandsInOrder(arguments, parser, port);
    if (operands.size() != 2)
        return asTrouble(badUsage(io, usage, "give two configurations: files or --port PATH"));
    return guardedAnswer(io, [&] {
        const std::string first = recordOf(operands[0]);
        const std::string second = recordOf(operands[1]);
        const std::vector<SettingDifference> differences = DiffRecords(first, second);
        printDifferences(differences, io.out);
        return differences.empty() ? int(ExitOk) : int(ExitFound);
    });
}
