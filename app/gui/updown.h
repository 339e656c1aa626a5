// SPDX-License-Identifier: GPL-3.0-or-later
// An up-down spinner bound to a read-only edit. The edit's text, not the spinner's own value, is
// the starting point of every step, so a value written into the edit from outside (such as "07"
// from a configuration record) is where the next click begins.
//
// To a screen reader the edit and its spinner are one spin box, with the edit's name, the value it
// shows and the spinner's range; the spinner's arrows are not controls of their own there.
#pragma once

#include <QLineEdit>
#include <QWidget>
#include <optional>

class QToolButton;

class UpDown : public QWidget
{
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    // Sets the value and writes it into the bound edit.
    void setPosition(int value);
    int position() const { return m_position; }

    // Binds the edit: writes the position into it, and lets its Up/Down keys and mouse wheel step.
    void associate(QLineEdit *edit);
    QLineEdit *associate() const { return m_edit; }

    // One click on the up or down arrow.
    void stepUp();
    void stepDown();

    // The value the bound edit shows, clamped to the range; none when its text is no number the
    // spinner could have written (the next click then starts from position()).
    std::optional<int> valueInEdit() const;

    // Decimal digits, grouped by thousands with the locale's separator from 1000 on.
    static QString formatValue(int value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void step(int delta);
    void syncFromEdit();
    void writeEdit();

    QToolButton *m_up;
    QToolButton *m_down;
    QLineEdit *m_edit = nullptr;
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
};

// The read-only edit a spinner is bound to. A class of its own so that assistive technology can
// present it as a spin box from the moment it exists, before it is bound.
class SpinnerEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit SpinnerEdit(QWidget *parent = nullptr);

    // The spinner bound to this edit, if any: a sibling whose associate() is this edit.
    UpDown *spinner() const;
};
