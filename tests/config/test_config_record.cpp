// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration record without any window: layout, building, parsing, the key/value view.
#include "app/core/apperror.h"
#include "config/core/configrecord.h"
#include "tests/support/goldenfiles.h"
#include "tests/support/settingsdifferences.h"
#include "tests/support/settingsedit.h"
#include "tests/support/settingseverywheredifferent.h"

#include <QtTest>

namespace {

// The record of the start values, written out field by field.
const std::string startRecord = std::string("PY0XYZ"
                                            "15"
                                            "0350"
                                            "1")
    + "1111111111111111" // SSIDs 0 to 15
    + "111111" // positions, objects, items, telemetry, messages, others
    + "      "
      "      "
      "      "
      "      "
      "      " // blacklist 1 to 5
    + "1"
      "!2300.93S/05100.19W#PHG7190Digipeater Comment"
      "                                   "
      "15"
    + "0"
      "                                                                                "
      "15"
    + "0"
      "                                                                                "
      "15"
    + "0"
      "                                                                                "
      "15"
    + "1"
      "KVELM-";

// The start record with the bytes from a 1-based position on replaced.
QByteArray spliced(int position, const QByteArray &text, std::string record = startRecord)
{
    // Positions are 1-based, as in the record layout, so position 7 touches indexes 6 and 7.
    // Exactly text.size() bytes are overwritten, so the record keeps its length while the text
    // fits. A text running past the end lengthens the record, which the text-after-the-trailer row
    // relies on. The record parameter lets one splice be applied on top of another.
    record.replace(size_t(position - 1), size_t(text.size()), text.toStdString());
    return QByteArray::fromStdString(record);
}

// For example, repeated(" ", 75) gives 75 blanks, used to pad beacon texts out to their 80-byte
// field.
QByteArray repeated(const char *text, int times)
{
    return QByteArray(text).repeated(times);
}

// Parses over default settings and throws the result away; only the AppError message matters. Any
// other exception type is not caught here and fails the test.
std::string parseError(const QByteArray &record)
{
    try {
        ParseRecord(record.toStdString(), DeviceSettings {});
    } catch (const AppError &e) {
        return e.what();
    }
    // A record that parses yields this sentinel, so the comparison in applyRefused fails showing
    // it rather than an empty string.
    return "<no error>";
}

} // namespace

// Most slots come in pairs: the _data slot fills a table of rows and the slot of the same name
// runs once per row.
class TestConfigRecord : public QObject
{
    Q_OBJECT

private slots:
    void startValuesRecord();
    void buildField_data();
    void buildField();
    void buildOverlongValue_data();
    void buildOverlongValue();
    void everyKeyReachesItsOwnPosition();
    void applyField_data();
    void applyField();
    void applyRefused_data();
    void applyRefused();
    void roundTrip_data();
    void roundTrip();
    void heldBytes_data();
    void heldBytes();
    void digitsOnly_data();
    void digitsOnly();
    void flagFromInt_data();
    void flagFromInt();
    void setSetting_data();
    void setSetting();
    void setSettingRefused_data();
    void setSettingRefused();

private:
    // Shared by buildField and buildOverlongValue, which differ only in their rows.
    void buildTable();
    void checkBuild();
};

void TestConfigRecord::startValuesRecord()
{
    // The literal sums to 404 bytes. That is 13 for callsign, ssid, preamble and path, 16 SSID
    // flags and 6 packet flags. Then come 30 bytes of blacklist and four beacons of 83 each
    // (enabled flag, 80 text bytes, 2 interval digits). Last are the telemetry flag at 398 and a
    // six-byte trailer at 399 to 404.
    QCOMPARE(startRecord.size(), RecordLength);
    // Building from default-constructed settings must reproduce the literal byte for byte.
    const std::string record = BuildRecord(DeviceSettings {});
    QCOMPARE(record, startRecord);
    // The stored golden file ties the built bytes to a copy kept outside this source.
    QCOMPARE(GoldenFile("start-values.record"), startRecord);
    // Telemetry flag and trailer form the marker the read looks for.
    QCOMPARE(record.substr(397, 5), std::string("1KVEL"));
}

// A build table: one change to the start values, and the bytes expected from a position on; every
// other byte of the record must stay as in the start record.
void TestConfigRecord::buildTable()
{
    QTest::addColumn<SettingsEdit>("edit");
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("expected");
}

void TestConfigRecord::checkBuild()
{
    QFETCH(SettingsEdit, edit);
    QFETCH(int, position);
    QFETCH(QByteArray, expected);
    const std::string record = BuildRecord(Edited(edit));
    // Every edit, however long its value, must leave the record at its fixed length.
    QCOMPARE(record.size(), RecordLength);
    // The whole record is compared, not only the edited field, so a value that spills into a
    // neighbouring field fails.
    QCOMPARE(QByteArray::fromStdString(record), spliced(position, expected));
}

