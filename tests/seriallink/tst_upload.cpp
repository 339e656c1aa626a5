// SPDX-License-Identifier: GPL-3.0-or-later
// Uploading the settings to the device: the main window's Upload button against a virtual device
// on a pseudo-terminal, through the real serial port.
#include "config/gui/settingsform.h"
#include "exchangetestsupport.h"

using Behaviour = VirtualDevice::Behaviour;

namespace {

constexpr int uploadTimeoutMs = 25000;

qint64 MsBetween(VirtualDevice::Clock::time_point from, VirtualDevice::Clock::time_point to)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

// What the device must receive for record: the handshake request, then the record's first
// character twice and the rest up to, not including, its last character.
std::string ExpectedWire(const std::string &record)
{
    return "^" + record.substr(0, 1) + record.substr(0, record.size() - 1);
}

// A record with bytes the window's controls cannot show as they are: a path digit the list has no
// entry for, flag bytes other than 0 and 1, numbers with a blank or a sign, a text with leading
// blanks and a control byte, a trailer in lower case.
std::string UnusualDeviceRecord()
{
    std::string record = BuildRecord(DeviceHeldSettings());
    record.replace(6, 2, " 7").replace(12, 1, "8").replace(19, 1, "2").replace(31, 1, "5");
    record.replace(146, 2, "-1").replace(149, 12, "   indented\x7f").replace(398, 6, "kvelm-");
    return record;
}

} // namespace

class TestUpload : public QObject
{
    Q_OBJECT

private slots:
    void uploadSendsRecordAndReadBringsItBack();
    void handshakeReply_data();
    void handshakeReply();
    void noReplyFailsAfterThreeChecks();
    void callsignCheckedFirst_data();
    void callsignCheckedFirst();
    void deviceVanishingMidUploadIsAnError();
    void deviceUnpluggedDuringHandshakeIsAnError();
    void missingPortLeavesWindowReady();
    void readThenUploadKeepsUntouchedBytes_data();
    void readThenUploadKeepsUntouchedBytes();
};

