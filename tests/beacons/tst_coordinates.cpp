// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the coordinate texts: normalising, reading, the range test and the APRS fields,
// including a check of every field against exact rational arithmetic done here with integers.
#include "app/core/apperror.h"
#include "app/device/qtbytes.h"
#include "beacons/core/coordinates.h"
#include "tests/support/exactcoordinates.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>

namespace {

// Which coordinate a text is read as; it decides the range limit and the field format.
enum class Role { Latitude, Longitude };

// What a generator window ends up with for one typed coordinate (the other one being 0): the
// formatted field, the window's message, or the message of the error that escapes.
QString fieldOutcome(Role role, const std::string &normalised)
{
    // Steps run in the windows' order: read, test the range with the other coordinate at 0, then
    // format. Only AppError is caught, so any other exception, such as one from the formatter,
    // escapes and fails the test.
    try {
        const double value = ParseCoordinate(normalised);
        const bool inRange = role == Role::Latitude ? CoordinatesInRange(value, 0.0)
                                                    : CoordinatesInRange(0.0, value);
        if (!inRange)
            return QStringLiteral("Invalid Lat/Long!");
        return QStringFromBytes(
            role == Role::Latitude ? FormatAprsLatitude(value) : FormatAprsLongitude(value));
    } catch (const AppError &error) {
        return QStringFromBytes(error.what());
    }
}

// Returns the AppError message, or an empty string when the text is accepted.
QString parseError(const std::string &text)
{
    try {
        ParseCoordinate(text);
    } catch (const AppError &error) {
        return QStringFromBytes(error.what());
    }
    return QString();
}

// %a prints the exact binary value, so failures show which neighbouring double was produced rather
// than two identical decimal strings.
QString hex(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return QString::fromLatin1(text);
}

// Bitwise equality tells -0.0 from 0.0, which == does not, while any two NaNs count as the same
// whatever their bits.
bool sameDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// The exact reference (tests/support/exactcoordinates.h), independent of the code under test.
using namespace ExactCoordinates;

} // namespace

class TestCoordinates : public QObject
{
    Q_OBJECT
private slots:
    void normaliseAndReplace_data();
    void normaliseAndReplace();
    void typedCoordinate_data();
    void typedCoordinate();
    void parseAccepts_data();
    void parseAccepts();
    void parseRefuses_data();
    void parseRefuses();
    void rangeComparisonOrder_data();
    void rangeComparisonOrder();
    void formatterRefusesValuesOutsideItsField();
    void fieldsMatchExactArithmetic();
};

// Only control bytes and spaces are trimmed, and only at the ends; inner spaces, letters and
// non-ASCII bytes stay, and every point becomes a comma.
void TestCoordinates::normaliseAndReplace_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("normalised");
    QTest::newRow("points become commas") << QByteArray("1.2.3") << QByteArray("1,2,3");
    QTest::newRow("control bytes at both ends")
        << QByteArray("\t\r\n -23.5 \x01\x1f") << QByteArray("-23,5");
    QTest::newRow("NUL at the end") << QByteArray("12\0", 3) << QByteArray("12");
    QTest::newRow("inner space and letters stay") << QByteArray(" 1 a.b ") << QByteArray("1 a,b");
    QTest::newRow("only blanks") << QByteArray(" \t ") << QByteArray("");
    QTest::newRow("non-ASCII bytes stay") << QByteArray("\xc3\xa9.5") << QByteArray("\xc3\xa9,5");
}

void TestCoordinates::normaliseAndReplace()
{
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, normalised);
    const std::string once = NormaliseCoordinateText(typed.toStdString());
    QCOMPARE(QByteArray::fromStdString(once), normalised);
    // Normalising is idempotent: a second pass changes nothing.
    QCOMPARE(QByteArray::fromStdString(NormaliseCoordinateText(once)), normalised);
}

