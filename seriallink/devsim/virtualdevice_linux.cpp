// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual device: the pseudo-terminal, the thread that watches its master side, and what the
// tests ask of the device. What the device answers is in virtualdevicereplies_linux.cpp.
#include "seriallink/devsim/virtualdevice.h"

#include "seriallink/device/deviceprotocol.h"

#include <algorithm>
#include <cerrno>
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