void TestUpload::uploadSendsRecordAndReadBringsItBack()
{
    ScopedProbingPrompts prompts;
    VirtualDevice device(BuildRecord(DeviceSettings {}));
    auto window = MainWindowOn(device.portPath());
    const DeviceSettings settings = DeviceHeldSettings();
    WriteSettings(settings);
    const std::string record = BuildConfigRecord();
    QCOMPARE(record.size(), size_t(404));
    DeviceExchange *exchange = frmPrincipal->exchange;

    prompts->clock.start();
    const auto clicked = VirtualDevice::Clock::now();
    QTest::mouseClick(frmPrincipal->btUploadSerial, Qt::LeftButton);

    // Waiting for the handshake: nothing written yet, bar at 0 of L, first tick in 2000 ms.
    const ExchangeState waiting = ExchangeState::now(prompts->clock);
    QVERIFY(waiting.portOpen);
    QVERIFY(!waiting.readEnabled && !waiting.uploadEnabled);
    QVERIFY(waiting.progressVisible);
    QCOMPARE(waiting.progressValue, 0);
    QCOMPARE(waiting.progressMaximum, 404);
    QVERIFY(exchange->Timer1.isActive());
    QCOMPARE(exchange->Timer1.interval(), 2000);
    QCOMPARE(exchange->UploadRecord, record);

    QTRY_VERIFY_WITH_TIMEOUT(exchange->UploadPos > 0, uploadTimeoutMs);
    // The answer to the request cannot be seen by the check right after it: the second finds it.
    QCOMPARE(exchange->HandshakeTries, 2);
    // What is sent was fixed at the click.
    frmPrincipal->edtCallsign->setText(QStringLiteral("ZZ9ZZZ"));
    frmPrincipal->edtBeacon1->setText(QStringLiteral("changed while sending"));

    QTRY_VERIFY_WITH_TIMEOUT(WindowIsIdle(), uploadTimeoutMs);
    QCOMPARE(prompts->messages, QStringList { QStringLiteral("Configuration uploaded!") });
    QVERIFY(prompts->errors.isEmpty());
    const ExchangeState shown = prompts->atMessage.value(0);
    QVERIFY(shown.portOpen);
    QVERIFY(shown.progressVisible);
    QCOMPARE(shown.progressValue, 403);
    QCOMPARE(shown.progressMaximum, 404);
    QVERIFY(!shown.readEnabled && !shown.uploadEnabled);
    QVERIFY(!shown.timerActive);

    QCOMPARE(device.receivedText(), ExpectedWire(record));
    QCOMPARE(device.record(), record);

    // The pace, as lower bounds only (a busy machine makes everything later, never earlier):
    // request at 2000 ms, the record from the second check on at 5 ms a character, then a
    // 500 ms pause before the message.
    const std::vector<VirtualDevice::ReceivedByte> bytes = device.received();
    QVERIFY2(MsBetween(clicked, bytes[0].at) >= 1900, "handshake request too early");
    QVERIFY2(MsBetween(bytes[0].at, bytes[1].at) >= 900, "sending began before the second check");
    QVERIFY2(MsBetween(bytes[1].at, bytes.back().at) >= 403 * 5 - 50, "record sent too fast");
    QVERIFY2(shown.elapsedMs - MsBetween(clicked, bytes.back().at) >= 450, "no pause");

    QCOMPARE(exchange->UploadPos, 0);
    QCOMPARE(exchange->HandshakeTries, 0);
    // Set at the first sending tick and kept for the rest of the run.
    QCOMPARE(exchange->WriteSerial.interval(), 5);

    // A later read returns the uploaded settings.
    WriteSettings(DeviceSettings {});
    QTest::mouseClick(frmPrincipal->btReadSerial, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(WindowIsIdle(), uploadTimeoutMs);
    QCOMPARE(prompts->messages.last(), QStringLiteral("Settings loaded successfully!"));
    QVERIFY2(ReadSettings() == settings, BuildRecord(ReadSettings()).c_str());
}

void TestUpload::handshakeReply_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<QByteArray>("heldBeacon"); // a beacon text the device holds and sends
    QTest::addColumn<int>("foundAtCheck"); // 0: never, the upload fails

    Behaviour lower;
    lower.lowerCase = true;
    QTest::newRow("lower-case reply") << lower << QByteArray() << 2;

    // Only an answer to the request counts: the device's reply to the request is found by the
    // second check, as with any other device.
    Behaviour early;
    early.beforeRecord = "^W\r\n";
    QTest::newRow("reply already in the buffer before the request") << early << QByteArray() << 2;

    Behaviour late;
    late.replyDelay = VirtualDevice::Milliseconds(1500);
    QTest::newRow("reply 1500 ms after the request") << late << QByteArray() << 3;
    QTest::newRow("stored text holding ^w, reply 1500 ms after the request")
        << late << QByteArray(">net ^w 20h") << 3;

    Behaviour deaf;
    deaf.ignoresHandshake = true;
    QTest::newRow("stored text holding ^W, no reply ever") << deaf << QByteArray("^W^W^W") << 0;
}

