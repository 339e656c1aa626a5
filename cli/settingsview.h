// SPDX-License-Identifier: GPL-3.0-or-later
// Settings as vantrel-cli shows them: under the main window's captions, or as one JSON object
// keyed by the setting keys of the record layout, which `make` reads back.
#pragma once

#include "config/core/configrecord.h"

#include <QJsonValue>
#include <ostream>
#include <string>

// Prints the settings as JSON or under the window's captions (control characters written as
// \xNN). In the JSON a text is a string, or {"latin1": "..."} when its bytes are no UTF-8.
void printSettings(const DeviceSettings &settings, bool asJson, std::ostream &out);

// A JSON value as the text a setting takes: true/false as 1/0, numbers in decimal, a string as
// its UTF-8, a {"latin1": "..."} object as one byte per character. Throws AppError naming the
// key for anything else.
std::string settingText(const QString &key, const QJsonValue &value);
