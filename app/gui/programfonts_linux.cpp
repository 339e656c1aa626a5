// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts on Linux: the system's, through fontconfig.
#include "app/gui/programfonts.h"

#include <QFont>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <future>

void PrepareTextRendering()
{
    // fontconfig's settings apply, as they do for every other program on the desktop. Loading
    // them (parsing its configuration, reading its font caches) is the largest single step before
    // the main window can lay out its first text; it starts here, on a thread of its own, while
    // the toolkit connects to the display. fontconfig is safe to call from several threads: the
    // toolkit's own first call takes the loaded configuration, or loads it itself if this one has
    // not finished. The future waits for the load at exit, so it never runs into the process's end.
    static std::future<FcBool> loading = std::async(std::launch::async, [] { return FcInit(); });
}

void InstallProgramFonts()
{
    // The windows ask for "Sans" and Arial; a bare machine may have neither under that name.
    QFont::insertSubstitutions(QStringLiteral("Sans"),
        { QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans") });
    QFont::insertSubstitutions(QStringLiteral("Arial"),
        { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
}
