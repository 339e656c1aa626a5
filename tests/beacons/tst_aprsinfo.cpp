// SPDX-License-Identifier: GPL-3.0-or-later
// The APRS information-field check, on texts written by hand from the APRS format.
#include "beacons/core/aprsinfo.h"

#include <QtTest>

// Data-driven QtTest case: each *_data slot fills a table of named rows, and QtTest then runs the
// slot of the same name once per row, reading the columns back with QFETCH by name.
class TestAprsInfo : public QObject
{
    Q_OBJECT

private slots:
    void soundTexts_data();
    void soundTexts();
    void faultyTexts_data();
    void faultyTexts();
};

void TestAprsInfo::soundTexts_data()
{
    // Each row holds the raw bytes of an APRS information field; toStdString copies them byte for
    // byte, so a control byte such as 0x01 reaches the checker unchanged.
    QTest::addColumn<QByteArray>("info");
    QTest::newRow("start value beacon")
        << QByteArray("!2300.93S/05100.19W#PHG7190Digipeater Comment");
    QTest::newRow("messaging position, alternate table") << QByteArray("=4903.50N\\07201.75W-");
    QTest::newRow("overlay digit") << QByteArray("!4903.50N107201.75W#");
    QTest::newRow("overlay letter") << QByteArray("!4903.50NA07201.75W#");
    // Exactly 90 degrees of latitude and 180 of longitude are accepted, while the faulty rows
    // refuse 9000.01 and 18000.01, so the limit is applied to degrees and minutes together, not to
    // the degree digits alone.
    QTest::newRow("north pole, date line east") << QByteArray("!9000.00N/18000.00E#");
    QTest::newRow("south pole, date line west") << QByteArray("!9000.00S/18000.00W#");
    // 59.99 is the largest minutes value expected to pass; 60.00 is among the faulty rows.
    QTest::newRow("minutes 59.99") << QByteArray("!8959.99N/17959.99W#");
    // Blanks may stand in for digits only from the right; "23 7.40", a digit after a blank, is
    // refused below.
    QTest::newRow("ambiguous hundredths") << QByteArray("!4903.  N/07201.  W#");
    QTest::newRow("ambiguous minutes") << QByteArray("!49  .  N/072  .  W#");
    QTest::newRow("timestamp zulu") << QByteArray("/092345z4903.50N/07201.75W>");
    QTest::newRow("timestamp local") << QByteArray("@092345/4903.50N/07201.75W>");
    QTest::newRow("timestamp hms") << QByteArray("@234517h4903.50N/07201.75W>");
    // The compressed body after the data type is exactly 13 characters here; the 10-character
    // cut-short form below is refused with a reason naming 13 characters.
    QTest::newRow("compressed") << QByteArray("!/5L!!<*e7>7P[");
    QTest::newRow("compressed overlay") << QByteArray("=a5L!!<*e7>7P[");
    // An object is ';', a 9-character name, '*' for live or '_' for killed, a 7-character
    // timestamp, then a position; the comment after the symbol code is free.
    QTest::newRow("object live") << QByteArray(";OBJTEST  *111111z2307.40S/05007.40WEcomment");
    QTest::newRow("object killed") << QByteArray(";OBJTEST  _111111z2307.40S/05007.40WE");
    // Leading spaces count toward the 9 characters; only a name made entirely of blanks is
    // refused.
    QTest::newRow("object name with leading spaces")
        << QByteArray(";  X      *111111z2307.40S/05007.40WE");
    // The item name "AID #2" (6 characters, with a space) is ended by '!', which is within the 3
    // to 9 range the faulty rows test.
    QTest::newRow("item") << QByteArray(")AID #2!4903.50N/07201.75WA");
    QTest::newRow("status empty") << QByteArray(">");
    // The status limit drops from 62 to 55 when a 7-character timestamp leads, so the total after
    // '>' stays at 62; 63 and 56 are the refused counterparts.
    QTest::newRow("status 62") << QByteArray(">") + QByteArray(62, 's');
    QTest::newRow("status 55 after timestamp") << QByteArray(">092345z") + QByteArray(55, 's');
    // The addressee is padded with spaces to exactly 9 characters and closed by ':'; an empty text
    // after it is accepted.
    QTest::newRow("bulletin") << QByteArray(":BLN0     :hello");
    QTest::newRow("bulletin empty message") << QByteArray(":BLN0     :");
    QTest::newRow("message") << QByteArray(":WU2Z     :Testing{003");
    // Up to 5 characters may follow '{' as a message id, letters included; 6 digits are refused
    // below.
    QTest::newRow("message id of 5") << QByteArray(":WU2Z     :Testing{a0B9z");
    QTest::newRow("message reply-ack") << QByteArray(":WU2Z     :Testing{AB}CD");
    // The 67-character limit applies to the text before "{id", so 67 'm' plus "{1" passes while 68
    // fails.
    QTest::newRow("message text of 67, then its id")
        << QByteArray(":WU2Z     :") + QByteArray(67, 'm') + "{1";
    QTest::newRow("bulletin text of 67") << QByteArray(":BLN3     :") + QByteArray(67, 'b');
    // '{', '|' and '~' are refused in message, bulletin and status texts, but this row expects
    // them to pass in an object comment.
    QTest::newRow("braces of an object comment")
        << QByteArray(";OBJTEST  *111111z2307.40S/05007.40WE{x|y~}");
    // These rows only require that the whole texts pass; no faulty row here tests anything inside
    // a telemetry or weather body.
    QTest::newRow("telemetry, not looked into") << QByteArray("T#005,199,000,255,073,123,01101001");
    QTest::newRow("weather, not looked into") << QByteArray("_10090556c220s004g005t077");
}

