// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the beacon text builders: the texts, and which check reports first when several
// inputs are wrong at once.
#include "app/core/apperror.h"
#include "beacons/core/beacontexts.h"

#include <QTest>

namespace {

// Used as the comment input for the position, object and status rows, so their expected texts end
// with these same words.
const QString initialComment = QStringLiteral("digipeater beacon example");

// "text:..." for a beacon, "message:..." for a refusal, "error:..." for an escaping error.
template <typename Build> QString outcome(Build build)
{
    try {
        // isGenerated() decides whether beacon() or refusal() is read; in both cases the
        // std::string is read as UTF-8.
        const BeaconResult result = build();
        return result.isGenerated()
            ? QStringLiteral("text:") + QString::fromStdString(result.beacon())
            : QStringLiteral("message:") + QString::fromStdString(result.refusal());
    } catch (const AppError &error) {
        return QStringLiteral("error:") + QString::fromUtf8(error.what());
    }
}

// fromUtf8 lets expected beacons carry UTF-8 names such as "é", matching how outcome reads the
// built text.
QString text(const QByteArray &beacon)
{
    return QStringLiteral("text:") + QString::fromUtf8(beacon);
}
// message() and error() take ASCII literals, so QLatin1String gives the same QString that outcome
// builds from UTF-8.
QString message(const char *refusal)
{
    return QStringLiteral("message:") + QLatin1String(refusal);
}
QString error(const char *what)
{
    return QStringLiteral("error:") + QLatin1String(what);
}

} // namespace

class TestBeaconTexts : public QObject
{
    Q_OBJECT
private slots:
    void positionBeacon_data();
    void positionBeacon();
    void objectBeacon_data();
    void objectBeacon();
    void statusBeacon_data();
    void statusBeacon();
    void bulletin_data();
    void bulletin();
    void generatorInputProblem_data();
    void generatorInputProblem();
};