void TestConfigRecord::buildField_data()
{
    buildTable();
    // The callsign is a 6-byte field at position 1, left-aligned: "ab1cd" becomes "AB1CD" plus one
    // blank.
    QTest::newRow("callsign upper-cased and padded")
        << SettingsEdit([](auto &s) { s.callsign = "ab1cd"; }) << 1 << QByteArray("AB1CD ");
    QTest::newRow("callsign leading blank kept")
        << SettingsEdit([](auto &s) { s.callsign = " ab"; }) << 1 << QByteArray(" AB   ");
    // Only ASCII a to z are raised: the umlaut's two bytes pass through unchanged while b becomes
    // B. The 5 bytes then get one blank.
    QTest::newRow("callsign only a to z upper-cased") << SettingsEdit([](auto &s) {
        s.callsign = "\xC3\xA4"
                     "b-1";
    }) << 1
                                                      << QByteArray("\xC3\xA4"
                                                                    "B-1 ");
    QTest::newRow("callsign filling its field")
        << SettingsEdit([](auto &s) { s.callsign = "abcdef"; }) << 1 << QByteArray("ABCDEF");
    // An empty callsign still occupies its field, as six blanks.
    QTest::newRow("empty callsign")
        << SettingsEdit([](auto &s) { s.callsign = ""; }) << 1 << QByteArray("      ");
    // The SSID is a 2-byte number at 7 to 8, right-aligned with zeros: "5" becomes "05".
    QTest::newRow("ssid 5 written 05")
        << SettingsEdit([](auto &s) { s.ssid = "5"; }) << 7 << QByteArray("05");
    QTest::newRow("ssid 99 kept") << SettingsEdit([](auto &s) { s.ssid = "99"; }) << 7
                                  << QByteArray("99");
    QTest::newRow("preamble 0") << SettingsEdit([](auto &s) { s.preamble = "0"; }) << 9
                                << QByteArray("0000");
    // Only digits reach the 4-byte preamble at 9 to 12, so a comma or a dot as thousands separator
    // both give 1500.
    QTest::newRow("preamble 1,500")
        << SettingsEdit([](auto &s) { s.preamble = "1,500"; }) << 9 << QByteArray("1500");
    QTest::newRow("preamble 1.500")
        << SettingsEdit([](auto &s) { s.preamble = "1.500"; }) << 9 << QByteArray("1500");
    QTest::newRow("preamble 2,500")
        << SettingsEdit([](auto &s) { s.preamble = "2,500"; }) << 9 << QByteArray("2500");
    // The path is one digit at position 13; its start value is 1.
    QTest::newRow("path first entry")
        << SettingsEdit([](auto &s) { s.path = 0; }) << 13 << QByteArray("0");
    QTest::newRow("path last entry")
        << SettingsEdit([](auto &s) { s.path = 3; }) << 13 << QByteArray("3");
    // The 16 SSID flags sit at 14 to 29, with SSID n at 14 + n: SSID 7 is at 21 and SSID 15 at 29.
    QTest::newRow("ssid 7 not repeated")
        << SettingsEdit([](auto &s) { s.repeatSsid[7] = false; }) << 21 << QByteArray("0");
    QTest::newRow("ssid 15 not repeated")
        << SettingsEdit([](auto &s) { s.repeatSsid[15] = false; }) << 29 << QByteArray("0");
    // The six packet flags follow at 30 to 35 in the order given by the start record's comment, so
    // telemetry is at 33 and others at 35.
    QTest::newRow("telemetry packets not repeated")
        << SettingsEdit([](auto &s) { s.repeatTelemetry = false; }) << 33 << QByteArray("0");
    QTest::newRow("other packets not repeated")
        << SettingsEdit([](auto &s) { s.repeatOthers = false; }) << 35 << QByteArray("0");
    // Blacklist entry n (0-based) starts at 36 + 6n: entry 1 is at 42 and entry 4 at 60.
    QTest::newRow("blacklist entry upper-cased and padded")
        << SettingsEdit([](auto &s) { s.blackList[1] = "ab"; }) << 42 << QByteArray("AB    ");
    QTest::newRow("blacklist entry filling its field")
        << SettingsEdit([](auto &s) { s.blackList[4] = "xy9zzz"; }) << 60 << QByteArray("XY9ZZZ");
    // Each beacon takes 83 bytes from 66, so beacon index 2 has its text at 233. Unlike the
    // callsign, the text is not upper-cased.
    QTest::newRow("beacon text keeps its case")
        << SettingsEdit([](auto &s) { s.beacons[2].text = "Hello"; }) << 233
        << QByteArray("Hello") + repeated(" ", 75);
    // A full 80-byte text leaves the following interval "15" at 147 untouched.
    QTest::newRow("beacon text of 80 bytes gets nothing added")
        << SettingsEdit([](auto &s) { s.beacons[0].text = std::string(80, 'x'); }) << 67
        << repeated("x", 80) + "15";
    // Padding counts bytes, not characters: "Olá" is 4 bytes, so 76 blanks follow.
    QTest::newRow("beacon text with a two-byte letter")
        << SettingsEdit([](auto &s) { s.beacons[1].text = "Ol\xC3\xA1"; }) << 150
        << QByteArray("Ol\xC3\xA1") + repeated(" ", 76) + "15";
    QTest::newRow("beacon 4 enabled")
        << SettingsEdit([](auto &s) { s.beacons[3].enabled = true; }) << 315 << QByteArray("1");
    QTest::newRow("beacon 1 disabled")
        << SettingsEdit([](auto &s) { s.beacons[0].enabled = false; }) << 66 << QByteArray("0");
    QTest::newRow("interval 9 written 09")
        << SettingsEdit([](auto &s) { s.beacons[1].interval = "9"; }) << 230 << QByteArray("09");
    // The flag at 398 changes while the constant trailer after it stays as is.
    QTest::newRow("telemetry flag off")
        << SettingsEdit([](auto &s) { s.telemetry = false; }) << 398 << QByteArray("0KVELM-");
}

