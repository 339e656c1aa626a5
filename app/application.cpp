// Application object and error dialog.
#include "app/application.h"

#include "app/prompts.h"
#include "app/qtbytes.h"

#include <QFont>
#include <cstdlib>

VantrelApplication::VantrelApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The display name set here becomes the title of the error dialog; reportEscapedError falls
    // back to applicationTitle only while that name is empty.
    setApplicationDisplayName(QStringFromBytes(applicationTitle));
    // The windows ask for "Sans" and Arial; a bare machine may have neither under that name.
    QFont::insertSubstitutions(QStringLiteral("Sans"),
        { QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans") });
    QFont::insertSubstitutions(QStringLiteral("Arial"),
        { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
}

bool VantrelApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        // An exception thrown by any handler during event dispatch ends here instead of unwinding
        // through Qt's event loop, and the user then chooses whether to continue or abort.
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        reportEscapedError(QStringFromBytes(e.what()));
    } catch (...) {
        reportEscapedError(QStringLiteral("Unknown error"));
    }
    // This is reached only after the user chose OK, so the event counts as handled and dispatch
    // goes on.
    return true;
}

QString errorDialogText(const QString &message)
{
    QString text = message;
    // For example "Disk full" becomes "Disk full.", while a message that already ends in a period
    // keeps it as it is.
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text
        + QStringLiteral("\n\nPress OK to ignore and risk data corruption.\n"
                         "Press Abort to kill the program.");
}

void reportEscapedError(const QString &message)
{
    const QString title = QApplication::applicationDisplayName().isEmpty()
        ? QStringFromBytes(applicationTitle)
        : QApplication::applicationDisplayName();
    // std::_Exit ends the process at once and runs no destructors or exit handlers on the damaged
    // state.
    if (prompts().showError(title, errorDialogText(message)) == UserPrompts::ErrorChoice::Abort)
        std::_Exit(EXIT_FAILURE);
}

void runHandler(const std::function<void()> &handler)
{
    // Only std::exception is caught here; any other thrown value leaves runHandler.
    try {
        handler();
    } catch (const std::exception &e) {
        reportEscapedError(QStringFromBytes(e.what()));
    }
}
