// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli upload: sends a configuration file's record to the device with the main window's
// exchange, every byte as the file holds it (callsign and blacklist letters upper-cased, as any
// upload writes them). The device never confirms what it stored, so on request the command first
// reads the device's settings into a backup file, and afterwards reads them back and compares
// byte for byte.
#include "app/core/filestore.h"
#include "cli/commands.h"
#include "cli/differenceview.h"
#include "cli/headlessexchange.h"
#include "cli/settingsfile.h"
#include "seriallink/device/deviceprotocol.h"

#include <QEventLoop>
#include <QTimer>

namespace {

// From the end of the upload to the read that verifies it. The upload's last step already
// pauses 500 ms before closing the port; the board then writes the settings to its memory, and
// opening the port again restarts it, which must not cut that write short. Two seconds more
// leave room for that; the virtual device only has to notice the port closing.
constexpr int verifySettleMs = 2000;

void waitMilliseconds(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Reads the device's settings into file, as the device sent them. Reports and returns false
// when the read or the save failed.
bool backUp(const QString &port, const std::string &file, Io &io)
{
    try {
        saveRecordFile(file, HeadlessExchange(nullptr).readRecord(port), io.out);
        io.err << "Device settings saved to " << TerminalText(file) << "\n";
        return true;
    } catch (const AppError &e) {
        io.err << TerminalText(e.what()) << "\n";
        return false;
    }
}

// Whether a device holding record marks its reply, so that a read finds its settings: the
// telemetry flag, the first character of the marker, is set.
bool telemetryFlagSet(const std::string &record)
{
    const std::size_t at = DeviceProtocol::replyMarkerPosition - 1;
    return record.size() > at && record[at] == DeviceProtocol::replyMarker.front();
}

const char *const clearedFlagEffect
    = "a device whose telemetry flag is cleared leaves the marker out of its reply, so that no "
      "read finds its settings again";

// Reads the settings back and compares them, byte for byte, with the record sent.
int verify(const QString &port, const std::string &sent, Io &io)
{
    waitMilliseconds(verifySettleMs);
    std::string readBack;
    try {
        readBack = HeadlessExchange(nullptr).readRecord(port);
    } catch (const AppError &e) {
        io.err << TerminalText(e.what()) << "\nThe settings could not be read back"
               << (telemetryFlagSet(sent) ? std::string(".")
                                          : ": the telemetry flag was sent cleared, and "
                              + std::string(clearedFlagEffect) + ".")
               << "\n"
               << ExchangeTexts::uploadFailed << "\n";
        return ExitFailure;
    }
    const std::vector<SettingDifference> differences = DiffRecordBytes(sent, readBack);
    if (differences.empty()) {
        io.err << "Verified: the device holds every setting as sent.\n";
        return ExitOk;
    }
    io.err << "The device holds other settings than were sent (key, sent, read back):\n";
    printDifferences(differences, io.err);
    io.err << ExchangeTexts::uploadFailed << "\n";
    return ExitFailure;
}

} // namespace

int RunUpload(const QStringList &arguments, Io &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Uploads a configuration file's record to the device: handshake, then the record one "
        "character every 5 ms. Every byte goes out as the file holds it (callsign and blacklist "
        "letters in upper case, as the window sends them). A file whose telemetry flag is "
        "cleared is refused before anything is sent, unless --force is given."));
    const QCommandLineOption port = portOption();
    const QCommandLineOption verifyOption(QStringLiteral("verify"),
        QStringLiteral("Then check what the device stored: wait 2 s (the device stores the "
                       "settings, and opening the port again restarts it), read the settings "
                       "back as 'read' does (at most 3 s) and compare every setting, byte for "
                       "byte, with what was sent. Differences and \"Configuration upload error!\" "
                       "give status 2."));
    const QCommandLineOption backup(QStringLiteral("backup"),
        QStringLiteral("First read the device's settings into this .cfg file, as the device "
                       "sent them. If that fails, nothing is uploaded (status 2)."),
        QStringLiteral("FILE.cfg"));
    const QCommandLineOption force(QStringLiteral("force"),
        QStringLiteral("Upload even when the --backup read failed, or when the file's telemetry "
                       "flag is cleared (the device then answers no read)."));
    parser.addOptions({ port, verifyOption, backup, force });
    parser.addPositionalArgument(
        QStringLiteral("file"), QStringLiteral("The .cfg file."), QStringLiteral("FILE.cfg"));
    const QString usage = QStringLiteral("upload");
    if (auto done = parse(parser, usage, arguments, io))
        return *done;
    if (!parser.isSet(port) || parser.value(port).isEmpty())
        return badUsage(io, usage, "--port PATH is needed");
    if (parser.positionalArguments().size() != 1)
        return badUsage(io, usage, "give one configuration file");
    const std::string file = ArgumentBytes(parser.positionalArguments()[0]);
    const std::string backupFile = ArgumentBytes(parser.value(backup));
    if (parser.isSet(backup) && SameFile(backupFile, file))
        return badUsage(io, usage, "the backup would overwrite the file to upload");
    return guarded(io, [&] {
        const HeldRecord held = loadHeldFile(file);
        const std::string record = BuildRecord(held.settings, held);
        if (!telemetryFlagSet(record)) {
            if (!parser.isSet(force))
                throw AppError(file + ": the telemetry flag is cleared, and " + clearedFlagEffect
                    + ". Nothing was uploaded (--force uploads anyway).");
            io.err << "The telemetry flag is cleared; uploading anyway (--force).\n";
        }
        if (parser.isSet(backup) && !backUp(parser.value(port), backupFile, io)) {
            if (!parser.isSet(force))
                throw FailureError("No backup, so nothing was uploaded (--force uploads anyway).");
            io.err << "No backup; uploading anyway (--force).\n";
        }
        HeadlessExchange exchange(io.errIsTerminal ? &io.err : nullptr);
        exchange.upload(parser.value(port), held.settings.callsign, record);
        io.err << ExchangeTexts::uploadSucceeded << "\n";
        return parser.isSet(verifyOption) ? verify(parser.value(port), record, io) : int(ExitOk);
    });
}
