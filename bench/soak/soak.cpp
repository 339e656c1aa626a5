// SPDX-License-Identifier: GPL-3.0-or-later
// Soak of the device exchange (a benchmark, not a test): alternating uploads and reads through
// the main window against the virtual device, which now and then vanishes in the middle of a read
// or an upload and comes back at the same port name, holding whatever it held before. Checks that
// every successful read returns exactly the settings last uploaded, that every failure is shown
// as a failure and leaves the window ready for the next attempt, and prints the resident memory
// at rounds 10 and 50 so that growth across rounds shows.
//   bench_soak [rounds]     (default 50; one round takes 3 to 6 seconds)
#include "app/gui/frmprincipal.h"
#include "config/core/configrecord.h"
#include "config/gui/settingsform.h"
#include "seriallink/device/deviceexchange.h"
#include "seriallink/device/serialcomponent.h"
#include "seriallink/devsim/virtualdevice.h"
#include "tests/support/scriptedprompts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace std::chrono_literals;

const QString uploaded = QStringLiteral("Configuration uploaded!");
const QString loaded = QStringLiteral("Settings loaded successfully!");

// Ways the device goes away, one per disturbed round, in turn.
enum class Vanish {
    None,
    WhileSending, // upload: after part of the record has arrived
    DuringHandshake, // upload: after the port opened, before the request
    MidRecord, // read: after part of the record has arrived
    BeforeRecord, // read: after the port opened, before anything was sent
};

const char *vanishName(Vanish v)
{
    switch (v) {
    case Vanish::None:
        return "";
    case Vanish::WhileSending:
        return " (device vanishes while the record is sent)";
    case Vanish::DuringHandshake:
        return " (device vanishes before the handshake)";
    case Vanish::MidRecord:
        return " (device vanishes in the middle of its record)";
    case Vanish::BeforeRecord:
        return " (device vanishes before sending anything)";
    }
    return "";
}

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Settings for upload round n, different in every field from round to round and already in the
// form a read gives back (capitals in callsigns, no leading zeros, trimmed texts).
DeviceSettings roundSettings(int n)
{
    DeviceSettings s;
    char callsign[8];
    std::snprintf(callsign, sizeof callsign, "SK%04d", n % 10000); // an upload needs 4 or more
    s.callsign = callsign;
    s.ssid = std::to_string(n % 16);
    s.preamble = std::to_string(100 + 10 * n);
    s.path = n % 4;
    for (int i = 0; i < 16; ++i)
        s.repeatSsid[size_t(i)] = ((n >> (i % 5)) & 1) != 0;
    s.repeatPositions = n % 2 == 0;
    s.repeatObjects = n % 3 == 0;
    s.repeatItems = n % 5 != 0;
    s.repeatTelemetry = n % 7 != 0;
    s.repeatMessages = n % 2 != 0;
    s.repeatOthers = n % 3 != 0;
    for (int i = 0; i < 5; ++i)
        s.blackList[size_t(i)]
            = i < n % 6 ? "BL" + std::to_string(i) + "N" + std::to_string(n % 100) : "";
    for (int i = 0; i < 4; ++i) {
        DeviceSettings::Beacon &b = s.beacons[size_t(i)];
        b.enabled = (n + i) % 2 == 0;
        b.text = ">soak round " + std::to_string(n) + " beacon " + std::to_string(i + 1);
        b.interval = std::to_string(10 + (n + i) % 90);
    }
    // The reply marker is the telemetry flag "1" before the trailer: a device that reports its
    // telemetry off is not recognised by a read, so the soak keeps it on.
    s.telemetry = true;
    return s;
}

