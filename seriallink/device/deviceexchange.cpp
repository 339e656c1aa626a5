// SPDX-License-Identifier: GPL-3.0-or-later
// The read and upload exchanges, driven by the three timers.
#include "seriallink/device/deviceexchange.h"

#include "app/core/textfuncs.h"
#include "app/device/qtbytes.h"
#include "seriallink/device/deviceprotocol.h"
#include "seriallink/device/serialcomponent.h"

#include <QThread>
#include <exception>

DeviceExchange::DeviceExchange(
    SerialComponent &serial, ReceiveBuffer &buffer, ExchangeObserver &observer, QObject *parent)
    : QObject(parent)
    , m_serial(serial)
    , m_buffer(buffer)
    , m_observer(observer)
{
    const struct
    {
        QTimer *timer;
        const char *name;
        int interval;
        void (DeviceExchange::*tick)();
    } timers[] = {
        { &LerConfigsSerial, "LerConfigsSerial", DeviceProtocol::readWindowMs,
            &DeviceExchange::LerConfigsSerialTimer },
        { &Timer1, "Timer1", DeviceProtocol::firstHandshakeMs, &DeviceExchange::Timer1Timer },
        { &WriteSerial, "WriteSerial", DeviceProtocol::firstSendingMs,
            &DeviceExchange::WriteSerialTimer },
    };
    for (const auto &t : timers) {
        t.timer->setParent(this); // findable by name, like the window's own children
        t.timer->setObjectName(QStringFromBytes(t.name));
        t.timer->setInterval(t.interval);
        // The upload's pace is its timing: a coarse timer may be 5% off on every interval.
        t.timer->setTimerType(Qt::PreciseTimer);
        connect(t.timer, &QTimer::timeout, this, [this, tick = t.tick] { runTick(tick); });
    }
    connect(&m_serial, &SerialComponent::failed, this, &DeviceExchange::onPortFailed);
}

// The timers, members declared after the QObject base, leave its list of children as they go.
DeviceExchange::~DeviceExchange() = default;

void DeviceExchange::takeReceivedData()
{
    const std::string received = m_serial.readAll();
    m_buffer.append(received);
    if (m_phase == Phase::Handshake && m_requestWritten)
        m_sinceRequest += received;
    if (m_endReadWhenSettled && m_phase == Phase::Reading && ReadIsSettled(m_buffer.text())) {
        // Evaluated from the event loop, not inside the port's own notification, since the
        // ending steps close the port.
        QTimer::singleShot(0, this, [this] {
            if (m_phase == Phase::Reading)
                runTick(&DeviceExchange::LerConfigsSerialTimer);
        });
    }
}

bool DeviceExchange::ReadIsSettled(const std::string &received)
{
    // The first line is complete and holds one whole record: the read can end now.
    const std::size_t lineEnd = received.find_first_of("\r\n");
    return lineEnd != std::string::npos
        && DeviceProtocol::LineCarriesRecord(std::string_view(received).substr(0, lineEnd));
}

void DeviceExchange::runTick(void (DeviceExchange::*tick)())
{
    const bool wasInTick = m_inTick;
    m_inTick = true;
    try {
        (this->*tick)();
        m_inTick = wasInTick;
    } catch (const std::exception &e) {
        // Typically a reply whose first line is no valid record. Nothing was applied; the
        // error is shown, and the exchange still ends.
        m_inTick = wasInTick;
        LerConfigsSerial.stop();
        Timer1.stop();
        WriteSerial.stop();
        const Phase phase = m_phase;
        m_phase = Phase::Reporting;
        m_observer.reportError(e.what());
        if (phase != Phase::Idle) {
            if (m_reading)
                endRead();
            else
                endUpload();
        }
    }
}

void DeviceExchange::startRead(const QString &port)
{
    if (isRunning())
        return;
    m_serial.setDevice(port);
    m_serial.open();
    m_buffer.clear();
    m_portFailed = false;
    m_deviceGone = false;
    m_reading = true;
    m_phase = Phase::Reading;
    LerConfigsSerial.start();
    m_observer.exchangeStarted(readProgressMaximum);
}

void DeviceExchange::LerConfigsSerialTimer()
{
    m_observer.progressChanged(readProgressMaximum);
    LerConfigsSerial.stop();
    m_phase = Phase::Reporting;
    if (m_buffer.lineCount() < 1) {
        m_observer.showMessage(ExchangeTexts::readFailed);
    } else if (const std::string line = m_buffer.line0(); DeviceProtocol::LineCarriesRecord(line)) {
        m_observer.applyRecord(line);
        m_observer.showMessage(ExchangeTexts::readSucceeded);
    } else {
        // Something answered, but not with settings: nothing was loaded, so do not say so.
        m_observer.showMessage(ExchangeTexts::readFoundNothing);
    }
    endRead();
}

