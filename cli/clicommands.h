// The subcommands of vantrel-cli. Kept apart from main() so tests can run them in-process too.
#pragma once

#include <QStringList>
#include <ostream>

enum CliExit {
    ExitOk = 0,
    ExitBadInput = 1, // bad arguments, values or beacon inputs
    ExitFailure = 2, // the device or a file failed
};

// Runs one command line (arguments[0] is the program name). Results go to out, errors to err;
// when err is a terminal an upload draws its progress there. Needs a QCoreApplication for the
// device commands.
int RunCli(
    const QStringList &arguments, std::ostream &out, std::ostream &err, bool errIsTerminal = false);
