// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange engine without a window; see headlessexchange.h.
#include "cli/headlessexchange.h"

#include "app/device/qtbytes.h"
#include "cli/clisupport.h"

HeadlessExchange::HeadlessExchange(std::ostream *progress)
    : m_progress(progress)
{
    QObject::connect(
        &m_serial, &SerialComponent::rxData, &m_engine, [this] { m_engine.takeReceivedData(); });
    // Nobody watches a progress bar here: a read may end once the reply has settled it.
    m_engine.setEndReadWhenSettled(true);
}

HeldRecord HeadlessExchange::readHeld(const QString &port)
{
    std::string record = readRecord(port);
    return HeldRecord { std::move(record), m_settings, {} };
}

std::string HeadlessExchange::readRecord(const QString &port)
{
    m_source = BytesFromQString(port);
    run([&] { m_engine.startRead(port); });
    if (!m_applied)
        throw FailureError(outcomeText());
    return m_record;
}

void HeadlessExchange::upload(
    const QString &port, const std::string &callsign, const std::string &record)
{
    run([&] { m_engine.startUpload(port, callsign, record); });
    if (m_outcome == ExchangeTexts::callsignInvalid)
        throw AppError(m_outcome);
    if (m_outcome != ExchangeTexts::uploadSucceeded)
        throw FailureError(outcomeText());
}

std::string HeadlessExchange::outcomeText() const
{
    // The window shows the outcome alone; here the user also learns that the device went away.
    return m_outcome
        + (m_engine.deviceWentAway() ? "\n" + std::string(ExchangeTexts::deviceGone) : "");
}

void HeadlessExchange::run(const std::function<void()> &start)
{
    try {
        start();
    } catch (const AppError &e) {
        throw FailureError(e.what()); // the port could not be opened
    }
    if (m_engine.isRunning())
        m_loop.exec();
    if (!m_error.empty())
        throw FailureError(m_error);
}

void HeadlessExchange::exchangeStarted(int progressMaximum)
{
    m_maximum = progressMaximum;
}

void HeadlessExchange::progressChanged(int position)
{
    // Only an upload's progress is worth a bar; a read's jumps from 0 to full.
    if (!m_progress || m_maximum <= DeviceExchange::readProgressMaximum)
        return;
    const int width = 40;
    const int filled = m_maximum > 0 ? position * width / m_maximum : 0;
    *m_progress << "\r[" << std::string(size_t(filled), '#')
                << std::string(size_t(width - filled), ' ') << "] " << position << "/" << m_maximum
                << " characters" << std::flush;
    m_barShown = true;
}

void HeadlessExchange::showMessage(const std::string &text)
{
    m_outcome = text;
}

void HeadlessExchange::applyRecord(const std::string &record)
{
    try {
        m_settings = ParseRecord(record, DeviceSettings {});
    } catch (const SettingConversionError &e) {
        // The window shows the bare message; here the port and the setting are named too.
        throw AppError(m_source + ": " + e.key() + ": " + e.what());
    }
    m_record = record;
    m_applied = true;
}

void HeadlessExchange::reportError(const std::string &message)
{
    m_error = message;
}

void HeadlessExchange::exchangeEnded()
{
    if (m_barShown)
        *m_progress << "\n" << std::flush;
    m_loop.quit();
}
