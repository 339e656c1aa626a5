// SPDX-License-Identifier: GPL-3.0-or-later
// What the soak's rounds are made of: the ways the device vanishes, the settings each round
// uploads, a window state that differs from them everywhere, and the resident memory.
#pragma once

#include "config/core/configrecord.h"

#include <string>

// Ways the device goes away, one per disturbed round, in turn.
enum class Vanish {
    None,
    WhileSending, // upload: after part of the record has arrived
    DuringHandshake, // upload: after the port opened, before the request
    MidRecord, // read: after part of the record has arrived
    BeforeRecord, // read: after the port opened, before anything was sent
};
// The note a round's line carries for a way of vanishing ("" for none).
const char *vanishName(Vanish v);

// The resident memory of this process in KiB, or -1 when the system does not say.
long residentKiB();

// Settings for upload round n, different in every field from round to round and already in the
// form a read gives back (capitals in callsigns, no leading zeros, trimmed texts).
DeviceSettings roundSettings(int n);

// A window state that differs from the given settings everywhere, so a read that applied
// nothing, or only part of a record, cannot pass for one that applied everything.
DeviceSettings scrambled(const DeviceSettings &from);