// A window state that differs from the given settings everywhere, so a read that applied
// nothing, or only part of a record, cannot pass for one that applied everything.
DeviceSettings scrambled(const DeviceSettings &from)
{
    DeviceSettings s = from;
    s.callsign = "XX9XX";
    s.ssid = from.ssid == "3" ? "4" : "3";
    s.preamble = from.preamble == "999" ? "998" : "999";
    s.path = (from.path + 1) % 4;
    for (bool &f : s.repeatSsid)
        f = !f;
    s.repeatPositions = !s.repeatPositions;
    s.repeatObjects = !s.repeatObjects;
    s.repeatItems = !s.repeatItems;
    s.repeatTelemetry = !s.repeatTelemetry;
    s.repeatMessages = !s.repeatMessages;
    s.repeatOthers = !s.repeatOthers;
    for (std::string &b : s.blackList)
        b = "ZZ" + b.substr(0, 3);
    for (DeviceSettings::Beacon &b : s.beacons) {
        b.enabled = !b.enabled;
        b.text = "scrambled " + b.text.substr(0, 40);
        b.interval = b.interval == "77" ? "78" : "77";
    }
    s.telemetry = !s.telemetry;
    return s;
}

std::string differences(const DeviceSettings &a, const DeviceSettings &b)
{
    std::string out;
    for (const RecordField &field : RecordLayout()) {
        if (field.kind == FieldKind::Constant)
            continue;
        if (GetSetting(a, field) != GetSetting(b, field))
            out += std::string(field.key) + " \"" + GetSetting(a, field) + "\" instead of \""
                + GetSetting(b, field) + "\"; ";
    }
    return out;
}

class Soak
{
public:
    explicit Soak(const QString &folder)
        : m_link((folder + QStringLiteral("/ttyVantrel")).toStdString())
    {
        // The device holds the start values until the first upload.
        m_deviceSettings = DeviceSettings {};
        bringDeviceBack();
        m_window = std::make_unique<TfrmPrincipal>(QStringList { QString::fromStdString(m_link) });
        frmPrincipal->edtSerial->setCurrentIndex(0);
    }

    int failures = 0;
    int reads = 0, readsLoaded = 0, readsFailed = 0;
    int uploads = 0, uploadsDone = 0, uploadsFailed = 0;
    int vanishings = 0;

    void round(int n, Vanish vanish)
    {
        m_round = n;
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

private:
    void fail(const std::string &what)
    {
        ++failures;
        std::printf("  round %d: FAILED: %s\n", m_round, what.c_str());
    }

    // The device comes back at the same name, with the settings it had stored.
    void bringDeviceBack()
    {
        m_device = std::make_unique<VirtualDevice>(BuildRecord(m_deviceSettings));
        const std::string temporary = m_link + ".new";
        std::filesystem::remove(temporary);
        std::filesystem::create_symlink(m_device->portPath(), temporary);
        std::filesystem::rename(temporary, m_link);
    }

    void deviceVanishes()
    {
        ++vanishings;
        m_device.reset();
    }

    // Waits for the exchange that a click started to end, with a bound well above its length.
    bool waitForEnd()
    {
        return QTest::qWaitFor([] { return !frmPrincipal->exchange->isRunning(); }, 30000);
    }

    QString outcome() const
    {
        QStringList all = m_prompts->messages;
        for (const ScriptedPrompts::ErrorShown &e : m_prompts->errors)
            all << QStringLiteral("error: ") + e.text.section(QStringLiteral("\n\n"), 0, 0);
        return all.join(QStringLiteral(" | "));
    }

    void upload(int n, Vanish vanish)
    {
        ++uploads;
        const DeviceSettings settings = roundSettings(n);
        WriteSettings(settings);
        const std::string record = BuildConfigRecord();
        if (vanish == Vanish::WhileSending) {
            VirtualDevice::Behaviour b;
            b.vanishAfter = 150;
            m_device->setBehaviour(b);
        }
        frmPrincipal->btUploadSerial->click();
        if (vanish == Vanish::DuringHandshake) {
            if (!QTest::qWaitFor([this] { return m_device->isOpenByProgram(); }, 5000))
                fail("the upload did not open the port");
            deviceVanishes();
        }
        if (!waitForEnd()) {
            fail("the upload did not end");
            return;
        }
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
        if (vanish == Vanish::None) {
            if (!done || !stored)
                fail("upload: " + outcome().toStdString()
                    + (stored ? "" : "; the device does not hold the record sent"));
        } else if (m_prompts->messages.contains(uploaded)
            || m_prompts->messages.size() + m_prompts->errors.size() != 1) {
            fail("the upload with a vanishing device reported: " + outcome().toStdString());
        }
        if (done && stored) {
            ++uploadsDone;
            m_deviceSettings = settings;
        } else {
            ++uploadsFailed;
        }
        std::printf("round %2d upload%s: %s\n", n, vanishName(vanish), qPrintable(outcome()));
    }

    void read(Vanish vanish)
    {
        ++reads;
        const DeviceSettings before = scrambled(m_deviceSettings);
        WriteSettings(before);
        if (vanish == Vanish::MidRecord) {
            // The record arrives in pieces; the device goes after the first.
            VirtualDevice::Behaviour b;
            b.splitAt = { 120, 240, 360 };
            b.pieceGap = 400ms;
            m_device->setBehaviour(b);
        } else if (vanish == Vanish::BeforeRecord) {
            VirtualDevice::Behaviour b;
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
                    + differences(after, m_deviceSettings));
        } else {
            ++readsFailed;
            if (vanish == Vanish::None)
                fail("read: " + outcome().toStdString());
            if (m_prompts->messages.contains(loaded))
                fail("a failed read also said it loaded the settings: " + outcome().toStdString());
            if (m_prompts->messages.size() + m_prompts->errors.size() != 1)
                fail("a failed read reported: " + outcome().toStdString());
            if (after != before)
                fail("a failed read changed settings: " + differences(after, before));
        }
        std::printf("round %2d read%s: %s\n", m_round, vanishName(vanish), qPrintable(outcome()));
    }

