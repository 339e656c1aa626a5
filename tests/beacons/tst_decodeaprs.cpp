// SPDX-License-Identifier: GPL-3.0-or-later
// Our beacon texts as a real APRS receiver reads them: Dire Wolf's decode_aprs (Debian package
// direwolf) decodes each one, and the position, symbol, object name and comment it reports must
// be what the user typed. Texts the settings check calls clean must decode without complaint;
// some it flags must draw decode_aprs's objection too, and the misreadings it names must be
// decode_aprs's reading: the part after a "{" becomes a message number, Mic-E takes its latitude
// from the destination address.
//
// decode_aprs takes "SOURCE>DEST:information" lines on standard input. For each it prints, in
// colour: the packet (green), its complaints (red), then its reading (blue: the data type with
// the symbol's name and any object name; the position as "S 23 07.4000, W 050 07.4000"), and
// the comment uncoloured after them. It exits 0 whatever it finds.
#include "beacons/core/aprsinfo.h"
#include "beacons/core/beacontexts.h"
#include "beacons/core/coordinates.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>
#include <cmath>

namespace {

const QByteArray packetHead = "N0CALL>APRS:";

struct Decoded
{
    bool ran = false;
    QByteArray echo; // the packet as decode_aprs read it
    QStringList complaints; // red lines
    QStringList reading; // blue lines
    QString comment; // uncoloured lines after the reading
};

QString decoderPath()
{
    return QStandardPaths::findExecutable(QStringLiteral("decode_aprs"));
}

// The colour that the last escape of a line sets, as "r;g;b"; empty for a line without one.
QString lineColour(const QByteArray &line)
{
    static const QRegularExpression colour(QStringLiteral("\\x1b\\[38;2;(\\d+;\\d+;\\d+)m"));
    QString found;
    for (const auto &match : colour.globalMatch(QString::fromLatin1(line)))
        found = match.captured(1);
    return found;
}

QString withoutEscapes(const QByteArray &line)
{
    static const QRegularExpression escape(QStringLiteral("\\x1b\\[[0-9;]*[A-Za-z]"));
    return QString::fromUtf8(line).remove(escape);
}

Decoded decode(const QByteArray &info)
{
    Decoded decoded;
    QProcess process;
    process.start(decoderPath(), QStringList {});
    process.write(packetHead + info + "\n");
    process.closeWriteChannel();
    if (!process.waitForFinished(30000))
        return decoded;
    decoded.ran = true;
    bool echoNext = false;
    QStringList comment;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QString colour = lineColour(line);
        const QString text = withoutEscapes(line);
        if (colour == QLatin1String("0;192;0"))
            echoNext = true;
        else if (colour == QLatin1String("255;0;0"))
            decoded.complaints << text;
        else if (!colour.isEmpty())
            decoded.reading << text;
        else if (echoNext)
            decoded.echo = line, echoNext = false;
        else
            comment << text;
    }
    while (!comment.isEmpty() && comment.last().isEmpty())
        comment.removeLast();
    decoded.comment = comment.join(QLatin1Char('\n'));
    return decoded;
}

// decode_aprs objects in red, or names the fault in its reading.
bool objects(const Decoded &decoded)
{
    static const QRegularExpression fault(
        QStringLiteral("invalid|unknown|error"), QRegularExpression::CaseInsensitiveOption);
    return !decoded.complaints.isEmpty() || decoded.reading.join(QLatin1Char('\n')).contains(fault);
}

// The coordinate a typed text stands for, as the generators read it.
double typedCoordinate(const QString &text)
{
    return ParseCoordinate(NormaliseCoordinateText(text.toStdString()));
}

// Compares the decoded position with the typed coordinates: the hemispheres exactly, the value
// within the 0.01 minute that the format keeps.
void verifyPosition(const QStringList &reading, const QString &lat, const QString &lon)
{
    // A southern or western zero ("0000.00S") is read as negative zero, which decode_aprs shows
    // as "N 00 -0.0000": the sign then sits on the minutes.
    static const QRegularExpression position(
        QStringLiteral("^([NS]) (\\d\\d) (-?\\d+\\.\\d+), ([EW]) (\\d\\d\\d) (-?\\d+\\.\\d+)"));
    QRegularExpressionMatch match;
    for (const QString &line : reading)
        if (match = position.match(line); match.hasMatch())
            break;
    QVERIFY2(match.hasMatch(), qPrintable(reading.join(QLatin1Char('\n'))));
    const struct
    {
        double typed;
        QString hemisphere, degrees, minutes;
        const char *negative;
    } axes[] = {
        { typedCoordinate(lat), match.captured(1), match.captured(2), match.captured(3), "S" },
        { typedCoordinate(lon), match.captured(4), match.captured(5), match.captured(6), "W" },
    };
    for (const auto &axis : axes) {
        const bool negative = (axis.hemisphere == QLatin1String(axis.negative))
            != axis.minutes.startsWith(QLatin1Char('-'));
        QCOMPARE(negative, std::signbit(axis.typed));
        const double decodedMinutes
            = axis.degrees.toDouble() * 60 + std::abs(axis.minutes.toDouble());
        QVERIFY2(std::abs(decodedMinutes - std::abs(axis.typed) * 60) < 0.01 + 1e-9,
            qPrintable(match.captured(0)));
    }
}

} // namespace