// The builder takes typed decimal degrees and writes APRS degrees and minutes: -23.12345 gives 23
// degrees and 0.12345 × 60 = 7.407 minutes, written "2307.40S"; -50.12345 becomes "05007.40W" in
// the same way.
void TestBeaconTexts::positionBeacon_data()
{
    QTest::addColumn<QByteArray>("latitude");
    QTest::addColumn<QByteArray>("longitude");
    QTest::addColumn<QByteArray>("symbol");
    QTest::addColumn<QByteArray>("comment");
    QTest::addColumn<QString>("expected");

    const QByteArray lat = "-23.12345", lon = "-50.12345", comment = initialComment.toUtf8();
    QTest::newRow("initial values") << lat << lon << QByteArray("/#") << comment
                                    << text("!2307.40S/05007.40W#digipeater beacon example");
    QTest::newRow("empty comment")
        << lat << lon << QByteArray("/#") << QByteArray() << text("!2307.40S/05007.40W#");
    QTest::newRow("comment kept with its spaces")
        << lat << lon << QByteArray("/#") << QByteArray("  x  ")
        << text("!2307.40S/05007.40W#  x  ");
    // Surrounding blanks are trimmed, and the comma in " -50,12345" is accepted; the "12.5.1" row
    // below shows points turned into commas before conversion, since its error quotes "12,5,1".
    QTest::newRow("typed texts normalised")
        << QByteArray("\t-23.12345 ") << QByteArray(" -50,12345") << QByteArray("/#")
        << QByteArray("") << text("!2307.40S/05007.40W#");
    // The builder takes a space as the symbol table and places it verbatim between latitude and
    // longitude.
    QTest::newRow("space as symbol table")
        << lat << lon << QByteArray(" k") << QByteArray("") << text("!2307.40S 05007.40Wk");
    // The symbol must be exactly two characters, table then code; one or three are refused with
    // the same message.
    QTest::newRow("one-character symbol")
        << lat << lon << QByteArray("/") << comment << message("Invalid symbol!");
    QTest::newRow("three-character symbol")
        << lat << lon << QByteArray("/#a") << comment << message("Invalid symbol!");
    // Two bytes, but one character: splitting it would leave no valid text.
    QTest::newRow("one accented letter is no symbol")
        << lat << lon << QByteArray("\xc3\xa9") << QByteArray() << message("Invalid symbol!");
    // The symbol code must be printable ASCII: tab (0x09) and DEL (0x7F) are refused, while '~'
    // (0x7E) is still accepted.
    QTest::newRow("tab as symbol code")
        << lat << lon << QByteArray("/\t") << QByteArray() << message("Invalid symbol!");
    QTest::newRow("DEL as symbol code")
        << lat << lon << QByteArray("/\x7f") << QByteArray() << message("Invalid symbol!");
    QTest::newRow("tilde as symbol code, the last printable")
        << lat << lon << QByteArray("\\~") << QByteArray() << text("!2307.40S\\05007.40W~");
    // Order of checks for a position: latitude is converted, then longitude, then latitude range;
    // a NaN longitude throws after those checks, and only then is the symbol checked, as the rows
    // below pin down case by case.
    QTest::newRow("range before symbol")
        << QByteArray("91") << lon << QByteArray("/") << comment << message("Invalid Lat/Long!");
    QTest::newRow("conversion before symbol") << QByteArray("12.5.1") << lon << QByteArray("/")
                                              << comment << error("\"12,5,1\" is an invalid float");
    QTest::newRow("latitude read before longitude")
        << QByteArray("a") << QByteArray("b") << QByteArray("/#") << comment
        << error("\"a\" is an invalid float");
    QTest::newRow("conversion before range")
        << QByteArray("91") << QByteArray("x") << QByteArray("/#") << comment
        << error("\"x\" is an invalid float");
    // "NaN" passes conversion as a float and fails later as an invalid floating-point operation,
    // which is thrown rather than returned as a refusal.
    QTest::newRow("not-a-number longitude") << lat << QByteArray("NaN") << QByteArray("/")
                                            << comment << error("Invalid floating point operation");
    QTest::newRow("latitude out of range before nan")
        << QByteArray("-91") << QByteArray("nan") << QByteArray("/#") << comment
        << message("Invalid Lat/Long!");
}

void TestBeaconTexts::positionBeacon()
{
    QFETCH(QByteArray, latitude);
    QFETCH(QByteArray, longitude);
    QFETCH(QByteArray, symbol);
    QFETCH(QByteArray, comment);
    QFETCH(QString, expected);
    const PositionBeaconInput input { latitude.toStdString(), longitude.toStdString(),
        symbol.toStdString(), comment.toStdString() };
    QCOMPARE(outcome([&] { return BuildPositionBeacon(input); }), expected);
}

