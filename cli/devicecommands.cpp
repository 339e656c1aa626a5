// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli's device commands: ports lists the serial ports; read runs the main window's
// exchange on one, headless (a read ends as soon as the reply has settled it). upload has its
// own file.
#include "app/device/qtbytes.h"
#include "cli/commands.h"
#include "cli/headlessexchange.h"
#include "cli/settingsfile.h"
#include "cli/settingsview.h"
#include "seriallink/device/portsystem.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Prints each port in the order SystemSerialPorts gives them. Plain output writes a line per port
// as the loop goes, while --json gathers entries and prints the array once after the loop, so no
// ports gives an empty array in JSON and nothing at all in plain mode.
int RunPorts(const QStringList &arguments, Io &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Lists the system's serial ports, one a line: the path, then the USB vendor:product and "
        "the product name where the system knows them."));
    const QCommandLineOption json = jsonOption();
    parser.addOption(json);
    // When parse or refuseArguments hands back a status, the command ends with it; an empty
    // optional means go on.
    if (auto done = parse(parser, QStringLiteral("ports"), arguments, io))
        return *done;
    if (auto done = refuseArguments(parser, QStringLiteral("ports"), io))
        return *done;
    QJsonArray list;
    for (const QString &name : SystemSerialPorts()) {
        // The port path goes to bytes once, so that the USB lookup, the plain line and the JSON
        // path all use the same std::string.
        const std::string port = BytesFromQString(name);
        const std::optional<UsbIdentity> usb = PortUsb(port);
        if (!parser.isSet(json)) {
            // The USB text follows two blanks only when PortUsb found an identity, and
            // TerminalText escapes the whole line before it reaches the terminal.
            io.out << TerminalText(port + (usb ? "  " + PortUsbText(port) : std::string())) << "\n";
            continue;
        }
        QJsonObject entry { { "path", QStringFromBytes(port) } };
        if (usb) {
            entry.insert("vendorId", QStringFromBytes(usb->vendorId));
            entry.insert("productId", QStringFromBytes(usb->productId));
            // vendorId and productId appear whenever an identity was found, but the product name
            // is left out when it is empty.
            if (!usb->product.empty())
                entry.insert("product", QStringFromBytes(usb->product));
        }
        list.append(entry);
    }
    if (parser.isSet(json))
        io.out << QJsonDocument(list).toJson(QJsonDocument::Indented).toStdString();
    return ExitOk;
}

// Opens the named port once, reads its record through HeadlessExchange, then either saves the
// record or prints the settings parsed from it.
int RunRead(const QStringList &arguments, Io &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Reads the settings from the device: opens the port, collects what the device sends "
        "(until its settings have arrived, at most three seconds), and prints the settings or "
        "saves them to a file, byte for byte as the device sent them."));
    const QCommandLineOption port = portOption();
    const QCommandLineOption output(QStringList { "o", "output" },
        QStringLiteral("Save the settings to this .cfg file; - writes it to standard output."),
        QStringLiteral("FILE.cfg"));
    const QCommandLineOption json = jsonOption();
    parser.addOptions({ port, output, json });
    const QString usage = QStringLiteral("read");
    if (auto done = parse(parser, usage, arguments, io))
        return *done;
    // An empty --port value is refused just like a missing one, and before any stray argument is
    // checked.
    if (!parser.isSet(port) || parser.value(port).isEmpty())
        return badUsage(io, usage, "--port PATH is needed");
    if (auto done = refuseArguments(parser, usage, io))
        return *done;
    return guarded(io, [&] {
        // A null progress stream means no bar; progressChanged draws none for a read in any case.
        HeadlessExchange exchange(nullptr);
        // readHeld throws when no record was applied, so held always carries both the raw record
        // and its parsed settings here.
        const HeldRecord held = exchange.readHeld(parser.value(port));
        // Saved as the device sent it, byte for byte, like a backup.
        if (parser.isSet(output))
            saveRecordFile(ArgumentBytes(parser.value(output)), held.record, io.out);
        else
            printSettings(held, parser.isSet(json), io.out);
        return int(ExitOk);
    });
}