void TestConfigRecord::buildField()
{
    checkBuild();
}

// The window keeps every text within its field; a caller that does not still gets 404 bytes,
// never half a character.
void TestConfigRecord::buildOverlongValue_data()
{
    buildTable();
    // 160 bytes of é are cut to 80 at a character boundary, giving 40 letters and leaving the
    // interval intact.
    QTest::newRow("80 two-byte letters in a beacon text") << SettingsEdit([](auto &s) {
        std::string text;
        for (int i = 0; i < 80; ++i)
            text += "\xC3\xA9";
        s.beacons[0].text = text;
    }) << 67 << repeated("\xC3\xA9", 40) + "15";
    // 79 + 2 = 81 bytes. The é would occupy bytes 80 and 81, so it is dropped whole and a blank
    // fills byte 80.
    QTest::newRow("beacon text ending across its field")
        << SettingsEdit([](auto &s) { s.beacons[3].text = std::string(79, 'a') + "\xC3\xA9"; })
        << 316 << repeated("a", 79) + " 15";
    // Plain ASCII is simply cut at 80 bytes.
    QTest::newRow("beacon text of 85 ASCII bytes")
        << SettingsEdit([](auto &s) { s.beacons[2].text = std::string(85, 'b'); }) << 233
        << repeated("b", 80) + "15";
    // Ä, Ö and Ü fill the six bytes exactly, x is dropped, and the ssid "15" follows at 7.
    QTest::newRow("callsign of three umlauts and a letter")
        << SettingsEdit([](auto &s) { s.callsign = "\xC3\x84\xC3\x96\xC3\x9Cx"; }) << 1
        << QByteArray("\xC3\x84\xC3\x96\xC3\x9C"
                      "15");
    // A plus Ä and Ö make 5 bytes. Ü needs two more and would cross the field's end, so a blank
    // takes its place.
    QTest::newRow("callsign whose last umlaut straddles the field")
        << SettingsEdit([](auto &s) { s.callsign = "a\xC3\x84\xC3\x96\xC3\x9C"; }) << 1
        << QByteArray("A\xC3\x84\xC3\x96 ");
    // The entry is 3 + 4 bytes. The four-byte character does not fit after ABC, so three blanks
    // replace it.
    QTest::newRow("four-byte character at the field's end")
        << SettingsEdit([](auto &s) { s.blackList[0] = "abc\xF0\x9F\x98\x80"; }) << 36
        << QByteArray("ABC   ");
    // Numbers are cut to their width too, keeping the leading digits: "123" becomes "12".
    QTest::newRow("ssid longer than its field")
        << SettingsEdit([](auto &s) { s.ssid = "123"; }) << 7 << QByteArray("12");
}

void TestConfigRecord::buildOverlongValue()
{
    checkBuild();
}

// Each key's accessor must reach the setting stored at the key's own position, and no other.
void TestConfigRecord::everyKeyReachesItsOwnPosition()
{
    // Fields of kind Constant carry no setting and are skipped.
    for (const RecordField &field : RecordLayout()) {
        if (field.kind == FieldKind::Constant)
            continue;
        const QByteArray key = QByteArray::fromStdString(std::string(field.key));
        // The lookup by key must return the very layout entry, compared by address, so two fields
        // sharing a key would fail here.
        QCOMPARE(FindSetting(field.key), &field);
        DeviceSettings settings;
        std::string value;
        switch (field.kind) {
        case FieldKind::Text:
            value = "Z";
            break;
        case FieldKind::Number:
        case FieldKind::Index:
            value = std::to_string(field.minimum); // differs from every start value
            break;
        default:
            // Any other kind is treated as a 0/1 flag and flipped from its start value, so the new
            // value differs whatever the start is.
            value = GetSetting(settings, field) == "1" ? "0" : "1";
        }
        // A pass-through setting refuses every change through the key/value view: set it directly.
        if (field.passThrough)
            *std::get<bool *>(field.ref(settings)) = value == "1";
        else
            SetSetting(settings, field, value);
        // Reading back must give exactly the value set; the key becomes the failure message.
        QVERIFY2(GetSetting(settings, field) == value, key);
        // The expected bytes mirror the build rules: numbers right-aligned with zeros, everything
        // else left-aligned with blanks. For example, a 2-wide number at 0 gives "00", and text
        // "Z" in the callsign gives "Z" and five blanks.
        const QByteArray expected = field.kind == FieldKind::Number
            ? QByteArray::fromStdString(std::string(field.width - value.size(), '0') + value)
            : QByteArray::fromStdString(value + std::string(field.width - value.size(), ' '));
        // The whole record is compared, so a setter that also touched another field's bytes fails.
        QVERIFY2(QByteArray::fromStdString(BuildRecord(settings))
                == spliced(int(field.position), expected),
            key);
    }
}

