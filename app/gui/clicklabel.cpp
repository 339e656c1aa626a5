// SPDX-License-Identifier: GPL-3.0-or-later
// Clickable label.
#include "app/gui/clicklabel.h"

#include "app/gui/windowsupport.h"

#include <QMouseEvent>
#include <QPixmap>

ClickLabel::ClickLabel(QWidget *parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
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
}