class TestDecodeAprs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void positionBeacons_data();
    void positionBeacons();
    void objectBeacons_data();
    void objectBeacons();
    void statusAndBulletins_data();
    void statusAndBulletins();
    void checkedCleanDecodesCleanly_data();
    void checkedCleanDecodesCleanly();
    void flaggedDrawAnObjection_data();
    void flaggedDrawAnObjection();
    void flaggedAsTheDecoderReadsThem_data();
    void flaggedAsTheDecoderReadsThem();
};

void TestDecodeAprs::init()
{
    if (decoderPath().isEmpty())
        QSKIP("decode_aprs is not installed (Debian package direwolf); test.sh installs it");
}

namespace {

// Coordinates as typed, covering both hemispheres, both sides of the date line and the edges.
void addPlaces()
{
    QTest::addColumn<QString>("lat");
    QTest::addColumn<QString>("lon");
    const char *const places[][3] = {
        { "south west, the windows' values", "-23.12345", "-50.12345" },
        { "north east", "48.8566", "2.3522" },
        { "north, west of the date line", "65.5", "179.9999" },
        { "south, east of the date line", "-43.95", "-179.9999" },
        { "near the north pole", "89.99", "10" },
        { "near the south pole", "-89.99", "-10" },
        { "the poles themselves", "90", "-180" },
        { "south pole, date line", "-90", "180" },
        { "a hair south and west of null island", "-0.0000001", "-0.0000001" },
        { "null island", "0", "0" },
        { "minutes just below 60", "12.99999", "-120.99999" },
        { "comma as typed", "-23,2", "1,976" },
    };
    for (const auto &[name, lat, lon] : places)
        QTest::newRow(name) << QString::fromLatin1(lat) << QString::fromLatin1(lon);
}

// Decodes a generated beacon and checks that it reads as typed: no complaint, a reading that
// starts with the expected type, symbol and name, the position, the comment unchanged.
void verifyReadsAsTyped(const BeaconResult &result, const QString &reading, const QString &lat,
    const QString &lon, const char *comment)
{
    QVERIFY(result.isGenerated());
    const QByteArray info = QByteArray::fromStdString(result.beacon());
    const Decoded decoded = decode(info);
    QCOMPARE(decoded.echo, packetHead + info);
    QCOMPARE(decoded.complaints, QStringList());
    QVERIFY(!decoded.reading.isEmpty());
    QVERIFY2(decoded.reading[0].startsWith(reading), qPrintable(decoded.reading[0]));
    verifyPosition(decoded.reading, lat, lon);
    QCOMPARE(decoded.comment, QString::fromUtf8(comment));
}

} // namespace

void TestDecodeAprs::positionBeacons_data()
{
    addPlaces();
}

