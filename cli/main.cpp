// vantrel-cli: read, show, edit and upload digipeater settings, and build beacon texts, from a
// terminal.
#include "cli/clicommands.h"

#include <QCoreApplication>
#include <iostream>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vantrel-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0"));
    return RunCli(QCoreApplication::arguments(), std::cout, std::cerr, ::isatty(STDERR_FILENO));
}
