// SPDX-License-Identifier: GPL-3.0-or-later
// What the digipeater's firmware expects on the wire and sends back, written down once: the
// serial line, the exchange's timing, the handshake, the reply marker and the upload framing.
// The port, the exchange that talks to a real device and the virtual device that stands in for
// one all take them from here, so they cannot drift apart.
#pragma once

#include "app/core/textfuncs.h"
#include "config/core/configrecord.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace DeviceProtocol {

// The serial line: 9600 baud, 8 data bits, no parity, 1 stop bit (8N1), no flow control. DTR and
// RTS are raised while the port is open and dropped when it closes. The boards' USB adapters wire
// DTR to the reset pin: opening the port restarts the board, which boots and then sends its
// settings unasked and listens.
inline constexpr int baudRate = 9600;
inline constexpr int dataBits = 8;
inline constexpr bool parityBit = false;
inline constexpr int stopBits = 1;
inline constexpr bool flowControl = false;
inline constexpr bool dtrWhileOpen = true;
inline constexpr bool rtsWhileOpen = true;

// The read collects what the device sends for this long after the port opens: the board's
// restart, its boot and its reply all fit in it.
inline constexpr int readWindowMs = 3000;

// The upload waits for the board's restart before its handshake request: the first handshake
// tick comes this long after the port opens. It sends the request, then looks for the reply at
// that tick and at every retry tick after it, handshakeChecks times in all, before giving up.
inline constexpr int firstHandshakeMs = 2000;
inline constexpr int handshakeRetryMs = 1000;
inline constexpr int handshakeChecks = 3;

// Once the reply has been seen, the record goes out one character per sending tick: the firmware
// reads one character at a time. The first sending tick of the first upload that gets that far
// comes firstSendingMs after the reply was seen; every later one sendingMs after the one before.
inline constexpr int firstSendingMs = 50;
inline constexpr int sendingMs = 5;

// After the last character the port stays open this long, so that the device has taken the
// record before the port closes.
inline constexpr int finishPauseMs = 500;

// The upload starts with this request; the device answers with the reply (letter case ignored).
inline constexpr std::string_view handshakeRequest = "^";
inline constexpr std::string_view handshakeReply = "^W";

// The device sends its record unasked when the port opens, as the first line of its reply. The
// marker (letter case ignored) is the telemetry flag "1" followed by the start of the trailer, at
// record positions 398 to 402 (1-based).
inline constexpr std::string_view replyMarker = "1KVEL";
inline constexpr std::size_t replyMarkerPosition = 398;
static_assert(replyMarkerPosition == RecordSettingsLength
    && replyMarker.substr(1) == RecordTrailer.substr(0, replyMarker.size() - 1));

// A reply's first line holds one whole record when the marker stands in its place. A byte lost or
// added on the way (line noise, a boot message) shifts every field; such a line is no record.
inline bool LineCarriesRecord(std::string_view line)
{
    const std::size_t at = replyMarkerPosition - 1;
    return line.size() >= at + replyMarker.size()
        && EqualsIgnoringCase(line.substr(at, replyMarker.size()), replyMarker);
}

// Every record the device holds or takes is this long.
inline constexpr std::size_t recordLength = RecordLength;

// Upload framing. The firmware expects the record's first character twice, then its characters
// 2 to L-1: the final "-" of the trailer never goes out. So an upload of L characters is L
// sending ticks of one character each.
inline std::size_t UploadTickCount(std::string_view record)
{
    return record.size();
}

// The character sent at sending tick `tick` (counting from 0): the record's character at 1-based
// position tick, where position 0 counts as 1. Empty past the end of the record.
inline std::string_view UploadCharacter(std::string_view record, std::size_t tick)
{
    const std::size_t index = std::max<std::size_t>(tick, 1) - 1;
    return record.substr(std::min(index, record.size()), 1);
}

// Everything an upload of record puts on the wire after the handshake, in order.
inline std::string UploadWireText(std::string_view record)
{
    std::string wire;
    wire.reserve(UploadTickCount(record));
    for (std::size_t tick = 0; tick < UploadTickCount(record); ++tick)
        wire += UploadCharacter(record, tick);
    return wire;
}

// The record that a complete upload wire text carries: the doubled first character once, and
// the final "-" that was never sent put back.
inline std::string RecordFromUploadWire(std::string_view wire)
{
    return std::string(wire.substr(std::min<std::size_t>(1, wire.size()))) + RecordTrailer.back();
}

} // namespace DeviceProtocol
