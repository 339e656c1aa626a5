// SPDX-License-Identifier: GPL-3.0-or-later
// Serial port wrapper over QSerialPort.
#include "seriallink/device/serialcomponent.h"

#include "app/core/apperror.h"
#include "app/device/qtbytes.h"
#include "seriallink/device/deviceprotocol.h"
#include "seriallink/device/portsystem.h"

SerialComponent::SerialComponent(QObject *parent)
    : SerialComponent(&PortOpenFailure, parent)
{
}

SerialComponent::SerialComponent(OpenFailureExplainer explain, QObject *parent)
    : QObject(parent)
    , m_explain(std::move(explain))
{
    connect(&m_port, &QSerialPort::readyRead, this, [this] {
        // A notification still queued when the port closed has nothing to read: drop it.
        if (m_port.isOpen())
            emit rxData();
    });
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialComponent::onError);
}

SerialComponent::~SerialComponent()
{
    close();
}

QString SerialComponent::devicePath() const
{
    return PortDevicePath(m_device);
}

void SerialComponent::open()
{
    if (m_port.isOpen())
        return;
    const QString path = devicePath();
    m_port.setPortName(PortOpenName(path));
    // The firmware's line, said in QSerialPort's terms.
    static_assert(DeviceProtocol::dataBits >= 5 && DeviceProtocol::dataBits <= 8);
    static_assert(DeviceProtocol::stopBits == 1 || DeviceProtocol::stopBits == 2);
    static_assert(!DeviceProtocol::parityBit && !DeviceProtocol::flowControl);
    m_port.setBaudRate(DeviceProtocol::baudRate);
    m_port.setDataBits(QSerialPort::DataBits(DeviceProtocol::dataBits));
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::StopBits(DeviceProtocol::stopBits));
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    m_opening = true;
    m_lost = false;
    const bool opened = m_port.open(QIODevice::ReadWrite);
    if (!opened) {
        m_opening = false;
        const QSerialPort::SerialPortError error = m_port.error();
        const std::string errorText = BytesFromQString(m_port.errorString());
        m_port.clearError();
        // The first line is the one every user and script knows; why, and what to do, follow.
        throw AppError(BytesFromQString("Could not open device " + path) + "\n"
            + m_explain(BytesFromQString(path), error, errorText));
    }
    // Pseudo-terminals and some adapters have no modem lines; raising them may fail there, and
    // that must not fail the open or leave the port in an error state.
    m_port.setDataTerminalReady(DeviceProtocol::dtrWhileOpen);
    m_port.setRequestToSend(DeviceProtocol::rtsWhileOpen);
    m_port.clear(QSerialPort::AllDirections);
    m_port.clearError();
    m_opening = false;
}

std::string SerialComponent::readAll()
{
    if (!m_port.isOpen())
        throw AppError("ComPort error: can not read from a closed port.");
    const QByteArray bytes = m_port.readAll();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

bool SerialComponent::write(std::string_view text)
{
    if (!m_port.isOpen()) {
        emit failed(QStringLiteral("write on a closed port"));
        return false;
    }
    m_failedSinceWrite = false;
    const qint64 written = m_port.write(text.data(), qint64(text.size()));
    if (written == qint64(text.size())) {
        // Hand the bytes to the system now rather than at the next event loop turn; a full
        // output queue gets a moment to drain.
        m_port.flush();
        while (!m_failedSinceWrite && m_port.isOpen() && m_port.bytesToWrite() > 0
            && m_port.waitForBytesWritten(1000)) { }
    }
    if (m_failedSinceWrite)
        return false; // failed() has been raised already
    if (written != qint64(text.size()) || !m_port.isOpen() || m_port.bytesToWrite() > 0) {
        emit failed(QStringLiteral("the port did not take the data"));
        return false;
    }
    return true;
}

void SerialComponent::close()
{
    if (!m_port.isOpen())
        return;
    // A lost device takes nothing more; waiting for it would only stall.
    while (!m_lost && m_port.bytesToWrite() > 0 && m_port.waitForBytesWritten(1000)) { }
    m_port.clear(QSerialPort::Input);
    m_port.setDataTerminalReady(false);
    m_port.setRequestToSend(false);
    m_port.close();
    m_port.clearError();
    m_lost = false;
}

void SerialComponent::onError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::NoError || m_opening)
        return;
    // Modem-line ioctls are refused on pseudo-terminals; that is no fault of the link.
    if (error == QSerialPort::UnsupportedOperationError) {
        m_port.clearError();
        return;
    }
    const QString reason = m_port.errorString();
    m_port.clearError();
    if (!m_port.isOpen())
        return;
    m_failedSinceWrite = true;
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError) {
        emit failed(reason);
        return;
    }
    // The device has gone (unplugged, or the far side of a pseudo-terminal closed): reading
    // fails for good. The port would raise this again on every turn of the event loop, so
    // report it once and close the port, once the port has finished raising the error.
    if (m_lost)
        return;
    m_lost = true;
    emit failed(reason);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_lost)
                close();
        },
        Qt::QueuedConnection);
}
