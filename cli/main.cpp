// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli: read, show, edit and upload digipeater settings, and build beacon texts, from a
// terminal. This file holds the command table and the program's help; each command lives in its
// own file (see commands.h). Results go alone to standard output, errors to standard error in the
// words the windows use.
#include "app/core/version.h"
#include "app/device/qtbytes.h"
#include "cli/commands.h"
#include "cli/console.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <iostream>

namespace {

struct Subcommand
{
    const char *name;
    const char *summary;
    CliCommand run;
};

const Subcommand subcommands[] = {
    { "ports", "list the system's serial ports", RunPorts },
    { "show", "print the settings a configuration file holds", RunShow },
    { "make", "write a configuration file from a JSON object of settings", RunMake },
    { "set", "change settings in a configuration file", RunSet },
    { "read", "read the settings from the device", RunRead },
    { "upload", "upload a configuration file's record to the device, byte for byte", RunUpload },
    { "diff", "show the settings that differ between two files or a file and the device", RunDiff },
    { "check", "check settings for what the device or APRS receivers would not take", RunCheck },
    { "beacon", "print a position, object, status or bulletin beacon text", RunBeacon },
    { "doctor", "check the machine and a port for what stops serial links", RunDoctor },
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
           "Exit status: 0 success, 1 bad input, 2 device or file failure; diff and check\n"
           "answer 1 for different settings or findings, and 2 for any trouble.\n"
           "Settings nobody changes keep their bytes: set, make, read -o and upload carry\n"
           "every byte a file or the device holds.\n";
}

// Runs the command that arguments[1] names with the arguments after it.
int dispatch(const QStringList &arguments, Io &io)
{
    const QString command = arguments.value(1);
    if (command == QLatin1String("--help") || command == QLatin1String("-h")
        || command == QLatin1String("help")) {
        programHelp(io.out);
        return ExitOk;
    }
    if (command == QLatin1String("--version")) {
        io.out << "vantrel-cli " << VantrelVersion << "\n";
        return ExitOk;
    }
    for (const Subcommand &c : subcommands)
        if (command == QLatin1String(c.name))
            return c.run(QStringList { arguments[0] } + arguments.mid(2), io);
    io.err << (command.isEmpty()
            ? std::string("vantrel-cli: a command is needed.\n")
            : "vantrel-cli: unknown command '" + TerminalText(ArgumentBytes(command)) + "'.\n");
    programHelp(io.err);
    return ExitBadInput;
}

// A result that never reached its reader is no success: whatever the command returned, output
// that could not be written or flushed ends the program with a failure.
int checkedOutput(int status, Io &io)
{
    errno = 0;
    io.out.flush();
    if (io.out)
        return status;
    const int error = errno;
    io.err << "vantrel-cli: cannot write the output"
           << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << "\n";
    return ExitFailure;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vantrel-cli"));
    QCoreApplication::setApplicationVersion(QLatin1String(VantrelVersion));
    PrepareStandardStreams();
    Io io { std::cout, std::cerr, StandardErrorIsTerminal() };
    return checkedOutput(dispatch(ProgramArguments(argc, argv), io), io);
}
