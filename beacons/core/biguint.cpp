// SPDX-License-Identifier: GPL-3.0-or-later
// The big integer of the exact decimal reading: schoolbook steps on 32-bit limbs.
#include "beacons/core/biguint.h"

#include <bit>

// Bits in the full limbs below the top one plus the width of the top limb; this relies on trim
// leaving no zero top limb. For limbs {0, 5} it gives 32 + 3 = 35.
size_t BigUint::bitLength() const
{
    if (limbs.empty())
        return 0;
    return 32 * (limbs.size() - 1) + std::bit_width(limbs.back());
}

void BigUint::multiplyAdd(uint32_t factor, uint32_t addend)
{
    // The addend enters as the first carry, so a zero value with addend d becomes the single limb
    // d. limb x factor + carry stays below 2^64 because (2^32-1)^2 + 2^32-1 < 2^64.
    uint64_t carry = addend;
    for (uint32_t &limb : limbs) {
        const uint64_t product = uint64_t(limb) * factor + carry;
        limb = uint32_t(product);
        carry = product >> 32;
    }
    if (carry != 0)
        limbs.push_back(uint32_t(carry));
    // Removes limbs that a zero factor leaves at the top.
    trim();
}

void BigUint::multiplyByPowerOfTen(long long exponent)
{
    // 10^9 is the largest power of ten below 2^32, so each pass multiplies in nine decimal digits.
    for (; exponent >= 9; exponent -= 9)
        multiplyAdd(1000000000u, 0);
    for (; exponent > 0; --exponent)
        multiplyAdd(10, 0);
}

void BigUint::shiftLeft(size_t bits)
{
    // Zero stays without limbs; the zero limbs inserted below would otherwise make it non-trimmed.
    if (limbs.empty())
        return;
    const size_t whole = bits / 32;
    const unsigned part = bits % 32;
    // A part of 0 skips this loop, since limb >> 32 is undefined for a 32-bit value.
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
    // Whole-limb moves come last, inserting zero limbs at the low end.
    limbs.insert(limbs.begin(), whole, 0u);
}

void BigUint::shiftRightOne()
{
    for (size_t i = 0; i < limbs.size(); ++i) {
        // The lowest bit of the limb above becomes this limb's top bit.
        const uint32_t high = i + 1 < limbs.size() ? limbs[i + 1] : 0;
        limbs[i] = (limbs[i] >> 1) | (high << 31);
    }
    // A top limb of 1 becomes 0 and is dropped, e.g. {1} gives zero.
    trim();
}

int BigUint::compare(const BigUint &other) const
{
    // Because both values are trimmed, more limbs means a larger value.
    if (limbs.size() != other.limbs.size())
        return limbs.size() < other.limbs.size() ? -1 : 1;
    for (size_t i = limbs.size(); i-- > 0;)
        if (limbs[i] != other.limbs[i])
            return limbs[i] < other.limbs[i] ? -1 : 1;
    return 0;
}

void BigUint::subtract(const BigUint &other)
{
    int64_t borrow = 0;
    for (size_t i = 0; i < limbs.size(); ++i) {
        int64_t difference
            = int64_t(limbs[i]) - borrow - (i < other.limbs.size() ? int64_t(other.limbs[i]) : 0);
        // A negative difference borrows from the next limb. For 0 - 1 it adds 2^32, giving
        // 0xFFFFFFFF with borrow 1.
        borrow = difference < 0 ? 1 : 0;
        limbs[i] = uint32_t(difference + (borrow << 32));
    }
    // The top limbs can become zero after subtracting.
    trim();
}

void BigUint::trim()
{
    while (!limbs.empty() && limbs.back() == 0)
        limbs.pop_back();
}
