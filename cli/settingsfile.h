// SPDX-License-Identifier: GPL-3.0-or-later
// Configuration files as vantrel-cli reads and writes them: the same reading and writing as the
// main window's open and save, and settings changed one key at a time. File names are the bytes
// given on the command line; "-" as a name to write means standard output.
#pragma once

#include "config/core/configrecord.h"

#include <ostream>
#include <string>
#include <string_view>

// The settings a configuration file holds, read as the window's open reads it. Throws
// FailureError: "No such file" only when nothing is there; a conversion error names the file and
// the setting ("station.cfg: beacon2.interval: \" \" is an invalid integer").
DeviceSettings loadSettingsFile(const std::string &name);
// The same, with the record as the file holds it, so that its bytes can go out again unchanged.
HeldRecord loadHeldFile(const std::string &name);

// The configuration record a file holds, as it stands in the file, not checked. Throws
// FailureError like loadSettingsFile; a file with nothing to decode (empty, blank, no base64) is
// named before the reason ("station.cfg: Invalid stream operation").
std::string loadRecordFile(const std::string &name);

// Writes the file as the window's save writes it (see SaveBytesToFile), each field left
// alone as held holds it; "-" writes the file's text to standardOutput. Throws FailureError.
void saveSettingsFile(const std::string &name, const DeviceSettings &settings,
    const HeldRecord &held, std::ostream &standardOutput);
// The same for a record given as it is, e.g. as the device sent it.
void saveRecordFile(const std::string &name, std::string_view record, std::ostream &standardOutput);

// Reads a whole input of at most MaxInputBytes: a regular file, or standard input for "-".
// Throws FailureError.
std::string readInput(const std::string &name);

// Applies one key and its value given as text, and lets go of the bytes held for it; refuses
// unknown keys and values the window could not hold, naming the key (AppError).
void applySetting(
    DeviceSettings &settings, HeldRecord &held, const std::string &key, const std::string &value);
// The field of a setting key; refuses an unknown key (AppError).
const RecordField &settingField(const std::string &key);
