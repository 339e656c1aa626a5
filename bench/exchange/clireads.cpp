// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange timeline's command-line reads: a read that ends as soon as the reply has settled
// the outcome, timed against the moment the virtual device finished sending that reply.
#include "bench/exchange/exchangebench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <algorithm>
#include <cstdio>
#include <mutex>

namespace {

// When the virtual device finished sending its reply (the write that ended with its CR LF).
struct ReplyClock
{
    std::mutex mutex;
    std::optional<Clock::time_point> sent;
};

// One read as vantrel-cli runs it: it ends once the reply has settled the outcome. Printed; the
// ratio of wall time to the device's reply time, or nothing when it failed.
std::optional<double> runCliRead(Bench &bench, ReplyClock &reply, int run)
{
    // The virtual device notices a close by polling; a read that ends at once must not reopen
    // the port before it has, or the device would not see a new open.
    QElapsedTimer settle;
    settle.start();
    while (bench.device.isOpenByProgram() && settle.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    bench.observer.reset();
    {
        std::lock_guard<std::mutex> lock(reply.mutex);
        reply.sent.reset();
    }
    const Clock::time_point clicked = Clock::now();
    bench.exchange.startRead(bench.port);
    if (!waitUntilIdle(bench.exchange, 30000) || !bench.observer.endedAt
        || !bench.observer.applied) {
        std::printf("command-line read %d failed: %s\n", run, bench.observer.message.c_str());
        return std::nullopt;
    }
    std::lock_guard<std::mutex> lock(reply.mutex);
    if (!reply.sent) {
        std::printf("command-line read %d: the device sent no reply\n", run);
        return std::nullopt;
    }
    const double replyMs = msBetween(clicked, *reply.sent);
    const double wallMs = msBetween(clicked, *bench.observer.endedAt);
    std::printf("command-line read %d (ends once the reply settles it)\n", run);
    std::printf("  %-36s %12.1f\n  %-36s %12.1f\n", "device's reply sent, ms", replyMs,
        "read ended (port closed), ms", wallMs);
    std::printf("  wall/reply = %.4f\n\n", wallMs / replyMs);
    return wallMs / replyMs;
}

} // namespace

std::optional<double> runCliReads(Bench &bench, int reads)
{
    ReplyClock reply;
    bench.device.setLogger([&reply](const std::string &line) {
        if (line.rfind("sent: ", 0) == 0 && line.find("<LF>") != std::string::npos) {
            std::lock_guard<std::mutex> lock(reply.mutex);
            reply.sent = Clock::now();
        }
    });
    bench.exchange.setEndReadWhenSettled(true);
    double worst = 0;
    for (int run = 1; run <= reads; ++run) {
        const std::optional<double> ratio = runCliRead(bench, reply, run);
        if (!ratio)
            return std::nullopt;
        worst = std::max(worst, *ratio);
    }
    bench.exchange.setEndReadWhenSettled(false);
    bench.device.setLogger(nullptr);
    return worst;
}