void TestCoordinates::typedCoordinate_data()
{
    QTest::addColumn<bool>("latitude");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("normalised");
    QTest::addColumn<QString>("outcome");

    const QString outOfRange = QStringLiteral("Invalid Lat/Long!");
    // Worked example: 0.12345 degrees times 60 is 7.407 minutes, written as "07.40" with "S" for
    // the negative sign.
    QTest::newRow("leading space and point") << true << " -23.12345"
                                             << "-23,12345"
                                             << "2307.40S";
    // The same text read as longitude gets three degree digits and "W".
    QTest::newRow("same text as longitude") << false << "-23,12345"
                                            << "-23,12345"
                                            << "02307.40W";
    QTest::newRow("longitude example") << false << "-50,12345"
                                       << "-50,12345"
                                       << "05007.40W";
    QTest::newRow("north pole") << true << "90"
                                << "90"
                                << "9000.00N";
    QTest::newRow("south pole") << true << "-90"
                                << "-90"
                                << "9000.00S";
    QTest::newRow("date line east") << false << "180"
                                    << "180"
                                    << "18000.00E";
    QTest::newRow("date line west") << false << "-180"
                                    << "-180"
                                    << "18000.00W";
    QTest::newRow("just above 90") << true << "90,000001"
                                   << "90,000001" << outOfRange;
    // 23.2 is stored as a double slightly below it, so the minutes come out just under 12. They
    // are cut, not rounded, and give "11.99".
    QTest::newRow("23,2 stored just below") << true << "23,2"
                                            << "23,2"
                                            << "2311.99N";
    // 0.051 times 60 would read 3.06, but the exact product with the stored double is just below
    // it, so the cut field is "03.05"; a product rounded to double would give "03.06".
    QTest::newRow("0,051 needs the exact product") << true << "0,051"
                                                   << "0,051"
                                                   << "0003.05N";
    QTest::newRow("1,976 needs the exact product") << true << "1,976"
                                                   << "1,976"
                                                   << "0158.55N";
    QTest::newRow("half a degree south") << true << "-0,5"
                                         << "-0,5"
                                         << "0030.00S";
    // Negative zero gives "N" and "E", so the hemisphere follows the value being below zero, not
    // the sign bit.
    QTest::newRow("negative zero latitude") << true << "-0"
                                            << "-0"
                                            << "0000.00N";
    QTest::newRow("zero latitude") << true << "0"
                                   << "0"
                                   << "0000.00N";
    QTest::newRow("negative zero longitude") << false << "-0"
                                             << "-0"
                                             << "00000.00E";
    QTest::newRow("zero longitude") << false << "0"
                                    << "0"
                                    << "00000.00E";
    QTest::newRow("two separators") << true << "12.5.1"
                                    << "12,5,1"
                                    << "\"12,5,1\" is an invalid float";
    // A comma with no digits reads as zero.
    QTest::newRow("comma alone") << true << ","
                                 << ","
                                 << "0000.00N";
    QTest::newRow("exponent") << true << "1e1"
                              << "1e1"
                              << "1000.00N";
    QTest::newRow("exponent letter last") << true << "1e"
                                          << "1e"
                                          << "\"1e\" is an invalid float";
    QTest::newRow("sign alone") << true << "-"
                                << "-"
                                << "\"-\" is an invalid float";
    QTest::newRow("empty") << true << ""
                           << ""
                           << "\"\" is an invalid float";
    // Infinities get the range message, whereas "nan" fails with an error.
    QTest::newRow("infinity") << true << "inf"
                              << "inf" << outOfRange;
    QTest::newRow("negative infinity") << false << "-INF"
                                       << "-INF" << outOfRange;
    QTest::newRow("not a number") << true << "nan"
                                  << "nan"
                                  << "Invalid floating point operation";
}

void TestCoordinates::typedCoordinate()
{
    QFETCH(bool, latitude);
    QFETCH(QString, typed);
    QFETCH(QString, normalised);
    QFETCH(QString, outcome);
    const std::string text = NormaliseCoordinateText(typed.toStdString());
    QCOMPARE(QStringFromBytes(text), normalised);
    QCOMPARE(fieldOutcome(latitude ? Role::Latitude : Role::Longitude, text), outcome);
}

// The grammar accepts an optional sign, digits on either side of one comma, an optional exponent
// and case-insensitive inf or nan; "-," and "3e-" are accepted although "-" and "e5" are refused.
void TestCoordinates::parseAccepts_data()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("plain") << "12,5" << 12.5;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("no whole digits") << ",25" << 0.25;
    QTest::newRow("no decimal digits") << "-5," << -5.0;
    QTest::newRow("minus comma is negative zero") << "-," << -0.0;
    QTest::newRow("leading zeros") << "0007,50" << 7.5;
    QTest::newRow("capital exponent with sign") << "25E-1" << 2.5;
    QTest::newRow("exponent sign without digits") << "3e-" << 3.0;
    QTest::newRow("exponent plus without digits") << "3E+" << 3.0;
    QTest::newRow("zero mantissa with exponent") << ",e5" << 0.0;
    QTest::newRow("mixed-case infinity") << "iNf" << inf;
    QTest::newRow("signed not-a-number") << "-NaN" << nan;
    QTest::newRow("one tenth") << "0,1" << 0.1;
    // A 64-bit rounding that lands on a 53-bit midpoint then goes to the even neighbour; a
    // single correct rounding would give the other one.
    QTest::newRow("double rounding goes down to even") << "61,404833" << 0x1.eb3d19157abb8p+5;
    QTest::newRow("double rounding goes up to even") << "4,423346" << 0x1.1b1819d2391d6p+2;
    QTest::newRow("exact 53-bit tie") << "1e23" << 0x1.52d02c7e14af6p+76;
    QTest::newRow("long exact expansion of 0.1")
        << "0,1000000000000000055511151231257827021181583404541015625" << 0.1;
    QTest::newRow("largest double") << "1,7976931348623158e308" << 0x1.fffffffffffffp+1023;
    // Overflow gives infinity, not an error.
    QTest::newRow("just past the largest double") << "1,7976931348623159e308" << inf;
    QTest::newRow("smallest subnormal") << "4,9406564584124654e-324" << 0x1p-1074;
    // Halfway to the smallest subnormal lies between these two texts: just above rounds up to it,
    // just below rounds to zero.
    QTest::newRow("just above half the smallest subnormal")
        << "2,4703282292062328e-324" << 0x1p-1074;
    QTest::newRow("just below half the smallest subnormal") << "2,4703282292062327e-324" << 0.0;
    // An exponent too long for any integer type must still give infinity, or signed zero when
    // negative.
    QTest::newRow("huge exponent") << "1e999999999999999999999" << inf;
    QTest::newRow("tiny exponent") << "-1e-999999999999999999999" << -0.0;
    // Leading zeros must not use up digit precision needed later.
    QTest::newRow("many digits before a big exponent") << "000000000000000000001e-1" << 0.1;
}

