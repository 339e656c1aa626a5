// SPDX-License-Identifier: GPL-3.0-or-later
// Application object and error dialog.
#include "app/gui/application.h"

#include "app/core/textfuncs.h"
#include "app/device/qtbytes.h"
#include "app/gui/desktopstyle.h"
#include "app/gui/programfonts.h"
#include "app/gui/prompts.h"

#include <QStringList>
#include <QWidget>
#include <cstdlib>

namespace {

// The arguments, once what must come before the application object has been done.
int &preparedArguments(int &argc)
{
    PrepareTextRendering();
    return argc;
}

} // namespace

VantrelApplication::VantrelApplication(int &argc, char **argv)
    : QApplication(preparedArguments(argc), argv)
{
    // No application display name: X11 desktops would append it to every window title. Dialogs
    // name the application through applicationTitle instead.
    installDesktopStyle();
    InstallProgramFonts();
}

bool VantrelApplication::notify(QObject *receiver, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(receiver);
    QWidget *owner = widget ? widget->window() : nullptr;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        reportEscapedError(QStringFromBytes(e.what()), owner);
    } catch (...) {
        reportEscapedError(QStringLiteral("Unknown error"), owner);
    }
    return true;
}

QString errorDialogText(const QString &message)
{
    // A message may quote a name or a value as it came: its control characters, C0 and C1, are
    // shown as \xNN, as everywhere else, and only its line breaks stay.
    QStringList lines = message.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = QStringFromBytes(EscapeControlBytes(BytesFromQString(line)));
    QString text = lines.join(QLatin1Char('\n'));
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    // The button names are those of Qt's translation of its message box buttons.
    return text + QStringLiteral("\n\n")
        + QCoreApplication::translate("ErrorDialog",
            "Press OK to ignore and risk data corruption.\nPress Abort to kill the program.");
}

void reportEscapedError(const QString &message, QWidget *owner)
{
    if (!owner)
        owner = QApplication::activeWindow();
    if (prompts().showError(owner, QStringFromBytes(applicationTitle), errorDialogText(message))
        == UserPrompts::ErrorChoice::Abort)
        std::_Exit(EXIT_FAILURE);
}

void runHandler(const std::function<void()> &handler, QWidget *owner)
{
    try {
        handler();
    } catch (const std::exception &e) {
        reportEscapedError(QStringFromBytes(e.what()), owner);
    }
}