void TestConfigRecord::applyField_data()
{
    // Each row parses record over the current settings and expects the start values with the
    // expected edit applied.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<SettingsEdit>("current");
    QTest::addColumn<SettingsEdit>("expected");

    // An empty edit stands for the start values unchanged.
    const SettingsEdit none;
    // Numbers are stored as their integer written plainly. "05" becomes "5", and a leading blank
    // or plus sign is dropped, while a minus sign stays.
    QTest::newRow("ssid 05 becomes 5")
        << spliced(7, "05") << none << SettingsEdit([](auto &s) { s.ssid = "5"; });
    QTest::newRow("ssid 99 stored as it comes")
        << spliced(7, "99") << none << SettingsEdit([](auto &s) { s.ssid = "99"; });
    QTest::newRow("ssid with a leading blank")
        << spliced(7, " 7") << none << SettingsEdit([](auto &s) { s.ssid = "7"; });
    QTest::newRow("ssid with a plus sign")
        << spliced(7, "+7") << none << SettingsEdit([](auto &s) { s.ssid = "7"; });
    QTest::newRow("ssid with a minus sign")
        << spliced(7, "-3") << none << SettingsEdit([](auto &s) { s.ssid = "-3"; });
    QTest::newRow("preamble zeros")
        << spliced(9, "0000") << none << SettingsEdit([](auto &s) { s.preamble = "0"; });
    QTest::newRow("preamble 2500")
        << spliced(9, "2500") << none << SettingsEdit([](auto &s) { s.preamble = "2500"; });
    // Parsing accepts an interval of 5, although setSetting refuses values below 10.
    QTest::newRow("interval below the spinner's range")
        << spliced(147, "05") << none << SettingsEdit([](auto &s) { s.beacons[0].interval = "5"; });
    QTest::newRow("path digit 0") << spliced(13, "0") << none
                                  << SettingsEdit([](auto &s) { s.path = 0; });
    QTest::newRow("path digit 2") << spliced(13, "2") << none
                                  << SettingsEdit([](auto &s) { s.path = 2; });
    // Digits without a path entry (4, 7 and 9 here) leave the current path 3 in place instead of
    // refusing the record.
    for (const char *digit : { "4", "7", "9" }) {
        QTest::addRow("path digit %s keeps the selection", digit)
            << spliced(13, digit) << SettingsEdit([](auto &s) { s.path = 3; })
            << SettingsEdit([](auto &s) { s.path = 3; });
    }
    // Current settings have SSID 0 unchecked; the record's "1" at 14 checks it again.
    QTest::newRow("flag 1 checks")
        << QByteArray::fromStdString(startRecord)
        << SettingsEdit([](auto &s) { s.repeatSsid[0] = false; }) << none;
    // Any flag byte other than 1 unchecks; position 20 is SSID 6.
    for (const char *digit : { "0", "2", "9" }) {
        QTest::addRow("flag %s unchecks", digit)
            << spliced(20, digit) << none << SettingsEdit([](auto &s) { s.repeatSsid[6] = false; });
    }
    QTest::newRow("beacon 3 enabled")
        << spliced(232, "1") << none << SettingsEdit([](auto &s) { s.beacons[2].enabled = true; });
    // Parsing trims but does not upper-case, so a lower-case callsign is kept.
    QTest::newRow("callsign trailing blank trimmed")
        << spliced(1, "AB1CD ") << none << SettingsEdit([](auto &s) { s.callsign = "AB1CD"; });
    QTest::newRow("callsign keeps lower case")
        << spliced(1, "ab1cd ") << none << SettingsEdit([](auto &s) { s.callsign = "ab1cd"; });
    // Control bytes and blanks at both ends are trimmed, while the blank between the letters is
    // kept.
    QTest::newRow("control characters trimmed, inner blank kept")
        << spliced(1, "\tA B\x01 ") << none << SettingsEdit([](auto &s) { s.callsign = "A B"; });
    QTest::newRow("blacklist entry read back")
        << spliced(36, "AB    ") << none << SettingsEdit([](auto &s) { s.blackList[0] = "AB"; });
    QTest::newRow("beacon text leading blanks trimmed")
        << spliced(67, "   hello" + repeated(" ", 72)) << none
        << SettingsEdit([](auto &s) { s.beacons[0].text = "hello"; });
    // 397 bytes of the record plus a telemetry "0" make 398 bytes: a record lacking its trailer is
    // still accepted.
    QTest::newRow("record of 398 bytes")
        << spliced(1, "N0CALL").left(397) + "0" << none << SettingsEdit([](auto &s) {
               s.callsign = "N0CALL";
               s.telemetry = false;
           });
    // Twenty bytes spliced at 398 lengthen the record past 404; everything after the telemetry
    // flag is ignored.
    QTest::newRow("text after the trailer") << spliced(398, "0KVELM-\r\nGARBAGE 123") << none
                                            << SettingsEdit([](auto &s) { s.telemetry = false; });
    // A corrupt trailer parses fine. The current ssid 3 is overwritten by the record's 15, so
    // record fields win over current values.
    QTest::newRow("trailer not examined")
        << spliced(399, "XXXXXX") << SettingsEdit([](auto &s) { s.ssid = "3"; }) << none;
}

