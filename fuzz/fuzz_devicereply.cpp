// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for reading the settings from the device: arbitrary bytes, as the device might
// send them, go through a real serial port (a pseudo-terminal) into the receive buffer, cut into
// pieces that arrive one by one; then the read's collecting window ends and the engine applies
// line 0 when the reply marker stands in it where a whole record has it. The read must end cleanly
// whatever arrived, and its outcome must not depend on how the bytes were split on the way.
#include "app/core/apperror.h"
#include "app/core/receivebuffer.h"
#include "app/core/textfuncs.h"
#include "config/core/configrecord.h"
#include "fuzz/fuzzsupport.h"
#include "seriallink/device/deviceexchange.h"
#include "seriallink/device/serialcomponent.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fuzzer/FuzzedDataProvider.h>
#include <pty.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

[[noreturn]] void broken(const char *property, std::string_view sent, const std::string &detail)
{
    brokenProperty("device reply", property, "sent", sent, detail);
}

// Everything a read reports, in order, and the settings it leaves behind.
struct Outcome
{
    int started = 0;
    int ended = 0;
    std::vector<std::string> events; // "message: ...", "apply: ...", "error: ..."
    DeviceSettings settings;

    bool operator==(const Outcome &) const = default;

    std::string describe() const
    {
        std::string out;
        for (const std::string &e : events)
            out += PrintableBytes(e) + "; ";
        return out + "started " + std::to_string(started) + ", ended " + std::to_string(ended);
    }
};

// Drives the read as the main window does, applying records to a settings value the way the
// window applies them to its controls: all of the record, or nothing.
class ReadObserver : public ExchangeObserver
{
public:
    Outcome outcome;

    void exchangeStarted(int) override { ++outcome.started; }
    void progressChanged(int) override { }
    void showMessage(const std::string &text) override
    {
        outcome.events.push_back("message: " + text);
    }
    void applyRecord(const std::string &record) override
    {
        outcome.events.push_back("apply: " + record);
        outcome.settings = ParseRecord(record, outcome.settings);
    }
    void reportError(const std::string &message) override
    {
        outcome.events.push_back("error: " + message);
    }
    void exchangeEnded() override { ++outcome.ended; }
};

struct ReadRig
{
    int master = -1; // the device's side of the pseudo-terminal
    int slave = -1;
    QString port;
    SerialComponent *serial = nullptr;
    ReceiveBuffer *buffer = nullptr;
    ReadObserver *observer = nullptr;
    DeviceExchange *exchange = nullptr;
};

ReadRig rig;

bool isMarker(std::string_view text)
{
    return EqualsIgnoringCase(text, "1kvel");
}

void writeToPort(std::string_view bytes, std::string_view sent)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(rig.master, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            broken("pseudo-terminal refused bytes", sent, std::to_string(errno));
        bytes.remove_prefix(size_t(n));
    }
}

// One read in which the device's bytes arrive in the given pieces, each after the previous one
// has reached the receive buffer.
Outcome readWith(const std::vector<std::string_view> &pieces, std::string_view sent)
{
    *rig.observer = ReadObserver {};
    // The collecting window must not end while the pieces are still on their way.
    rig.exchange->LerConfigsSerial.setInterval(60000);
    rig.exchange->startRead(rig.port);
    std::string expected;
    for (const std::string_view piece : pieces) {
        writeToPort(piece, sent);
        expected += piece;
        const QDeadlineTimer deadline(5000);
        while (rig.buffer->text().size() < expected.size() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (rig.buffer->text() != expected)
            broken("receive buffer differs from the bytes sent", sent,
                "holds \"" + PrintableBytes(rig.buffer->text()) + "\"");
    }
    // Now end the collecting window.
    rig.exchange->LerConfigsSerial.setInterval(0);
    const QDeadlineTimer deadline(5000);
    while (rig.exchange->isRunning() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (rig.exchange->isRunning())
        broken("read did not end", sent, rig.observer->outcome.describe());
    if (rig.serial->isOpen() || rig.exchange->LerConfigsSerial.isActive()
        || rig.exchange->Timer1.isActive() || rig.exchange->WriteSerial.isActive())
        broken("read ended with the port open or a timer running", sent,
            rig.observer->outcome.describe());
    return rig.observer->outcome;
}

// What the read must report for these bytes, worked out without the engine.
Outcome expectedOutcome(const std::string &sent)
{
    Outcome want;
    want.started = want.ended = 1;
    if (sent.empty()) {
        want.events.push_back(std::string("message: ") + ExchangeTexts::readFailed);
        return want;
    }
    // Only a first line with the marker where a whole record has it, at offsets 397 to 401.
    const std::string line0 = sent.substr(0, sent.find_first_of("\r\n"));
    if (line0.size() < 402 || !isMarker(line0.substr(397, 5))) {
        want.events.push_back(std::string("message: ") + ExchangeTexts::readFoundNothing);
        return want;
    }
    want.events.push_back("apply: " + line0);
    try {
        want.settings = ParseRecord(line0, want.settings);
        want.events.push_back(std::string("message: ") + ExchangeTexts::readSucceeded);
    } catch (const AppError &e) {
        want.events.push_back(std::string("error: ") + e.what());
    }
    return want;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication *application = new QCoreApplication(*argc, *argv);
    char name[256];
    // The far side stays open here too, so the terminal survives the port closing between reads.
    if (::openpty(&rig.master, &rig.slave, name, nullptr, nullptr) != 0) {
        std::perror("openpty");
        std::abort();
    }
    ::fcntl(rig.master, F_SETFL, ::fcntl(rig.master, F_GETFL) | O_NONBLOCK);
    rig.port = QString::fromLocal8Bit(name);
    rig.serial = new SerialComponent;
    rig.buffer = new ReceiveBuffer;
    rig.observer = new ReadObserver;
    rig.exchange = new DeviceExchange(*rig.serial, *rig.buffer, *rig.observer);
    QObject::connect(
        rig.serial, &SerialComponent::rxData, rig.exchange, &DeviceExchange::takeReceivedData);
    // Everything goes before the leak check at exit, as it does when the program ends.
    std::atexit([] {
        delete rig.exchange;
        delete rig.observer;
        delete rig.buffer;
        delete rig.serial;
        delete application;
        ::close(rig.slave);
        ::close(rig.master);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    // The cut points come from the end of the input, the device's bytes from the rest.
    std::vector<size_t> cuts(input.ConsumeIntegralInRange<size_t>(0, 12));
    for (size_t &cut : cuts)
        cut = input.ConsumeIntegral<uint16_t>();
    const std::string sent = input.ConsumeRemainingBytesAsString();

    std::vector<std::string_view> pieces;
    if (!sent.empty())
        pieces.push_back(sent);
    const Outcome whole = readWith(pieces, sent);

    for (size_t &cut : cuts)
        cut = sent.empty() ? 0 : cut % sent.size();
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    pieces.clear();
    size_t from = 0;
    for (const size_t cut : cuts) {
        if (cut > from)
            pieces.push_back(std::string_view(sent).substr(from, cut - from));
        from = std::max(from, cut);
    }
    if (from < sent.size())
        pieces.push_back(std::string_view(sent).substr(from));
    const Outcome split = readWith(pieces, sent);

    if (!(split == whole))
        broken("outcome depends on how the bytes were split", sent,
            "whole: " + whole.describe() + "\n  in " + std::to_string(pieces.size())
                + " pieces: " + split.describe());
    const Outcome want = expectedOutcome(sent);
    if (!(whole == want))
        broken("read outcome", sent, "got: " + whole.describe() + "\n  want: " + want.describe());
    return 0;
}