void DeviceExchange::endLostRead()
{
    // A reply that had already settled the read is taken as the full read would take it.
    if (ReadIsSettled(m_buffer.text())) {
        LerConfigsSerialTimer();
        return;
    }
    m_observer.progressChanged(readProgressMaximum);
    m_observer.showMessage(ExchangeTexts::readFailed);
    endRead();
}

void DeviceExchange::endRead()
{
    LerConfigsSerial.stop();
    m_serial.close();
    m_phase = Phase::Idle;
    m_observer.exchangeEnded();
}

void DeviceExchange::startUpload(
    const QString &port, const std::string &callsign, const std::string &record)
{
    if (isRunning())
        return;
    if (callsign.size() < 4) {
        m_observer.showMessage(ExchangeTexts::callsignInvalid);
        return;
    }
    m_buffer.clear();
    m_serial.setDevice(port);
    m_serial.open();
    // Fixed from here on: edits made during the upload do not change what is sent.
    UploadRecord = record;
    m_portFailed = false;
    m_deviceGone = false;
    m_requestWritten = false;
    m_sinceRequest.clear();
    m_reading = false;
    m_phase = Phase::Handshake;
    m_observer.exchangeStarted(int(UploadRecord.size()));
    HandshakeTries = 0;
    // Arming first and then setting the interval restarts the timer: the first tick comes
    // 2000 ms from now whatever interval the last upload left behind.
    Timer1.start();
    Timer1.setInterval(DeviceProtocol::firstHandshakeMs);
}

void DeviceExchange::Timer1Timer()
{
    Timer1.stop();
    Timer1.setInterval(DeviceProtocol::handshakeRetryMs);
    if (HandshakeTries == 0) {
        // From here on received data count as an answer, even those that arrive while the
        // request is being written.
        m_requestWritten = true;
        if (!m_serial.write(DeviceProtocol::handshakeRequest) || m_portFailed) {
            failUpload();
            return;
        }
    }
    if (HandshakeTries >= DeviceProtocol::handshakeChecks) {
        m_phase = Phase::Reporting;
        m_observer.showMessage(ExchangeTexts::uploadFailed);
        endUpload();
        return;
    }
    // The first check runs right after the request, before any answer to it can have been
    // received; the answer is seen by the second or third check. Only what arrived since the
    // request counts.
    if (ContainsIgnoringCase(m_sinceRequest, DeviceProtocol::handshakeReply)) {
        m_phase = Phase::Sending;
        WriteSerial.start();
    } else {
        Timer1.start();
    }
    ++HandshakeTries;
}

void DeviceExchange::WriteSerialTimer()
{
    WriteSerial.stop();
    m_observer.progressChanged(UploadPos);
    if (UploadPos == 0)
        WriteSerial.setInterval(DeviceProtocol::sendingMs);
    if (!m_serial.write(DeviceProtocol::UploadCharacter(UploadRecord, std::size_t(UploadPos)))
        || m_portFailed) {
        failUpload();
        return;
    }
    ++UploadPos;
    if (std::size_t(UploadPos) < DeviceProtocol::UploadTickCount(UploadRecord)) {
        WriteSerial.start();
        return;
    }
    m_phase = Phase::Reporting;
    // Gives the device time to store the record before the port closes. No received data are
    // handled meanwhile.
    QThread::msleep(DeviceProtocol::finishPauseMs);
    m_observer.showMessage(ExchangeTexts::uploadSucceeded);
    endUpload();
}

void DeviceExchange::onPortFailed()
{
    m_portFailed = true;
    if (m_phase != Phase::Idle)
        m_deviceGone = m_deviceGone || m_serial.deviceLost();
    // A failure during one of our own writes is seen by the tick that wrote.
    if (m_inTick)
        return;
    if (m_phase == Phase::Reading && m_deviceGone) {
        // Nothing more can arrive: end the read now rather than at the end of its 3000 ms, once
        // the port has finished raising its error.
        LerConfigsSerial.stop();
        m_phase = Phase::Reporting;
        QTimer::singleShot(0, this, [this] {
            if (m_phase == Phase::Reporting && m_reading)
                runTick(&DeviceExchange::endLostRead);
        });
        return;
    }
    if (m_phase != Phase::Handshake && m_phase != Phase::Sending)
        return;
    // The device is gone: send nothing more. The report waits for the port to finish raising
    // its error, since the ending steps close it.
    Timer1.stop();
    WriteSerial.stop();
    m_phase = Phase::Reporting;
    QTimer::singleShot(0, this, [this] { runTick(&DeviceExchange::failUpload); });
}

void DeviceExchange::failUpload()
{
    Timer1.stop();
    WriteSerial.stop();
    m_phase = Phase::Reporting;
    m_observer.showMessage(ExchangeTexts::uploadFailed);
    endUpload();
}

void DeviceExchange::endUpload()
{
    Timer1.stop();
    WriteSerial.stop();
    UploadPos = 0;
    HandshakeTries = 0;
    m_serial.close();
    m_phase = Phase::Idle;
    m_observer.exchangeEnded();
}
