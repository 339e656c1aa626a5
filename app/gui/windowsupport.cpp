// SPDX-License-Identifier: GPL-3.0-or-later
// Window helpers.
#include "app/gui/windowsupport.h"

#include <QAbstractButton>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QSvgRenderer>
#include <QWidget>

void setupFixedWindow(QWidget *window, const QString &caption, int clientWidth, int clientHeight,
    int left, int top, bool withMinimise)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    if (withMinimise)
        flags |= Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint;
    window->setWindowFlags(flags);
    window->setWindowTitle(caption);
    applyBaseFont(window);
    window->setFixedSize(clientWidth, clientHeight);
    window->move(left, top);
}

void applyBaseFont(QWidget *window)
{
    QFont base(QStringLiteral("Sans"));
    base.setPixelSize(11);
    window->setFont(base);
}

void applyPixelSize(QWidget *label, int pixelSize)
{
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
}

void showWindow(QWidget *window)
{
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

namespace {

// Sees the keys that reach the window itself: those its focused control did not take.
class SideWindowKeys : public QObject
{
public:
    SideWindowKeys(QWidget *window, QAbstractButton *mainButton)
        : QObject(window)
        , m_window(window)
        , m_mainButton(mainButton)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (key->key() == Qt::Key_Escape) {
            m_window->close();
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && m_mainButton
            && m_mainButton->isEnabled() && !key->isAutoRepeat()) {
            m_mainButton->click();
            return true;
        }
        return false;
    }

private:
    QWidget *m_window;
    QAbstractButton *m_mainButton;
};

} // namespace

void setupSideWindowKeys(QWidget *window, QAbstractButton *mainButton)
{
    new SideWindowKeys(window, mainButton);
}

QPixmap renderSvgPicture(
    const QString &resource, const QSize &size, qreal pixelRatio, const QColor &background)
{
    QPixmap picture(size * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(background.isValid() ? background : QColor(Qt::transparent));
    QSvgRenderer renderer(resource);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return picture;
}

void showWholeText(QLineEdit *edit)
{
    // QLineEdit keeps this many pixels free inside its contents rectangle on either side.
    constexpr int lineEditInnerMargin = 2;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
        ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
        : 0;
    const QRect contents
        = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const int left = contents.left() - option.rect.left() + lineEditInnerMargin;
    const int right = option.rect.right() - contents.right() + lineEditInnerMargin;
    // A text that fits keeps the usual padding; only a wider one (with the cursor after it) is
    // given the padding and the frame line too.
    auto fit = [edit, left, right] {
        const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) + 1;
        const bool wide = needed > edit->width() - left - right;
        edit->setTextMargins(wide ? -left : 0, 0, wide ? -right : 0, 0);
    };
    QObject::connect(edit, &QLineEdit::textChanged, edit, fit);
    fit();
}

QColor readableRed(const QPalette &palette)
{
    // Plain red on a light window; on a dark one plain red is too dim to read, a light red is not.
    return palette.color(QPalette::Window).lightness() < 128 ? QColor(255, 128, 128)
                                                             : QColor(Qt::red);
}