void TestBeaconTexts::objectBeacon_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("latitude");
    QTest::addColumn<QByteArray>("longitude");
    QTest::addColumn<QByteArray>("symbol");
    QTest::addColumn<QByteArray>("comment");
    QTest::addColumn<QString>("expected");

    const QByteArray lat = "-23.12345", lon = "-50.12345", comment = initialComment.toUtf8();
    // Every expected object text carries the live mark '*' and the timestamp 111111z whatever the
    // inputs, followed by the same converted position as the position beacon.
    const QByteArray fields = "*111111z2307.40S/05007.40WE";
    QTest::newRow("initial values") << QByteArray("OBJTEST") << lat << lon << QByteArray("/E")
                                    << comment << text(";OBJTEST  " + fields + comment);
    // Only a to z are upper-cased, and the name is padded with spaces to 9 bytes; "obj" becomes
    // "OBJ" plus 6 spaces.
    QTest::newRow("short name upper-cased and padded")
        << QByteArray("obj") << lat << lon << QByteArray("/E") << QByteArray()
        << text(";OBJ      " + fields);
    QTest::newRow("nine-character name unpadded")
        << QByteArray("abcdefghi") << lat << lon << QByteArray("/E") << QByteArray()
        << text(";ABCDEFGHI" + fields);
    // Padding counts bytes: "R-2_é" is 5 characters in 6 bytes, so it gets 3 spaces, not 4.
    QTest::newRow("only a to z upper-cased")
        << QByteArray("r-2_\xc3\xa9") << lat << lon << QByteArray("/E") << QByteArray()
        << text(";R-2_\xc3\xa9   " + fields);
    QTest::newRow("leading spaces count and stay")
        << QByteArray("  a") << lat << lon << QByteArray("/E") << QByteArray()
        << text(";  A      " + fields);
    // 1 + 9 + 27 + 50 = 87: the ';', the padded name, the fixed fields, then the comment
    // unchanged.
    QTest::newRow("50-character comment gives 87 characters")
        << QByteArray("OBJTEST") << lat << lon << QByteArray("/E") << QByteArray(50, 'c')
        << text(";OBJTEST  " + fields + QByteArray(50, 'c'));
    QTest::newRow("two-character name") << QByteArray("ab") << lat << lon << QByteArray("/E")
                                        << comment << message("Invalid Object Name!");
    QTest::newRow("ten-character name")
        << QByteArray("abcdefghij") << lat << lon << QByteArray("/E") << comment
        << message("Invalid Object Name!");
    // The name length is also counted in bytes: "éa" is 2 letters but 3 bytes, so it passes the
    // 3-byte minimum that "ab" fails, and 5 accented letters make 10 bytes, over 9.
    QTest::newRow("two letters in three bytes are long enough") << QByteArray(
        "\xc3\xa9"
        "a") << lat << lon << QByteArray("/E") << QByteArray()
                                                                << text(";\xc3\xa9"
                                                                        "A      "
                                                                       + fields);
    QTest::newRow("five letters in ten bytes are too long")
        << QByteArray("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9") << lat << lon << QByteArray("/E")
        << comment << message("Invalid Object Name!");
    // For an object, conversion comes first, then the name, then range and NaN, and only then the
    // symbol.
    QTest::newRow("conversion before name")
        << QByteArray("ab") << QByteArray("1e") << lon << QByteArray("/E") << comment
        << error("\"1e\" is an invalid float");
    QTest::newRow("name before range")
        << QByteArray("ab") << QByteArray("95") << lon << QByteArray("/E") << comment
        << message("Invalid Object Name!");
    QTest::newRow("name before nan")
        << QByteArray("ab") << lat << QByteArray("nan") << QByteArray("/E") << comment
        << message("Invalid Object Name!");
    QTest::newRow("range before symbol")
        << QByteArray("OBJTEST") << lat << QByteArray("-181") << QByteArray("E") << comment
        << message("Invalid Lat/Long!");
    QTest::newRow("nan before symbol")
        << QByteArray("OBJTEST") << QByteArray("nan") << lon << QByteArray("E") << comment
        << error("Invalid floating point operation");
    QTest::newRow("one-character symbol") << QByteArray("OBJTEST") << lat << lon << QByteArray("E")
                                          << comment << message("Invalid symbol!");
    // The degree sign is 2 bytes but a single character, so it cannot serve as table plus code.
    QTest::newRow("degree sign is no symbol")
        << QByteArray("OBJTEST") << lat << lon << QByteArray("\xc2\xb0") << comment
        << message("Invalid symbol!");
}

void TestBeaconTexts::objectBeacon()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, latitude);
    QFETCH(QByteArray, longitude);
    QFETCH(QByteArray, symbol);
    QFETCH(QByteArray, comment);
    QFETCH(QString, expected);
    const ObjectBeaconInput input { name.toStdString(), latitude.toStdString(),
        longitude.toStdString(), symbol.toStdString(), comment.toStdString() };
    QCOMPARE(outcome([&] { return BuildObjectBeacon(input); }), expected);
}

