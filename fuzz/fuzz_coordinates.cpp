// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the coordinate path of the beacon generators: an edit text of up to 10 bytes is
// normalised, read as a number, range-tested and formatted into the APRS fields, the way the
// position and object windows do it. Besides surviving any text, the outcome must be what the
// text says: a refusal exactly where the number grammar refuses, fields of the fixed widths with
// minutes 00-59, and, for decimal texts, the very field that exact rational arithmetic gives.
#include "app/core/apperror.h"
#include "app/core/textfuncs.h"
#include "beacons/core/coordinates.h"
#include "fuzz/fuzzsupport.h"
#include "tests/support/exactcoordinates.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The edits' maximum length; longer inputs are cut, as the edit would never hold them.
constexpr size_t maxEditLength = 10;

[[noreturn]] void broken(const char *property, std::string_view typed, const std::string &detail)
{
    brokenProperty("coordinate", property, "typed", typed, detail);
}

bool sameDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

std::string hexDouble(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// What a normalised text means by the number grammar, worked out here on its own so that the
// parser is checked against a second reading rather than against itself.
struct Reading
{
    enum class Kind { Refused, Infinity, NotANumber, Finite };
    Kind kind = Kind::Refused;
    bool negative = false;
    uint64_t digits = 0; // every mantissa digit, as one integer; a 10-byte text has at most 10
    long long scale = 0; // value = digits x 10^scale
};

Reading readByGrammar(std::string_view text)
{
    Reading reading;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        reading.negative = text[i++] == '-';
    const std::string word = LowerAsciiLetters(text.substr(i));
    if (word.empty())
        return reading;
    if (word == "inf" || word == "nan") {
        reading.kind = word == "inf" ? Reading::Kind::Infinity : Reading::Kind::NotANumber;
        return reading;
    }

    bool anyDigit = false;
    bool separator = false;
    long long decimals = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, anyDigit = true)
        reading.digits = reading.digits * 10 + uint64_t(text[i] - '0');
    if (i < text.size() && text[i] == ',') {
        separator = true;
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++decimals, anyDigit = true)
            reading.digits = reading.digits * 10 + uint64_t(text[i] - '0');
    }
    if (!anyDigit && !separator)
        return reading;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        if (++i == text.size())
            return reading;
        bool exponentNegative = false;
        if (text[i] == '+' || text[i] == '-')
            exponentNegative = text[i++] == '-';
        for (; i < text.size() && isDigit(text[i]); ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (exponentNegative)
            exponent = -exponent;
    }
    if (i != text.size())
        return reading;
    reading.kind = Reading::Kind::Finite;
    reading.scale = exponent - decimals;
    return reading;
}

// The exact value of a finite reading, rounded to 64 bits and then to a double, where the
// reference's integers hold it: scales up to 10^25 either way cover every decimal text of an
// edit and every exponent that lands near the coordinate ranges.
std::optional<double> exactValue(const Reading &reading)
{
    using namespace ExactCoordinates;
    constexpr long long widestScale = 25;
    if (reading.digits == 0)
        return reading.negative ? -0.0 : 0.0;
    if (reading.scale > widestScale || reading.scale < -widestScale)
        return std::nullopt;
    u128 powerOfFive = 1;
    for (long long k = 0; k < std::llabs(reading.scale); ++k)
        powerOfFive *= 5;
    const int exponent = int(reading.scale);
    // digits x 10^scale = digits x 5^scale x 2^scale
    const Binary extended = reading.scale >= 0
        ? roundRational(u128(reading.digits) * powerOfFive, 1, exponent, 64)
        : roundRational(reading.digits, powerOfFive, exponent, 64);
    const double value = toDouble(roundRational(extended.significand, 1, extended.exponent, 53));
    return reading.negative ? -value : value;
}

struct FieldShape
{
    const char *name;
    double limit;
    size_t degreeWidth;
    char positive;
    char negative;
};

constexpr FieldShape latitudeShape { "latitude", 90.0, 2, 'N', 'S' };
constexpr FieldShape longitudeShape { "longitude", 180.0, 3, 'E', 'W' };

