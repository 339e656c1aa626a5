// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange engine without any window, as a command-line driver uses it: what it reports,
// in which order, and with the port in which state.
#include "app/core/apperror.h"
#include "config/core/configrecord.h"
#include "seriallink/device/deviceexchange.h"
#include "seriallink/device/deviceprotocol.h"
#include "seriallink/device/serialcomponent.h"
#include "seriallink/devsim/virtualdevice.h"

#include <QElapsedTimer>
#include <QTest>
#include <numeric>

namespace {

// Upper bound for each QTRY wait on an exchange, so a run that does not end fails the test instead
// of hanging it.
constexpr int exchangeTimeoutMs = 25000;

// Notes every report as a line, with the port's state at that moment; applies records to a
// plain settings value.
class RecordingObserver : public ExchangeObserver
{
public:
    // Keeps the serial component by reference so each report can note whether the port was open at
    // that moment; the component must outlive the observer.
    explicit RecordingObserver(SerialComponent &serial)
        : m_serial(serial)
    {
    }

    // Each report becomes one string, with ", port open" appended while the port was open;
    // comparing the whole list pins both the order of the reports and the port state at each one.
    QStringList calls;
    // Every position reported, in arrival order, kept apart from calls so a test can compare the
    // full sequence at once.
    std::vector<int> progress;
    DeviceSettings settings;

    void exchangeStarted(int progressMaximum) override
    {
        calls << QStringLiteral("started %1").arg(progressMaximum) + port();
    }
    void progressChanged(int position) override { progress.push_back(position); }
    void showMessage(const std::string &text) override
    {
        calls << QString::fromStdString(text) + port();
    }
    // Parses each record with the settings gathered so far as its base, then notes the call, so a
    // test can compare the final settings of two runs.
    void applyRecord(const std::string &record) override
    {
        settings = ParseRecord(record, settings);
        calls << QStringLiteral("applied") + port();
    }
    void reportError(const std::string &message) override
    {
        calls << QStringLiteral("error: ") + QString::fromStdString(message) + port();
    }
    void exchangeEnded() override { calls << QStringLiteral("ended") + port(); }

private:
    QString port() const { return m_serial.isOpen() ? QStringLiteral(", port open") : QString(); }
    SerialComponent &m_serial;
};

// Members are built in declaration order, so serial and buffer exist before the observer and the
// exchange take references to them; reordering them would hand out references to unbuilt members.
struct Engine
{
    SerialComponent serial;
    ReceiveBuffer buffer;
    RecordingObserver observer { serial };
    DeviceExchange exchange { serial, buffer, observer };

    Engine()
    {
        // Without this connection the bytes the port receives never reach the exchange, so no
        // reply from the device would be seen.
        QObject::connect(
            &serial, &SerialComponent::rxData, &exchange, &DeviceExchange::takeReceivedData);
    }
};

} // namespace

class TestEngine : public QObject
{
    Q_OBJECT

private slots:
    void uploadReportsBeforeEnding();
    void readErrorIsReportedThenReadEnds();
    void shortCallsignIsOnlyReported();
    void settledReply_data();
    void settledReply();
    void settledReadEndsEarlyWithTheFullReadsResult_data();
    void settledReadEndsEarlyWithTheFullReadsResult();
};

void TestEngine::uploadReportsBeforeEnding()
{
    DeviceSettings settings;
    settings.callsign = "PU2XYZ";
    const std::string record = BuildRecord(settings);
    // The device starts with a record built from default settings, so its record equals the
    // uploaded one afterwards only if the upload wrote it.
    VirtualDevice device(BuildRecord(DeviceSettings {}));
    Engine engine;

    engine.exchange.startUpload(QString::fromStdString(device.portPath()), "PU2XYZ", record);
    QTRY_VERIFY_WITH_TIMEOUT(!engine.exchange.isRunning(), exchangeTimeoutMs);

    QCOMPARE(engine.observer.calls,
        QStringList({ "started 404, port open", "Configuration uploaded!, port open", "ended" }));
    // With a maximum of 404 the upload must report each position from 0 to 403 once and in order.
    std::vector<int> everyPosition(404);
    std::iota(everyPosition.begin(), everyPosition.end(), 0);
    QCOMPARE(engine.observer.progress, everyPosition);
    QCOMPARE(device.record(), record);
}

void TestEngine::readErrorIsReportedThenReadEnds()
{
    // A whole record, marker in place, with a letter in the SSID.
    std::string record = BuildRecord(DeviceSettings {});
    // Overwrites the two characters at offset 6 with "1x"; the record keeps its length and its
    // marker, so only the number parse fails.
    record.replace(6, 2, "1x");
    VirtualDevice device(record);
    Engine engine;

    engine.exchange.startRead(QString::fromStdString(device.portPath()));
    QTRY_VERIFY_WITH_TIMEOUT(!engine.exchange.isRunning(), exchangeTimeoutMs);

    // No success message; the error is reported while the port is still open, then the read
    // ends as any other.
    QCOMPARE(engine.observer.calls,
        QStringList({ "started 10, port open", "error: \"1x\" is an invalid integer, port open",
            "ended" }));
    // The read reports one position, 10, the same value it announced as the maximum when it
    // started.
    QCOMPARE(engine.observer.progress, std::vector<int> { 10 });
    QVERIFY(!engine.exchange.LerConfigsSerial.isActive());
}