void TestConfigRecord::applyField()
{
    QFETCH(QByteArray, record);
    QFETCH(SettingsEdit, current);
    QFETCH(SettingsEdit, expected);
    COMPARE_SETTINGS(ParseRecord(record.toStdString(), Edited(current)), Edited(expected));
}

void TestConfigRecord::applyRefused_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("message");

    // Fields past the end of a short record read as empty, and the first number among them reports
    // "". A short callsign alone never fails.
    const QString emptyField = QStringLiteral("\"\" is an invalid integer");
    QTest::newRow("empty text") << QByteArray() << emptyField;
    QTest::newRow("six letters") << QByteArray("ABCDEF") << emptyField;
    QTest::newRow("record ending inside the ssid")
        << QByteArray("PY0XYZ1") << emptyField; // "1" is a valid SSID; the preamble is empty
    // The record stops just before the telemetry flag at 398, which then reads empty.
    QTest::newRow("record cut after position 397")
        << QByteArray::fromStdString(startRecord.substr(0, 397)) << emptyField;
    // A leading blank or sign passes on parse, as the rows above show. Letters, trailing blanks,
    // separators, an all-blank field or a sign alone are refused.
    QTest::newRow("letter in the ssid")
        << spliced(7, "1a") << QStringLiteral("\"1a\" is an invalid integer");
    QTest::newRow("trailing blank in the ssid")
        << spliced(7, "5 ") << QStringLiteral("\"5 \" is an invalid integer");
    QTest::newRow("blank preamble")
        << spliced(9, "    ") << QStringLiteral("\"    \" is an invalid integer");
    QTest::newRow("thousands separator in the preamble")
        << spliced(9, "1,50") << QStringLiteral("\"1,50\" is an invalid integer");
    // The path, the flags and the telemetry flag are parsed as integers too, so a letter or blank
    // there gets the same message.
    QTest::newRow("letter as path")
        << spliced(13, "x") << QStringLiteral("\"x\" is an invalid integer");
    QTest::newRow("blank flag") << spliced(20, " ")
                                << QStringLiteral("\" \" is an invalid integer");
    QTest::newRow("sign alone as flag")
        << spliced(30, "-") << QStringLiteral("\"-\" is an invalid integer");
    QTest::newRow("bad telemetry flag, last field")
        << spliced(398, "T") << QStringLiteral("\"T\" is an invalid integer");
    // Messages quote the raw bytes, with non-printable ones written as \x and two lower-case hex
    // digits. NUL is escaped instead of ending the text, so the "5" after it still shows.
    QTest::newRow("NUL in the ssid shown escaped, not cut") << spliced(7,
        QByteArray("\0"
                   "5",
            2)) << QStringLiteral("\"\\x005\" is an invalid integer");
    QTest::newRow("escape as a flag shown escaped")
        << spliced(20, "\x1b") << QStringLiteral("\"\\x1b\" is an invalid integer");
    // Escaping works per byte: both bytes of the UTF-8 control and the lone 0x85 byte are each
    // shown as \x, while the ASCII 1 stays.
    QTest::newRow("C1 controls shown escaped, as UTF-8 and as Latin-1") << spliced(9,
        "\xc2\x9b\x85"
        "1") << QStringLiteral("\"\\xc2\\x9b\\x851\" is an invalid integer");
    // Two splices are stacked through the third parameter. The ssid at 7 comes before the bad flag
    // at 66, and only its error is reported.
    QTest::newRow("first of two bad fields reported") << spliced(
        66, "y", spliced(7, "x1").toStdString()) << QStringLiteral("\"x1\" is an invalid integer");
}

void TestConfigRecord::applyRefused()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, message);
    // The std::string message is converted as UTF-8 before comparing.
    QCOMPARE(QString::fromStdString(parseError(record)), message);
}

