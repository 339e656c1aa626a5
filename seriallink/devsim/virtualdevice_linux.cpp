// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual device: a thread that watches the master side of a pseudo-terminal and plays the
// digipeater's part of the read and the upload.
#include "seriallink/devsim/virtualdevice.h"

#include "app/core/textfuncs.h"
#include "seriallink/device/deviceprotocol.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace {

std::runtime_error systemError(const char *what)
{
    return std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

} // namespace

std::string ReadableBytes(const std::string &bytes)
{
    std::string out;
    for (unsigned char c : bytes) {
        if (c == '\r') {
            out += "<CR>";
        } else if (c == '\n') {
            out += "<LF>";
        } else if (c >= 32 && c < 127) {
            out += char(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "<%02X>", c);
            out += hex;
        }
    }
    return out;
}

VirtualDevice::VirtualDevice(std::string record, Behaviour behaviour)
    : m_behaviour(std::move(behaviour))
    , m_record(std::move(record))
    , m_uploadLength(DeviceProtocol::UploadTickCount(m_record))
{
    int slave = -1;
    if (::openpty(&m_master, &slave, nullptr, nullptr, nullptr) != 0)
        throw systemError("cannot create a pseudo-terminal");
    // Raw from the start: the program sets raw mode itself when it opens the port, but a record
    // sent before that must not be echoed back or have its line breaks translated.
    termios raw {};
    ::tcgetattr(slave, &raw);
    ::cfmakeraw(&raw);
    ::cfsetispeed(&raw, B9600);
    ::cfsetospeed(&raw, B9600);
    ::tcsetattr(slave, TCSANOW, &raw);
    char name[256] = {};
    if (::ptsname_r(m_master, name, sizeof name) != 0) {
        const auto error = systemError("cannot name the pseudo-terminal");
        ::close(slave);
        ::close(m_master);
        throw error;
    }
    m_portPath = name;
    // With our own handle on the terminal closed, the master reports POLLHUP until the program
    // opens the port: that is how the device notices the open.
    ::close(slave);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);

    int wake[2];
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        const auto error = systemError("cannot create a pipe");
        ::close(m_master);
        throw error;
    }
    m_wakeRead = wake[0];
    m_wakeWrite = wake[1];
    m_thread = std::thread([this] { run(); });
}

VirtualDevice::~VirtualDevice()
{
    m_stopping = true;
    const char byte = 0;
    [[maybe_unused]] const auto ignored = ::write(m_wakeWrite, &byte, 1);
    m_thread.join();
    if (m_master >= 0)
        ::close(m_master);
    ::close(m_wakeRead);
    ::close(m_wakeWrite);
}

void VirtualDevice::setBehaviour(const Behaviour &behaviour)
{
    std::lock_guard lock(m_mutex);
    m_behaviour = behaviour;
}

VirtualDevice::Behaviour VirtualDevice::behaviour() const
{
    std::lock_guard lock(m_mutex);
    return m_behaviour;
}

std::string VirtualDevice::record() const
{
    std::lock_guard lock(m_mutex);
    return m_record;
}

std::vector<VirtualDevice::ReceivedByte> VirtualDevice::received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

std::string VirtualDevice::receivedText() const
{
    std::lock_guard lock(m_mutex);
    std::string text;
    text.reserve(m_received.size());
    for (const ReceivedByte &r : m_received)
        text += r.byte;
    return text;
}

void VirtualDevice::clearReceived()
{
    std::lock_guard lock(m_mutex);
    m_received.clear();
}

int VirtualDevice::openCount() const
{
    std::lock_guard lock(m_mutex);
    return m_openCount;
}

bool VirtualDevice::isOpenByProgram() const
{
    std::lock_guard lock(m_mutex);
    return m_openByProgram;
}

bool VirtualDevice::hasVanished() const
{
    std::lock_guard lock(m_mutex);
    return m_vanished;
}

void VirtualDevice::setLogger(std::function<void(const std::string &)> logger)
{
    std::lock_guard lock(m_mutex);
    m_logger = std::move(logger);
}

void VirtualDevice::log(const std::string &line)
{
    if (m_logger)
        m_logger(line);
}

void VirtualDevice::run()
{
    bool held = false;
    while (!m_stopping && m_master >= 0) {
        if (!held) {
            // Nobody holds the terminal: look again every 2 ms (polling the master now would
            // return at once with POLLHUP).
            pollfd wake { m_wakeRead, POLLIN, 0 };
            ::poll(&wake, 1, 2);
            if (m_stopping)
                break;
            pollfd master { m_master, POLLIN, 0 };
            ::poll(&master, 1, 0);
            if (master.revents & POLLHUP)
                continue;
            held = true;
            std::lock_guard lock(m_mutex);
            onOpened();
            continue;
        }

        int timeout;
        {
            std::lock_guard lock(m_mutex);
            timeout = pollTimeoutMs(Clock::now());
        }
        pollfd fds[2] = { { m_master, POLLIN, 0 }, { m_wakeRead, POLLIN, 0 } };
        ::poll(fds, 2, timeout);
        if (m_stopping)
            break;

        std::lock_guard lock(m_mutex);
        bool closed = false;
        if (fds[0].revents & POLLIN) {
            char buffer[512];
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n > 0)
                onBytes(buffer, std::size_t(n), Clock::now());
            else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                closed = true;
        } else if (fds[0].revents & (POLLHUP | POLLERR)) {
            closed = true;
        }
        if (closed) {
            held = false;
            onClosed();
            continue;
        }
        if (m_master >= 0)
            sendDue(Clock::now());
    }
}

