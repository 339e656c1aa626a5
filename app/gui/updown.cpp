// SPDX-License-Identifier: GPL-3.0-or-later
// Up-down spinner.
#include "app/gui/updown.h"

#include "app/gui/accessibility.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QWheelEvent>

UpDown::UpDown(QWidget *parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    installAccessibleInterfaces();
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    // Auto-repeat makes a held arrow keep stepping. NoFocus leaves keyboard focus in the edit,
    // where the Up/Down keys are filtered.
    for (QToolButton *b : { m_up, m_down }) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(7, 7));
    }
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    connect(m_up, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(m_down, &QToolButton::clicked, this, &UpDown::stepDown);
}

void UpDown::resizeEvent(QResizeEvent *)
{
    // With an odd height the extra pixel goes to the lower arrow: a height of 21 gives 10 for up
    // and 11 for down.
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

void UpDown::setRange(int minimum, int maximum)
{
    m_min = minimum;
    m_max = maximum;
    // The position is clamped into the new range. The edit keeps its text until the next write.
    m_position = std::clamp(m_position, m_min, m_max);
}

void UpDown::setPosition(int value)
{
    m_position = std::clamp(value, m_min, m_max);
    writeEdit();
}

void UpDown::associate(QLineEdit *edit)
{
    // Rebinding removes the filter from the previous edit, so its keys and wheel no longer step
    // this spinner.
    if (m_edit)
        m_edit->removeEventFilter(this);
    m_edit = edit;
    if (m_edit) {
        m_edit->installEventFilter(this);
        writeEdit();
    }
}

QString UpDown::formatValue(int value)
{
    // The digits are taken through qint64 so that negating the smallest int cannot overflow. Every
    // value below 1000, every negative one included, is returned plainly, so the grouping loop
    // only sees positive numbers.
    const QString digits = QString::number(value < 0 ? -qint64(value) : qint64(value));
    if (value < 1000)
        return QString::number(value);
    const QString separator = QLocale().groupSeparator();
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits after it: 1234567
        // has seven digits, giving "1,234,567" with ",".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

std::optional<int> UpDown::valueInEdit() const
{
    if (!m_edit)
        return std::nullopt;
    QString text = m_edit->text();
    // Trim every character of code 32 or less at both ends.
    qsizetype b = 0, e = text.size();
    while (e > b && text[e - 1].unicode() <= 32)
        --e;
    while (b < e && text[b].unicode() <= 32)
        ++b;
    text = text.mid(b, e - b);
    if (text.isEmpty())
        return std::nullopt;
    const QString separator = QLocale().groupSeparator();
    QString digits = text;
    // Separators are removed wherever they stand, so "1.234" reads as 1234 under a "." separator.
    // A sign, a decimal point or a letter then leaves a non-digit behind.
    if (!separator.isEmpty())
        digits.remove(separator);
    if (digits.isEmpty())
        return std::nullopt;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt; // not a number the spinner wrote
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    // toLongLong fails here only when the digits overflow qint64; such a number counts as the
    // maximum. "07" gives 7.
    return ok ? int(std::clamp<qint64>(value, m_min, m_max)) : m_max;
}

void UpDown::syncFromEdit()
{
    // Without a number in the edit the spinner keeps its last value.
    const std::optional<int> shown = valueInEdit();
    // The edit is rewritten only when its value differs from the position. "7" is left alone at
    // position 7, while "999" under a maximum of 100 is shown as "100".
    if (shown && *shown != m_position) {
        m_position = *shown;
        writeEdit();
    }
}

void UpDown::step(int delta)
{
    // Syncing first makes the edit's text the starting point: with "07" in the edit and the
    // position at 0, Up gives 8.
    syncFromEdit();
    // The clamp keeps the position inside the range, so Up at the maximum writes the same value
    // again.
    m_position = std::clamp(m_position + delta, m_min, m_max);
    writeEdit();
}

void UpDown::stepUp()
{
    step(+1);
}
void UpDown::stepDown()
{
    step(-1);
}

void UpDown::writeEdit()
{
    if (!m_edit)
        return;
    m_edit->setText(formatValue(m_position));
    // A screen reader announces a spin box's new value on this event.
    if (qobject_cast<SpinnerEdit *>(m_edit)) {
        QAccessibleValueChangeEvent changed(m_edit, m_position);
        QAccessible::updateAccessibility(&changed);
    }
}

bool UpDown::eventFilter(QObject *watched, QEvent *event)
{
    // Other watched objects, and any event while the spinner is disabled, pass through untouched.
    if (watched != m_edit || !isEnabled())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Only Shift, Control and Alt count, so a keypad arrow, which carries KeypadModifier,
        // steps too.
        const auto mods
            = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (mods == Qt::NoModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            key->key() == Qt::Key_Up ? stepUp() : stepDown();
            // Consuming the key keeps the edit from also moving its cursor.
            return true;
        }
    } else if (event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const int dy = wheel->angleDelta().y();
        // Only the direction counts: each wheel event is one step, whatever its size.
        if (dy != 0) {
            dy > 0 ? stepUp() : stepDown();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

SpinnerEdit::SpinnerEdit(QWidget *parent)
    : QLineEdit(parent)
{
    installAccessibleInterfaces();
}

UpDown *SpinnerEdit::spinner() const
{
    if (!parentWidget())
        return nullptr;
    // Only the parent's direct children are searched, so a spinner is found only as a sibling of
    // the edit.
    for (UpDown *candidate : parentWidget()->findChildren<UpDown *>(Qt::FindDirectChildrenOnly))
        if (candidate->associate() == this)
            return candidate;
    return nullptr;
}
