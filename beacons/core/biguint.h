// SPDX-License-Identifier: GPL-3.0-or-later
// A non-negative integer of any size, with just what the exact decimal reading of coordinate
// texts needs. Coordinate texts are short, so plain schoolbook steps are enough.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// 32-bit limbs, least significant first, with no zero limb at the top (zero has none).
class BigUint
{
public:
    bool isZero() const { return limbs.empty(); }
    size_t bitLength() const;

    // *this = *this * factor + addend
    void multiplyAdd(uint32_t factor, uint32_t addend);
    void multiplyByPowerOfTen(long long exponent);
    void shiftLeft(size_t bits);
    void shiftRightOne();
    // -1, 0 or 1 as *this is smaller than, equal to or larger than other.
    int compare(const BigUint &other) const;
    // *this -= other; other must not be larger.
    void subtract(const BigUint &other);

private:
    void trim();

    std::vector<uint32_t> limbs;
};