void TestCoordinates::parseAccepts()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const double parsed = ParseCoordinate(text.toStdString());
    QVERIFY2(sameDouble(parsed, value),
        qPrintable(
            QStringLiteral("%1 read as %2, expected %3").arg(text, hex(parsed), hex(value))));
}

// The reader itself neither trims nor accepts a point, so typed text must pass through
// NormaliseCoordinateText first.
void TestCoordinates::parseRefuses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("plus alone") << QByteArray("+");
    QTest::newRow("point separator") << QByteArray("1.5");
    QTest::newRow("second comma") << QByteArray("1,2,3");
    QTest::newRow("inner space") << QByteArray("1 2");
    QTest::newRow("leading space") << QByteArray(" 1");
    QTest::newRow("letter") << QByteArray("12a");
    QTest::newRow("exponent without mantissa") << QByteArray("e5");
    QTest::newRow("exponent letter last") << QByteArray("-2,5E");
    QTest::newRow("two exponent signs") << QByteArray("1e+-1");
    QTest::newRow("decimals in exponent") << QByteArray("1e1,5");
    QTest::newRow("two signs") << QByteArray("--1");
    QTest::newRow("sign after inf") << QByteArray("inf-");
    QTest::newRow("infinity spelt out") << QByteArray("Infinity");
    QTest::newRow("nan with payload") << QByteArray("nan(1)");
    QTest::newRow("hexadecimal") << QByteArray("0x1p3");
    QTest::newRow("inner tab") << QByteArray("1\t2");
    QTest::newRow("UTF-8 letter") << QByteArray("1,5\xc2\xb0");
}

void TestCoordinates::parseRefuses()
{
    QFETCH(QByteArray, text);
    // The message quotes the text byte for byte, non-ASCII bytes included, so the comparison is
    // done in UTF-8.
    QCOMPARE(parseError(text.toStdString()).toUtf8(),
        QByteArray("\"") + text + QByteArray("\" is an invalid float"));
}

// Bounds are inclusive and infinities are simply out of range. A NaN raises an error only when it
// is reached: the latitude is tested first, so 91 with a NaN longitude is out of range, while a
// NaN latitude fails before a longitude of 200 is seen.
void TestCoordinates::rangeComparisonOrder_data()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QString inRange = QStringLiteral("in range");
    const QString outOfRange = QStringLiteral("out of range");
    const QString invalid = QStringLiteral("Invalid floating point operation");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("corners north-east") << 90.0 << 180.0 << inRange;
    QTest::newRow("corners south-west") << -90.0 << -180.0 << inRange;
    QTest::newRow("latitude too far north") << 90.5 << 0.0 << outOfRange;
    QTest::newRow("longitude too far west") << 0.0 << -180.5 << outOfRange;
    QTest::newRow("infinite latitude") << inf << 0.0 << outOfRange;
    QTest::newRow("negative infinite longitude") << 0.0 << -inf << outOfRange;
    QTest::newRow("nan latitude") << nan << 0.0 << invalid;
    QTest::newRow("nan longitude") << 0.0 << nan << invalid;
    QTest::newRow("north out of range before nan longitude") << 91.0 << nan << outOfRange;
    QTest::newRow("south out of range before nan longitude") << -91.0 << nan << outOfRange;
    QTest::newRow("nan latitude before longitude out of range") << nan << 200.0 << invalid;
}

void TestCoordinates::rangeComparisonOrder()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QString, outcome);
    QString actual;
    try {
        actual = CoordinatesInRange(latitude, longitude) ? QStringLiteral("in range")
                                                         : QStringLiteral("out of range");
    } catch (const AppError &error) {
        actual = QStringFromBytes(error.what());
    }
    QCOMPARE(actual, outcome);
}

