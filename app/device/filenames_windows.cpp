// SPDX-License-Identifier: GPL-3.0-or-later
// File names on Windows: UTF-8 for the UTF-16 the system uses (QFile::encodeName would give the
// ANSI code page, which cannot hold every name).
#include "app/device/filenames.h"

std::string FileNameBytes(const QString &name)
{
    return name.toUtf8().toStdString();
}
