// SPDX-License-Identifier: GPL-3.0-or-later
// The two exchanges with the device, written once for every front end: the read (open the port,
// collect what the device sends for 3000 ms, apply its first line when the reply marker stands
// in that line where a whole record has it) and the upload (handshake, then the record one
// character per 5 ms tick), timed as deviceprotocol.h says. The engine owns the timers and the
// upload state; whoever drives it shows what it reports through an ExchangeObserver. Qt Core
// only: the window and the command-line tool drive the same code.
#pragma once

#include "app/core/receivebuffer.h"

#include <QObject>
#include <QTimer>
#include <string>

class SerialComponent;

// What an exchange reports to its driver. Every call comes on the thread that runs the engine.
class ExchangeObserver
{
public:
    virtual ~ExchangeObserver() = default;
    // An exchange has begun: lock the Read and Upload controls, show progress 0 of maximum.
    virtual void exchangeStarted(int progressMaximum) = 0;
    virtual void progressChanged(int position) = 0;
    // An outcome to show. The exchange goes on (with its ending steps) only when this returns,
    // so a modal message box here keeps the port open while it is shown.
    virtual void showMessage(const std::string &text) = 0;
    // A read found a whole record as the reply's first line: apply it. Throws (with nothing
    // applied) when the line is not a valid record.
    virtual void applyRecord(const std::string &record) = 0;
    // An error stopped a step of the exchange; the exchange ends after this returns.
    virtual void reportError(const std::string &message) = 0;
    // The exchange is over and the port closed: hide the progress, unlock the controls.
    virtual void exchangeEnded() = 0;
};

class DeviceExchange : public QObject
{
    Q_OBJECT
public:
    // serial and buffer belong to the driver and must outlive the engine.
    DeviceExchange(SerialComponent &serial, ReceiveBuffer &buffer, ExchangeObserver &observer,
        QObject *parent = nullptr);
    ~DeviceExchange() override;

    // The receiving step: everything waiting at the port goes to the end of the buffer, as it
    // came. Run it for every data-received event of the port.
    void takeReceivedData();

    // Starts a read from port. Throws AppError("Could not open device ...") when the port
    // cannot be opened; nothing else has changed then. Like startUpload(), does nothing while
    // an exchange runs: the two never overlap.
    void startRead(const QString &port);

    // Starts an upload of record to port. A callsign (UTF-8 bytes) under 4 bytes is refused
    // with "Callsign invalid!" and nothing else happens. Throws like startRead() when the port
    // cannot be opened; the buffer has been cleared then, nothing else has changed.
    void startUpload(const QString &port, const std::string &callsign, const std::string &record);

    bool isRunning() const { return m_phase != Phase::Idle; }
    // The last exchange ended because the device went away (its port failed for good). The
    // outcome it showed is the usual failure text; a front end may add ExchangeTexts::deviceGone.
    bool deviceWentAway() const { return m_deviceGone; }

    // Lets a read end as soon as its outcome can no longer change: line 0 has ended and carries
    // the reply marker in its place, so the 3000 ms read would apply that very line. The read
    // then ends at once with the same result; otherwise it still waits the full 3000 ms. For
    // the command line; the window keeps the full read its users know.
    void setEndReadWhenSettled(bool on) { m_endReadWhenSettled = on; }
    // Whether buffered reply text settles a read (see above).
    static bool ReadIsSettled(const std::string &received);

    // The tick handlers. Each first stops its own timer; where the exchange goes on it starts a
    // timer again at its end, so a tick comes one interval after the previous one finished.
    void LerConfigsSerialTimer();
    void Timer1Timer();
    void WriteSerialTimer();

    // The read timer: one 3000 ms interval per read.
    QTimer LerConfigsSerial;
    // The handshake timer: first tick 2000 ms after the click, then every 1000 ms.
    QTimer Timer1;
    // The sending timer: 50 ms until the first sending tick of the first upload that gets that
    // far, 5 ms from then on for the rest of the run.
    QTimer WriteSerial;

    // Upload state, kept between uploads.
    std::string UploadRecord; // the record being sent, built at the click
    int UploadPos = 0; // sending ticks run so far in this upload
    int HandshakeTries = 0; // handshake ticks run so far that searched the buffer

    // The read's progress bar runs from 0 to this; the upload's counts sending ticks.
    static constexpr int readProgressMaximum = 10;

private:
    enum class Phase { Idle, Reading, Handshake, Sending, Reporting };

    void runTick(void (DeviceExchange::*tick)());
    void onPortFailed();
    void endLostRead();
    void failUpload();
    void endRead();
    void endUpload();

    SerialComponent &m_serial;
    ReceiveBuffer &m_buffer;
    ExchangeObserver &m_observer;
    Phase m_phase = Phase::Idle;
    bool m_reading = false; // which exchange the current phase belongs to
    bool m_inTick = false;
    bool m_portFailed = false;
    bool m_endReadWhenSettled = false;
    bool m_deviceGone = false;
    // The handshake reply counts only when it comes after the request: the buffer also holds
    // the record the device sent when the port opened, whose texts may contain "^W".
    bool m_requestWritten = false;
    std::string m_sinceRequest;
};

// The texts the exchanges report.
namespace ExchangeTexts {
inline constexpr const char *readFailed = "Serial communications failed!";
inline constexpr const char *readSucceeded = "Settings loaded successfully!";
inline constexpr const char *readFoundNothing = "No settings found in the device reply!";
inline constexpr const char *callsignInvalid = "Callsign invalid!";
inline constexpr const char *uploadFailed = "Configuration upload error!";
inline constexpr const char *uploadSucceeded = "Configuration uploaded!";
inline constexpr const char *deviceGone
    = "The device went away during the exchange (unplugged, switched off or reset).";
} // namespace ExchangeTexts
