// SPDX-License-Identifier: GPL-3.0-or-later
// The serial port as the program uses it: the firmware's line settings (deviceprotocol.h), open
// with DTR and RTS raised, read everything waiting, write a text, close. Received data are
// announced on the UI thread by rxData().
#pragma once

#include <QObject>
#include <QSerialPort>
#include <functional>
#include <string>
#include <string_view>

class SerialComponent : public QObject
{
    Q_OBJECT
public:
    // Why a port did not open: the lines that follow "Could not open device PATH", given the
    // path, Qt's error and its text.
    using OpenFailureExplainer = std::function<std::string(
        const std::string &port, QSerialPort::SerialPortError error, const std::string &errorText)>;

    // A port whose failed open is explained from the live machine (PortOpenFailure).
    explicit SerialComponent(QObject *parent = nullptr);
    // A port whose failed open is explained by explain, such as a diagnosis of a made-up machine.
    explicit SerialComponent(OpenFailureExplainer explain, QObject *parent = nullptr);
    ~SerialComponent() override;

    // The name used at the next open: a device path, or a name under /dev.
    void setDevice(const QString &device) { m_device = device; }
    QString device() const { return m_device; }
    // The path that open() uses for the current device name.
    QString devicePath() const;

    // Opens the port; does nothing if it is open already. Pending input and output are
    // discarded. Throws AppError("Could not open device <path>", then a line with the reason and
    // one with the fix) and stays closed on failure.
    void open();
    bool isOpen() const { return m_port.isOpen(); }
    // The device went away while the port was open (unplugged, switched off): true from the
    // failed() that reports it until the port is closed.
    bool deviceLost() const { return m_lost; }

    // Every byte received and not yet read, without waiting. Throws AppError on a closed port.
    std::string readAll();
    // Hands every byte to the system, in order. Returns false (and raises failed()) if the port
    // is closed or refuses them.
    bool write(std::string_view text);

    // Lets written bytes go out, discards unread input, drops DTR and RTS and closes. Does
    // nothing on a closed port.
    void close();

signals:
    // Received bytes are waiting. Never raised for a closed port.
    void rxData();
    // The open port failed: a write was refused, or the device went away. A device that went
    // away is reported once, and the port then closes itself.
    void failed(const QString &reason);

private:
    void onError(QSerialPort::SerialPortError error);

    OpenFailureExplainer m_explain;
    QSerialPort m_port;
    QString m_device = QStringLiteral("COM1");
    bool m_opening = false;
    bool m_failedSinceWrite = false;
    bool m_lost = false; // the device went away; the port closes itself
};
