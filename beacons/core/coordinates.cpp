// SPDX-License-Identifier: GPL-3.0-or-later
// Coordinate texts of the beacon generators: normalising, the range test and the truncating APRS
// degree-and-minute fields. Reading a text as a number is in coordinatereading.cpp.
#include "beacons/core/coordinates.h"

#include "app/core/apperror.h"
#include "app/core/textfuncs.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// The ordered comparisons of the range test; a not-a-number operand is an invalid operation.
void requireComparable(double value)
{
    if (std::isnan(value))
        throw AppError("Invalid floating point operation");
}

bool greaterThan(double value, double bound)
{
    requireComparable(value);
    return value > bound;
}

bool lessThan(double value, double bound)
{
    requireComparable(value);
    return value < bound;
}

// Minutes from hundredths of a degree: t x 60 / 100 with the product exact and the quotient
// rounded once to a double. The product needs 53 + 6 bits, so it is exact in a 64-bit significand.
// Rounding the quotient to 64 bits first and then to 53 cannot change the result: t x 60 / 100 is
// 3T / 5 x 2^k for an integer T, and a 53-bit midpoint on the 64-bit grid is a multiple of 2^10
// there, so a quotient that is not itself such a midpoint stays more than a 64-bit half-unit away.
double minutesFromHundredths(double t)
{
    static_assert(std::numeric_limits<long double>::digits >= 64,
        "minutes need an extended format with at least 64 significant bits");
    return double(static_cast<long double>(t) * 60.0L / 100.0L);
}

std::string formatField(
    double value, double limit, size_t degreeWidth, char positiveLetter, char negativeLetter)
{
    if (!(std::fabs(value) <= limit))
        throw std::out_of_range("coordinate outside the range of its field");
    char hemisphere = positiveLetter;
    if (value < 0) {
        hemisphere = negativeLetter;
        value = -value;
    }
    const double degrees = std::trunc(value);
    const double t = (value - degrees) * 100.0;
    const double m = minutesFromHundredths(t);
    const double minutes = std::trunc(m);
    const double h = (m - minutes) * 100.0;
    const double hundredths = std::trunc(h);

    return PadLeft(std::to_string(int(degrees)), degreeWidth, '0')
        + PadLeft(std::to_string(int(minutes)), 2, '0') + "."
        + PadLeft(std::to_string(int(hundredths)), 2, '0') + hemisphere;
}

} // namespace

std::string ReplaceChar(std::string_view text, char find, char replacement)
{
    std::string out(text);
    for (char &c : out)
        if (c == find)
            c = replacement;
    return out;
}

std::string NormaliseCoordinateText(std::string_view text)
{
    return ReplaceChar(TrimSpacesAndControls(text), '.', ',');
}

bool CoordinatesInRange(double latitude, double longitude)
{
    return !(greaterThan(latitude, 90.0) || lessThan(latitude, -90.0)
        || greaterThan(longitude, 180.0) || lessThan(longitude, -180.0));
}

std::string FormatAprsLatitude(double latitude)
{
    return formatField(latitude, 90.0, 2, 'N', 'S');
}

std::string FormatAprsLongitude(double longitude)
{
    return formatField(longitude, 180.0, 3, 'E', 'W');
}
