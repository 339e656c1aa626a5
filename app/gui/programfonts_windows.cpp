// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts on Windows: DejaVu Sans and Liberation Sans travel inside the program (compiled in from
// Debian's fonts-dejavu-core and fonts-liberation2), so that the text is as wide as on Linux.
// Windows has Arial itself, with the same metrics as Liberation Sans; where it does not (Wine),
// Liberation Sans stands in.
#include "app/gui/programfonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void InstallProgramFonts()
{
    QDirIterator shipped(QStringLiteral(":/fonts"), QDir::Files, QDirIterator::Subdirectories);
    while (shipped.hasNext())
        QFontDatabase::addApplicationFont(shipped.next());
    QFont::insertSubstitutions(QStringLiteral("Sans"), { QStringLiteral("DejaVu Sans") });
    QFont::insertSubstitutions(QStringLiteral("Arial"), { QStringLiteral("Liberation Sans") });
}