int number(std::string_view digits)
{
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// The shape every field must have, whatever the value: DD(D)MM.hh plus the hemisphere letter,
// minutes 00-59, degrees within the range, and a field that truncates the value (it lies below
// the value by less than a hundredth of a minute).
void checkField(
    const FieldShape &shape, double value, const std::string &field, std::string_view typed)
{
    const auto fault = [&](const char *what) {
        broken(what, typed,
            std::string(shape.name) + " " + hexDouble(value) + " gave \"" + field + "\"");
    };
    const size_t width = shape.degreeWidth + 6;
    if (field.size() != width)
        fault("field width");
    const std::string_view text(field);
    const std::string_view degrees = text.substr(0, shape.degreeWidth);
    const std::string_view minutes = text.substr(shape.degreeWidth, 2);
    const std::string_view hundredths = text.substr(shape.degreeWidth + 3, 2);
    for (const std::string_view part : { degrees, minutes, hundredths })
        for (const char c : part)
            if (!isDigit(c))
                fault("field digits");
    if (text[shape.degreeWidth + 2] != '.')
        fault("field separator");
    if (text.back() != (value < 0 ? shape.negative : shape.positive))
        fault("hemisphere letter");
    if (number(minutes) > 59)
        fault("minutes beyond 59");
    if (number(degrees) > shape.limit
        || (number(degrees) == shape.limit && text.substr(shape.degreeWidth, 5) != "00.00"))
        fault("degrees beyond the range");
    const long double shown
        = number(degrees) + number(minutes) / 60.0L + number(hundredths) / 6000.0L;
    const long double below = std::fabs((long double)value) - shown;
    if (below < -1e-9L || below > 1.0L / 6000 + 1e-9L)
        fault("field does not truncate the value");
}

// One role of the typed text (latitude or longitude, the other coordinate being 0), as the
// windows run it after parsing.
void checkRole(const FieldShape &shape, double value, const std::optional<double> &exact,
    std::string_view typed)
{
    const bool isLatitude = &shape == &latitudeShape;
    if (std::isnan(value)) {
        try {
            isLatitude ? CoordinatesInRange(value, 0.0) : CoordinatesInRange(0.0, value);
        } catch (const AppError &error) {
            if (std::string_view(error.what()) != "Invalid floating point operation")
                broken("not-a-number error text", typed, error.what());
            return;
        }
        broken("not-a-number passed the range test", typed, shape.name);
    }
    const bool inRange
        = isLatitude ? CoordinatesInRange(value, 0.0) : CoordinatesInRange(0.0, value);
    if (inRange != (std::fabs(value) <= shape.limit))
        broken("range test", typed, std::string(shape.name) + " " + hexDouble(value));
    const auto format
        = [&](double v) { return isLatitude ? FormatAprsLatitude(v) : FormatAprsLongitude(v); };
    if (!inRange) {
        // The window stops at the range test; the formatter must refuse the value all the same.
        try {
            format(value);
        } catch (const std::out_of_range &) {
            return;
        }
        broken("formatter took a value outside its range", typed, hexDouble(value));
    }
    const std::string field = format(value);
    checkField(shape, value, field, typed);
    // The reference's integers hold the fraction of any value from 2^-60 up.
    if (exact && (value == 0 || std::fabs(value) >= 0x1p-60)) {
        const std::string wanted = ExactCoordinates::referenceField(
            value, int(shape.degreeWidth), shape.positive, shape.negative);
        if (field != wanted)
            broken("field differs from exact arithmetic", typed,
                std::string(shape.name) + " " + hexDouble(value) + " gave \"" + field
                    + "\", exact \"" + wanted + "\"");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string typed(reinterpret_cast<const char *>(data), std::min(size, maxEditLength));

    const std::string text = NormaliseCoordinateText(typed);
    if (NormaliseCoordinateText(text) != text || text.find('.') != std::string::npos
        || text.size() > typed.size()
        || (!text.empty()
            && ((unsigned char)text.front() <= 32 || (unsigned char)text.back() <= 32)))
        broken("normalisation", typed, "gave \"" + PrintableBytes(text) + "\"");

    const Reading reading = readByGrammar(text);
    double value = 0;
    try {
        value = ParseCoordinate(text);
    } catch (const AppError &error) {
        if (reading.kind != Reading::Kind::Refused)
            broken("parser refused a number", typed, error.what());
        // The message travels as a C string, so an inner NUL of the text ends it there.
        const std::string message = "\"" + text + "\" is an invalid float";
        if (std::string(error.what()) != message.substr(0, message.find('\0')))
            broken("conversion error text", typed, error.what());
        return 0;
    }
    if (reading.kind == Reading::Kind::Refused)
        broken("parser accepted a text that is no number", typed, hexDouble(value));

    std::optional<double> exact;
    switch (reading.kind) {
    case Reading::Kind::Infinity:
        exact = reading.negative ? -HUGE_VAL : HUGE_VAL;
        break;
    case Reading::Kind::NotANumber:
        exact = std::nan("");
        break;
    case Reading::Kind::Finite:
        exact = exactValue(reading);
        break;
    case Reading::Kind::Refused:
        break;
    }
    if (exact && !sameDouble(value, *exact))
        broken("value differs from exact arithmetic", typed,
            "read " + hexDouble(value) + ", exact " + hexDouble(*exact));
    if (reading.kind == Reading::Kind::Finite && !exact && std::isnan(value))
        broken("finite text read as not-a-number", typed, hexDouble(value));

    checkRole(latitudeShape, value, exact, typed);
    checkRole(longitudeShape, value, exact, typed);
    // The latitude is compared first: out of range, it is reported before a bad longitude.
    if (!std::isnan(value) && std::fabs(value) > 90.0) {
        try {
            if (CoordinatesInRange(value, std::nan("")))
                broken("range test", typed, "latitude out of range passed");
        } catch (const AppError &) {
            broken("range test order", typed, "the longitude was compared before the latitude");
        }
    }
    return 0;
}