void TestUpload::handshakeReply()
{
    QFETCH(Behaviour, behaviour);
    QFETCH(QByteArray, heldBeacon);
    QFETCH(int, foundAtCheck);

    ScopedProbingPrompts prompts;
    DeviceSettings held;
    held.beacons[2] = { true, heldBeacon.toStdString(), "30" };
    const std::string heldRecord = BuildRecord(held);
    VirtualDevice device(heldRecord, behaviour);
    auto window = MainWindowOn(device.portPath());
    WriteSettings(DeviceHeldSettings());
    const std::string record = BuildConfigRecord();

    QTest::mouseClick(frmPrincipal->btUploadSerial, Qt::LeftButton);
    if (foundAtCheck == 0) {
        QTRY_VERIFY_WITH_TIMEOUT(WindowIsIdle(), uploadTimeoutMs);
        QCOMPARE(prompts->messages, QStringList { QStringLiteral("Configuration upload error!") });
        QCOMPARE(device.receivedText(), std::string("^"));
        QCOMPARE(device.record(), heldRecord);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(frmPrincipal->exchange->UploadPos > 0, uploadTimeoutMs);
    QCOMPARE(frmPrincipal->exchange->HandshakeTries, foundAtCheck);

    QTRY_VERIFY_WITH_TIMEOUT(WindowIsIdle(), uploadTimeoutMs);
    QCOMPARE(prompts->messages, QStringList { QStringLiteral("Configuration uploaded!") });
    QCOMPARE(device.receivedText(), ExpectedWire(record));
    QCOMPARE(device.record(), record);
}

void TestUpload::noReplyFailsAfterThreeChecks()
{
    ScopedProbingPrompts prompts;
    Behaviour silent;
    silent.silent = true;
    VirtualDevice device(BuildRecord(DeviceSettings {}), silent);
    auto window = MainWindowOn(device.portPath());

    prompts->clock.start();
    const auto clicked = VirtualDevice::Clock::now();
    QTest::mouseClick(frmPrincipal->btUploadSerial, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(WindowIsIdle(), uploadTimeoutMs);

    QCOMPARE(prompts->messages, QStringList { QStringLiteral("Configuration upload error!") });
    const ExchangeState shown = prompts->atMessage.value(0);
    // Checks at about 2000, 3000 and 4000 ms; the error at the fourth tick, about 5000 ms.
    QVERIFY2(shown.elapsedMs >= 4900, qPrintable(QString::number(shown.elapsedMs)));
    QVERIFY(shown.portOpen);
    QCOMPARE(shown.progressValue, 0);
    QVERIFY(!shown.readEnabled && !shown.uploadEnabled);

    // The request went out once, and nothing of the record.
    QCOMPARE(device.receivedText(), std::string("^"));
    QVERIFY(MsBetween(clicked, device.received()[0].at) >= 1900);
    QCOMPARE(frmPrincipal->exchange->HandshakeTries, 0);
    // No sending tick has run in this window yet.
    QCOMPARE(frmPrincipal->exchange->WriteSerial.interval(), 50);
}

void TestUpload::callsignCheckedFirst_data()
{
    QTest::addColumn<QString>("callsign");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("three characters") << QStringLiteral("AB1") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("four characters, one a space") << QStringLiteral("AB1 ") << true;
    // Length counts bytes: three letters of two bytes each pass.
    QTest::newRow("three two-byte letters") << QStringLiteral("ÄÖÜ") << true;
}

void TestUpload::callsignCheckedFirst()
{
    QFETCH(QString, callsign);
    QFETCH(bool, accepted);

    ScopedProbingPrompts prompts;
    Behaviour silent;
    silent.silent = true;
    VirtualDevice device(BuildRecord(DeviceSettings {}), silent);
    auto window = MainWindowOn(device.portPath());
    frmPrincipal->edtCallsign->setText(callsign);
    frmPrincipal->Memo1.setText("kept");

    QTest::mouseClick(frmPrincipal->btUploadSerial, Qt::LeftButton);

    if (accepted) {
        QVERIFY(prompts->messages.isEmpty());
        QVERIFY(frmPrincipal->serial->isOpen());
        QVERIFY(frmPrincipal->exchange->Timer1.isActive());
        QVERIFY(frmPrincipal->Memo1.text().empty());
        QTRY_VERIFY(device.isOpenByProgram());
        return; // closing the window ends the upload
    }
    QCOMPARE(prompts->messages, QStringList { QStringLiteral("Callsign invalid!") });
    QVERIFY(WindowIsIdle());
    QCOMPARE(frmPrincipal->Memo1.text(), std::string("kept"));
    QCOMPARE(frmPrincipal->exchange->UploadRecord, std::string());
    QCOMPARE(device.openCount(), 0);
}

void TestUpload::deviceVanishingMidUploadIsAnError()
{
    ScopedProbingPrompts prompts;
    Behaviour vanishing;
    vanishing.vanishAfter = 100;
    VirtualDevice device(BuildRecord(DeviceSettings {}), vanishing);
    auto window = MainWindowOn(device.portPath());
    const std::string record = BuildConfigRecord();

    QTest::mouseClick(frmPrincipal->btUploadSerial, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(WindowIsIdle(), uploadTimeoutMs);

    QVERIFY(device.hasVanished());
    QCOMPARE(prompts->messages, QStringList { QStringLiteral("Configuration upload error!") });
    // Sending stopped where the device went: the bar never got near the end.
    QVERIFY(prompts->atMessage.value(0).progressValue < 200);
    QCOMPARE(device.receivedText(), ExpectedWire(record).substr(0, 1 + 100));
    QCOMPARE(frmPrincipal->exchange->UploadPos, 0);
    QVERIFY(!frmPrincipal->serial->isOpen());
}

void TestUpload::deviceUnpluggedDuringHandshakeIsAnError()
{
    ScopedProbingPrompts prompts;
    Behaviour late;
    late.replyDelay = VirtualDevice::Milliseconds(5000);
    auto device = std::make_unique<VirtualDevice>(BuildRecord(DeviceSettings {}), late);
    auto window = MainWindowOn(device->portPath());

    prompts->clock.start();
    QTest::mouseClick(frmPrincipal->btUploadSerial, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(device->receivedText() == "^", uploadTimeoutMs);
    device.reset(); // nothing is being written now: only the port itself can tell

    QTRY_VERIFY_WITH_TIMEOUT(WindowIsIdle(), uploadTimeoutMs);
    QCOMPARE(prompts->messages, QStringList { QStringLiteral("Configuration upload error!") });
    // Reported when the device went, not at the end of the handshake (about 5000 ms).
    QVERIFY2(prompts->atMessage.value(0).elapsedMs < 4500,
        qPrintable(QString::number(prompts->atMessage.value(0).elapsedMs)));
    QCOMPARE(frmPrincipal->exchange->HandshakeTries, 0);
}

void TestUpload::missingPortLeavesWindowReady()
{
    ScopedProbingPrompts prompts;
    auto window = MainWindowOn(missingPort);
    frmPrincipal->Memo1.setText("cleared before the open");

    QTest::mouseClick(frmPrincipal->btUploadSerial, Qt::LeftButton);

    QCOMPARE(prompts->lastErrorMessage(), missingPortError);
    QVERIFY(prompts->messages.isEmpty());
    QVERIFY(WindowIsIdle());
    QVERIFY(frmPrincipal->Memo1.text().empty());
    QCOMPARE(frmPrincipal->exchange->UploadRecord, std::string());
}

void TestUpload::readThenUploadKeepsUntouchedBytes_data()
{
    QTest::addColumn<QString>("touch"); // the control the user changes between read and upload
    QTest::addColumn<QByteArray>("expected"); // what the device then holds

    const QByteArray held = QByteArray::fromStdString(UnusualDeviceRecord());
    QTest::newRow("nothing touched: every byte as the device held it") << QString() << held;

    // Ticked and unticked again, the box holding 2 goes out as the 0 it showed; the rest stays.
    QTest::newRow("a flag touched: only its byte changes")
        << QStringLiteral("chkSSID6") << QByteArray(held).replace(19, 1, "0");
    QTest::newRow("the path list picked: only its digit changes")
        << QStringLiteral("cmbWideBeacon1") << QByteArray(held).replace(12, 1, "0");
}

void TestUpload::readThenUploadKeepsUntouchedBytes()
{
    QFETCH(QString, touch);
    QFETCH(QByteArray, expected);
    ScopedProbingPrompts prompts;
    VirtualDevice device(UnusualDeviceRecord());
    auto window = MainWindowOn(device.portPath());

    QTest::mouseClick(frmPrincipal->btReadSerial, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(WindowIsIdle(), uploadTimeoutMs);
    QCOMPARE(prompts->messages, QStringList { QStringLiteral("Settings loaded successfully!") });

    if (touch == QLatin1String("chkSSID6")) {
        auto *box = frmPrincipal->findChild<QCheckBox *>(touch);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!box->isChecked());
    } else if (touch == QLatin1String("cmbWideBeacon1")) {
        auto *list = frmPrincipal->findChild<QComboBox *>(touch);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        QCOMPARE(list->currentIndex(), 0);
    }

    QTest::mouseClick(frmPrincipal->btUploadSerial, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(WindowIsIdle(), uploadTimeoutMs);
    QCOMPARE(prompts->messages.last(), QStringLiteral("Configuration uploaded!"));
    QCOMPARE(QByteArray::fromStdString(device.record()), expected);
}

QTEST_MAIN(TestUpload)
#include "tst_upload.moc"
