// SPDX-License-Identifier: GPL-3.0-or-later
// The application object and the error dialog for errors that escape an event handler.
//
// The windows' handlers do not catch the program's errors. Every handler is connected through
// connectHandler(), which runs it and hands anything it throws to the error dialog; the
// application's notify() does the same for errors thrown inside ordinary event handling, so no
// exception ever unwinds through Qt's event loop.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <type_traits>

class VantrelApplication : public QApplication
{
public:
    VantrelApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// The application title, shown as the error dialog's title and the message boxes' title.
inline constexpr const char *applicationTitle = "Vantrel";

// The error dialog's text for a message: the message, "." if it has none at its end, an empty
// line and the two lines on what OK and Abort do.
QString errorDialogText(const QString &message);

// Shows the error dialog for an error that escaped a handler, centred on owner, the window the
// handler belongs to (the active window when it is not known). OK returns; Abort ends the process.
void reportEscapedError(const QString &message, QWidget *owner = nullptr);

// Runs a handler of the window owner; what it throws ends it and is reported by the error dialog.
void runHandler(const std::function<void()> &handler, QWidget *owner = nullptr);

// Connects signal to a handler method of receiver, run through runHandler() on receiver's window.
template <typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection connectHandler(
    const Sender *sender, Signal signal, Receiver *receiver, void (Receiver::*handler)())
{
    return QObject::connect(sender, signal, receiver, [receiver, handler] {
        QWidget *owner = nullptr;
        if constexpr (std::is_base_of_v<QWidget, Receiver>)
            owner = receiver->window();
        runHandler([&] { (receiver->*handler)(); }, owner);
    });
}
