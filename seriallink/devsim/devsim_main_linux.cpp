// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-devsim: a virtual Vantrel digipeater on a pseudo-terminal, to try the configurator
// without hardware. The first line on standard output is the port's path (give it to
// `vantrel --port`); what the device and the program exchange is logged after it. Runs until
// SIGINT or SIGTERM.
#include "app/device/qtbytes.h"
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

[[noreturn]] void refuse(const char *problem)
{
    std::cerr << "vantrel-devsim: " << problem << std::endl;
    std::exit(1);
}

VirtualDevice::Behaviour behaviourFromOptions(QCommandLineParser &parser,
    const QCommandLineOption &silent, const QCommandLineOption &replyDelay,
    const QCommandLineOption &lowerCase, const QCommandLineOption &split,
    const QCommandLineOption &leadingBreak, const QCommandLineOption &noise,
    const QCommandLineOption &vanishAfter, const QCommandLineOption &dropOnStore)
{
    VirtualDevice::Behaviour behaviour;
    behaviour.silent = parser.isSet(silent);
    behaviour.lowerCase = parser.isSet(lowerCase);
    bool ok = true;
    if (parser.isSet(replyDelay)) {
        behaviour.replyDelay = VirtualDevice::Milliseconds(parser.value(replyDelay).toInt(&ok));
        if (!ok || behaviour.replyDelay.count() < 0)
            refuse("--reply-delay takes milliseconds");
    }
    for (const QString &piece : parser.value(split).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int offset = piece.trimmed().toInt(&ok);
        if (!ok || offset <= 0)
            refuse("--split takes positive byte offsets");
        behaviour.splitAt.push_back(std::size_t(offset));
    }
    if (parser.isSet(leadingBreak))
        behaviour.beforeRecord = "\r\n";
    if (parser.isSet(noise))
        behaviour.beforeRecord += BytesFromQString(parser.value(noise));
    if (parser.isSet(vanishAfter)) {
        behaviour.vanishAfter = parser.value(vanishAfter).toInt(&ok);
        if (!ok || behaviour.vanishAfter < 0)
            refuse("--vanish-after takes a count");
    }
    if (parser.isSet(dropOnStore)) {
        const RecordField *field = FindSetting(BytesFromQString(parser.value(dropOnStore)));
        if (!field || field->kind != FieldKind::Text)
            refuse("--drop-on-store takes the key of a text setting, e.g. beacon1.text");
        behaviour.dropFieldStart = field->position;
        behaviour.dropFieldWidth = field->width;
    }
    return behaviour;
}

// Parses the command line; --help and --version end the process here.
VirtualDevice::Behaviour behaviourFromCommandLine(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A virtual Vantrel digipeater on a pseudo-terminal. Prints the port's path as the "
        "first line, then logs the exchanges. Stop it with Ctrl+C."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption silent(
        QStringLiteral("silent"), QStringLiteral("Send nothing: no settings, no handshake reply."));
    const QCommandLineOption replyDelay(QStringLiteral("reply-delay"),
        QStringLiteral("Answer the handshake request late."), QStringLiteral("ms"));
    const QCommandLineOption lowerCase(
        QStringLiteral("lower-case"), QStringLiteral("Send everything in lower-case letters."));
    const QCommandLineOption split(QStringLiteral("split"),
        QStringLiteral("Cut each transmission at these byte offsets "
                       "(comma-separated) into separate pieces."),
        QStringLiteral("offsets"));
    const QCommandLineOption leadingBreak(QStringLiteral("leading-line-break"),
        QStringLiteral("Send a line break before the settings."));
    const QCommandLineOption noise(QStringLiteral("noise"),
        QStringLiteral("Send this text before the settings."), QStringLiteral("text"));
    const QCommandLineOption vanishAfter(QStringLiteral("vanish-after"),
        QStringLiteral("Disappear after this many characters of an upload, like an "
                       "unplugged device."),
        QStringLiteral("count"));
    const QCommandLineOption dropOnStore(QStringLiteral("drop-on-store"),
        QStringLiteral("Store uploads wrongly: lose the first character of this text setting "
                       "(e.g. beacon1.text, callsign), like a device with failing memory."),
        QStringLiteral("key"));
    parser.addOptions(
        { silent, replyDelay, lowerCase, split, leadingBreak, noise, vanishAfter, dropOnStore });
    parser.process(app);
    return behaviourFromOptions(parser, silent, replyDelay, lowerCase, split, leadingBreak, noise,
        vanishAfter, dropOnStore);
}

// Runs the device until SIGINT or SIGTERM, logging to standard output.
int runDevice(const VirtualDevice::Behaviour &behaviour)
{
    // The device's thread inherits this mask, so the stop signals reach sigwait() below only.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Whoever reads the log may go away first; the device keeps running regardless.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        static std::mutex outputMutex;
        VirtualDevice device(BuildRecord(DeviceSettings {}), behaviour);
        std::cout << device.portPath() << std::endl;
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
        sigwait(&stopSignals, &received);
        device.setLogger({});
        std::cerr << "vantrel-devsim: stopped" << std::endl;
    } catch (const std::exception &e) {
        std::cerr << "vantrel-devsim: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vantrel-devsim"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0"));
    return runDevice(behaviourFromCommandLine(app));
}
