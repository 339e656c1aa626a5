// SPDX-License-Identifier: GPL-3.0-or-later
// The digipeater's part of the read and the upload, as the virtual device plays it: the record
// sent when the port opens, the handshake reply, the upload taken character by character, and the
// faults it can be told to show. Runs on the device's own thread, under its mutex.
#include "seriallink/devsim/virtualdevice.h"

#include "app/core/textfuncs.h"
#include "seriallink/device/deviceprotocol.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

// Uses unsigned char so bytes from 128 up print as hex; for example "OK\r\n\x01" becomes
// "OK<CR><LF><01>", and hex has room for "<FF>" and its terminator.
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

// Called by run, under the mutex, once the master stops reporting POLLHUP; it discards any earlier
// exchange so each open starts fresh.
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
    // With a leading break this is CR LF, the record, CR LF, then afterRecord.
    std::string reply = m_behaviour.beforeRecord + m_record + "\r\n" + m_behaviour.afterRecord;
    // Also clears a flag left from an earlier open; with vanishAfterSending 10 and a 40-byte reply
    // only the first 10 bytes are scheduled, and sendDue vanishes once they are out.
    m_vanishWhenSent = m_behaviour.vanishAfterSending >= 0;
    if (m_vanishWhenSent)
        reply.resize(std::min(reply.size(), std::size_t(m_behaviour.vanishAfterSending)));
    // Delayed by recordDelay so the record arrives after the program has discarded its pending
    // input.
    schedule(std::move(reply), m_behaviour.recordDelay, false);
}

// A partial upload is thrown away and the held record stays as it was; unlogged bytes are logged
// before the close.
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

// Runs each byte through the upload state machine; every byte is kept with the read's single
// arrival time, and the loop stops once vanish has closed the master.
void VirtualDevice::onBytes(const char *data, std::size_t size, Clock::time_point at)
{
    for (std::size_t i = 0; i < size && m_master >= 0; ++i) {
        const char byte = data[i];
        m_received.push_back({ byte, at });
        switch (m_uploadState) {
        case UploadState::Idle:
            // Only a byte equal to the handshake request starts an exchange; any other byte is
            // gathered for one log line.
            if (std::string_view(&byte, 1) != DeviceProtocol::handshakeRequest) {
                m_otherBytes += byte;
                break;
            }
            if (!m_otherBytes.empty()) {
                log("received: " + ReadableBytes(m_otherBytes));
                m_otherBytes.clear();
            }
            log("received the handshake request " + std::string(DeviceProtocol::handshakeRequest));
            if (m_behaviour.silent || m_behaviour.ignoresHandshake) {
                log("no answer to the handshake request");
                break;
            }
            // Stays Answering until sendDue has written the reply's last piece.
            m_uploadState = UploadState::Answering;
            schedule(std::string(DeviceProtocol::handshakeReply), m_behaviour.replyDelay, true);
            break;
        case UploadState::Answering:
            // Nothing is taken before the reply has gone out.
            m_otherBytes += byte;
            break;
        case UploadState::Receiving:
            m_upload += byte;
            // Checked before completion, so a vanishAfter equal to the upload length closes the
            // terminal instead of storing; vanishAfter 5 vanishes on the fifth character.
            if (m_behaviour.vanishAfter >= 0
                && m_upload.size() >= std::size_t(m_behaviour.vanishAfter)) {
                vanish();
                return;
            }
            // The upload completes at exactly m_uploadLength characters; bytes after it are
            // handled in Idle again.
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
    // Gathered bytes become one line per read rather than one per byte.
    if (!m_otherBytes.empty() && m_uploadState != UploadState::Receiving) {
        log("received: " + ReadableBytes(m_otherBytes));
        m_otherBytes.clear();
    }
}

// Splits a transmission and queues its pieces by due time: splitAt {5,2,5,100} on 10 bytes gives
// cuts 2, 5, 10, so pieces [0,2), [2,5) and [5,10) fall due at delay, delay plus pieceGap and
// delay plus two gaps.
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

    // The delay counts from now, not from the end of what is already queued.
    Clock::time_point due = Clock::now() + delay;
    std::size_t start = 0;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        // Only the last piece of a reply carries isReply, so the upload begins after the whole
        // reply.
        Transmission piece { due, bytes.substr(start, cuts[i] - start),
            isReply && i + 1 == cuts.size() };
        // Inserting after pieces with an equal due time keeps their order and keeps the queue
        // sorted, so sendDue need only look at its front.
        const auto at = std::upper_bound(m_pending.begin(), m_pending.end(), due,
            [](Clock::time_point t, const Transmission &p) { return t < p.due; });
        m_pending.insert(at, std::move(piece));
        start = cuts[i];
        due += m_behaviour.pieceGap;
    }
}

// Writes every due piece in order; a full pipe or interruption retries in 5 ms, a short write
// keeps the rest for 5 ms later, and any other error drops that piece.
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
        if (m_pending.empty() && m_vanishWhenSent) {
            vanish();
            return;
        }
    }
}

// With start 3, width 4 and record "ABCDEFG", the 'C' is erased and a space inserted after the
// field, giving "ABDEF G": the field reads "DEF " and the length is kept; a field past the
// record's end is left alone.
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

// Closing the master makes run's loop end, since it runs only while m_master is not negative; the
// destructor then skips closing it again.
void VirtualDevice::vanish()
{
    log(m_vanishWhenSent ? std::string("vanished after sending (closed its side of the terminal)")
                         : "vanished after " + std::to_string(m_upload.size())
                + " characters of the upload (closed its side of the terminal)");
    m_vanishWhenSent = false;
    ::close(m_master);
    m_master = -1;
    m_vanished = true;
    m_openByProgram = false;
    m_pending.clear();
}
