// Configuration files as vantrel-cli reads and writes them: the same reading and writing as the
// main window's open and save, and settings changed one key at a time.
#pragma once

#include "config/configrecord.h"

#include <QString>
#include <string>

// The settings a configuration file holds, read as the window's open reads it. Throws
// FailureError.
DeviceSettings loadSettingsFile(const QString &name);

// Writes the file as the window's save writes it; an existing file is replaced only by a
// complete new one. Throws FailureError.
void saveSettingsFile(const QString &name, const DeviceSettings &settings);

// Applies one key and its value given as text; refuses unknown keys and values the window could
// not hold, naming the key (AppError).
void applySetting(DeviceSettings &settings, const std::string &key, const std::string &value);
