// Window helpers.
#include "app/windowsupport.h"

#include <QFont>
#include <QWidget>

// CustomizeWindowHint limits the frame to the listed hints, so without withMinimise there is no
// minimise or maximise button, and setFixedSize keeps the user from resizing.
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
    // The size is set in pixels, not points, so the text keeps the same pixel height whatever the
    // screen's DPI.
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

// showNormal restores a minimised window; raise and activateWindow then bring it to the front
// either way.
void showWindow(QWidget *window)
{
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}
