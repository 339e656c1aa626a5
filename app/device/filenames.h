// SPDX-License-Identifier: GPL-3.0-or-later
// File names as the program's byte strings. On Linux a name is the bytes the file system holds
// (the locale's encoding, with undecodable bytes kept); on Windows the system's names are UTF-16
// and the program carries them as UTF-8, which the file round trip turns back into UTF-16.
#pragma once

#include <QString>
#include <string>

std::string FileNameBytes(const QString &name);
