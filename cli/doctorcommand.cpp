// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli doctor: a preflight of the machine and, with --port, of the device. One line per
// check, ok, warn or fail, with a fix for each warn and fail; exit status 2 when a check fails.
#include "app/core/textfuncs.h"
#include "cli/commands.h"
#include "cli/headlessexchange.h"
#include "seriallink/device/portsystem.h"

namespace {

// The lines after "Could not open device PATH": the reason, then "Fix: ...".
CheckResult openFailure(const std::string &port, const std::string &message)
{
    const std::size_t reasonAt = message.find('\n');
    std::string reason = reasonAt == std::string::npos ? message : message.substr(reasonAt + 1);
    std::string fix = "`vantrel-cli read --port " + ShellQuoted(port) + "` shows what happens.";
    if (const std::size_t fixAt = reason.find("\nFix: "); fixAt != std::string::npos) {
        fix = reason.substr(fixAt + 6);
        reason.erase(fixAt);
    }
    if (!reason.empty() && reason.back() == '.')
        reason.pop_back();
    return { CheckStatus::Fail, EscapeControlBytes(port) + " does not open: " + reason, fix };
}

// Opens the port and reads as `read` does: one open, so the board resets once.
std::vector<CheckResult> deviceChecks(const QString &port)
{
    const std::string path = ArgumentBytes(port);
    const std::string shownPath = EscapeControlBytes(path);
    try {
        HeadlessExchange exchange(nullptr);
        const DeviceSettings settings = exchange.read(port);
        return { { CheckStatus::Ok, shownPath + " opens", {} },
            { CheckStatus::Ok,
                "a read found settings (callsign " + EscapeControlBytes(settings.callsign) + ")",
                {} } };
    } catch (const AppError &e) {
        const std::string message = e.what();
        if (message.rfind("Could not open device ", 0) == 0)
            return { openFailure(path, message) };
        return { { CheckStatus::Ok, shownPath + " opens", {} },
            { CheckStatus::Fail, "a read found no settings: " + message,
                "check the cable and that the board is powered and runs the Vantrel firmware; "
                "opening the port resets the board (DTR), which then sends its settings." } };
    }
}

} // namespace

int RunDoctor(const QStringList &arguments, Io &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Checks what keeps serial ports from working: ports present, group membership, "
        "ModemManager, brltty, lock files; with --port, that the port opens and a read finds "
        "settings. Exit status 2 when a check fails. Names are printed escaped, and the "
        "commands in fixes quote them for the shell."));
    const QCommandLineOption port = portOption();
    parser.addOption(port);
    const QString usage = QStringLiteral("doctor");
    if (auto done = parse(parser, usage, arguments, io))
        return *done;
    if (auto done = refuseArguments(parser, usage, io))
        return *done;
    if (parser.isSet(port) && parser.value(port).isEmpty())
        return badUsage(io, usage, "--port needs a device path");
    const QString path = parser.value(port);
    std::vector<CheckResult> checks = RunDoctorChecks(ArgumentBytes(path));
    const bool present = checks.front().status != CheckStatus::Fail;
    if (!path.isEmpty() && present) {
        for (CheckResult &c : deviceChecks(path))
            checks.push_back(std::move(c));
    }
    bool failed = false;
    for (const CheckResult &c : checks) {
        io.out << TerminalText(FormatCheck(c)) << "\n";
        failed = failed || c.status == CheckStatus::Fail;
    }
    return failed ? ExitFailure : ExitOk;
}
