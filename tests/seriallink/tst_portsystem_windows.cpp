// SPDX-License-Identifier: GPL-3.0-or-later
// The serial ports as Windows presents them: COM names in numeric order, and what a user is told
// when a port is held by another program or has gone. Run under Wine in CI.
#include "seriallink/device/portsystem.h"

#include <QTest>
#include <algorithm>

class TestPortSystemWindows : public QObject
{
    Q_OBJECT

private slots:
    void comPortsInNumericOrder_data();
    void comPortsInNumericOrder();
    void openFailureSaysWhatToDo_data();
    void openFailureSaysWhatToDo();
    void missingPortFailsTheFirstCheck();
};

void TestPortSystemWindows::comPortsInNumericOrder_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("shown");
    // Numeric order, not string order: as strings "COM10" would come before "COM2", but by number
    // 2 comes before 10.
    QTest::newRow("COM2 before COM10")
        << QStringList { "COM10", "COM2", "COM1" } << QStringList { "COM1", "COM2", "COM10" };
    // Numbers are compared whatever the letter case, so "com12" still follows "COM3" (12 after 3)
    // and keeps its own case.
    QTest::newRow("letter case does not matter")
        << QStringList { "com12", "COM3" } << QStringList { "COM3", "com12" };
    // Names that are not COM ports follow every COM port and sort by name among themselves:
    // "BTHPORT" before "CNCB0".
    QTest::newRow("other names after the COM ports, by name")
        << QStringList { "CNCB0", "COM4", "BTHPORT" } << QStringList { "COM4", "BTHPORT", "CNCB0" };
}

void TestPortSystemWindows::comPortsInNumericOrder()
{
    QFETCH(QStringList, listed);
    QFETCH(QStringList, shown);
    // ComPortBefore serves as the less-than comparator, so it must give a strict weak ordering.
    std::sort(listed.begin(), listed.end(), ComPortBefore);
    QCOMPARE(listed, shown);
}

void TestPortSystemWindows::openFailureSaysWhatToDo_data()
{
    QTest::addColumn<QSerialPort::SerialPortError>("error");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("in use") << QSerialPort::PermissionError
                            << QStringList { "another program has COM7 open", "Access is denied",
                                   "Fix: close the other serial program" };
    QTest::newRow("gone") << QSerialPort::DeviceNotFoundError
                          << QStringList { "COM7 is not present", "Fix: plug it in" };
    // Any error without a row of its own shows the system's text (here "odd") and points to the
    // doctor command for the port.
    QTest::newRow("anything else")
        << QSerialPort::UnknownError
        << QStringList { "The system says: odd.", "vantrel-cli doctor --port COM7" };
}

void TestPortSystemWindows::openFailureSaysWhatToDo()
{
    QFETCH(QSerialPort::SerialPortError, error);
    QFETCH(QStringList, said);
    // The third argument is the system's own error text, which only the "anything else" row
    // expects to see quoted.
    const QString text = QString::fromStdString(PortOpenFailure("COM7", error, "odd"));
    for (const QString &part : said)
        QVERIFY2(text.contains(part), qPrintable(text));
    // Exactly one line break: two lines, whichever error it is.
    QCOMPARE(text.count(QLatin1Char('\n')), 1); // the reason, then the fix
}

void TestPortSystemWindows::missingPortFailsTheFirstCheck()
{
    // COM250 is assumed absent on the test machine.
    const std::vector<CheckResult> checks = RunDoctorChecks("COM250");
    QVERIFY(!checks.empty());
    QCOMPARE(checks.front().status, CheckStatus::Fail);
    // rfind at position 0 tests that the formatted line starts with this text.
    QVERIFY(FormatCheck(checks.front()).rfind("fail  COM250 is not present", 0) == 0);
    // None of Linux's checks run here.
    for (const CheckResult &c : checks)
        QVERIFY2(c.text.find("group") == std::string::npos, c.text.c_str());
}

QTEST_GUILESS_MAIN(TestPortSystemWindows)
#include "tst_portsystem_windows.moc"
