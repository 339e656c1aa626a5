// SPDX-License-Identifier: GPL-3.0-or-later
// A label or picture that acts as a button: it reports a click (press and release inside it), and
// from the keyboard it takes the focus by Tab and answers to Space and Enter, and to a shortcut of
// its own when it has one. Screen readers see a picture as a button and a text as a link.
#pragma once

#include <QKeySequence>
#include <QLabel>

class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);

    // Shows an SVG picture from the resources at the label's size, rendered for the screen's
    // pixel ratio (and again should that change), so it is sharp at any scale.
    void setPicture(const QString &svgResource);
    bool showsPicture() const { return !m_picture.isEmpty(); }

    // A key that clicks the label wherever the focus is in its window. The tooltip names it.
    void setShortcut(const QKeySequence &key);
    QKeySequence shortcut() const { return m_shortcut; }

    // What a mouse click, the keyboard or a screen reader's press does.
    void click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void renderPicture();

    bool m_pressed = false;
    QString m_picture;
    QKeySequence m_shortcut;
};