void TestEngine::shortCallsignIsOnlyReported()
{
    Engine engine;
    // "AB1" is rejected before the port is touched: only the message is reported, no exchange
    // starts and no timer runs.
    engine.exchange.startUpload(
        QStringLiteral("/dev/vantrel-never-opened"), "AB1", BuildRecord(DeviceSettings {}));
    QCOMPARE(engine.observer.calls, QStringList { "Callsign invalid!" });
    QVERIFY(!engine.exchange.isRunning());
    QVERIFY(!engine.exchange.Timer1.isActive());
}

void TestEngine::settledReply_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<bool>("settled");
    // A reply is settled when it begins with the whole record and has at least one line end after
    // it (a lone CR is enough); the marker may be lower case, and anything before the record, a
    // record cut short or no marker at all is not settled.
    const QByteArray record = QByteArray::fromStdString(BuildRecord(DeviceSettings {}));
    DeviceSettings telemetryOff;
    telemetryOff.telemetry = false;
    QTest::newRow("record, CR LF") << record + "\r\n" << true;
    QTest::newRow("record, LF") << record + "\n" << true;
    QTest::newRow("record, CR only so far") << record + "\r" << true;
    QTest::newRow("record, then more lines") << record + "\r\nEND\r\n" << true;
    QTest::newRow("lower-case marker") << record.toLower() + "\r\n" << true;
    QTest::newRow("line not ended yet") << record << false;
    QTest::newRow("record cut before its marker") << record.left(400) + "\r\n" << false;
    QTest::newRow("line break before the record") << "\r\n" + record + "\r\n" << false;
    QTest::newRow("telemetry off: no marker")
        << QByteArray::fromStdString(BuildRecord(telemetryOff)) + "\r\n"
        << false;
    // A single leading space shifts the marker one place, which alone makes the reply unsettled.
    QTest::newRow("marker one place late") << " " + record + "\r\n" << false;
    QTest::newRow("nothing") << QByteArray() << false;
}

void TestEngine::settledReply()
{
    QFETCH(QByteArray, received);
    QFETCH(bool, settled);
    QCOMPARE(DeviceExchange::ReadIsSettled(received.toStdString()), settled);
}

void TestEngine::settledReadEndsEarlyWithTheFullReadsResult_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("telemetry");
    QTest::addColumn<bool>("endsEarly");
    QTest::newRow("record first: ends early") << QByteArray() << true << true;
    QTest::newRow("noise line first: full read") << QByteArray("boot\r\n") << true << false;
    QTest::newRow("telemetry off: full read") << QByteArray() << false << false;
}

// The early end must give what the full read gives: the same calls, the same settings.
void TestEngine::settledReadEndsEarlyWithTheFullReadsResult()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, telemetry);
    QFETCH(bool, endsEarly);
    DeviceSettings held;
    held.callsign = "PY2SET";
    held.telemetry = telemetry;
    VirtualDevice::Behaviour behaviour;
    behaviour.beforeRecord = before.toStdString();
    VirtualDevice device(BuildRecord(held), behaviour);
    const QString port = QString::fromStdString(device.portPath());

    // Index 0 holds the full read and index 1 the read that may end once settled; both run against
    // the same device, which replies identically each time.
    QStringList callsOf[2];
    DeviceSettings settingsOf[2];
    qint64 elapsedOf[2] = {};
    for (int settledEnd = 0; settledEnd < 2; ++settledEnd) {
        Engine engine;
        engine.exchange.setEndReadWhenSettled(settledEnd == 1);
        QElapsedTimer clock;
        clock.start();
        engine.exchange.startRead(port);
        QTRY_VERIFY_WITH_TIMEOUT(!engine.exchange.isRunning(), exchangeTimeoutMs);
        elapsedOf[settledEnd] = clock.elapsed();
        callsOf[settledEnd] = engine.observer.calls;
        settingsOf[settledEnd] = engine.observer.settings;
        QVERIFY(!engine.serial.isOpen());
        // The device must see the close before the next open.
        QTRY_VERIFY(!device.isOpenByProgram());
    }
    QCOMPARE(callsOf[1], callsOf[0]);
    QVERIFY(settingsOf[1] == settingsOf[0]);
    // The full read never ends before the read window; the settled read must finish in under half
    // the window on the early-ending row, and on the others it waits out the whole window like the
    // full read.
    QVERIFY(elapsedOf[0] >= DeviceProtocol::readWindowMs);
    if (endsEarly)
        QVERIFY2(elapsedOf[1] < DeviceProtocol::readWindowMs / 2,
            qPrintable(QStringLiteral("took %1 ms").arg(elapsedOf[1])));
    else
        QVERIFY(elapsedOf[1] >= DeviceProtocol::readWindowMs);
}

QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