void TestBeaconTexts::statusBeacon_data()
{
    QTest::addColumn<QByteArray>("comment");
    QTest::addColumn<QByteArray>("expected");
    // A status text is '>' followed by the comment verbatim, leading and trailing spaces included.
    QTest::newRow("initial text") << initialComment.toUtf8()
                                  << QByteArray(">digipeater beacon example");
    QTest::newRow("empty") << QByteArray() << QByteArray(">");
    QTest::newRow("spaces kept") << QByteArray(" a ") << QByteArray("> a ");
}

void TestBeaconTexts::statusBeacon()
{
    QFETCH(QByteArray, comment);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(BuildStatusBeacon(comment.toStdString())), expected);
}

void TestBeaconTexts::bulletin_data()
{
    QTest::addColumn<QByteArray>("identifier");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("expected");
    // The identifier is upper-cased and padded with spaces to 9 between the two ':'; a longer
    // identifier is kept whole, so the field grows to 10 characters.
    QTest::newRow("first bulletin, empty message")
        << QByteArray("BLN0") << QByteArray() << QByteArray(":BLN0     :");
    QTest::newRow("message kept with its spaces")
        << QByteArray("BLN7") << QByteArray(" net at 8 ") << QByteArray(":BLN7     : net at 8 ");
    QTest::newRow("identifier upper-cased")
        << QByteArray("bln3") << QByteArray("x") << QByteArray(":BLN3     :x");
    QTest::newRow("long identifier never shortened")
        << QByteArray("BLNABCDEFG") << QByteArray("x") << QByteArray(":BLNABCDEFG:x");
}

void TestBeaconTexts::bulletin()
{
    QFETCH(QByteArray, identifier);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, expected);
    QCOMPARE(
        QByteArray::fromStdString(BuildBulletin(identifier.toStdString(), message.toStdString())),
        expected);
}

// What another front end must refuse because the generator windows' edits could not hold it.
void TestBeaconTexts::generatorInputProblem_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("limit");
    // An empty string means the text is accepted; otherwise the message begins with the label
    // passed in, here "input".
    QTest::addColumn<QString>("problem"); // empty: accepted
    // GeneratorLimits values are cast to int for the column and back to size_t when calling, so
    // the limit is a plain count.
    const int comment = int(GeneratorLimits::comment);
    QTest::newRow("comment of 50 characters") << QByteArray(50, 'c') << comment << QString();
    // The limit counts characters as an edit does, not bytes: 50 accented letters in 100 bytes
    // still pass.
    QTest::newRow("comment of 50 accented letters, 100 bytes")
        << QByteArray("\xC3\xA9").repeated(50) << comment << QString();
    QTest::newRow("comment of 51 characters")
        << QByteArray(51, 'c') << comment << QStringLiteral("input takes at most 50 characters");
    // Each 4-byte emoji counts as two UTF-16 units, so 26 of them count as 52, over the limit of
    // 50.
    QTest::newRow("characters beyond the BMP count twice, as in an edit")
        << QByteArray("\xF0\x9F\x98\x80").repeated(26) << comment
        << QStringLiteral("input takes at most 50 characters");
    // "BLN3\n" is 5 characters against a limit of 4, yet the expected problem is the control
    // character, so that check is reported before the length.
    QTest::newRow("line break") << QByteArray("BLN3\n") << 4
                                << QStringLiteral("input takes no control characters");
    QTest::newRow("escape") << QByteArray("/\x1b") << int(GeneratorLimits::symbol)
                            << QStringLiteral("input takes no control characters");
    // The explicit length 5 keeps the embedded NUL in the QByteArray, and toStdString carries it
    // into the std::string being checked.
    QTest::newRow("NUL") << QByteArray("OBJ\0X", 5) << int(GeneratorLimits::objectName)
                         << QStringLiteral("input takes no control characters");
}

void TestBeaconTexts::generatorInputProblem()
{
    QFETCH(QByteArray, text);
    QFETCH(int, limit);
    QFETCH(QString, problem);
    QCOMPARE(
        QString::fromStdString(GeneratorInputProblem("input", text.toStdString(), size_t(limit))),
        problem);
}

QTEST_APPLESS_MAIN(TestBeaconTexts)
#include "tst_beacontexts.moc"
