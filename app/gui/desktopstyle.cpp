// SPDX-License-Identifier: GPL-3.0-or-later
// The program's style over the desktop's.
#include "app/gui/desktopstyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionGroupBox>

namespace {

// Where the title starts, from the group's left edge, as desktops that draw the title in the line
// place it.
constexpr int titleIndent = 8;
// Room kept free in the line on either side of the title.
constexpr int titleGap = 2;

// A group box this style draws itself: one without a check box (the program has no other).
const QStyleOptionGroupBox *plainGroupBox(const QStyleOptionComplex *option)
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    return box && !(box->subControls & QStyle::SC_GroupBoxCheckBox) ? box : nullptr;
}

// A quiet line that stands out against the window, light or dark.
QColor frameColour(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    return window.lightness() < 128 ? window.lighter(180) : window.darker(140);
}

} // namespace

DesktopStyle::DesktopStyle(QStyle *base)
    : QProxyStyle(base)
{
}

int DesktopStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
    QStyleHintReturn *returnData) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect DesktopStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
    SubControl subControl, const QWidget *widget) const
{
    const QStyleOptionGroupBox *box = control == CC_GroupBox ? plainGroupBox(option) : nullptr;
    if (!box)
        return QProxyStyle::subControlRect(control, option, subControl, widget);

    const int titleHeight = box->fontMetrics.height();
    const QRect area = box->rect;
    switch (subControl) {
    case SC_GroupBoxFrame:
        return area.adjusted(0, titleHeight / 2, 0, 0);
    case SC_GroupBoxLabel: {
        if (box->text.isEmpty())
            return QRect();
        const QRect line(
            area.left() + titleIndent, area.top(), area.width() - 2 * titleIndent, titleHeight);
        const int width = std::min(box->fontMetrics.horizontalAdvance(box->text) + 1, line.width());
        const Qt::Alignment across = box->textAlignment & Qt::AlignHorizontal_Mask;
        return alignedRect(
            box->direction, across ? across : Qt::AlignLeft, QSize(width, titleHeight), line);
    }
    case SC_GroupBoxContents:
        return area.adjusted(1, titleHeight, -1, -1);
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void DesktopStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
    QPainter *painter, const QWidget *widget) const
{
    const QStyleOptionGroupBox *box = control == CC_GroupBox ? plainGroupBox(option) : nullptr;
    if (!box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect title = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
    painter->save();
    if (box->subControls & SC_GroupBoxFrame) {
        // The line stops short of the title on both sides.
        QRegion around(box->rect);
        if (title.isValid())
            around -= title.adjusted(-titleGap, 0, titleGap, 0);
        painter->setClipRegion(around);
        painter->setPen(frameColour(box->palette));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(
            subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget).adjusted(0, 0, -1, -1));
        painter->setClipping(false);
    }
    if ((box->subControls & SC_GroupBoxLabel) && title.isValid()) {
        proxy()->drawItemText(painter, title,
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box->palette,
            box->state & State_Enabled, box->text, QPalette::WindowText);
    }
    painter->restore();
}

void installDesktopStyle()
{
    // No base given: the proxy takes the style the user asked for (-style, QT_STYLE_OVERRIDE) or
    // the desktop's.
    QApplication::setStyle(new DesktopStyle);
}
