// SPDX-License-Identifier: GPL-3.0-or-later
// The program's look on top of the desktop's widget style, where the layouts need more than the
// style gives:
// - group boxes draw their title in the frame's top line, and the line at half the title's
//   height. The layouts place a group's first row just below the title, where most styles draw
//   the line, so the line would run through the labels;
// - dialog buttons carry no icons, as on GNOME and KDE.
#pragma once

#include <QProxyStyle>

class DesktopStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Wraps the style the application would use otherwise (the desktop's, or one the user chose).
    explicit DesktopStyle(QStyle *base = nullptr);

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr, QStyleHintReturn *returnData = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
        SubControl subControl, const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
        QPainter *painter, const QWidget *widget = nullptr) const override;
};

// Gives the application a DesktopStyle over its current style.
void installDesktopStyle();
