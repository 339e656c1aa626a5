// SPDX-License-Identifier: GPL-3.0-or-later
// The vantrel program: the configurator's windows.
#include "app/core/version.h"
#include "app/gui/application.h"
#include "app/gui/frmprincipal.h"
#include "app/gui/startup.h"
#include "app/gui/translations.h"
#include "seriallink/device/portsystem.h"

#include <QCommandLineParser>

int main(int argc, char **argv)
{
    // The system's port listing takes a while; it runs while the toolkit starts, and the main
    // window's creation handler collects it, so the list is complete when the window first shows.
    PortListing listing = listPortsAhead(&ListSerialPorts);
    VantrelApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vantrel"));
    QApplication::setApplicationVersion(QLatin1String(VantrelVersion));
    // The windows speak the desktop's language; in English no translator is installed.
    const WindowLanguage language(desktopLanguage());

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Configurator for the Vantrel APRS digipeater."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
        QStringLiteral("Adds a serial device the system does not list (a pseudo-terminal, a "
                       "/dev/serial/by-id link, a Bluetooth port) to the front of the port "
                       "list. May be given more than once."),
        QStringLiteral("path"));
    parser.addOption(portOption);
    parser.process(app);

    ProgramWindows windows(std::move(listing), parser.values(portOption));
    frmPrincipal->show();
    return app.exec();
}
