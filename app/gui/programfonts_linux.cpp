// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts on Linux: the system's, through fontconfig.
#include "app/gui/programfonts.h"

#include <QFont>
#include <QStringList>

void PrepareTextRendering()
{
    // fontconfig's settings apply, as they do for every other program on the desktop.
}

void InstallProgramFonts()
{
    // The windows ask for "Sans" and Arial; a bare machine may have neither under that name.
    QFont::insertSubstitutions(QStringLiteral("Sans"),
        { QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans") });
    QFont::insertSubstitutions(QStringLiteral("Arial"),
        { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
}
