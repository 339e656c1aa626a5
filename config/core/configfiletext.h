// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a configuration file: one configuration record in standard base64, on one line,
// with nothing before or after it. Reading is lenient (line breaks, blanks and junk after the
// first "=" do no harm) and the decoded record is trimmed before it is used.
#pragma once

#include <string>
#include <string_view>

// The file text for a record: exactly what is written to disk (540 bytes for a 404-byte record).
std::string ConfigFileText(std::string_view record);

// The record a file text holds, with the blanks and line breaks around it trimmed. A record that
// begins with blanks of its own keeps them. Throws AppError("Invalid stream operation") when
// nothing decodes.
std::string RecordFromConfigFileText(std::string_view fileText);
