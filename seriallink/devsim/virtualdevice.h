// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the digipeater on the far side of a pseudo-terminal, so the read and the upload
// can be tried and tested without hardware. The program opens the terminal's path like any serial
// port. The device sends its configuration record when the port is opened, answers the handshake
// request, takes an uploaded record, and records every byte it receives with its arrival time. It
// can also be told to misbehave the ways real links do.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class VirtualDevice
{
public:
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::milliseconds;

    // How the device behaves; the defaults are a device in good order.
    struct Behaviour
    {
        // Sends nothing at all: no record on open, no handshake reply.
        bool silent = false;
        // From the program opening the port to the record, like a board starting up. The program
        // discards pending input right after opening, so the record must not come at once.
        Milliseconds recordDelay { 150 };
        // From the handshake request to the reply.
        Milliseconds replyDelay { 0 };
        // Sends its record on open but never answers the handshake request.
        bool ignoresHandshake = false;
        // Everything the device sends goes out in lower-case letters.
        bool lowerCase = false;
        // Byte offsets at which each transmission (the record, the reply) is cut into pieces,
        // sent pieceGap apart so that each arrives on its own.
        std::vector<std::size_t> splitAt;
        Milliseconds pieceGap { 150 };
        // Sent ahead of the record (noise, a line break) and after its CR LF (further lines).
        std::string beforeRecord;
        std::string afterRecord;
        // Closes the device's side of the terminal after this many characters of an upload, as a
        // device that is unplugged; -1 never.
        int vanishAfter = -1;
        // Closes its side after sending this many bytes of what it sends when the port opens, as
        // a device unplugged in the middle of a read; -1 never.
        int vanishAfterSending = -1;
        // Stores every complete upload wrongly, like a device with failing memory: the first
        // byte of the field at these 1-based record positions is lost, the rest of the field
        // moves up and a space fills its end. The handshake and the reading back go on as
        // usual. A width of 0 stores uploads as received.
        std::size_t dropFieldStart = 0;
        std::size_t dropFieldWidth = 0;
    };

    struct ReceivedByte
    {
        char byte;
        Clock::time_point at;
    };

    // record: the settings the device holds at power-on; its length is the length of the
    // uploads the device accepts. Throws std::runtime_error if no pseudo-terminal can be made.
    VirtualDevice(std::string record, Behaviour behaviour);
    explicit VirtualDevice(std::string record)
        : VirtualDevice(std::move(record), Behaviour {})
    {
    }
    ~VirtualDevice();
    VirtualDevice(const VirtualDevice &) = delete;
    VirtualDevice &operator=(const VirtualDevice &) = delete;

    // The path the program opens, e.g. /dev/pts/3.
    std::string portPath() const { return m_portPath; }

    void setBehaviour(const Behaviour &behaviour);
    Behaviour behaviour() const;

    // The settings the device holds now: its power-on record, or the last complete upload.
    std::string record() const;

    // Every byte received so far, in arrival order.
    std::vector<ReceivedByte> received() const;
    std::string receivedText() const;
    void clearReceived();

    // How often the program has opened the port, and whether it holds it open now.
    int openCount() const;
    bool isOpenByProgram() const;
    // The device has closed its side (vanishAfter or vanishAfterSending was reached).
    bool hasVanished() const;

    // Receives one readable line per event of the exchange (on the device's own thread).
    void setLogger(std::function<void(const std::string &)> logger);

private:
    struct Transmission
    {
        Clock::time_point due;
        std::string bytes;
        bool isReply; // the upload starts once the reply has gone out
    };
    enum class UploadState { Idle, Answering, Receiving };

    void run();
    void onOpened();
    void onClosed();
    void onBytes(const char *data, std::size_t size, Clock::time_point at);
    void sendDue(Clock::time_point now);
    void schedule(std::string bytes, Milliseconds delay, bool isReply);
    void storeWrongly();
    void vanish();
    void log(const std::string &line);
    int pollTimeoutMs(Clock::time_point now) const;

    int m_master = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    std::string m_portPath;
    std::atomic<bool> m_stopping { false };
    std::thread m_thread;

    mutable std::mutex m_mutex; // guards everything below
    Behaviour m_behaviour;
    std::string m_record;
    std::size_t m_uploadLength; // characters of an upload on the wire
    std::vector<ReceivedByte> m_received;
    std::function<void(const std::string &)> m_logger;
    int m_openCount = 0;
    bool m_openByProgram = false;
    bool m_vanished = false;
    bool m_vanishWhenSent = false; // once everything pending has gone out
    // Exchange state, touched only by the device's thread (under the mutex for simplicity).
    std::deque<Transmission> m_pending;
    UploadState m_uploadState = UploadState::Idle;
    std::string m_upload;
    Clock::time_point m_uploadStart;
    std::string m_otherBytes;
};

// Renders bytes readably for logs: printable ASCII as is, CR and LF as <CR> and <LF>, other
// bytes as <hh>.
std::string ReadableBytes(const std::string &bytes);
