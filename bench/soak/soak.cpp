// SPDX-License-Identifier: GPL-3.0-or-later
// The soak's rounds through the main window: each upload or read clicked, the device made to
// vanish where the round says, and the outcome checked against what the device holds.
#include "bench/soak/soak.h"

#include "config/gui/settingsform.h"
#include "seriallink/device/deviceexchange.h"
#include "seriallink/device/serialcomponent.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/settingsdifferences.h"

#include <QTimer>
#include <QtCore/qtestsupport_core.h>
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

using namespace std::chrono_literals;

// The exact texts of success: an upload or a read counts as done only when the messages shown are
// this one text and no error was shown.
const QString uploaded = QStringLiteral("Configuration uploaded!");
const QString loaded = QStringLiteral("Settings loaded successfully!");

} // namespace

Soak::Soak(const QString &folder)
    : m_link((folder + QStringLiteral("/ttyVantrel")).toStdString())
{
    // The device holds the start values until the first upload.
    m_deviceSettings = DeviceSettings {};
    // Made before the window, so the link already names a live device when the window is built
    // with it in its port list.
    bringDeviceBack();
    m_window = std::make_unique<TfrmPrincipal>(
        NoSystemPorts(), QStringList { QString::fromStdString(m_link) });
    frmPrincipal->edtSerial->setCurrentIndex(0);
}

// After the upload or read the window is checked, and a device removed during the round comes back
// so the next round finds one at the link.
void Soak::round(int n, Vanish vanish)
{
    m_round = n;
    // Only this round's texts are judged: the checks compare whole lists, so leftovers from an
    // earlier round would break them.
    m_prompts->messages.clear();
    m_prompts->errors.clear();
    if (n % 2 == 1)
        upload(n, vanish);
    else
        read(vanish);
    checkReady();
    if (!m_device)
        bringDeviceBack();
}

void Soak::fail(const std::string &what)
{
    ++failures;
    std::printf("  round %d: FAILED: %s\n", m_round, what.c_str());
}

void Soak::bringDeviceBack()
{
    // The new device starts with the record of m_deviceSettings, which after the start values
    // changes only when an upload was both reported done and found stored.
    m_device = std::make_unique<VirtualDevice>(BuildRecord(m_deviceSettings));
    // The link is made under a spare name and renamed over m_link, so the name is replaced in one
    // step; the spare is removed first because create_symlink fails when its path already exists.
    const std::string temporary = m_link + ".new";
    std::filesystem::remove(temporary);
    std::filesystem::create_symlink(m_device->portPath(), temporary);
    std::filesystem::rename(temporary, m_link);
}

void Soak::deviceVanishes()
{
    ++vanishings;
    m_device.reset();
}

bool Soak::waitForEnd()
{
    return QTest::qWaitFor([] { return !frmPrincipal->exchange->isRunning(); }, 30000);
}

QString Soak::outcome() const
{
    // Messages come first, then errors cut at their first blank line: messages A and an error B
    // followed by a blank line and more text give "A | error: B".
    QStringList all = m_prompts->messages;
    for (const ScriptedPrompts::ErrorShown &e : m_prompts->errors)
        all << QStringLiteral("error: ") + e.text.section(QStringLiteral("\n\n"), 0, 0);
    return all.join(QStringLiteral(" | "));
}

void Soak::upload(int n, Vanish vanish)
{
    ++uploads;
    const DeviceSettings settings = roundSettings(n);
    WriteSettings(settings);
    // Built after WriteSettings, so it is the record the device should hold if this upload
    // succeeds.
    const std::string record = BuildConfigRecord();
    if (vanish == Vanish::WhileSending) {
        VirtualDevice::Behaviour b;
        b.vanishAfter = 150;
        m_device->setBehaviour(b);
    }
    frmPrincipal->btUploadSerial->click();
    if (vanish == Vanish::DuringHandshake) {
        // The device is removed only once the upload has the port open; it is removed even when
        // that wait ran out.
        if (!QTest::qWaitFor([this] { return m_device->isOpenByProgram(); }, 5000))
            fail("the upload did not open the port");
        deviceVanishes();
    }
    if (!waitForEnd()) {
        fail("the upload did not end");
        return;
    }
    // Here the device removed itself but the object remains, so what it stored can still be
    // checked before it is destroyed.
    if (vanish == Vanish::WhileSending) {
        if (!m_device->hasVanished())
            fail("the device did not vanish");
        // Half a record must not have replaced what the device held.
        if (m_device->record() != BuildRecord(m_deviceSettings))
            fail("the device took part of an upload");
        deviceVanishes();
    }
    const bool done
        = m_prompts->messages == QStringList { uploaded } && m_prompts->errors.isEmpty();
    const bool stored = m_device && m_device->record() == record;
    // Without a vanishing both checks must hold; with one, exactly one message or error must be
    // shown, and it must not be the success text.
    if (vanish == Vanish::None) {
        if (!done || !stored)
            fail("upload: " + outcome().toStdString()
                + (stored ? "" : "; the device does not hold the record sent"));
    } else if (m_prompts->messages.contains(uploaded)
        || m_prompts->messages.size() + m_prompts->errors.size() != 1) {
        fail("the upload with a vanishing device reported: " + outcome().toStdString());
    }
    // Only an upload that was both reported and stored becomes what the device holds, for later
    // reads and for bringDeviceBack.
    if (done && stored) {
        ++uploadsDone;
        m_deviceSettings = settings;
    } else {
        ++uploadsFailed;
    }
    std::printf("round %2d upload%s: %s\n", n, vanishName(vanish), qPrintable(outcome()));
}

