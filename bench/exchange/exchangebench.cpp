// SPDX-License-Identifier: GPL-3.0-or-later
// The rig of the exchange timeline benchmark: the bench's wiring, the wait for an exchange's end
// and the printed table.
#include "bench/exchange/exchangebench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>

Bench::Bench()
{
    QObject::connect(
        &serial, &SerialComponent::rxData, &exchange, &DeviceExchange::takeReceivedData);
    // Connected after the engine's own handler, so each note is taken as the tick finishes.
    QObject::connect(
        &exchange.Timer1, &QTimer::timeout, [this] { handshakeTicks.push_back(Clock::now()); });
}

void printRows(const std::vector<Row> &rows)
{
    std::printf("  %-36s %10s %12s %10s\n", "phase", "ideal ms", "measured ms", "late ms");
    for (const Row &r : rows)
        std::printf("  %-36s %10.1f %12.1f %+10.1f\n", r.phase.c_str(), r.ideal, r.measured,
            r.measured - r.ideal);
}

bool waitUntilIdle(const DeviceExchange &exchange, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (exchange.isRunning() && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return !exchange.isRunning();
}
