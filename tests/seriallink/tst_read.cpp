// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the settings from the device: the main window's Read button against a virtual device
// on a pseudo-terminal, through the real serial port. Also where the keyboard focus is when a
// read or an upload is over.
#include "app/core/textfuncs.h"
#include "config/gui/settingsform.h"
#include "exchangetestsupport.h"

#include <QLineEdit>
#include <QSignalSpy>

using Behaviour = VirtualDevice::Behaviour;

namespace {

constexpr int exchangeTimeoutMs = 15000;

DeviceSettings LowerCased(DeviceSettings s)
{
    s.callsign = LowerAsciiLetters(s.callsign);
    for (std::string &entry : s.blackList)
        entry = LowerAsciiLetters(entry);
    for (DeviceSettings::Beacon &beacon : s.beacons)
        beacon.text = LowerAsciiLetters(beacon.text);
    return s;
}

} // namespace

class TestRead : public QObject
{
    Q_OBJECT

private slots:

    void readReply_data();
    void readReply();
    void twoReadsEachStartEmpty();
    void deviceGoneMidReplyEndsTheReadAtOnce();
    void missingPortLeavesWindowReady();
    void focusReturnsToStartingButton_data();
    void focusReturnsToStartingButton();
};

void TestRead::readReply_data()
{
    QTest::addColumn<QByteArray>("deviceRecord");
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<QString>("message"); // empty: none
    QTest::addColumn<QString>("error"); // empty: none
    QTest::addColumn<DeviceSettings>("settingsAfter");
    QTest::addColumn<int>("minimumEvents"); // data-received events the reply came in

    const DeviceSettings distinct = DeviceHeldSettings();
    const QByteArray record = QByteArray::fromStdString(BuildRecord(distinct));
    const QString loaded = QStringLiteral("Settings loaded successfully!");
    const QString noSettings = QStringLiteral("No settings found in the device reply!");

    QTest::newRow("record applied")
        << record << Behaviour {} << loaded << QString() << distinct << 1;

    Behaviour split;
    // The marker "1KVEL" sits at offsets 397 to 401: cut it after "1K".
    split.splitAt = { 120, 399 };
    QTest::newRow("record and marker split over several events")
        << record << split << loaded << QString() << distinct << 3;

    Behaviour lower;
    lower.lowerCase = true;
    QTest::newRow("lower-case marker")
        << record << lower << loaded << QString() << LowerCased(distinct) << 1;

    Behaviour silent;
    silent.silent = true;
    QTest::newRow("silent device")
        << record << silent << QStringLiteral("Serial communications failed!") << QString()
        << DeviceSettings {} << 0;

    QTest::newRow("only a line break")
        << QByteArray() << Behaviour {} << noSettings << QString() << DeviceSettings {} << 1;

    DeviceSettings noTelemetry = distinct;
    noTelemetry.telemetry = false;
    const QByteArray unmarked = QByteArray::fromStdString(BuildRecord(noTelemetry));
    QTest::newRow("record without the marker")
        << unmarked << Behaviour {} << noSettings << QString() << DeviceSettings {} << 1;

    // The first line is applied only when the marker stands where a whole record has it.
    Behaviour markerLater;
    markerLater.afterRecord = "status 1kvel\r\n";
    QTest::newRow("marker only in a later line")
        << unmarked << markerLater << noSettings << QString() << DeviceSettings {} << 1;

    Behaviour leadingBreak;
    leadingBreak.beforeRecord = "\r\n";
    QTest::newRow("leading line break")
        << record << leadingBreak << noSettings << QString() << DeviceSettings {} << 1;

    // Line noise adds one byte inside the record: 405 bytes, every later field shifted.
    QByteArray shifted = record;
    shifted.insert(300, 'x');
    QTest::newRow("record shifted by one byte")
        << shifted << Behaviour {} << noSettings << QString() << DeviceSettings {} << 1;

    Behaviour moreLines;
    DeviceSettings other = distinct;
    other.callsign = "ZZ9ZZZ";
    other.ssid = "3";
    moreLines.afterRecord = BuildRecord(other) + "\r\nREADY\r\n";
    QTest::newRow("further lines after the record")
        << record << moreLines << loaded << QString() << distinct << 1;
}

