// SPDX-License-Identifier: GPL-3.0-or-later
// An exact reference for reading plain decimal coordinate texts and formatting the APRS fields,
// done with integer arithmetic only, so that it shares nothing with the code it checks. Used by
// the coordinate tests and the coordinate fuzz target.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace ExactCoordinates {

// Values are kept as integer significand x 2^exponent; every rounding is done on integer
// quotients. All numbers met by the reference check are normal doubles, far from the limits.

using u128 = unsigned __int128;

struct Binary
{
    u128 significand; // 0, or in [2^(bits-1), 2^bits)
    int exponent;
};

inline int bitCount(u128 value)
{
    int bits = 0;
    for (; value != 0; value >>= 1)
        ++bits;
    return bits;
}

// numerator / denominator x 2^exponent rounded to nearest, ties to even, to `bits` bits.
inline Binary roundRational(u128 numerator, u128 denominator, int exponent, int bits)
{
    if (numerator == 0)
        return { 0, 0 };
    // Scale so that the quotient gets bits + 2 or bits + 3 bits: room for the rounding bits.
    const int shift = bits + 2 + bitCount(denominator) - bitCount(numerator);
    if (shift >= 0)
        numerator <<= shift;
    else
        denominator <<= -shift;
    const u128 quotient = numerator / denominator;
    const bool remainder = numerator % denominator != 0;
    int drop = bitCount(quotient) - bits;
    u128 kept = quotient >> drop;
    const u128 rest = quotient & ((u128(1) << drop) - 1);
    const u128 half = u128(1) << (drop - 1);
    if (rest > half || (rest == half && (remainder || (kept & 1) != 0)))
        ++kept;
    if (kept == u128(1) << bits) {
        kept >>= 1;
        ++drop;
    }
    return { kept, exponent - shift + drop };
}

inline double toDouble(const Binary &value)
{
    return std::ldexp(double(uint64_t(value.significand)), value.exponent);
}

inline Binary fromDouble(double value) // value >= 0, finite
{
    if (value == 0)
        return { 0, 0 };
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    return { u128(std::ldexp(fraction, 53)), exponent - 53 };
}

// Splits value = significand x 2^exponent (exponent < 0) into its integer part and the rest.
struct Split
{
    uint64_t whole;
    u128 fraction; // x 2^exponent
};

inline Split split(const Binary &value)
{
    const u128 whole = value.significand >> -value.exponent;
    return { uint64_t(whole), value.significand - (whole << -value.exponent) };
}

// The value of a typed decimal text: sign, whole digits, separator, decimal digits. With
// singleRounding the value is rounded straight to 53 bits instead of to 64 bits first.
inline double referenceParse(
    bool negative, uint64_t digits, int decimals, bool singleRounding = false)
{
    u128 powerOfFive = 1;
    for (int i = 0; i < decimals; ++i)
        powerOfFive *= 5;
    // digits / 10^decimals = digits / 5^decimals x 2^-decimals
    const Binary extended = roundRational(digits, powerOfFive, -decimals, singleRounding ? 53 : 64);
    const double value = toDouble(roundRational(extended.significand, 1, extended.exponent, 53));
    return negative ? -value : value;
}

inline std::string referenceField(double value, int degreeWidth, char positive, char negative)
{
    const char hemisphere = value < 0 ? negative : positive;
    const Binary magnitude = fromDouble(std::fabs(value));
    uint64_t degrees = 0, minutes = 0, hundredths = 0;
    if (magnitude.significand != 0) {
        const Split d = split(magnitude);
        degrees = d.whole;
        // t = fraction x 100, m = t x 60 / 100, h = (m - M) x 100, each rounded once.
        const Binary t = roundRational(d.fraction * 100, 1, magnitude.exponent, 53);
        const Binary m
            = t.significand == 0 ? t : roundRational(t.significand * 60, 100, t.exponent, 53);
        if (m.significand != 0) {
            const Split mm = split(m);
            minutes = mm.whole;
            const Binary h = roundRational(mm.fraction * 100, 1, m.exponent, 53);
            hundredths = h.significand == 0 ? 0 : split(h).whole;
        }
    }
    char text[32];
    std::snprintf(text, sizeof text, "%0*llu%02llu.%02llu%c", degreeWidth,
        (unsigned long long)degrees, (unsigned long long)minutes, (unsigned long long)hundredths,
        hemisphere);
    return text;
}

// The shortcut the formatter must not take: t x 60 rounded to a double before the division.
inline std::string plainDoubleLatitude(double value)
{
    const char hemisphere = value < 0 ? 'S' : 'N';
    value = std::fabs(value);
    const double d = std::trunc(value);
    const double t = (value - d) * 100;
    const double product = t * 60;
    const double m = product / 100;
    const double mm = std::trunc(m);
    const double h = std::trunc((m - mm) * 100);
    char text[32];
    std::snprintf(text, sizeof text, "%02d%02d.%02d%c", int(d), int(mm), int(h), hemisphere);
    return text;
}

} // namespace ExactCoordinates