    // The window after any round: ready for the next exchange.
    void checkReady()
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

    std::string m_link;
    std::unique_ptr<VirtualDevice> m_device;
    DeviceSettings m_deviceSettings;
    ScopedScriptedPrompts m_prompts;
    std::unique_ptr<TfrmPrincipal> m_window;
    int m_round = 0;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 50;
    QTemporaryDir folder;
    if (!folder.isValid() || rounds < 1) {
        std::fprintf(stderr, "usage: bench_soak [rounds]\n");
        return 2;
    }
    TfrmPrincipal::portListing = [] { return QString(); };

    Soak soak(folder.path());
    // Disturbed rounds: every fifth from round 7, taking the four ways of vanishing in turn.
    const Vanish uploadWays[] = { Vanish::WhileSending, Vanish::DuringHandshake };
    const Vanish readWays[] = { Vanish::MidRecord, Vanish::BeforeRecord };
    int disturbedUploads = 0, disturbedReads = 0;
    long rss10 = -1, rss50 = -1, rss1 = -1;
    const auto started = std::chrono::steady_clock::now();
    for (int n = 1; n <= rounds; ++n) {
        Vanish vanish = Vanish::None;
        if (n >= 7 && (n - 7) % 5 == 0)
            vanish
                = n % 2 == 1 ? uploadWays[disturbedUploads++ % 2] : readWays[disturbedReads++ % 2];
        soak.round(n, vanish);
        if (n == 1)
            rss1 = residentKiB();
        if (n == 10)
            rss10 = residentKiB();
        if (n == 50)
            rss50 = residentKiB();
    }
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf(
        "\n%d rounds in %.0f s; the device vanished %d times\n", rounds, seconds, soak.vanishings);
    std::printf(
        "uploads: %d (%d done, %d failed)\n", soak.uploads, soak.uploadsDone, soak.uploadsFailed);
    std::printf(
        "reads:   %d (%d loaded, %d failed)\n", soak.reads, soak.readsLoaded, soak.readsFailed);
    std::printf("resident memory: round 1 %ld KiB, round 10 %ld KiB, round 50 %ld KiB\n", rss1,
        rss10, rss50);
    if (rss10 > 0 && rss50 > 0)
        std::printf("growth from round 10 to 50: %ld KiB\n", rss50 - rss10);
    std::printf("%s: %d broken checks\n", soak.failures ? "FAILED" : "passed", soak.failures);
    return soak.failures ? 1 : 0;
}
