// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible interfaces of the windows' own controls.
#include "app/gui/accessibility.h"

#include "app/gui/clicklabel.h"
#include "app/gui/updown.h"

#include <QAccessibleWidget>
#include <QMetaObject>

namespace {

class ClickLabelAccessible : public QAccessibleWidget
{
public:
    // The role given here is replaced by role(), which is asked each time. The factory builds this
    // only for objects whose class name is ClickLabel, which is what the static_cast in label()
    // relies on.
    explicit ClickLabelAccessible(ClickLabel *label)
        : QAccessibleWidget(label, QAccessible::Button)
    {
    }

    ClickLabel *label() const { return static_cast<ClickLabel *>(object()); }

    // Asked each time: the picture is set after the label is made.
    QAccessible::Role role() const override
    {
        return label()->showsPicture() ? QAccessible::Button : QAccessible::Link;
    }

    QString text(QAccessible::Text kind) const override
    {
        // This applies only when no accessible name is set; a set name comes from the base class.
        if (kind == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text().simplified(); // a text of two lines is read as one
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        // The press action is listed first, ahead of the base class's actions.
        return QStringList { pressAction() } + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        // Later, from the event loop: the click may open a modal dialog, and the reader's call
        // must not wait for it to close.
        if (action == pressAction() && label()->isEnabled())
            QMetaObject::invokeMethod(label(), &ClickLabel::click, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        // The shortcut is given in the platform's own text form. A label without a shortcut gets
        // the base class's bindings.
        if (action == pressAction() && !label()->shortcut().isEmpty())
            return { label()->shortcut().toString(QKeySequence::NativeText) };
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

class SpinnerEditAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit SpinnerEditAccessible(SpinnerEdit *edit)
        : QAccessibleWidget(edit, QAccessible::SpinBox)
    {
    }

    SpinnerEdit *edit() const { return static_cast<SpinnerEdit *>(object()); }

    // Qt reaches the value and the range through this cast. Without it, the value interface would
    // not be found.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        // This is the value as the edit shows it as text; currentValue gives it as a number.
        if (kind == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(kind);
    }

    // The edit cannot be typed into, but its value changes: it is not "read only" to a reader.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = false;
        state.editable = false;
        return state;
    }

    QVariant currentValue() const override
    {
        // An edit without a spinner reports no value and no range, only empty QVariants.
        const UpDown *spinner = edit()->spinner();
        if (!spinner)
            return {};
        // This is the value valueInEdit gives when it has one, and otherwise the spinner's
        // position.
        return spinner->valueInEdit().value_or(spinner->position());
    }
    void setCurrentValue(const QVariant &value) override
    {
        // This is ignored when there is no spinner or the edit is disabled. A value that is not a
        // number becomes 0 through toInt.
        if (UpDown *spinner = edit()->spinner(); spinner && edit()->isEnabled())
            spinner->setPosition(value.toInt());
    }
    QVariant maximumValue() const override
    {
        const UpDown *spinner = edit()->spinner();
        return spinner ? QVariant(spinner->maximum()) : QVariant();
    }
    QVariant minimumValue() const override
    {
        const UpDown *spinner = edit()->spinner();
        return spinner ? QVariant(spinner->minimum()) : QVariant();
    }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override
    {
        return QStringList { increaseAction(), decreaseAction() }
        + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        UpDown *spinner = edit()->spinner();
        // On a disabled edit, or one without a spinner, increase and decrease fall through to the
        // base class's doAction.
        if (spinner && edit()->isEnabled() && action == increaseAction())
            spinner->stepUp();
        else if (spinner && edit()->isEnabled() && action == decreaseAction())
            spinner->stepDown();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        // The Up and Down keys are reported whether or not a spinner is attached.
        if (action == increaseAction())
            return { QKeySequence(Qt::Key_Up).toString(QKeySequence::NativeText) };
        if (action == decreaseAction())
            return { QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText) };
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

// The arrows of a spinner: their edit already is the spin box.
class SpinnerArrowsAccessible : public QAccessibleWidget
{
public:
    explicit SpinnerArrowsAccessible(UpDown *spinner)
        : QAccessibleWidget(spinner, QAccessible::Client)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The arrows are marked invisible and report no children below, so they add nothing for a
        // reader to walk.
        state.invisible = true;
        return state;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
};

QAccessibleInterface *accessibleInterface(const QString &className, QObject *object)
{
    // The program's windows (TfrmPrincipal, TfrmTools, ...) are plain widgets, which a reader
    // would otherwise take for a filler inside something else.
    auto *widget = qobject_cast<QWidget *>(object);
    // The window test comes first, so a window whose class name starts with Tfrm gets the Window
    // role before any other class name is compared.
    if (widget && widget->isWindow() && className.startsWith(QLatin1String("Tfrm")))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("ClickLabel"))
        return new ClickLabelAccessible(static_cast<ClickLabel *>(object));
    if (className == QLatin1String("SpinnerEdit"))
        return new SpinnerEditAccessible(static_cast<SpinnerEdit *>(object));
    if (className == QLatin1String("UpDown"))
        return new SpinnerArrowsAccessible(static_cast<UpDown *>(object));
    // Returning null leaves the object to Qt's other factories and its own interfaces, so Qt's
    // controls keep them.
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // A function-local static is initialised only once, so the factory is installed a single time
    // however many constructors call this. Q_UNUSED only keeps the compiler from warning about the
    // unused flag.
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
