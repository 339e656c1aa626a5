// SPDX-License-Identifier: GPL-3.0-or-later
// Timeline benchmark of the device exchanges: runs uploads and reads through the exchange engine
// and the real serial port against the virtual device, and prints every phase's measured time
// next to the ideal timeline (request at 2000 ms, reply checks at 2000/3000/4000 ms, 50 ms
// before the first character of the run's first upload and 5 ms after that, 403 further
// characters 5 ms apart, a 500 ms pause), with the ratio of measured to ideal for each upload.
//
// The command line's read ends as soon as the reply has settled the outcome; its wall time is
// set against the time the device took to send its reply (goal: within 1.1).
//
//   vantrel-bench-exchange [uploads] [reads]      (defaults: 3 uploads, 2 reads of each kind)
#include "bench/exchange/exchangebench.h"
#include "seriallink/device/deviceprotocol.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// The ideal timeline of one upload beside the measured one.
std::vector<Row> uploadRows(const Bench &bench, Clock::time_point clicked, bool firstOfRun,
    const std::vector<VirtualDevice::ReceivedByte> &bytes, std::size_t recordSize)
{
    using namespace DeviceProtocol;
    const int checks = int(bench.handshakeTicks.size());
    const auto checkAt = [](int i) { return double(firstHandshakeMs + handshakeRetryMs * i); };
    const double firstChar = checkAt(checks - 1) + (firstOfRun ? firstSendingMs : sendingMs);
    const double lastChar = firstChar + double(sendingMs) * double(recordSize - 1);
    const double done = lastChar + finishPauseMs;

    std::vector<Row> rows;
    rows.push_back({ "handshake request arrives", checkAt(0), msBetween(clicked, bytes[0].at) });
    for (int i = 0; i < checks; ++i) {
        rows.push_back(
            { "reply check " + std::to_string(i + 1) + (i + 1 == checks ? " (reply found)" : ""),
                checkAt(i), msBetween(clicked, bench.handshakeTicks[size_t(i)]) });
    }
    rows.push_back(
        { "first record character arrives", firstChar, msBetween(clicked, bytes[1].at) });
    rows.push_back(
        { "last record character arrives", lastChar, msBetween(clicked, bytes.back().at) });
    rows.push_back(
        { "\"Configuration uploaded!\"", done, msBetween(clicked, *bench.observer.messageAt) });
    return rows;
}

// One upload, printed; the ratio of measured to ideal time, or nothing when it failed.
std::optional<double> runUpload(Bench &bench, int run)
{
    DeviceSettings settings;
    settings.callsign = "PU" + std::to_string(run) + "ABC";
    const std::string record = BuildRecord(settings);
    bench.device.clearReceived();
    bench.observer.reset();
    bench.handshakeTicks.clear();

    const Clock::time_point clicked = Clock::now();
    bench.exchange.startUpload(bench.port, settings.callsign, record);
    if (!waitUntilIdle(bench.exchange, 30000) || !bench.observer.messageAt) {
        std::printf("upload %d did not finish\n", run);
        return std::nullopt;
    }
    const std::vector<VirtualDevice::ReceivedByte> bytes = bench.device.received();
    if (bench.observer.message != ExchangeTexts::uploadSucceeded
        || bytes.size() != 1 + record.size() || bench.handshakeTicks.empty()) {
        std::printf("upload %d failed: %s (%zu bytes received)\n", run,
            bench.observer.message.c_str(), bytes.size());
        return std::nullopt;
    }

    const std::vector<Row> rows = uploadRows(bench, clicked, run == 1, bytes, record.size());
    const double sending = msBetween(bytes[1].at, bytes.back().at);
    const double ratio = msBetween(clicked, *bench.observer.messageAt) / rows.back().ideal;
    std::printf("upload %d (%d ms before the first character)\n", run,
        run == 1 ? DeviceProtocol::firstSendingMs : DeviceProtocol::sendingMs);
    printRows(rows);
    std::printf("  sending: %zu characters in %.1f ms, %.3f ms apart (ideal 5.000)\n",
        record.size(), sending, sending / double(record.size() - 1));
    std::printf("  whole upload: measured/ideal = %.4f\n\n", ratio);
    if (bench.device.record() != record) {
        std::printf("the device did not store the uploaded record\n");
        return std::nullopt;
    }
    return ratio;
}

// One read, printed; false when it failed.
bool runRead(Bench &bench, int run)
{
    bench.observer.reset();
    const Clock::time_point clicked = Clock::now();
    bench.exchange.startRead(bench.port);
    if (!waitUntilIdle(bench.exchange, 30000) || !bench.observer.messageAt
        || !bench.observer.applied) {
        std::printf("read %d failed: %s\n", run, bench.observer.message.c_str());
        return false;
    }
    std::printf("read %d\n", run);
    printRows({ { "settings evaluated, message shown", 3000.0,
                    msBetween(clicked, *bench.observer.messageAt) },
        { "read ended (port closed)", 3000.0, msBetween(clicked, *bench.observer.endedAt) } });
    std::printf("  whole read: measured/ideal = %.4f\n\n",
        msBetween(clicked, *bench.observer.endedAt) / 3000.0);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int uploads = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int reads = argc > 2 ? std::max(0, std::atoi(argv[2])) : 2;

    Bench bench;
    std::printf("virtual device on %s\n", bench.device.portPath().c_str());
    // Timer wake-ups come late on a loaded machine; the load puts the figures in context.
    if (std::FILE *load = std::fopen("/proc/loadavg", "r")) {
        char line[128] = {};
        if (std::fgets(line, sizeof line, load))
            std::printf("load average: %s", line);
        std::fclose(load);
    }
    std::printf("\n");

    std::vector<double> ratios;
    for (int run = 1; run <= uploads; ++run) {
        const std::optional<double> ratio = runUpload(bench, run);
        if (!ratio)
            return 1;
        ratios.push_back(*ratio);
    }
    for (int run = 1; run <= reads; ++run) {
        if (!runRead(bench, run))
            return 1;
    }

    const std::optional<double> cliWorst = runCliReads(bench, reads);
    if (!cliWorst)
        return 1;

    const auto [best, worst] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("uploads: measured/ideal from %.4f to %.4f (goal: within 1.03)\n", *best, *worst);
    if (reads > 0)
        std::printf("command-line reads: wall/reply at most %.4f (goal: within 1.1)\n", *cliWorst);
    return *worst <= 1.03 && *cliWorst <= 1.1 ? 0 : 2;
}