void TestConfigRecord::roundTrip_data()
{
    QTest::addColumn<SettingsEdit>("settings");
    QTest::addColumn<SettingsEdit>("expected");

    // Start values survive build and parse unchanged.
    QTest::newRow("start values") << SettingsEdit() << SettingsEdit();
    QTest::newRow("every setting changed")
        << SettingsEdit([](auto &s) { s = SettingsDifferingEverywhere(); })
        << SettingsEdit([](auto &s) { s = SettingsDifferingEverywhere(); });
    // Building upper-cases callsign and blacklist but not beacon text, so only those two come back
    // changed.
    QTest::newRow("letters of callsign and blacklist upper-cased") << SettingsEdit([](auto &s) {
        s.callsign = "n0call";
        s.blackList[2] = "ab1";
        s.beacons[1].text = "lower case";
    }) << SettingsEdit([](auto &s) {
        s.callsign = "N0CALL";
        s.blackList[2] = "AB1";
        s.beacons[1].text = "lower case";
    });
    // Build keeps a leading blank and pads; parse trims both ends. So " ab " comes back as "AB",
    // and "  x y  " as "x y".
    QTest::newRow("blanks around texts dropped") << SettingsEdit([](auto &s) {
        s.callsign = " ab ";
        s.beacons[3].text = "  x y  ";
    }) << SettingsEdit([](auto &s) {
        s.callsign = "AB";
        s.beacons[3].text = "x y";
    });
    // "07" builds as "07" and parses to "7"; "2,500" builds as 2500.
    QTest::newRow("leading zeros and separator dropped") << SettingsEdit([](auto &s) {
        s.ssid = "07";
        s.preamble = "2,500";
        s.beacons[2].interval = "09";
    }) << SettingsEdit([](auto &s) {
        s.ssid = "7";
        s.preamble = "2500";
        s.beacons[2].interval = "9";
    });
    // Forty two-byte letters fill exactly 80 bytes and so survive unchanged.
    const auto accented = [](auto &s) {
        s.beacons[0].text.clear();
        for (int i = 0; i < 40; ++i)
            s.beacons[0].text += "\xC3\xA9";
    };
    QTest::newRow("beacon text of 80 bytes in 40 letters")
        << SettingsEdit(accented) << SettingsEdit(accented);
}

void TestConfigRecord::roundTrip()
{
    QFETCH(SettingsEdit, settings);
    QFETCH(SettingsEdit, expected);
    // Parsed over other settings, so nothing can come back merely because it was already there.
    COMPARE_SETTINGS(ParseRecord(BuildRecord(Edited(settings)), SettingsDifferingEverywhere()),
        Edited(expected));
}

void TestConfigRecord::heldBytes_data()
{
    QTest::addColumn<QByteArray>("held"); // a record as a device or a file holds it
    QTest::addColumn<QByteArray>("assignment"); // key=value set afterwards; empty: none
    QTest::addColumn<QByteArray>("built");

    const QByteArray start = QByteArray::fromStdString(startRecord);
    QTest::newRow("start values") << start << QByteArray() << start;
    // HoldRecord keeps the held bytes, and BuildRecord given the held record writes them back for
    // every field not released. That includes bytes parsing would not reproduce: path 5 has no
    // entry yet stays 5.
    QTest::newRow("path digit the list has no entry for")
        << spliced(13, "5") << QByteArray() << spliced(13, "5");
    // QByteArray::replace takes a 0-based index, so 397 is the telemetry flag at position 398.
    QTest::newRow("flag bytes other than 0 and 1") << spliced(20, "2").replace(
        397, 1, "9") << QByteArray() << spliced(20, "2").replace(397, 1, "9");
    // Index 8 is the preamble at 9, and index 146 is beacon 1's interval at 147.
    QTest::newRow("numbers with a blank, a sign, no zeros")
        << spliced(7, " 7").replace(8, 4, "+350").replace(146, 2, "-1") << QByteArray()
        << spliced(7, " 7").replace(8, 4, "+350").replace(146, 2, "-1");
    // Index 41 is blacklist entry 1 at 42. The tab and the beacon text's control byte are kept.
    QTest::newRow("texts with leading blanks and control bytes")
        << spliced(67, "  hello\x01").replace(41, 6, "\tAB   ") << QByteArray()
        << spliced(67, "  hello\x01").replace(41, 6, "\tAB   ");
    // A byte that is invalid in UTF-8, in beacon 2's text at 150, comes back untouched.
    QTest::newRow("bytes that are no UTF-8")
        << spliced(150, "caf\xe9") << QByteArray() << spliced(150, "caf\xe9");
    QTest::newRow("trailer as held")
        << spliced(399, "kvelm-") << QByteArray() << spliced(399, "kvelm-");
    // Index 35 is blacklist entry 0 at 36. Callsign and blacklist letters are upper-cased even
    // when held, so the output differs from the held bytes.
    QTest::newRow("callsign and blacklist letters upper-cased all the same")
        << spliced(1, "py0xyz").replace(35, 6, "ab1   ") << QByteArray() << spliced(36, "AB1   ");
    // 398 held bytes stop at the telemetry flag; the build appends the trailer, giving exactly the
    // start record.
    QTest::newRow("record of 398 bytes gets the trailer")
        << start.left(398) << QByteArray() << start;
    // Index 13 is SSID 0's flag at 14. Setting ssid and releasing only that field rebuilds bytes 7
    // and 8 as "03", while the held path 5 and flag 2 remain.
    QTest::newRow("another setting changed, the rest kept") << spliced(13, "5").replace(13, 1,
        "2") << QByteArray("ssid=3") << spliced(13, "5").replace(13, 1, "2").replace(6, 2, "03");
    // Once released, the path is built from the setting, so the held 5 gives way to 1 and the
    // record equals the start.
    QTest::newRow("path set to the entry it showed")
        << spliced(13, "5") << QByteArray("path=1") << start;
    QTest::newRow("flag byte 2 set to 0, as it read")
        << spliced(20, "2") << QByteArray("repeat.ssid6=0") << spliced(20, "0");
    QTest::newRow("number with a blank set to its value")
        << spliced(7, " 7") << QByteArray("ssid=7") << spliced(7, "07");
}

