// SPDX-License-Identifier: GPL-3.0-or-later
// File names on Linux: the file system's bytes.
#include "app/device/filenames.h"

#include <QFile>

std::string FileNameBytes(const QString &name)
{
    return QFile::encodeName(name).toStdString();
}