void TestCoordinates::formatterRefusesValuesOutsideItsField()
{
    // Callers test the range first; a value that would not fit the field must not be formatted.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, FormatAprsLatitude(90.5));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, FormatAprsLongitude(-181.0));
    // NaN is refused as well, since it lies inside no field.
    QVERIFY_THROWS_EXCEPTION(
        std::out_of_range, FormatAprsLatitude(std::numeric_limits<double>::quiet_NaN()));
}

void TestCoordinates::fieldsMatchExactArithmetic()
{
    // Texts as users type them: up to 10 characters, 1 to 6 decimals, either sign, either
    // separator, now and then with leading zeros. A fixed seed keeps the run reproducible.
    std::mt19937 random(20240505u);
    // A random number in the range 0 to bound minus 1.
    const auto below = [&random](uint32_t bound) { return uint32_t(random() % bound); };

    QStringList mismatches;
    bool sawPlainDoubleFault = false;
    bool sawDoubleRounding = false;
    for (int i = 0; i < 20000; ++i) {
        // Even iterations produce latitudes and odd ones longitudes.
        const bool latitude = i % 2 == 0;
        const bool negative = below(2) == 1;
        // One in four non-negative texts gets an explicit plus sign.
        const std::string sign = negative ? "-" : (below(4) == 0 ? "+" : "");
        // Degrees up to 90 or 180 inclusive, so values with decimals can land just past the limit
        // and test the range message.
        const uint32_t degrees = below(latitude ? 91 : 181);
        std::string whole = std::to_string(degrees);
        if (below(8) == 0)
            whole = "0" + whole;
        // Characters left for decimals within the 10-character limit. The least room is 4, e.g.
        // "+0180" plus the separator, so the bound passed to below is never zero.
        const int room = 10 - int(sign.size() + whole.size() + 1);
        const int decimals = 1 + int(below(uint32_t(std::min(6, room))));
        std::string decimalDigits;
        // The whole and decimal digits form one integer scaled by 10 to the power of decimals:
        // "23" with "12" gives 2312 and 2 decimals, meaning 23.12.
        uint64_t digits = std::stoull(whole);
        for (int d = 0; d < decimals; ++d) {
            const uint32_t digit = below(10);
            decimalDigits += char('0' + digit);
            digits = digits * 10 + digit;
        }
        const std::string typed = sign + whole + (below(2) ? "." : ",") + decimalDigits;

        const double expected = referenceParse(negative, digits, decimals);
        // The second reference reading, chosen by the extra argument, differs for some texts; the
        // loop records that at least one such text was produced.
        if (!sameDouble(expected, referenceParse(negative, digits, decimals, true)))
            sawDoubleRounding = true;
        const std::string text = NormaliseCoordinateText(typed);
        const double parsed = ParseCoordinate(text);
        if (!sameDouble(parsed, expected)) {
            mismatches << QStringLiteral("%1 read as %2, expected %3")
                              .arg(QStringFromBytes(typed), hex(parsed), hex(expected));
            // A wrong reading would make the field comparison meaningless, so the field is only
            // checked after a correct reading.
            continue;
        }
        const double limit = latitude ? 90.0 : 180.0;
        // The range is decided on the exact reference value, independently of CoordinatesInRange.
        const bool inRange = std::fabs(expected) <= limit;
        const QString outcome = fieldOutcome(latitude ? Role::Latitude : Role::Longitude, text);
        const QString wanted = !inRange ? QStringLiteral("Invalid Lat/Long!")
            : latitude                  ? QStringFromBytes(referenceField(expected, 2, 'N', 'S'))
                                        : QStringFromBytes(referenceField(expected, 3, 'E', 'W'));
        if (outcome != wanted)
            mismatches << QStringLiteral("%1 gave %2, expected %3")
                              .arg(QStringFromBytes(typed), outcome, wanted);
        // Records when a plain double computation of the latitude field disagrees with the exact
        // field, proving the sample holds a case that tells them apart.
        if (latitude && inRange
            && plainDoubleLatitude(expected) != referenceField(expected, 2, 'N', 'S'))
            sawPlainDoubleFault = true;
    }
    // Only the first ten mismatches are shown, to keep the failure message short.
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.mid(0, 10).join(QLatin1Char('\n'))));
    // The inputs must include texts where reading with a single rounding, and formatting through
    // a rounded product, go wrong; otherwise this check could not tell them apart.
    QVERIFY(sawDoubleRounding);
    QVERIFY(sawPlainDoubleFault);
}

// No QApplication is created, since nothing in these tests needs widgets or events.
QTEST_APPLESS_MAIN(TestCoordinates)
#include "tst_coordinates.moc"