void TestConfigRecord::heldBytes()
{
    QFETCH(QByteArray, held);
    QFETCH(QByteArray, assignment);
    QFETCH(QByteArray, built);
    HeldRecord record = HoldRecord(held.toStdString(), DeviceSettings {});
    DeviceSettings settings = record.settings;
    // With an empty assignment the build comes purely from the held record and its parsed
    // settings.
    if (!assignment.isEmpty()) {
        const QList<QByteArray> keyValue = assignment.split('=');
        // The text before '=' is the key and the text after it the value.
        const RecordField *field = FindSetting(keyValue[0].toStdString());
        QVERIFY(field);
        SetSetting(settings, *field, keyValue[1].toStdString());
        // Releasing makes the build write this field from settings. Without it the held bytes
        // would win, as the path-5 row with no assignment shows.
        ReleaseField(record, *field);
    }
    QCOMPARE(QByteArray::fromStdString(BuildRecord(settings, record)), built);
}

void TestConfigRecord::digitsOnly_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("digits");
    // Only ASCII digits survive. Signs, dots, blanks and letters are dropped, and text without
    // digits gives an empty result.
    QTest::newRow("thousands separator") << QByteArray("2,500") << QByteArray("2500");
    QTest::newRow("digits among letters and signs") << QByteArray("-a1 b2.3") << QByteArray("123");
    QTest::newRow("no digits") << QByteArray("abc") << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestConfigRecord::digitsOnly()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, digits);
    QCOMPARE(QByteArray::fromStdString(DigitsOnly(text.toStdString())), digits);
}

void TestConfigRecord::flagFromInt_data()
{
    QTest::addColumn<qlonglong>("value");
    QTest::addColumn<bool>("checked");
    // Only exactly 1 counts as checked.
    QTest::newRow("1") << 1LL << true;
    QTest::newRow("0") << 0LL << false;
    QTest::newRow("2") << 2LL << false;
    QTest::newRow("-1") << -1LL << false;
    // 4294967297 is 2^32 + 1, whose low 32 bits equal 1. It must still read as unchecked, so the
    // full value is compared.
    QTest::newRow("large") << 4294967297LL << false;
}

void TestConfigRecord::flagFromInt()
{
    QFETCH(qlonglong, value);
    QFETCH(bool, checked);
    QCOMPARE(FlagFromInt(value), checked);
}

void TestConfigRecord::setSetting_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<SettingsEdit>("expected");
    // stored is what GetSetting returns afterwards, which may be normalised rather than the value
    // as given.
    QTest::newRow("callsign") << QByteArray("callsign") << QByteArray("N0CALL")
                              << QByteArray("N0CALL")
                              << SettingsEdit([](auto &s) { s.callsign = "N0CALL"; });
    // "07" is stored as "7", the same normalisation parsing applies.
    QTest::newRow("ssid leading zero dropped")
        << QByteArray("ssid") << QByteArray("07") << QByteArray("7")
        << SettingsEdit([](auto &s) { s.ssid = "7"; });
    QTest::newRow("preamble maximum")
        << QByteArray("preamble") << QByteArray("2500") << QByteArray("2500")
        << SettingsEdit([](auto &s) { s.preamble = "2500"; });
    QTest::newRow("path") << QByteArray("path") << QByteArray("2") << QByteArray("2")
                          << SettingsEdit([](auto &s) { s.path = 2; });
    // Keys number SSIDs from 0, but blacklist entries and beacons from 1: blacklist3 is
    // blackList[2] and beacon2 is beacons[1].
    QTest::newRow("repeat ssid 12 off")
        << QByteArray("repeat.ssid12") << QByteArray("0") << QByteArray("0")
        << SettingsEdit([](auto &s) { s.repeatSsid[12] = false; });
    // repeat.telemetry is the packet flag at 33, distinct from the telemetry key for the flag at
    // 398.
    QTest::newRow("telemetry packet filter, not the telemetry flag")
        << QByteArray("repeat.telemetry") << QByteArray("0") << QByteArray("0")
        << SettingsEdit([](auto &s) { s.repeatTelemetry = false; });
    // Setting the telemetry flag to the 1 it already holds is accepted and changes nothing.
    QTest::newRow("telemetry flag set to what it holds")
        << QByteArray("telemetry") << QByteArray("1") << QByteArray("1") << SettingsEdit();
    QTest::newRow("blacklist 3") << QByteArray("blacklist3") << QByteArray("AB") << QByteArray("AB")
                                 << SettingsEdit([](auto &s) { s.blackList[2] = "AB"; });
    QTest::newRow("beacon 2 enabled")
        << QByteArray("beacon2.enabled") << QByteArray("1") << QByteArray("1")
        << SettingsEdit([](auto &s) { s.beacons[1].enabled = true; });
    QTest::newRow("beacon 4 interval")
        << QByteArray("beacon4.interval") << QByteArray("30") << QByteArray("30")
        << SettingsEdit([](auto &s) { s.beacons[3].interval = "30"; });
    // The 80-byte limit counts bytes, so 40 two-byte letters are accepted.
    QTest::newRow("beacon text of 80 bytes")
        << QByteArray("beacon3.text") << repeated("\xC3\xA9", 40) << repeated("\xC3\xA9", 40)
        << SettingsEdit(
               [](auto &s) { s.beacons[2].text = repeated("\xC3\xA9", 40).toStdString(); });
}

