// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-devsim: a virtual Vantrel digipeater on a pseudo-terminal, to try the configurator
// without hardware. The first line on standard output is the port's path (give it to
// `vantrel --port`); what the device and the program exchange is logged after it. Runs until
// SIGINT or SIGTERM.
#include "app/core/apperror.h"
#include "app/core/filestore.h"
#include "app/core/version.h"
#include "app/device/qtbytes.h"
#include "config/core/configfiletext.h"
#include "config/core/configrecord.h"
#include "seriallink/devsim/virtualdevice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTime>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>

namespace {

// Prints the problem to standard error and ends the process with status 1, so a bad option never
// leaves a half-built behaviour behind; [[noreturn]] lets callers skip a return after it.
[[noreturn]] void refuse(const char *problem)
{
    std::cerr << "vantrel-devsim: " << problem << std::endl;
    std::exit(1);
}

// The simulator's command-line options, all eleven registered at once in deviceFromCommandLine;
// their values are read back through the parser by these same objects.
struct Options
{
    QCommandLineOption silent { QStringLiteral("silent"),
        QStringLiteral("Send nothing: no settings, no handshake reply.") };
    QCommandLineOption replyDelay { QStringLiteral("reply-delay"),
        QStringLiteral("Answer the handshake request late."), QStringLiteral("ms") };
    QCommandLineOption noHandshakeReply { QStringLiteral("no-handshake-reply"),
        QStringLiteral("Send the settings, but never answer the handshake request.") };
    QCommandLineOption lowerCase { QStringLiteral("lower-case"),
        QStringLiteral("Send everything in lower-case letters.") };
    QCommandLineOption split { QStringLiteral("split"),
        QStringLiteral("Cut each transmission at these byte offsets "
                       "(comma-separated) into separate pieces."),
        QStringLiteral("offsets") };
    // With --noise as well, the break goes first: behaviourFromOptions sets beforeRecord to CR LF
    // and then appends the noise text, so "--leading-line-break --noise x" sends "\r\nx" ahead of
    // the record.
    QCommandLineOption leadingBreak { QStringLiteral("leading-line-break"),
        QStringLiteral("Send a line break before the settings.") };
    QCommandLineOption noise { QStringLiteral("noise"),
        QStringLiteral("Send this text before the settings."), QStringLiteral("text") };
    QCommandLineOption vanishAfter { QStringLiteral("vanish-after"),
        QStringLiteral("Disappear after this many characters of an upload, like an "
                       "unplugged device."),
        QStringLiteral("count") };
    QCommandLineOption vanishAfterSending { QStringLiteral("vanish-after-sending"),
        QStringLiteral("Disappear after sending this many bytes of the settings, like a device "
                       "unplugged during a read."),
        QStringLiteral("count") };
    QCommandLineOption dropOnStore { QStringLiteral("drop-on-store"),
        QStringLiteral("Store uploads wrongly: lose the first character of this text setting "
                       "(e.g. beacon1.text, callsign), like a device with failing memory."),
        QStringLiteral("key") };
    QCommandLineOption record { QStringLiteral("record"),
        QStringLiteral("Hold the settings of this .cfg file, byte for byte, instead of the "
                       "start values."),
        QStringLiteral("FILE.cfg") };
};

// Reads an option as a whole number of zero or more, ending the process with the given refusal
// otherwise; toInt gives 0 on failure, so ok is checked and not the value.
int countOption(QCommandLineParser &parser, const QCommandLineOption &option, const char *refusal)
{
    bool ok = true;
    const int count = parser.value(option).toInt(&ok);
    if (!ok || count < 0)
        refuse(refusal);
    return count;
}

// Starts from Behaviour's defaults, a device in good order, and changes only what was asked;
// recordDelay, pieceGap and afterRecord have no option and keep their defaults.
VirtualDevice::Behaviour behaviourFromOptions(QCommandLineParser &parser, const Options &o)
{
    VirtualDevice::Behaviour behaviour;
    behaviour.silent = parser.isSet(o.silent);
    behaviour.ignoresHandshake = parser.isSet(o.noHandshakeReply);
    behaviour.lowerCase = parser.isSet(o.lowerCase);
    // Shared by the checks below; each toInt call sets it afresh.
    bool ok = true;
    if (parser.isSet(o.replyDelay)) {
        behaviour.replyDelay = VirtualDevice::Milliseconds(parser.value(o.replyDelay).toInt(&ok));
        // A negative delay is refused; zero answers at once.
        if (!ok || behaviour.replyDelay.count() < 0)
            refuse("--reply-delay takes milliseconds");
    }
    // An unset --split gives an empty value and so no offsets; empty pieces such as in "10,,20"
    // are skipped, and 0 or negative offsets are refused; offsets past a transmission's end are
    // dropped later by schedule.
    for (const QString &piece : parser.value(o.split).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int offset = piece.trimmed().toInt(&ok);
        if (!ok || offset <= 0)
            refuse("--split takes positive byte offsets");
        behaviour.splitAt.push_back(std::size_t(offset));
    }
    if (parser.isSet(o.leadingBreak))
        behaviour.beforeRecord = "\r\n";
    if (parser.isSet(o.noise))
        behaviour.beforeRecord += BytesFromQString(parser.value(o.noise));
    if (parser.isSet(o.vanishAfter))
        behaviour.vanishAfter = countOption(parser, o.vanishAfter, "--vanish-after takes a count");
    if (parser.isSet(o.vanishAfterSending))
        behaviour.vanishAfterSending
            = countOption(parser, o.vanishAfterSending, "--vanish-after-sending takes a count");
    // The key must name a text field; its 1-based position and width are copied so the device can
    // spoil that field on each complete upload.
    if (parser.isSet(o.dropOnStore)) {
        const RecordField *field = FindSetting(BytesFromQString(parser.value(o.dropOnStore)));
        if (!field || field->kind != FieldKind::Text)
            refuse("--drop-on-store takes the key of a text setting, e.g. beacon1.text");
        behaviour.dropFieldStart = field->position;
        behaviour.dropFieldWidth = field->width;
    }
    return behaviour;
}

// The record a configuration file holds, as it stands in the file.
std::string recordFromFile(const QString &name)
{
    // Only used on success: refuse never returns.
    std::string record;
    try {
        record = RecordFromConfigFileText(LoadBytesFromFile(BytesFromQString(name)));
    } catch (const AppError &e) {
        // The message is a temporary, but its c_str stays valid because refuse ends the process
        // inside the same full expression.
        refuse(("--record: " + BytesFromQString(name) + ": " + e.what()).c_str());
    }
    return record;
}

// What the simulator is built from: the record it holds at power-on and how it behaves.
struct Device
{
    std::string record;
    VirtualDevice::Behaviour behaviour;
};

// Parses the command line; --help and --version end the process here.
Device deviceFromCommandLine(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A virtual Vantrel digipeater on a pseudo-terminal. Prints the port's path as the "
        "first line, then logs the exchanges. Stop it with Ctrl+C."));
    parser.addHelpOption();
    parser.addVersionOption();
    const Options options;
    parser.addOptions({ options.silent, options.replyDelay, options.noHandshakeReply,
        options.lowerCase, options.split, options.leadingBreak, options.noise, options.vanishAfter,
        options.vanishAfterSending, options.dropOnStore, options.record });
    // QCommandLineParser::process handles --help and --version and also ends the process on an
    // unknown option or a missing value.
    parser.process(app);
    Device device;
    device.behaviour = behaviourFromOptions(parser, options);
    // Without --record the device holds the record built from default settings.
    if (parser.isSet(options.record))
        device.record = recordFromFile(parser.value(options.record));
    else
        device.record = BuildRecord(DeviceSettings {});
    return device;
}

