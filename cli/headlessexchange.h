// SPDX-License-Identifier: GPL-3.0-or-later
// Drives one exchange of the engine the main window uses, without a window: collects what it
// reports and waits for its end in a local event loop. Used by vantrel-cli's read and upload.
#pragma once

#include "app/core/receivebuffer.h"
#include "config/core/configrecord.h"
#include "seriallink/device/deviceexchange.h"
#include "seriallink/device/serialcomponent.h"

#include <QEventLoop>
#include <QString>
#include <functional>
#include <ostream>
#include <string>

class HeadlessExchange : public ExchangeObserver
{
public:
    // progress, when given, receives a bar while an upload runs.
    explicit HeadlessExchange(std::ostream *progress);

    // Runs a read. Returns the record as the device sent it (the first line of its reply, byte
    // for byte) with the settings it gives; throws AppError (bad input) or FailureError with the
    // message the window would show.
    HeldRecord readHeld(const QString &port);
    // The settings alone.
    DeviceSettings read(const QString &port) { return readHeld(port).settings; }
    // The record alone.
    std::string readRecord(const QString &port);
    // Runs an upload of record, checking callsign first as the window does; throws as a read
    // does.
    void upload(const QString &port, const std::string &callsign, const std::string &record);

private:
    void run(const std::function<void()> &start);
    // The failure outcome to report, with the device's going away where it went.
    std::string outcomeText() const;

    void exchangeStarted(int progressMaximum) override;
    void progressChanged(int position) override;
    void showMessage(const std::string &text) override;
    void applyRecord(const std::string &record) override;
    void reportError(const std::string &message) override;
    void exchangeEnded() override;

    std::ostream *m_progress;
    SerialComponent m_serial;
    ReceiveBuffer m_buffer;
    DeviceExchange m_engine { m_serial, m_buffer, *this };
    QEventLoop m_loop;
    int m_maximum = 0;
    bool m_barShown = false;
    bool m_applied = false;
    DeviceSettings m_settings;
    std::string m_source; // the port a read is from, to name in a conversion error
    std::string m_record;
    std::string m_outcome;
    std::string m_error;
};
