// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a coordinate text as a number: the grammar, then the exact decimal value rounded twice,
// to 64 significant bits and then to a double, as the coordinate fields have always been read.
#include "beacons/core/coordinates.h"

#include "app/core/apperror.h"
#include "app/core/textfuncs.h"
#include "beacons/core/biguint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

using uint128 = unsigned __int128;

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

// The finite number's digits x 10^exponent as quotient x 2^-shift, the quotient scaled to 67 or
// 68 bits by binary long division; sticky says whether a remainder was left.
uint128 scaledQuotient(const ScannedNumber &number, long long &shift, bool &sticky)
{
    BigUint numerator;
    for (char digit : number.digits)
        numerator.multiplyAdd(10, uint32_t(digit - '0'));
    BigUint denominator;
    denominator.multiplyAdd(1, 1);
    if (number.exponent >= 0)
        numerator.multiplyByPowerOfTen(number.exponent);
    else
        denominator.multiplyByPowerOfTen(-number.exponent);
    shift = 67 + (long long)denominator.bitLength() - (long long)numerator.bitLength();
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
    sticky = !numerator.isZero();
    return quotient;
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

    long long shift = 0;
    bool sticky = false;
    const uint128 quotient = scaledQuotient(number, shift, sticky);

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

} // namespace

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