// Runs the device until SIGINT or SIGTERM, logging to standard output.
int runDevice(const Device &held)
{
    // The device's thread inherits this mask, so the stop signals reach sigwait() below only.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before the VirtualDevice is made, because its constructor starts the thread, and a
    // thread started earlier would not inherit the mask.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Whoever reads the log may go away first; the device keeps running regardless.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        // Static so the capture-less logger can use it; it lives beyond the device's thread.
        static std::mutex outputMutex;
        VirtualDevice device(held.record, held.behaviour);
        // The path goes out first and endl flushes it, so a script can read it before any log
        // line.
        std::cout << device.portPath() << std::endl;
        // The logger runs on the device's thread; the mutex keeps each timestamped line whole.
        device.setLogger([](const std::string &line) {
            const std::string time
                = BytesFromQString(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")));
            std::lock_guard lock(outputMutex);
            std::cout << time << "  " << line << std::endl;
        });
        std::cerr << "vantrel-devsim: virtual device on " << device.portPath()
                  << " (start the configurator with --port " << device.portPath() << ")"
                  << std::endl;
        int received = 0;
        // Blocks until SIGINT or SIGTERM; the signal number is not used.
        sigwait(&stopSignals, &received);
        // Stops log lines during shutdown; the device itself is destroyed, and its thread joined,
        // when the try block ends.
        device.setLogger({});
        std::cerr << "vantrel-devsim: stopped" << std::endl;
    } catch (const std::exception &e) {
        std::cerr << "vantrel-devsim: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}

} // namespace

// The QCoreApplication must exist before parsing, which reads its arguments, name and version.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vantrel-devsim"));
    QCoreApplication::setApplicationVersion(QLatin1String(VantrelVersion));
    return runDevice(deviceFromCommandLine(app));
}
