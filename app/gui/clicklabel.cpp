// SPDX-License-Identifier: GPL-3.0-or-later
// Clickable label.
#include "app/gui/clicklabel.h"

#include "app/gui/accessibility.h"
#include "app/gui/windowsupport.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QShortcut>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

ClickLabel::ClickLabel(QWidget *parent)
    : QLabel(parent)
{
    installAccessibleInterfaces();
    setCursor(Qt::PointingHandCursor);
    // Tab reaches it; a mouse click does not take the focus, so a click leaves no focus frame.
    setFocusPolicy(Qt::TabFocus);
}

void ClickLabel::click()
{
    emit clicked();
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool isClick = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (isClick)
        click();
}

void ClickLabel::keyPressEvent(QKeyEvent *event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        if (plain && !event->isAutoRepeat()) {
            click();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::setShortcut(const QKeySequence &key)
{
    m_shortcut = key;
    auto *shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, this, &ClickLabel::click);
    setToolTip(tr("%1 (%2)").arg(toolTip(), key.toString(QKeySequence::NativeText)));
}

void ClickLabel::setPicture(const QString &svgResource)
{
    m_picture = svgResource;
    renderPicture();
}

void ClickLabel::renderPicture()
{
    setPixmap(renderSvgPicture(m_picture, size(), devicePixelRatioF()));
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    // The window may have moved to a screen of another scale since the picture was rendered.
    if (!m_picture.isEmpty() && !qFuzzyCompare(pixmap().devicePixelRatio(), devicePixelRatioF()))
        renderPicture();
    QLabel::paintEvent(event);
    // Only while it has the focus: at rest it looks exactly like the picture or text it shows.
    if (hasFocus()) {
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(backgroundRole());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}
