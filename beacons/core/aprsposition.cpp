// SPDX-License-Identifier: GPL-3.0-or-later
// The positions of APRS information fields, as receivers read them: uncompressed and compressed
// positions, their symbols, and the timestamp ahead of a timed position.
#include "beacons/core/aprsfields.h"

using namespace AprsFields;

namespace {

// No checking here: callers pass only digits, with ambiguity blanks already turned into '0'; "047"
// gives 47.
int number(std::string_view digits)
{
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// One coordinate field of an uncompressed position: "DDMM.hhN" or "DDDMM.hhE". Trailing digits
// may be spaces (position ambiguity), counted from the right.
Problem checkCoordinate(std::string_view field, size_t degreeDigits, int maximum,
    std::string_view hemispheres, const char *name)
{
    // Expects a field of exactly degreeDigits + 6 bytes, as checkPosition passes after its length
    // check. The loop skips the '.' and the final hemisphere letter.
    const std::string what = std::string(name);
    if (field[degreeDigits + 2] != '.')
        return error(what + " needs a '.' after the minutes");
    const char hemisphere = field.back();
    if (hemisphere != hemispheres[0] && hemisphere != hemispheres[1])
        return error(what + " must end in " + hemispheres[0] + " or " + hemispheres[1]);
    std::string digits;
    bool ambiguous = false;
    for (size_t i = 0; i + 1 < field.size(); ++i) {
        if (i == degreeDigits + 2)
            continue;
        const char c = field[i];
        // Blanks are allowed only from the minutes on, count as zero, and once one appears no
        // digit may follow. Trace of "4903.5 N": digits "490350", so degrees 49, minutes 03,
        // hundredths 50. A blank among the degrees falls to the last branch.
        if (c == ' ' && i >= degreeDigits) {
            ambiguous = true;
            digits += '0';
        } else if (isDigit(c) && !ambiguous) {
            digits += c;
        } else if (isDigit(c)) {
            return error(what + " has a digit after a blank: ambiguity blanks from the right");
        } else {
            return error(what + " has " + quoted(c) + " where a digit belongs");
        }
    }
    const int degrees = number(digits.substr(0, degreeDigits));
    const int minutes = number(digits.substr(degreeDigits, 2));
    const int hundredths = number(digits.substr(degreeDigits + 2, 2));
    if (minutes >= 60)
        return error(what + " minutes must be below 60");
    // The maximum is allowed only with nothing after it: "9000.00N" passes, "9000.01N" fails.
    if (degrees > maximum || (degrees == maximum && (minutes > 0 || hundredths > 0)))
        return error(what + " beyond " + std::to_string(maximum) + " degrees");
    return std::nullopt;
}

Problem checkSymbolCode(char code)
{
    if (code < '!' || code > '~')
        return error("symbol code " + quoted(code) + " is not a printable character");
    return std::nullopt;
}

// Compressed position: table, 4 base-91 latitude, 4 base-91 longitude, symbol code, 3 more.
Problem checkCompressedPosition(std::string_view text)
{
    // Layout: table at 0, latitude at 1 to 4, longitude at 5 to 8, symbol code at 9; the last
    // three bytes are not examined.
    if (text.size() < 13)
        return error("compressed position needs 13 characters");
    long base91[2] = { 0, 0 };
    for (size_t i = 1; i < 9; ++i) {
        if (text[i] < '!' || text[i] > '{')
            return error("compressed position has " + quoted(text[i]) + " in its coordinates");
        // (i - 1) / 4 selects latitude for bytes 1 to 4 and longitude for 5 to 8. Each byte minus
        // '!' is a base-91 digit from 0 to 90, since '{' is '!' + 90, so each value runs from 0 to
        // 91^4 - 1 = 68574960.
        base91[(i - 1) / 4] = base91[(i - 1) / 4] * 91 + (text[i] - '!');
    }
    // The value is never negative, so only the far end can fail: above 380926 × 180 = 68566680 the
    // latitude passes -90 ("!!!!" gives 90). Longitude likewise passes 180 above 190463 × 360, the
    // same 68566680.
    if (90.0 - double(base91[0]) / 380926.0 < -90.0)
        return error("latitude beyond 90 degrees");
    if (-180.0 + double(base91[1]) / 190463.0 > 180.0)
        return error("longitude beyond 180 degrees");
    return checkSymbolCode(text[9]);
}

// Seven characters: day, hour, minute and "z" (UTC) or "/" (local), or hour, minute, second
// and "h".
Problem checkTimestamp(std::string_view text)
{
    if (text.size() < 7 || !allDigits(text.substr(0, 6)))
        return error("needs a timestamp of 6 digits and z, / or h");
    const int a = number(text.substr(0, 2));
    const int b = number(text.substr(2, 2));
    const int c = number(text.substr(4, 2));
    bool valid = false;
    // The checks do not depend on the month, so day 31 passes for any month.
    if (text[6] == 'z' || text[6] == '/')
        valid = a >= 1 && a <= 31 && b <= 23 && c <= 59;
    else if (text[6] == 'h')
        valid = a <= 23 && b <= 59 && c <= 59;
    else
        return error("timestamp must end in z, / or h");
    if (!valid)
        return error("timestamp out of range");
    return std::nullopt;
}

} // namespace

Problem AprsFields::checkPosition(std::string_view text)
{
    if (text.empty())
        return error("position missing");
    const char first = text[0];
    // A digit or a blank as the first byte means uncompressed, though a leading blank is then
    // refused by checkCoordinate; "/", "\", A-Z and a-j mean a compressed position's table.
    if (!isDigit(first) && first != ' ') {
        const bool compressedTable
            = first == '/' || first == '\\' || isUpper(first) || (first >= 'a' && first <= 'j');
        if (!compressedTable)
            return error("latitude has " + quoted(first) + " where a digit belongs");
        return checkCompressedPosition(text);
    }
    // 19 bytes: 8 of latitude, 1 of table, 9 of longitude, 1 of symbol code; anything beyond is
    // comment and is not examined.
    if (text.size() < 19)
        return error("position needs latitude, symbol table, longitude and symbol code");
    if (auto p = checkCoordinate(text.substr(0, 8), 2, 90, "NS", "latitude"))
        return p;
    const char table = text[8];
    // Unlike the compressed form, the uncompressed table takes digits and has no lower-case
    // letters.
    if (table != '/' && table != '\\' && !isDigit(table) && !isUpper(table))
        return error("symbol table " + quoted(table) + " is not /, \\, 0-9 or A-Z");
    if (auto p = checkCoordinate(text.substr(9, 9), 3, 180, "EW", "longitude"))
        return p;
    return checkSymbolCode(text[18]);
}

Problem AprsFields::checkTimedPosition(std::string_view text)
{
    if (auto p = checkTimestamp(text))
        return p;
    // checkTimestamp has already made sure there are at least 7 bytes, so the position starts
    // right after the timestamp's 7 characters.
    return checkPosition(text.substr(7));
}