void TestDecodeAprs::positionBeacons()
{
    QFETCH(QString, lat);
    QFETCH(QString, lon);
    // Symbols with their names in the APRS symbol tables: primary, alternate, overlay.
    const struct
    {
        const char *symbol;
        const char *name;
        const char *comment;
    } variants[] = {
        { "/#", "DIGI (white center)", "digipeater beacon example" },
        { "\\&", "I=Igte IGate", "  spaced, with punctuation: a/b & c!" },
        { "A#", "OVERLAY DIGI (green star) w/overlay A", "" },
    };
    for (const auto &v : variants) {
        verifyReadsAsTyped(
            BuildPositionBeacon({ lat.toStdString(), lon.toStdString(), v.symbol, v.comment }),
            QStringLiteral("Position, ") + v.name, lat, lon, v.comment);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestDecodeAprs::objectBeacons_data()
{
    addPlaces();
}

void TestDecodeAprs::objectBeacons()
{
    QFETCH(QString, lat);
    QFETCH(QString, lon);
    const struct
    {
        const char *name;
        const char *decodedName;
        const char *symbol;
        const char *symbolName;
        const char *comment;
    } variants[] = {
        { "OBJTEST", "OBJTEST", "/E", "Eyeball", "digipeater beacon example" },
        { "obj", "OBJ", "/-", "House", "net tonight, all welcome" },
        { "  X", "  X", "/>", "normal car (side view)", "" },
        { "NINECHARS", "NINECHARS", "\\j", "WorkZone", "x" },
    };
    for (const auto &v : variants) {
        verifyReadsAsTyped(BuildObjectBeacon({ v.name, lat.toStdString(), lon.toStdString(),
                               v.symbol, v.comment }),
            QStringLiteral("Object, \"%1\", %2").arg(v.decodedName, v.symbolName), lat, lon,
            v.comment);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestDecodeAprs::statusAndBulletins_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("comment");
    QTest::newRow("status, the window's text")
        << QByteArray::fromStdString(BuildStatusBeacon("digipeater beacon example"))
        << "Status Report"
        << "digipeater beacon example";
    QTest::newRow("status, 50 characters")
        << QByteArray::fromStdString(BuildStatusBeacon(std::string(50, 'w'))) << "Status Report"
        << QString(50, QLatin1Char('w'));
    QTest::newRow("bulletin BLN0")
        << QByteArray::fromStdString(BuildBulletin("BLN0", "net tonight at 8"))
        << "APRS Message  for \"BLN0\""
        << "net tonight at 8";
    QTest::newRow("bulletin bln9, lower case chosen")
        << QByteArray::fromStdString(BuildBulletin("bln9", "Repeater down"))
        << "APRS Message  for \"BLN9\""
        << "Repeater down";
}

void TestDecodeAprs::statusAndBulletins()
{
    QFETCH(QByteArray, info);
    QFETCH(QString, reading);
    QFETCH(QString, comment);
    const Decoded decoded = decode(info);
    QCOMPARE(decoded.echo, packetHead + info);
    QCOMPARE(decoded.complaints, QStringList());
    QVERIFY(!decoded.reading.isEmpty());
    QVERIFY2(decoded.reading[0].startsWith(reading), qPrintable(decoded.reading[0]));
    QCOMPARE(decoded.comment, comment);
}

void TestDecodeAprs::checkedCleanDecodesCleanly_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::newRow("start value beacon")
        << QByteArray("!2300.93S/05100.19W#PHG7190Digipeater Comment");
    QTest::newRow("messaging, alternate table") << QByteArray("=4903.50N\\07201.75W-home");
    QTest::newRow("overlay digit") << QByteArray("!4903.50N107201.75W#");
    QTest::newRow("pole and date line") << QByteArray("!9000.00S/18000.00W#");
    QTest::newRow("ambiguous") << QByteArray("!4903.  N/07201.  W#");
    QTest::newRow("timestamp zulu") << QByteArray("/092345z4903.50N/07201.75W>moving");
    QTest::newRow("timestamp local") << QByteArray("@092345/4903.50N/07201.75W>");
    QTest::newRow("timestamp hms") << QByteArray("@234517h4903.50N/07201.75W>");
    QTest::newRow("compressed") << QByteArray("!/5L!!<*e7>7P[");
    QTest::newRow("object killed") << QByteArray(";OBJTEST  _111111z2307.40S/05007.40WE");
    QTest::newRow("item") << QByteArray(")AID #2!4903.50N/07201.75WA");
    QTest::newRow("status 62") << QByteArray(">") + QByteArray(62, 's');
    QTest::newRow("message with number") << QByteArray(":WU2Z     :Testing{003");
    QTest::newRow("message id of 5") << QByteArray(":WU2Z     :Testing{12345");
    QTest::newRow("message text of 67, then its id")
        << QByteArray(":WU2Z     :") + QByteArray(67, 'm') + "{1";
}

void TestDecodeAprs::checkedCleanDecodesCleanly()
{
    QFETCH(QByteArray, info);
    const auto problem = CheckAprsInformation(info.toStdString());
    QVERIFY2(!problem, problem ? problem->reason.c_str() : "");
    const Decoded decoded = decode(info);
    QCOMPARE(decoded.echo, packetHead + info);
    QVERIFY2(!objects(decoded), qPrintable((decoded.complaints + decoded.reading).join('\n')));
}

void TestDecodeAprs::flaggedDrawAnObjection_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::newRow("latitude minutes 67") << QByteArray("!2367.40S/05007.40W#");
    QTest::newRow("longitude minutes 75") << QByteArray("!2307.40S/05075.40W#");
    QTest::newRow("space as symbol table") << QByteArray("!2307.40S 05007.40W#");
    QTest::newRow("letter in degrees") << QByteArray("!2O07.40S/05007.40W#");
    QTest::newRow("object name short") << QByteArray(";OBJ*111111z2307.40S/05007.40WE");
    QTest::newRow("object live mark") << QByteArray(";OBJTEST  #111111z2307.40S/05007.40WE");
    QTest::newRow("message addressee short") << QByteArray(":BLN0:hello");
    QTest::newRow("unknown data type") << QByteArray("Hello");
}

void TestDecodeAprs::flaggedDrawAnObjection()
{
    QFETCH(QByteArray, info);
    QVERIFY(CheckAprsInformation(info.toStdString()));
    const Decoded decoded = decode(info);
    QCOMPARE(decoded.echo, packetHead + info);
    QVERIFY2(objects(decoded), qPrintable(decoded.reading.join('\n')));
}

void TestDecodeAprs::flaggedAsTheDecoderReadsThem_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QString>("reason"); // a part of the check's reason
    QTest::addColumn<QString>("reading"); // the start of decode_aprs's reading
    QTest::addColumn<QString>("text"); // the text it shows after the reading
    QTest::addColumn<QString>("complaint"); // a part of its complaints; empty: none
    QTest::newRow("brace in a bulletin: the rest is read as a message number")
        << QByteArray(":BLN0     :net{tonight") << "'{' in a bulletin text"
        << "APRS Message tonight for \"BLN0\""
        << "net{tonight" << QString();
    QTest::newRow("brace inside a message text: the rest is read as its number")
        << QByteArray(":WU2Z     :a{b} c") << "'{' in a message text"
        << "APRS Message b} c for \"WU2Z\""
        << "a{b} c" << QString();
    QTest::newRow("message id of 6, read whole")
        << QByteArray(":WU2Z     :hi{123456") << "message id longer than 5"
        << "APRS Message 123456 for \"WU2Z\""
        << "hi{123456" << QString();
    QTest::newRow("message text of 68")
        << QByteArray(":WU2Z     :") + QByteArray(68, 'm') << "message text longer than 67"
        << "APRS Message  for \"WU2Z\"" << QString(68, QLatin1Char('m')) << QString();
    QTest::newRow("bar in a status") << QByteArray(">on|off") << "'|' in a status text"
                                     << "Status Report"
                                     << "on|off" << QString();
    QTest::newRow("tilde in a message") << QByteArray(":WU2Z     :a~b") << "'~' in a message text"
                                        << "APRS Message  for \"WU2Z\""
                                        << "a~b" << QString();
    QTest::newRow("Mic-E, current: latitude from the destination")
        << QByteArray("`(_fn\"Oj/") << "Mic-E"
        << "MIC-E" << QString() << "destination";
    QTest::newRow("Mic-E, old: latitude from the destination")
        << QByteArray("'(_fn\"Oj/") << "Mic-E"
        << "MIC-E" << QString() << "destination";
}

void TestDecodeAprs::flaggedAsTheDecoderReadsThem()
{
    QFETCH(QByteArray, info);
    QFETCH(QString, reason);
    QFETCH(QString, reading);
    QFETCH(QString, text);
    QFETCH(QString, complaint);
    const auto problem = CheckAprsInformation(info.toStdString());
    QVERIFY(problem);
    QVERIFY2(QString::fromStdString(problem->reason).contains(reason), problem->reason.c_str());
    QVERIFY(!problem->warning);
    const Decoded decoded = decode(info);
    QCOMPARE(decoded.echo, packetHead + info);
    const QString complaints = decoded.complaints.join(QLatin1Char('\n'));
    if (complaint.isEmpty())
        QVERIFY2(!objects(decoded), qPrintable((decoded.complaints + decoded.reading).join('\n')));
    else
        QVERIFY2(complaints.contains(complaint), qPrintable(complaints));
    QVERIFY(!decoded.reading.isEmpty());
    QVERIFY2(decoded.reading[0].startsWith(reading), qPrintable(decoded.reading[0]));
    QCOMPARE(decoded.comment, text);
}

QTEST_GUILESS_MAIN(TestDecodeAprs)
#include "tst_decodeaprs.moc"
