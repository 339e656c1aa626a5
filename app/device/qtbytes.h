// SPDX-License-Identifier: GPL-3.0-or-later
// Where the core's byte strings meet Qt's strings. The core keeps texts as UTF-8 bytes; Qt keeps
// them as UTF-16. Every crossing between the two goes through this pair, so there is one place
// that says how: UTF-8 both ways. (File names are not texts: they cross with QFile::encodeName
// and QFile::decodeName, which follow the system's file-name encoding.)
#pragma once

#include <QString>
#include <string>
#include <string_view>

// The bytes as a Qt string, read as UTF-8. Bytes that are not UTF-8 become U+FFFD.
inline QString QStringFromBytes(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// The Qt string as UTF-8 bytes.
inline std::string BytesFromQString(const QString &text)
{
    return text.toUtf8().toStdString();
}
