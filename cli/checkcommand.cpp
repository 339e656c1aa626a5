// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli check: the settings check on a .cfg file or on what the device holds, one finding a
// line. Exits 0 when clean, 1 with findings, 2 when the settings could not be read.
#include "cli/commands.h"
#include "cli/headlessexchange.h"
#include "cli/settingsfile.h"
#include "config/core/settingscheck.h"

// Every way this command ends goes through asTrouble or guardedAnswer, both of which keep exit
// statuses 0 and 1 for the check itself. Usage refusals, help output and failures to read the
// settings all take that route.
int RunCheck(const QStringList &arguments, Io &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Checks settings for what would make the digipeater refuse them or misbehave on the "
        "air: a callsign the upload refuses or that is no AX.25 call, blacklist entries that "
        "match no callsign, enabled beacon texts that APRS receivers would misread (among them a "
        "\"{\" that receivers take for a message number, a message text over 67 characters or "
        "an id over 5, \"|\" and \"~\" in status and message texts, and Mic-E, whose latitude "
        "would come from the destination address the device sets), a telemetry flag that hides "
        "the settings from reads. Prints one finding a line: key, error or warning, reason.\n"
        "Exit status: 0 when clean, 1 with findings, 2 when the settings could not be read."));
    const QCommandLineOption port = portOption();
    parser.addOption(port);
    parser.addPositionalArgument(QStringLiteral("file"),
        QStringLiteral("A .cfg file; or give --port PATH to check the device."),
        QStringLiteral("FILE.cfg"));
    const QString usage = QStringLiteral("check");
    if (auto done = parse(parser, usage, arguments, io))
        return asTrouble(*done);
    const QStringList files = parser.positionalArguments();
    // Exactly one source is allowed. values(port) counts each --port given. One file gives 1 + 0,
    // and one --port gives 0 + 1. A file together with --port, or --port given twice, sums to 2
    // and is refused. No source at all gives 0 and is refused too.
    if (files.size() + parser.values(port).size() != 1)
        return asTrouble(badUsage(io, usage, "give one configuration file or --port PATH"));
    return guardedAnswer(io, [&] {
        // With --port the settings come from the device, otherwise from the file. Either way the
        // same check runs on them afterwards.
        const DeviceSettings settings = parser.isSet(port)
            ? HeadlessExchange(nullptr).read(parser.value(port))
            : loadSettingsFile(ArgumentBytes(files[0]));
        const std::vector<SettingFinding> findings = CheckSettings(settings);
        // Each finding is one line in the form "key: severity: reason", in the order CheckSettings
        // returns them.
        for (const SettingFinding &f : findings)
            io.out << f.key << ": " << FindingSeverityName(f.severity) << ": " << f.reason << "\n";
        // A warning alone is enough for ExitFound. Only an empty list of findings, whatever their
        // severities would be, gives ExitOk.
        return findings.empty() ? int(ExitOk) : int(ExitFound);
    });
}