void TestRead::readReply()
{
    QFETCH(QByteArray, deviceRecord);
    QFETCH(Behaviour, behaviour);
    QFETCH(QString, message);
    QFETCH(QString, error);
    QFETCH(DeviceSettings, settingsAfter);
    QFETCH(int, minimumEvents);

    ScopedProbingPrompts prompts;
    VirtualDevice device(ToStd(deviceRecord), behaviour);
    auto window = MainWindowOn(device.portPath());
    QSignalSpy events(frmPrincipal->serial, &SerialComponent::rxData);
    frmPrincipal->Memo1.setText("left over from before");

    prompts->clock.start();
    QTest::mouseClick(frmPrincipal->btReadSerial, Qt::LeftButton);

    // Collecting: port open, buffer cleared, one 3000 ms interval, bar at 0 of 10.
    const ExchangeState collecting = ExchangeState::now(prompts->clock);
    QVERIFY(collecting.portOpen);
    QVERIFY(!collecting.readEnabled && !collecting.uploadEnabled);
    QVERIFY(collecting.progressVisible);
    QCOMPARE(collecting.progressValue, 0);
    QCOMPARE(collecting.progressMaximum, 10);
    QVERIFY(frmPrincipal->exchange->LerConfigsSerial.isActive());
    QCOMPARE(frmPrincipal->exchange->LerConfigsSerial.interval(), 3000);
    QVERIFY(frmPrincipal->Memo1.text().empty());

    QTRY_VERIFY_WITH_TIMEOUT(WindowIsIdle(), exchangeTimeoutMs);

    QCOMPARE(prompts->messages, message.isEmpty() ? QStringList() : QStringList { message });
    QCOMPARE(prompts->errors.size(), error.isEmpty() ? 0 : 1);
    QVERIFY(ShownOver(*prompts, frmPrincipal));
    if (!error.isEmpty())
        QCOMPARE(prompts->lastErrorMessage(), error);

    // The outcome was shown before the ending steps: port still open, bar full, buttons locked.
    const QList<ExchangeState> shown = prompts->atMessage + prompts->atError;
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].portOpen);
    QVERIFY(shown[0].progressVisible);
    QCOMPARE(shown[0].progressValue, 10);
    QVERIFY(!shown[0].readEnabled && !shown[0].uploadEnabled);
    QVERIFY(!shown[0].timerActive);
    QVERIFY2(shown[0].elapsedMs >= 2900, qPrintable(QString::number(shown[0].elapsedMs)));

    // Everything the device sent, byte for byte and in order, however it was split up.
    std::string sent;
    if (!behaviour.silent) {
        sent = behaviour.beforeRecord + ToStd(deviceRecord) + "\r\n" + behaviour.afterRecord;
        if (behaviour.lowerCase)
            sent = LowerAsciiLetters(sent);
    }
    QCOMPARE(frmPrincipal->Memo1.text(), sent);
    QVERIFY(events.size() >= minimumEvents);

    QVERIFY2(ReadSettings() == settingsAfter, BuildRecord(ReadSettings()).c_str());
    QVERIFY(frmPrincipal->status->isHidden());
    // A read sends nothing to the device.
    QCOMPARE(device.receivedText(), std::string());
    QTRY_VERIFY(!device.isOpenByProgram());
}

