// SPDX-License-Identifier: GPL-3.0-or-later
// The settings check over whole settings: which settings it looks at, and when.
#include "config/core/settingscheck.h"

#include <QtTest>

namespace {

// The start values with one setting changed, given as key=value.
DeviceSettings startValuesWith(const QStringList &assignments)
{
    // Default-constructed settings are the start values; each assignment then overrides one
    // setting.
    DeviceSettings settings;
    for (const QString &assignment : assignments) {
        // The key is the text before the first '=', and the value is everything after it, so
        // "callsign=" gives an empty value.
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        // An unknown key aborts the whole run with qFatal rather than failing one row, so a typo
        // in a row cannot pass silently.
        const RecordField *field = FindSetting(assignment.left(equals).toStdString());
        if (!field)
            qFatal("no setting %s", qPrintable(assignment));
        const std::string value = assignment.mid(equals + 1).toStdString();
        // Flags are set directly: the telemetry flag only passes through, SetSetting keeps it.
        if (field->kind == FieldKind::Flag)
            *std::get<bool *>(field->ref(settings)) = value == "1";
        else
            SetSetting(settings, *field, value);
    }
    return settings;
}

// Findings as "key: severity: reason" lines.
QStringList described(const std::vector<SettingFinding> &findings)
{
    QStringList lines;
    for (const SettingFinding &f : findings)
        lines << QString::fromStdString(
            f.key + ": " + std::string(FindingSeverityName(f.severity)) + ": " + f.reason);
    return lines;
}

} // namespace

class TestSettingsCheck : public QObject
{
    Q_OBJECT

private slots:
    void startValuesAreClean();
    void findings_data();
    void findings();
};

void TestSettingsCheck::startValuesAreClean()
{
    // The start values produce no findings, which lets every row below attribute each finding to
    // its own changes.
    QCOMPARE(described(CheckSettings(DeviceSettings {})), QStringList());
}

void TestSettingsCheck::findings_data()
{
    QTest::addColumn<QStringList>("settings"); // changes to the start values
    QTest::addColumn<QStringList>("expected"); // findings; each line is matched as a prefix

    QTest::newRow("callsign of 4 passes") << QStringList { "callsign=PY0X" } << QStringList {};
    QTest::newRow("lower-case callsign passes, the record upper-cases it")
        << QStringList { "callsign=py0xyz" } << QStringList {};
    // Three characters break only the length rule: the only finding is the length error, with no
    // AX.25 finding.
    QTest::newRow("callsign of 3: refused and yet a call")
        << QStringList { "callsign=PY0" }
        << QStringList { "callsign: error: shorter than 4 characters: the upload refuses it" };
    // An empty callsign breaks both rules, and the length finding comes first.
    QTest::newRow("empty callsign: both")
        << QStringList { "callsign=" }
        << QStringList { "callsign: error: shorter than 4", "callsign: error: not an AX.25" };
    QTest::newRow("callsign with SSID")
        << QStringList { "callsign=PY0-1" } << QStringList { "callsign: error: not an AX.25" };
    QTest::newRow("callsign with inner space")
        << QStringList { "callsign=PY 0X" } << QStringList { "callsign: error: not an AX.25" };
    QTest::newRow("callsign non-ASCII")
        << QStringList { "callsign=PYÇXY" } << QStringList { "callsign: error: not an AX.25" };

    // Each of these blacklist forms is accepted: full call, prefix, call with SSID up to 15, and a
    // trailing or short dash.
    QTest::newRow("blacklist call, prefix, call-SSID, prefix-dash")
        << QStringList { "blacklist1=PY1ABC", "blacklist2=PY", "blacklist3=AB1-15",
               "blacklist4=ab1-", "blacklist5=AB-1" }
        << QStringList {};
    // Each entry here gets its own error, reported in blacklist order.
    QTest::newRow("blacklist entries that match nothing")
        << QStringList { "blacklist1=PY*", "blacklist2=AB-16", "blacklist3=-1", "blacklist4=A B",
               "blacklist5=AB-1X" }
        << QStringList { "blacklist1: error: cannot match any callsign",
               "blacklist2: error: cannot match", "blacklist3: error: cannot match",
               "blacklist4: error: cannot match", "blacklist5: error: cannot match" };

    // Text of a disabled beacon is skipped entirely, so rubbish there raises nothing.
    QTest::newRow("disabled beacon is not looked at")
        << QStringList { "beacon2.enabled=0", "beacon2.text=rubbish" } << QStringList {};
    // Valid examples of object, status and message beacons raise nothing; the message addressee is
    // padded to nine characters.
    QTest::newRow("enabled beacons, one each kind") << QStringList { "beacon2.enabled=1",
        "beacon2.text=;OBJTEST  *111111z2307.40S/05007.40WEdigipeater beacon example",
        "beacon3.enabled=1", "beacon3.text=>digipeater beacon example", "beacon4.enabled=1",
        "beacon4.text=:BLN7     :net tonight" } << QStringList {};
    // The assignments are given in mixed order, yet the findings follow layout order; beacon 1 is
    // checked without being enabled here, so it is on in the start values; an unknown data type is
    // only a warning.
    QTest::newRow("enabled beacon faults, in layout order")
        << QStringList { "beacon4.enabled=1", "beacon4.text=:BLN7:net tonight",
               "beacon1.text=!2367.40S/05007.40W#", "beacon3.enabled=1", "beacon3.text=hello" }
        << QStringList { "beacon1.text: error: latitude minutes must be below 60",
               "beacon3.text: warning: unknown APRS data type 'h'",
               "beacon4.text: error: message needs a 9-character addressee" };
    QTest::newRow("enabled beacons that receivers misread")
        << QStringList { "beacon1.text=>on|off", "beacon2.enabled=1",
               "beacon2.text=:BLN3     :net{tonight", "beacon3.enabled=1",
               "beacon3.text=:WU2Z     :hi{123456", "beacon4.enabled=1", "beacon4.text=`(_fn\"Oj/" }
        << QStringList { "beacon1.text: error: '|' in a status text",
               "beacon2.text: error: '{' in a bulletin text",
               "beacon3.text: error: message id longer than 5", "beacon4.text: error: Mic-E" };
    // Beacon 1 is enabled in the start values, so its empty text is an error.
    QTest::newRow("enabled but empty")
        << QStringList { "beacon1.text=" } << QStringList { "beacon1.text: error: empty" };

    QTest::newRow("telemetry flag off")
        << QStringList { "telemetry=0" }
        << QStringList { "telemetry: error: 0 leaves the reply marker out" };
}

void TestSettingsCheck::findings()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, expected);
    const QStringList found = described(CheckSettings(startValuesWith(settings)));
    // The counts are compared first, so an extra or missing finding fails even when every shown
    // prefix matches.
    QCOMPARE(found.size(), expected.size());
    // Findings are matched position by position, so their order matters; a failure prints all of
    // them.
    for (qsizetype i = 0; i < found.size(); ++i)
        QVERIFY2(found[i].startsWith(expected[i]), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_APPLESS_MAIN(TestSettingsCheck)
#include "test_config_settingscheck.moc"
