// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli on Windows: the wide command line, binary standard streams and a UTF-8 console.
#include "cli/console.h"

#include "cli/clisupport.h"

#include <QCoreApplication>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

QStringList ProgramArguments(int, char **)
{
    // QCoreApplication reads the UTF-16 command line (GetCommandLineW), never the ANSI argv.
    // Each argument goes through the same byte form as on Linux, so that names and values are
    // handled by one path.
    QStringList arguments;
    for (const QString &argument : QCoreApplication::arguments())
        arguments << ArgumentFromBytes(argument.toUtf8().toStdString());
    return arguments;
}

void PrepareStandardStreams()
{
    // A .cfg written to standard output must reach a file byte for byte: text mode would put a
    // CR before every LF, and read CR LF back as LF. Messages keep the same bytes as on Linux.
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    // The program writes UTF-8; a console shows it as such. Output to a file or a pipe is not
    // affected.
    ::SetConsoleOutputCP(CP_UTF8);
}

bool StandardErrorIsTerminal()
{
    return ::_isatty(::_fileno(stderr)) != 0;
}
