// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the read and upload tests: the main window on a virtual device, and prompts that
// note the window's state at the moment each message box or error dialog would be shown.
#pragma once

#include "app/gui/frmprincipal.h"
#include "config/core/configrecord.h"
#include "seriallink/device/deviceexchange.h"
#include "seriallink/device/serialcomponent.h"
#include "seriallink/devsim/virtualdevice.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/settingseverywheredifferent.h"

#include <QElapsedTimer>
#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(VirtualDevice::Behaviour)
Q_DECLARE_METATYPE(DeviceSettings)

// What the window shows of an exchange at one moment.
struct ExchangeState
{
    bool portOpen = false;
    bool progressVisible = false;
    int progressValue = 0;
    int progressMaximum = 0;
    bool readEnabled = false;
    bool uploadEnabled = false;
    bool timerActive = false; // any of the three exchange timers
    qint64 elapsedMs = 0; // since the test's clock was started

    static ExchangeState now(const QElapsedTimer &clock)
    {
        ExchangeState s;
        const DeviceExchange *e = frmPrincipal->exchange;
        s.portOpen = frmPrincipal->serial->isOpen();
        s.progressVisible = !frmPrincipal->ProgressBar1->isHidden();
        s.progressValue = frmPrincipal->ProgressBar1->value();
        s.progressMaximum = frmPrincipal->ProgressBar1->maximum();
        s.readEnabled = frmPrincipal->btReadSerial->isEnabled();
        s.uploadEnabled = frmPrincipal->btUploadSerial->isEnabled();
        s.timerActive
            = e->LerConfigsSerial.isActive() || e->Timer1.isActive() || e->WriteSerial.isActive();
        s.elapsedMs = clock.isValid() ? clock.elapsed() : -1;
        return s;
    }
};

// Scripted prompts that also note the window's state whenever a message box or the error dialog
// is shown: the ending steps must not have run yet then.
class ProbingPrompts : public ScriptedPrompts
{
public:
    QElapsedTimer clock;
    QList<ExchangeState> atMessage;
    QList<ExchangeState> atError;

    void showMessage(QWidget *owner, const QString &text) override
    {
        if (frmPrincipal)
            atMessage << ExchangeState::now(clock);
        ScriptedPrompts::showMessage(owner, text);
    }
    ErrorChoice showError(QWidget *owner, const QString &title, const QString &text) override
    {
        if (frmPrincipal)
            atError << ExchangeState::now(clock);
        return ScriptedPrompts::showError(owner, title, text);
    }
};

using ScopedProbingPrompts = ScopedPrompts<ProbingPrompts>;

// A port that is not there, and what a Read or Upload click on it shows.
inline const std::string missingPort = "/dev/vantrel-no-such-port";
inline const QString missingPortError
    = QStringLiteral("Could not open device /dev/vantrel-no-such-port\n"
                     "The device is not connected: /dev/vantrel-no-such-port does not exist.\n"
                     "Fix: plug it in, then pick it from the port list (`vantrel-cli ports` "
                     "lists the ports).");

// The main window with port first in its list (selected), shown, and no system ports.
inline std::unique_ptr<TfrmPrincipal> MainWindowOn(const std::string &port)
{
    auto window = std::make_unique<TfrmPrincipal>(
        NoSystemPorts(), QStringList { QString::fromStdString(port) });
    window->show();
    return window;
}

// Settings a device holds: different from the start values everywhere but in the telemetry flag,
// which a device reply needs for its marker.
inline DeviceSettings DeviceHeldSettings()
{
    DeviceSettings s = SettingsDifferingEverywhere();
    s.telemetry = true;
    return s;
}

// The window is idle again: port closed, no timer, progress and status hidden, buttons enabled.
inline bool WindowIsIdle()
{
    const DeviceExchange *e = frmPrincipal->exchange;
    return !e->isRunning() && !frmPrincipal->serial->isOpen() && !e->LerConfigsSerial.isActive()
        && !e->Timer1.isActive() && !e->WriteSerial.isActive()
        && frmPrincipal->ProgressBar1->isHidden() && frmPrincipal->status->isHidden()
        && frmPrincipal->btReadSerial->isEnabled() && frmPrincipal->btUploadSerial->isEnabled();
}

inline std::string ToStd(const QByteArray &bytes)
{
    return std::string(bytes.constData(), size_t(bytes.size()));
}
