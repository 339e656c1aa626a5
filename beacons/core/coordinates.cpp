// SPDX-License-Identifier: GPL-3.0-or-later
// Coordinate texts of the beacon generators: normalising, exact decimal reading, range test and
// the truncating APRS degree-and-minute fields.
#include "beacons/core/coordinates.h"

#include "app/core/apperror.h"
#include "app/core/textfuncs.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

using uint128 = unsigned __int128;

// A non-negative integer of any size (32-bit limbs, least significant first), with just what the
// decimal reading needs. Coordinate texts are short, so plain schoolbook steps are enough.
class BigUint
{
public:
    bool isZero() const { return limbs.empty(); }

    size_t bitLength() const
    {
        if (limbs.empty())
            return 0;
        return 32 * (limbs.size() - 1) + std::bit_width(limbs.back());
    }

    // *this = *this * factor + addend
    void multiplyAdd(uint32_t factor, uint32_t addend)
    {
        uint64_t carry = addend;
        for (uint32_t &limb : limbs) {
            const uint64_t product = uint64_t(limb) * factor + carry;
            limb = uint32_t(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs.push_back(uint32_t(carry));
        trim();
    }

    void multiplyByPowerOfTen(long long exponent)
    {
        for (; exponent >= 9; exponent -= 9)
            multiplyAdd(1000000000u, 0);
        for (; exponent > 0; --exponent)
            multiplyAdd(10, 0);
    }

    void shiftLeft(size_t bits)
    {
        if (limbs.empty())
            return;
        const size_t whole = bits / 32;
        const unsigned part = bits % 32;
        if (part != 0) {
            uint32_t carry = 0;
            for (uint32_t &limb : limbs) {
                const uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0)
                limbs.push_back(carry);
        }
        limbs.insert(limbs.begin(), whole, 0u);
    }

    void shiftRightOne()
    {
        for (size_t i = 0; i < limbs.size(); ++i) {
            const uint32_t high = i + 1 < limbs.size() ? limbs[i + 1] : 0;
            limbs[i] = (limbs[i] >> 1) | (high << 31);
        }
        trim();
    }

    int compare(const BigUint &other) const
    {
        if (limbs.size() != other.limbs.size())
            return limbs.size() < other.limbs.size() ? -1 : 1;
        for (size_t i = limbs.size(); i-- > 0;)
            if (limbs[i] != other.limbs[i])
                return limbs[i] < other.limbs[i] ? -1 : 1;
        return 0;
    }

    // *this -= other; other must not be larger.
    void subtract(const BigUint &other)
    {
        int64_t borrow = 0;
        for (size_t i = 0; i < limbs.size(); ++i) {
            int64_t difference = int64_t(limbs[i]) - borrow
                - (i < other.limbs.size() ? int64_t(other.limbs[i]) : 0);
            borrow = difference < 0 ? 1 : 0;
            limbs[i] = uint32_t(difference + (borrow << 32));
        }
        trim();
    }

private:
    void trim()
    {
        while (!limbs.empty() && limbs.back() == 0)
            limbs.pop_back();
    }

    std::vector<uint32_t> limbs;
};

// The parts of a text that passed the grammar. For a finite number the value is
// digits x 10^exponent, with digits holding no leading or trailing zeros (empty for zero).
struct ScannedNumber
{
    enum class Kind { Finite, Infinity, NotANumber };
    Kind kind = Kind::Finite;
    bool negative = false;
    std::string digits;
    long long exponent = 0;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::optional<ScannedNumber> scanNumber(std::string_view text)
{
    ScannedNumber number;
    size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        number.negative = text[pos++] == '-';
    if (pos == text.size())
        return std::nullopt;

    const std::string_view rest = text.substr(pos);
    if (EqualsIgnoringCase(rest, "inf")) {
        number.kind = ScannedNumber::Kind::Infinity;
        return number;
    }
    if (EqualsIgnoringCase(rest, "nan")) {
        number.kind = ScannedNumber::Kind::NotANumber;
        return number;
    }

    std::string digits;
    long long fractionDigits = 0;
    bool separatorSeen = false;
    while (pos < text.size() && isDigit(text[pos]))
        digits += text[pos++];
    if (pos < text.size() && text[pos] == ',') {
        separatorSeen = true;
        ++pos;
        while (pos < text.size() && isDigit(text[pos])) {
            digits += text[pos++];
            ++fractionDigits;
        }
    }
    if (digits.empty() && !separatorSeen)
        return std::nullopt;

    long long exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos == text.size())
            return std::nullopt;
        bool exponentNegative = false;
        if (text[pos] == '+' || text[pos] == '-')
            exponentNegative = text[pos++] == '-';
        // Far beyond any double either way; saturating keeps the arithmetic below in range.
        constexpr long long exponentCap = 1000000000;
        while (pos < text.size() && isDigit(text[pos])) {
            exponent = std::min(exponentCap, exponent * 10 + (text[pos] - '0'));
            ++pos;
        }
        if (exponentNegative)
            exponent = -exponent;
    }
    if (pos != text.size())
        return std::nullopt;

    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return number; // zero, keeping its sign
    const size_t last = digits.find_last_not_of('0');
    number.digits = digits.substr(first, last - first + 1);
    number.exponent = exponent - fractionDigits + (long long)(digits.size() - 1 - last);
    return number;
}

unsigned bitLength(uint128 value)
{
    unsigned bits = 0;
    for (; value != 0; value >>= 1)
        ++bits;
    return bits;
}

// Shifts value right by drop bits (0 < drop <= 127), rounding to nearest with ties to even.
// sticky says that non-zero bits below value were already cut off.
uint128 shiftRightRounded(uint128 value, unsigned drop, bool sticky)
{
    const uint128 kept = value >> drop;
    const uint128 rest = value & ((uint128(1) << drop) - 1);
    const uint128 half = uint128(1) << (drop - 1);
    if (rest > half || (rest == half && (sticky || (kept & 1) != 0)))
        return kept + 1;
    return kept;
}

// |value| of a finite scanned number, rounded to 64 significant bits and then to a double.
double roundedMagnitude(const ScannedNumber &number)
{
    if (number.digits.empty())
        return 0.0;
    // value lies in [10^(magnitude-1), 10^magnitude). Beyond these bounds the double is an
    // infinity or zero whatever the digits are, and the exact arithmetic would only grow.
    const long long magnitude = number.exponent + (long long)number.digits.size();
    if (magnitude > 310)
        return std::numeric_limits<double>::infinity();
    if (magnitude < -330)
        return 0.0;

    // value = numerator / denominator x 2^-shift, scaled so that the quotient has 67 or 68 bits.
    BigUint numerator;
    for (char digit : number.digits)
        numerator.multiplyAdd(10, uint32_t(digit - '0'));
    BigUint denominator;
    denominator.multiplyAdd(1, 1);
    if (number.exponent >= 0)
        numerator.multiplyByPowerOfTen(number.exponent);
    else
        denominator.multiplyByPowerOfTen(-number.exponent);
    const long long shift
        = 67 + (long long)denominator.bitLength() - (long long)numerator.bitLength();
    if (shift >= 0)
        numerator.shiftLeft(size_t(shift));
    else
        denominator.shiftLeft(size_t(-shift));

    // Binary long division; numerator / denominator < 2^68, so 68 quotient bits suffice.
    uint128 quotient = 0;
    denominator.shiftLeft(67);
    for (int bit = 67; bit >= 0; --bit) {
        if (numerator.compare(denominator) >= 0) {
            numerator.subtract(denominator);
            quotient |= uint128(1) << bit;
        }
        denominator.shiftRightOne();
    }
    const bool sticky = !numerator.isZero();

    // First rounding: 64 significant bits, value = significand x 2^exponent.
    const unsigned quotientBits = bitLength(quotient);
    const unsigned drop = quotientBits - 64;
    uint128 significand = shiftRightRounded(quotient, drop, sticky);
    long long exponent = -shift + drop;
    if (significand == uint128(1) << 64) {
        significand >>= 1;
        ++exponent;
    }

    // Second rounding: to a double, 53 bits for normal numbers and fewer below 2^-1022 so that
    // the last kept bit is never below 2^-1074.
    const long long secondDrop = std::max<long long>(11, -1074 - exponent);
    if (secondDrop > 64)
        return 0.0; // below half the smallest subnormal
    const uint128 mantissa = shiftRightRounded(significand, unsigned(secondDrop), false);
    // mantissa <= 2^53 is exact as a double; ldexp is exact, or overflows to infinity as the
    // rounding requires.
    return std::ldexp(double(uint64_t(mantissa)), int(exponent + secondDrop));
}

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
    return ReplaceChar(TrimControl(text), '.', ',');
}

double ParseCoordinate(std::string_view text)
{
    const std::optional<ScannedNumber> number = scanNumber(text);
    if (!number)
        throw AppError("\"" + std::string(text) + "\" is an invalid float");
    double magnitude = 0.0;
    switch (number->kind) {
    case ScannedNumber::Kind::NotANumber:
        return std::numeric_limits<double>::quiet_NaN();
    case ScannedNumber::Kind::Infinity:
        magnitude = std::numeric_limits<double>::infinity();
        break;
    case ScannedNumber::Kind::Finite:
        magnitude = roundedMagnitude(*number);
        break;
    }
    return number->negative ? -magnitude : magnitude;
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