void TestAprsInfo::soundTexts()
{
    QFETCH(QByteArray, info);
    // The result is tested with ! and read with ->: it is empty for a sound text, and otherwise
    // carries a reason that becomes the failure message.
    const auto problem = CheckAprsInformation(info.toStdString());
    QVERIFY2(!problem, problem ? problem->reason.c_str() : "");
}

void TestAprsInfo::faultyTexts_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QString>("reason"); // a part of the reason that names the fault
    // Compared with the problem's warning flag: only the unknown data type and the leading control
    // byte are expected as warnings, and every other row here as a plain fault.
    QTest::addColumn<bool>("warning");
    QTest::newRow("empty") << QByteArray() << "empty" << false;
    QTest::newRow("unknown type") << QByteArray("Hello") << "unknown APRS data type 'H'" << true;
    // A control byte is named by its hexadecimal form in the reason, not printed raw.
    QTest::newRow("control byte first") << QByteArray("\x01x") << "0x01" << true;
    // Both Mic-E data type characters, '`' and '\'', must be reported naming Mic-E, and neither as
    // a warning.
    QTest::newRow("Mic-E, current") << QByteArray("`(_fn\"Oj/") << "Mic-E" << false;
    QTest::newRow("Mic-E, old") << QByteArray("'(_fn\"Oj/") << "Mic-E" << false;
    QTest::newRow("latitude minutes 60")
        << QByteArray("!2360.00S/05007.40W#") << "latitude minutes must be below 60" << false;
    QTest::newRow("longitude minutes 75")
        << QByteArray("!2307.40S/05075.40W#") << "longitude minutes" << false;
    QTest::newRow("latitude 91") << QByteArray("!9100.00N/05007.40W#") << "latitude beyond 90"
                                 << false;
    QTest::newRow("latitude just past 90")
        << QByteArray("!9000.01N/05007.40W#") << "latitude beyond 90" << false;
    QTest::newRow("longitude 181")
        << QByteArray("!2307.40S/18100.00W#") << "longitude beyond 180" << false;
    QTest::newRow("longitude just past 180")
        << QByteArray("!2307.40S/18000.01E#") << "longitude beyond 180" << false;
    QTest::newRow("hemisphere letter") << QByteArray("!2307.40X/05007.40W#") << "N or S" << false;
    QTest::newRow("lower-case hemisphere")
        << QByteArray("!2307.40s/05007.40W#") << "N or S" << false;
    // The reason quotes the expected '.', so a comma for the point is reported, not read as a
    // decimal separator.
    QTest::newRow("comma for point") << QByteArray("!2307,40S/05007.40W#") << "'.'" << false;
    QTest::newRow("letter in degrees")
        << QByteArray("!2O07.40S/05007.40W#") << "'O' where a digit" << false;
    QTest::newRow("ambiguity not from the right")
        << QByteArray("!23 7.40S/05007.40W#") << "digit after a blank" << false;
    QTest::newRow("space symbol table")
        << QByteArray("!2307.40S 05007.40W#") << "symbol table ' '" << false;
    QTest::newRow("lower-case overlay")
        << QByteArray("!2307.40Sa05007.40W#") << "symbol table 'a'" << false;
    QTest::newRow("space symbol code")
        << QByteArray("!2307.40S/05007.40W ") << "symbol code ' '" << false;
    QTest::newRow("position cut short")
        << QByteArray("!2307.40S/05007.40W") << "position needs" << false;
    // Signed decimal degrees are refused, with the reason quoting the '-' that stands where the
    // position should begin.
    QTest::newRow("decimal degrees") << QByteArray("!-23.1234/-50.1234#") << "'-'" << false;
    QTest::newRow("timestamp missing")
        << QByteArray("@2307.40S/05007.40W#") << "timestamp" << false;
    QTest::newRow("timestamp day 32")
        << QByteArray("/321111z2307.40S/05007.40W#") << "timestamp out of range" << false;
    QTest::newRow("timestamp bad letter")
        << QByteArray("/111111x2307.40S/05007.40W#") << "z, / or h" << false;
    QTest::newRow("compressed cut short") << QByteArray("!/5L!!<*e7>") << "13 characters" << false;
    QTest::newRow("object name short")
        << QByteArray(";OBJ*111111z2307.40S/05007.40WE") << "9-character name" << false;
    // With '#' in place of '*' or '_', the reason is still the 9-character name, since that mark
    // is what ends the name field.
    QTest::newRow("object live mark")
        << QByteArray(";OBJTEST  #111111z2307.40S/05007.40WE") << "9-character name" << false;
    QTest::newRow("object blank name")
        << QByteArray(";         *111111z2307.40S/05007.40WE") << "not blank" << false;
    QTest::newRow("object without timestamp")
        << QByteArray(";OBJTEST  *2307.40S/05007.40WE") << "timestamp" << false;
    QTest::newRow("object position bad")
        << QByteArray(";OBJTEST  *111111z2397.40S/05007.40WE") << "latitude minutes" << false;
    QTest::newRow("item name short") << QByteArray(")AB!4903.50N/07201.75WA") << "3 to 9" << false;
    QTest::newRow("status 63") << QByteArray(">") + QByteArray(63, 's') << "longer than 62"
                               << false;
    QTest::newRow("status 56 after timestamp")
        << QByteArray(">092345z") + QByteArray(56, 's') << "longer than 55" << false;
    // Both a short addressee and a missing second ':' break the fixed 9-character addressee field
    // and get the same reason.
    QTest::newRow("message short addressee")
        << QByteArray(":BLN0:hello") << "9-character addressee" << false;
    QTest::newRow("message without colon")
        << QByteArray(":BLN0     hello") << "9-character addressee" << false;
    QTest::newRow("message blank addressee")
        << QByteArray(":         :hello") << "not blank" << false;
    QTest::newRow("bulletin with a brace")
        << QByteArray(":BLN0     :net{tonight") << "'{' in a bulletin text" << false;
    // Any '{' in a bulletin is refused, even when "{1" would be a valid id in a message.
    QTest::newRow("bulletin ending in a number")
        << QByteArray(":BLN0     :net{1") << "'{' in a bulletin text" << false;
    QTest::newRow("brace inside a message text")
        << QByteArray(":WU2Z     :a{b} c") << "'{' in a message text" << false;
    // In a message, '{' must be followed by an id of 1 to 5 characters that runs to the end; both
    // "{b} c" and a bare trailing '{' are refused.
    QTest::newRow("brace with no id after it")
        << QByteArray(":WU2Z     :hello{") << "'{' in a message text" << false;
    QTest::newRow("message id of 6")
        << QByteArray(":WU2Z     :hi{123456") << "message id longer than 5" << false;
    QTest::newRow("message text of 68") << QByteArray(":WU2Z     :") + QByteArray(68, 'm') + "{1"
                                        << "message text longer than 67" << false;
    QTest::newRow("bulletin text of 68") << QByteArray(":BLN3     :") + QByteArray(68, 'b')
                                         << "bulletin text longer than 67" << false;
    QTest::newRow("bar in a status") << QByteArray(">on|off") << "'|' in a status text" << false;
    QTest::newRow("tilde in a timed status")
        << QByteArray(">092345zabout ~8pm") << "'~' in a status text" << false;
    QTest::newRow("bar in a message")
        << QByteArray(":WU2Z     :a|b{1") << "'|' in a message text" << false;
    QTest::newRow("tilde in a bulletin")
        << QByteArray(":BLN0     :~net") << "'~' in a bulletin text" << false;
}

void TestAprsInfo::faultyTexts()
{
    QFETCH(QByteArray, info);
    QFETCH(QString, reason);
    QFETCH(bool, warning);
    const auto problem = CheckAprsInformation(info.toStdString());
    QVERIFY(problem);
    // contains() rather than equality, so the reason may carry more detail than the quoted part;
    // QString::fromStdString reads the reason as UTF-8.
    QVERIFY2(QString::fromStdString(problem->reason).contains(reason), problem->reason.c_str());
    QCOMPARE(problem->warning, warning);
}

// Builds a main() with no QApplication; the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_APPLESS_MAIN(TestAprsInfo)
#include "tst_aprsinfo.moc"
