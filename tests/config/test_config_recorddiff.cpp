// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing two records setting by setting.
#include "app/core/apperror.h"
#include "config/core/recorddiff.h"

#include <QtTest>

Q_DECLARE_METATYPE(std::string)

namespace {

// The start record is built from default-constructed settings, and every row below is compared
// against it.
const std::string start = BuildRecord(DeviceSettings {});

// The start record with the bytes from a 1-based position on replaced.
std::string spliced(size_t position, std::string_view text)
{
    std::string record = start;
    // The 1-based position becomes a 0-based index, and the count equals text.size(), so exactly
    // that many bytes are overwritten and the length is unchanged; spliced(149, "2") replaces only
    // index 148.
    record.replace(position - 1, text.size(), text);
    return record;
}

// Each difference becomes "key|first|second" in the order the diff returned it, so a failed
// QCOMPARE shows which settings differ and in what order.
QStringList described(const std::vector<SettingDifference> &differences)
{
    QStringList lines;
    for (const SettingDifference &d : differences)
        lines << QString::fromStdString(d.key + "|" + d.first + "|" + d.second);
    return lines;
}

} // namespace

class TestConfigRecordDiff : public QObject
{
    Q_OBJECT

private slots:
    void differences_data();
    void differences();
    void brokenRecordIsAnError();
};

void TestConfigRecordDiff::differences_data()
{
    QTest::addColumn<std::string>("other");
    QTest::addColumn<QStringList>("expected"); // as settings
    QTest::addColumn<QStringList>("bytesExpected"); // byte for byte, as a verified upload sees it
    // Beacon 1's text as the start record holds it, used to spell out the byte-level lines.
    const QString beacon1 = QStringLiteral("!2300.93S/05100.19W#PHG7190Digipeater Comment");
    QTest::newRow("same record") << start << QStringList {} << QStringList {};
    // The first 398 bytes, up to and including the telemetry flag at index 397, are kept, and
    // anything after them is replaced; neither diff reports it, so bytes past the layout are not
    // compared.
    QTest::newRow("same settings, other trailer and more lines")
        << start.substr(0, 398) + "xxxxx\r\nmore" << QStringList {} << QStringList {};
    // " 350" stands where the start has "0350", and index 66 (position 67) gets the beacon text
    // with a leading blank; both read as the same settings, but the byte diff reports both fields.
    QTest::newRow("padding and leading zeros do not count")
        << spliced(9, " 350").replace(66, 46, " !2300.93S/05100.19W#PHG7190Digipeater Comment")
        << QStringList {}
        << QStringList { "preamble|0350| 350", "beacon1.text|" + beacon1 + "| " + beacon1 };
    // Shifting the text left by one and padding with a blank is a real change, so both diffs
    // report it.
    QTest::newRow("first character of a beacon lost")
        << spliced(67, "2300.93S/05100.19W#PHG7190Digipeater Comment ")
        << QStringList { "beacon1.text|!2300.93S/05100.19W#PHG7190Digipeater Comment|"
                         "2300.93S/05100.19W#PHG7190Digipeater Comment" }
        << QStringList { "beacon1.text|" + beacon1 + "|" + beacon1.mid(1) };
    // The splices are applied as telemetry, then callsign, then path, but the results come out in
    // layout order; the lower-case callsign counts as a change even as a setting.
    QTest::newRow("several, in layout order")
        << spliced(398, "0").replace(0, 6, "py0xyz").replace(12, 1, "7")
        << QStringList { "callsign|PY0XYZ|py0xyz", "path|1|7", "telemetry|1|0" }
        << QStringList { "callsign|PY0XYZ|py0xyz", "path|1|7", "telemetry|1|0" };
    // The start has beacon 2 disabled, and a 2 reads as unchecked, so only the byte diff sees it.
    QTest::newRow("flag 2 reads as unchecked like 0")
        << spliced(149, "2") << QStringList {} << QStringList { "beacon2.enabled|0|2" };
    // The start has this box checked, so the settings diff reports 1|0 while the byte diff reports
    // the 2 actually stored.
    QTest::newRow("flag 2 against a checked box") << spliced(14,
        "2") << QStringList { "repeat.ssid0|1|0" } << QStringList { "repeat.ssid0|1|2" };
}

void TestConfigRecordDiff::differences()
{
    QFETCH(std::string, other);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, bytesExpected);
    QCOMPARE(described(DiffRecords(start, other)), expected);
    QCOMPARE(described(DiffRecordBytes(start, other)), bytesExpected);
}

void TestConfigRecordDiff::brokenRecordIsAnError()
{
    // A letter spliced in at position 147 makes the other record unreadable, and DiffRecords
    // throws AppError instead of reporting a difference.
    QVERIFY_THROWS_EXCEPTION(AppError, DiffRecords(start, spliced(147, "x5")));
    QVERIFY_THROWS_EXCEPTION(AppError, DiffRecords(start.substr(0, 100), start));
}

QTEST_APPLESS_MAIN(TestConfigRecordDiff)
#include "test_config_recorddiff.moc"
