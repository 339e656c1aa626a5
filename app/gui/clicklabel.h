// SPDX-License-Identifier: GPL-3.0-or-later
// A label or picture that acts as a button: it reports a click (press and release inside it).
#pragma once

#include <QLabel>

class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);

    // Shows an SVG picture from the resources at the label's size, rendered for the screen's
    // pixel ratio (and again should that change), so it is sharp at any scale.
    void setPicture(const QString &svgResource);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void renderPicture();

    bool m_pressed = false;
    QString m_picture;
};
