// SPDX-License-Identifier: GPL-3.0-or-later
// Settings as vantrel-cli shows them: under the main window's captions, or as one JSON object
// keyed by the setting keys of the record layout, which `make` reads back.
#pragma once

#include "config/core/configrecord.h"

#include <QJsonValue>
#include <optional>
#include <ostream>
#include <string>

// Prints the settings as JSON or under the window's captions (control characters written as
// \xNN). In the JSON a text is a string, or {"latin1": "..."} when its bytes are no UTF-8; a field
// whose held bytes are other than its value builds (a path digit 5, a flag byte 2, an SSID " 5")
// is {"record": "..."}, its bytes one character U+0000 to U+00FF each. Under the captions such a
// path shows its digit, such a flag its byte ("-3=2").
void printSettings(const HeldRecord &held, bool asJson, std::ostream &out);

// A JSON value of the {"record": "..."} form: the field's bytes. Nothing for any other value;
// throws AppError naming the key for a character above U+00FF.
std::optional<std::string> recordFormBytes(const QString &key, const QJsonValue &value);

// A JSON value as the text a setting takes: true/false as 1/0, whole numbers in decimal, a string
// as its UTF-8, a {"latin1": "..."} object as one byte per character. Throws AppError naming the
// key for anything else, and for a string holding half of a UTF-16 surrogate pair.
std::string settingText(const QString &key, const QJsonValue &value);

// A key from a JSON object as a message shows it: UTF-8, control characters (a NUL too) as
// \xNN, and half of a surrogate pair as \uNNNN.
std::string JsonKeyText(const QString &key);