int VirtualDevice::pollTimeoutMs(Clock::time_point now) const
{
    constexpr int idleTimeout = 50;
    if (m_pending.empty())
        return idleTimeout;
    const auto wait = std::chrono::ceil<Milliseconds>(m_pending.front().due - now).count();
    return int(std::clamp<long long>(wait, 0, idleTimeout));
}

void VirtualDevice::onOpened()
{
    ++m_openCount;
    m_openByProgram = true;
    m_pending.clear();
    m_uploadState = UploadState::Idle;
    m_upload.clear();
    log("port opened by the program");
    if (m_behaviour.silent) {
        log("silent: sending nothing");
        return;
    }
    schedule(m_behaviour.beforeRecord + m_record + "\r\n" + m_behaviour.afterRecord,
        m_behaviour.recordDelay, false);
}

void VirtualDevice::onClosed()
{
    m_openByProgram = false;
    m_pending.clear();
    if (!m_otherBytes.empty()) {
        log("received: " + ReadableBytes(m_otherBytes));
        m_otherBytes.clear();
    }
    if (m_uploadState == UploadState::Receiving && !m_upload.empty()) {
        log("upload broken off after " + std::to_string(m_upload.size())
            + " characters; settings unchanged");
    }
    m_uploadState = UploadState::Idle;
    m_upload.clear();
    log("port closed by the program");
}

void VirtualDevice::onBytes(const char *data, std::size_t size, Clock::time_point at)
{
    for (std::size_t i = 0; i < size && m_master >= 0; ++i) {
        const char byte = data[i];
        m_received.push_back({ byte, at });
        switch (m_uploadState) {
        case UploadState::Idle:
            if (std::string_view(&byte, 1) != DeviceProtocol::handshakeRequest) {
                m_otherBytes += byte;
                break;
            }
            if (!m_otherBytes.empty()) {
                log("received: " + ReadableBytes(m_otherBytes));
                m_otherBytes.clear();
            }
            log("received the handshake request " + std::string(DeviceProtocol::handshakeRequest));
            if (m_behaviour.silent) {
                log("silent: no answer");
                break;
            }
            m_uploadState = UploadState::Answering;
            schedule(std::string(DeviceProtocol::handshakeReply), m_behaviour.replyDelay, true);
            break;
        case UploadState::Answering:
            // Nothing is taken before the reply has gone out.
            m_otherBytes += byte;
            break;
        case UploadState::Receiving:
            m_upload += byte;
            if (m_behaviour.vanishAfter >= 0
                && m_upload.size() >= std::size_t(m_behaviour.vanishAfter)) {
                vanish();
                return;
            }
            if (m_upload.size() == m_uploadLength) {
                m_record = DeviceProtocol::RecordFromUploadWire(m_upload);
                storeWrongly();
                const auto took
                    = std::chrono::duration_cast<Milliseconds>(at - m_uploadStart).count();
                log("upload complete: " + std::to_string(m_upload.size()) + " characters in "
                    + std::to_string(took) + " ms; settings now: " + ReadableBytes(m_record));
                m_upload.clear();
                m_uploadState = UploadState::Idle;
            }
            break;
        }
    }
    if (!m_otherBytes.empty() && m_uploadState != UploadState::Receiving) {
        log("received: " + ReadableBytes(m_otherBytes));
        m_otherBytes.clear();
    }
}

void VirtualDevice::schedule(std::string bytes, Milliseconds delay, bool isReply)
{
    if (m_behaviour.lowerCase)
        bytes = LowerAsciiLetters(bytes);
    std::vector<std::size_t> cuts;
    for (std::size_t cut : m_behaviour.splitAt) {
        if (cut > 0 && cut < bytes.size())
            cuts.push_back(cut);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    cuts.push_back(bytes.size());

    Clock::time_point due = Clock::now() + delay;
    std::size_t start = 0;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        Transmission piece { due, bytes.substr(start, cuts[i] - start),
            isReply && i + 1 == cuts.size() };
        const auto at = std::upper_bound(m_pending.begin(), m_pending.end(), due,
            [](Clock::time_point t, const Transmission &p) { return t < p.due; });
        m_pending.insert(at, std::move(piece));
        start = cuts[i];
        due += m_behaviour.pieceGap;
    }
}

void VirtualDevice::sendDue(Clock::time_point now)
{
    while (!m_pending.empty() && m_pending.front().due <= now) {
        Transmission &next = m_pending.front();
        const ssize_t n = ::write(m_master, next.bytes.data(), next.bytes.size());
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) {
                next.due = now + Milliseconds(5);
                return;
            }
            log(std::string("write failed: ") + std::strerror(errno));
            m_pending.pop_front();
            continue;
        }
        log("sent: " + ReadableBytes(next.bytes.substr(0, std::size_t(n))));
        if (std::size_t(n) < next.bytes.size()) {
            next.bytes.erase(0, std::size_t(n));
            next.due = now + Milliseconds(5);
            return;
        }
        if (next.isReply) {
            m_uploadState = UploadState::Receiving;
            m_upload.clear();
            m_uploadStart = now;
        }
        m_pending.pop_front();
    }
}

void VirtualDevice::storeWrongly()
{
    const std::size_t start = m_behaviour.dropFieldStart;
    const std::size_t width = m_behaviour.dropFieldWidth;
    if (width == 0 || start == 0 || start - 1 + width > m_record.size())
        return;
    m_record.erase(start - 1, 1);
    m_record.insert(start - 1 + width - 1, 1, ' ');
    log("fault: lost the character at position " + std::to_string(start) + " while storing");
}

void VirtualDevice::vanish()
{
    log("vanished after " + std::to_string(m_upload.size())
        + " characters of the upload (closed its side of the terminal)");
    ::close(m_master);
    m_master = -1;
    m_vanished = true;
    m_openByProgram = false;
    m_pending.clear();
}
