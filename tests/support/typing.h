// SPDX-License-Identifier: GPL-3.0-or-later
// Types text into a widget as key presses, one character at a time, including characters that
// QTest::keyClicks cannot map to a key (accented letters, characters outside the BMP).
#pragma once

#include <QtTest>

inline void typeText(QWidget *widget, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size();
        const QString character = text.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, character, Qt::NoModifier);
    }
}