void Soak::read(Vanish vanish)
{
    ++reads;
    // The window is filled with values unlike the device's, so a successful read must replace them
    // and a failed one must leave them exactly as they are.
    const DeviceSettings before = scrambled(m_deviceSettings);
    WriteSettings(before);
    if (vanish == Vanish::MidRecord) {
        // The record arrives in pieces; the device goes after the first.
        VirtualDevice::Behaviour b;
        // The gap between pieces leaves time to see the first piece in Memo1 and remove the device
        // before the next piece is sent.
        b.splitAt = { 120, 240, 360 };
        b.pieceGap = 400ms;
        m_device->setBehaviour(b);
    } else if (vanish == Vanish::BeforeRecord) {
        VirtualDevice::Behaviour b;
        // The delay keeps the device silent long enough for it to be removed while the port is
        // open and nothing has arrived yet.
        b.recordDelay = 2000ms;
        m_device->setBehaviour(b);
    }
    frmPrincipal->btReadSerial->click();
    if (vanish == Vanish::MidRecord) {
        if (!QTest::qWaitFor([] { return !frmPrincipal->Memo1.text().empty(); }, 5000))
            fail("no part of the record arrived");
        deviceVanishes();
    } else if (vanish == Vanish::BeforeRecord) {
        if (!QTest::qWaitFor([this] { return m_device->isOpenByProgram(); }, 5000))
            fail("the read did not open the port");
        deviceVanishes();
    }
    if (!waitForEnd()) {
        fail("the read did not end");
        return;
    }
    const DeviceSettings after = ReadSettings();
    const bool success
        = m_prompts->messages == QStringList { loaded } && m_prompts->errors.isEmpty();
    if (success) {
        ++readsLoaded;
        if (after != m_deviceSettings)
            fail("the read loaded other settings than the last uploaded: "
                + SettingsDifferences(after, m_deviceSettings));
    } else {
        ++readsFailed;
        // A failure is expected only from a disturbed round; even then it must be shown once,
        // never as success, and leave the window's settings untouched.
        if (vanish == Vanish::None)
            fail("read: " + outcome().toStdString());
        if (m_prompts->messages.contains(loaded))
            fail("a failed read also said it loaded the settings: " + outcome().toStdString());
        if (m_prompts->messages.size() + m_prompts->errors.size() != 1)
            fail("a failed read reported: " + outcome().toStdString());
        if (after != before)
            fail("a failed read changed settings: " + SettingsDifferences(after, before));
    }
    std::printf("round %2d read%s: %s\n", m_round, vanishName(vanish), qPrintable(outcome()));
}

void Soak::checkReady()
{
    // Leftovers of the ending steps (the port's own error handling) run first.
    QTest::qWait(50);
    std::string wrong;
    if (!frmPrincipal->btReadSerial->isEnabled() || !frmPrincipal->btUploadSerial->isEnabled())
        wrong += "buttons disabled; ";
    if (frmPrincipal->serial->isOpen())
        wrong += "port open; ";
    for (const QTimer *t : frmPrincipal->findChildren<QTimer *>())
        if (t->isActive() && !t->objectName().isEmpty())
            wrong += "timer " + t->objectName().toStdString() + " running; ";
    if (!frmPrincipal->ProgressBar1->isHidden())
        wrong += "progress bar shown; ";
    if (frmPrincipal->exchange->isRunning())
        wrong += "exchange still running; ";
    if (!wrong.empty())
        fail("window not ready: " + wrong);
}
