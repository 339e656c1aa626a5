// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli on Linux: byte arguments; the streams are bytes already.
#include "cli/console.h"

#include "cli/clisupport.h"

#include <unistd.h>

QStringList ProgramArguments(int argc, char **argv)
{
    // From the bytes as given: QCoreApplication::arguments() reads them in the locale's
    // encoding, which loses every byte that is not UTF-8 in a name.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << ArgumentFromBytes(argv[i]);
    return arguments;
}

void PrepareStandardStreams() { }

bool StandardErrorIsTerminal()
{
    return ::isatty(STDERR_FILENO) != 0;
}
