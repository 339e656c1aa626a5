// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts on Windows: DejaVu Sans and Liberation Sans travel inside the program (compiled in from
// Debian's fonts-dejavu-core and fonts-liberation2), so that the text is as wide as on Linux.
// Windows has Arial itself, with the same metrics as Liberation Sans; where it does not (Wine),
// Liberation Sans stands in.
#include "app/gui/programfonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

void PrepareTextRendering()
{
    // Windows' own text engines round every glyph's advance to whole pixels, which makes a line
    // a few pixels wider than on Linux; the longest labels then lose their last letters. Qt's
    // FreeType engine, with the vertical-only hinting that Linux desktops use (see below), gives
    // the same widths. A platform the user chose stays.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}

void InstallProgramFonts()
{
    QFont font = QGuiApplication::font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QGuiApplication::setFont(font);
    QDirIterator shipped(QStringLiteral(":/fonts"), QDir::Files, QDirIterator::Subdirectories);
    while (shipped.hasNext())
        QFontDatabase::addApplicationFont(shipped.next());
    QFont::insertSubstitutions(QStringLiteral("Sans"), { QStringLiteral("DejaVu Sans") });
    QFont::insertSubstitutions(QStringLiteral("Arial"), { QStringLiteral("Liberation Sans") });
}
