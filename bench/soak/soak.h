// SPDX-License-Identifier: GPL-3.0-or-later
// The soak's run: the main window against a virtual device that vanishes now and then and comes
// back at the same port name, one round (an upload or a read) at a time, with every check that
// fails counted and printed.
#pragma once

#include "app/gui/frmprincipal.h"
#include "bench/soak/soakrounds.h"
#include "seriallink/devsim/virtualdevice.h"
#include "tests/support/scriptedprompts.h"

#include <QString>
#include <memory>
#include <string>

class Soak
{
public:
    // The device's link is made in folder; the device holds the start values.
    explicit Soak(const QString &folder);

    int failures = 0;
    int reads = 0, readsLoaded = 0, readsFailed = 0;
    int uploads = 0, uploadsDone = 0, uploadsFailed = 0;
    int vanishings = 0;

    // Odd rounds upload, even rounds read.
    void round(int n, Vanish vanish);

private:
    void fail(const std::string &what);
    // The device comes back at the same name, with the settings it had stored.
    void bringDeviceBack();
    void deviceVanishes();
    // Waits for the exchange that a click started to end, with a bound well above its length.
    bool waitForEnd();
    QString outcome() const;
    void upload(int n, Vanish vanish);
    void read(Vanish vanish);
    // The window after any round: ready for the next exchange.
    void checkReady();

    std::string m_link;
    std::unique_ptr<VirtualDevice> m_device;
    DeviceSettings m_deviceSettings;
    ScopedScriptedPrompts m_prompts;
    std::unique_ptr<TfrmPrincipal> m_window;
    int m_round = 0;
};
