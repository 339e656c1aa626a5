// SPDX-License-Identifier: GPL-3.0-or-later
// The rig of the exchange timeline benchmark: the engine on a real serial port to a virtual
// device, an observer that notes when each report arrives, and the table the phases print in.
#pragma once

#include "config/core/configrecord.h"
#include "seriallink/device/deviceexchange.h"
#include "seriallink/device/serialcomponent.h"
#include "seriallink/devsim/virtualdevice.h"

#include <QString>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

using Clock = VirtualDevice::Clock;

inline double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Notes when each report arrives; answers nothing and applies nothing.
class TimingObserver : public ExchangeObserver
{
public:
    std::optional<Clock::time_point> messageAt;
    std::optional<Clock::time_point> endedAt;
    std::string message;
    bool applied = false;

    void reset() { *this = TimingObserver(); }

    void exchangeStarted(int) override { }
    void progressChanged(int) override { }
    void showMessage(const std::string &text) override
    {
        messageAt = Clock::now();
        message = text;
    }
    void applyRecord(const std::string &) override { applied = true; }
    void reportError(const std::string &text) override { message = "error: " + text; }
    void exchangeEnded() override { endedAt = Clock::now(); }
};

struct Row
{
    std::string phase;
    double ideal;
    double measured;
};

// The rows under a header of phase, ideal, measured and lateness.
void printRows(const std::vector<Row> &rows);

// Runs events until the exchange has ended or timeoutMs have passed; true when it ended.
bool waitUntilIdle(const DeviceExchange &exchange, int timeoutMs);

// The engine on a real serial port to a virtual device, with every tick of the handshake timer
// noted as it finishes.
struct Bench
{
    VirtualDevice device { BuildRecord(DeviceSettings {}) };
    SerialComponent serial;
    ReceiveBuffer buffer;
    TimingObserver observer;
    DeviceExchange exchange { serial, buffer, observer };
    std::vector<Clock::time_point> handshakeTicks;
    const QString port = QString::fromStdString(device.portPath());

    Bench();
};

// The reads as vantrel-cli runs them, each ending once the reply has settled the outcome,
// printed; the worst ratio of wall time to the device's reply time, or nothing when one failed.
std::optional<double> runCliReads(Bench &bench, int reads);