void TestRead::deviceGoneMidReplyEndsTheReadAtOnce()
{
    ScopedProbingPrompts prompts;
    Behaviour vanishing;
    vanishing.vanishAfterSending = 200;
    VirtualDevice device(BuildRecord(DeviceHeldSettings()), vanishing);
    auto window = MainWindowOn(device.portPath());

    prompts->clock.start();
    QTest::mouseClick(frmPrincipal->btReadSerial, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(WindowIsIdle(), exchangeTimeoutMs);

    QVERIFY(device.hasVanished());
    // The window's text for a read that got nothing usable, when the device went, not after the
    // read's three seconds; nothing applied.
    QCOMPARE(prompts->messages, QStringList { QStringLiteral("Serial communications failed!") });
    const ExchangeState shown = prompts->atMessage.value(0);
    QVERIFY2(shown.elapsedMs < 2500, qPrintable(QString::number(shown.elapsedMs)));
    QVERIFY(shown.progressVisible);
    QCOMPARE(shown.progressValue, 10);
    QVERIFY(!shown.timerActive);
    QVERIFY(prompts->errors.isEmpty());
    QVERIFY2(ReadSettings() == DeviceSettings {}, BuildRecord(ReadSettings()).c_str());
}

void TestRead::twoReadsEachStartEmpty()
{
    ScopedProbingPrompts prompts;
    const std::string record = BuildRecord(DeviceHeldSettings());
    VirtualDevice device(record);
    auto window = MainWindowOn(device.portPath());

    for (int read = 1; read <= 2; ++read) {
        QTest::mouseClick(frmPrincipal->btReadSerial, Qt::LeftButton);
        QVERIFY(frmPrincipal->Memo1.text().empty());
        QTRY_VERIFY_WITH_TIMEOUT(WindowIsIdle(), exchangeTimeoutMs);
        QCOMPARE(prompts->messages.size(), read);
        QCOMPARE(prompts->messages.last(), QStringLiteral("Settings loaded successfully!"));
        // Only this read's reply, not the last one's as well.
        QCOMPARE(frmPrincipal->Memo1.text(), record + "\r\n");
        QCOMPARE(device.openCount(), read);
        WriteSettings(DeviceSettings {});
    }
}

void TestRead::missingPortLeavesWindowReady()
{
    ScopedProbingPrompts prompts;
    auto window = MainWindowOn(missingPort);
    frmPrincipal->Memo1.setText("kept");

    QTest::mouseClick(frmPrincipal->btReadSerial, Qt::LeftButton);

    QCOMPARE(prompts->lastErrorMessage(), missingPortError);
    QCOMPARE(prompts->errors[0].owner, frmPrincipal);
    QVERIFY(prompts->messages.isEmpty());
    QVERIFY(WindowIsIdle());
    QCOMPARE(frmPrincipal->Memo1.text(), std::string("kept"));
}

void TestRead::focusReturnsToStartingButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("read") << QStringLiteral("btReadSerial");
    QTest::newRow("upload") << QStringLiteral("btUploadSerial");
}

// The buttons are disabled while an exchange runs; focus must not fall through to the callsign
// edit (with its text selected), where the next keystroke would replace the callsign.
void TestRead::focusReturnsToStartingButton()
{
    QFETCH(QString, button);
    ScopedProbingPrompts prompts;
    VirtualDevice device(BuildRecord(DeviceHeldSettings()));
    auto window = MainWindowOn(device.portPath());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *starter = window->findChild<QPushButton *>(button);
    QVERIFY(starter);

    QTest::mouseClick(starter, Qt::LeftButton);
    QVERIFY(frmPrincipal->exchange->isRunning());
    QVERIFY(!frmPrincipal->edtCallsign->hasFocus());
    QTRY_VERIFY_WITH_TIMEOUT(WindowIsIdle(), exchangeTimeoutMs);

    QCOMPARE(prompts->messages.size(), 1);
    QCOMPARE(QApplication::focusWidget(), starter);
    for (const QLineEdit *edit : window->findChildren<QLineEdit *>())
        QVERIFY2(!edit->hasSelectedText(), qPrintable(edit->objectName()));
}

QTEST_MAIN(TestRead)
#include "tst_read.moc"