void TestConfigRecord::setSetting()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, stored);
    QFETCH(SettingsEdit, expected);
    const RecordField *field = FindSetting(key.toStdString());
    QVERIFY(field);
    DeviceSettings settings;
    SetSetting(settings, *field, value.toStdString());
    QCOMPARE(QByteArray::fromStdString(GetSetting(settings, *field)), stored);
    COMPARE_SETTINGS(settings, Edited(expected));
}

void TestConfigRecord::setSettingRefused_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("message");
    // Range errors name the key and its bounds; a value that is not a number gets the same
    // message.
    QTest::newRow("ssid above 15") << QByteArray("ssid") << QByteArray("16")
                                   << QStringLiteral("ssid takes an integer from 0 to 15");
    QTest::newRow("ssid not a number") << QByteArray("ssid") << QByteArray("x")
                                       << QStringLiteral("ssid takes an integer from 0 to 15");
    QTest::newRow("preamble above 2500")
        << QByteArray("preamble") << QByteArray("2501")
        << QStringLiteral("preamble takes an integer from 0 to 2500");
    // Unlike building, which strips separators, the key/value view refuses "1,500".
    QTest::newRow("preamble with separator")
        << QByteArray("preamble") << QByteArray("1,500")
        << QStringLiteral("preamble takes an integer from 0 to 2500");
    QTest::newRow("interval below 10")
        << QByteArray("beacon1.interval") << QByteArray("9")
        << QStringLiteral("beacon1.interval takes an integer from 10 to 99");
    // Path 4 has no entry; the range here is 0 to 3.
    QTest::newRow("path without entry") << QByteArray("path") << QByteArray("4")
                                        << QStringLiteral("path takes an integer from 0 to 3");
    QTest::newRow("flag 2") << QByteArray("repeat.ssid0") << QByteArray("2")
                            << QStringLiteral("repeat.ssid0 takes 0 or 1");
    // Text limits count bytes: ÄÖÜx is 4 characters but 7 bytes.
    QTest::newRow("callsign of seven bytes")
        << QByteArray("callsign") << QByteArray("\xC3\x84\xC3\x96\xC3\x9Cx")
        << QStringLiteral("callsign takes at most 6 bytes");
    QTest::newRow("beacon text of 81 bytes")
        << QByteArray("beacon2.text") << repeated("x", 81)
        << QStringLiteral("beacon2.text takes at most 80 bytes");
    QTest::newRow("telemetry flag cleared")
        << QByteArray("telemetry") << QByteArray("0")
        << QStringLiteral("telemetry stays 1: it only passes through records, as in the window; "
                          "cleared, the device's reply no longer carries the marker a read looks "
                          "for, so every later read finds no settings");
    // Control characters anywhere in a text are refused, including CR, LF, NUL, escape and DEL
    // (0x7f).
    const QString noControls = QStringLiteral(" takes no control characters");
    QTest::newRow("line break in a beacon text")
        << QByteArray("beacon1.text") << QByteArray("one\r\ntwo") << "beacon1.text" + noControls;
    QTest::newRow("NUL in the callsign")
        << QByteArray("callsign") << QByteArray("PY\0XYZ", 6) << "callsign" + noControls;
    QTest::newRow("escape in a blacklist entry")
        << QByteArray("blacklist2") << QByteArray("\x1b[2J") << "blacklist2" + noControls;
    QTest::newRow("delete character in a beacon text")
        << QByteArray("beacon4.text") << QByteArray("ab\x7f") << "beacon4.text" + noControls;
}

void TestConfigRecord::setSettingRefused()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(QString, message);
    const RecordField *field = FindSetting(key.toStdString());
    QVERIFY(field);
    DeviceSettings settings;
    QString thrown;
    try {
        SetSetting(settings, *field, value.toStdString());
    } catch (const AppError &e) {
        thrown = QString::fromUtf8(e.what());
    }
    QCOMPARE(thrown, message);
    // A refused value must leave every setting at its default, so nothing is written before the
    // check fails.
    COMPARE_SETTINGS(settings, DeviceSettings {});
    // Checked in every row: an unknown key and the empty key both find no field.
    QVERIFY(!FindSetting("no.such.key"));
    QVERIFY(!FindSetting(""));
}

// Runs the tests with a QCoreApplication rather than a GUI application. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestConfigRecord)
#include "test_config_record.moc"
