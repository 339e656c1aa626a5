// SPDX-License-Identifier: GPL-3.0-or-later
// Coordinate texts of the beacon generators: normalising what the user typed, reading it as a
// number, the range test and the APRS degrees-and-minutes fields (DDMM.hhN / DDDMM.hhE).
//
// Texts are UTF-8 byte strings; lengths and positions count bytes. The decimal separator is ","
// whatever the locale, and the last digit of the minutes depends on the exact floating-point
// steps, so none of this goes through the C library's locale-aware conversions.
#pragma once

#include <string>
#include <string_view>

// A copy of text with every byte equal to find replaced by replacement.
std::string ReplaceChar(std::string_view text, char find, char replacement);

// Removes every byte with a code of 0 to 32 from both ends, then turns every "." into ",".
// Applying it twice gives the same text as applying it once.
std::string NormaliseCoordinateText(std::string_view text);

// Reads a normalised coordinate text: optional sign, then "Inf"/"Nan" in any case, or a mantissa
// with "," as the separator (digits may be missing on either side) and an optional exponent
// ("e", optional sign, digits; a sign without digits means zero). The value is the exact decimal
// value rounded to nearest-even to 64 significant bits, then to nearest-even to a double.
// Throws AppError("\"<text>\" is an invalid float") for anything else.
double ParseCoordinate(std::string_view text);

// True when -90 <= latitude <= 90 and -180 <= longitude <= 180. The comparisons run in the order
// latitude > 90, latitude < -90, longitude > 180, longitude < -180 and stop at the first that
// holds; one that meets a not-a-number throws AppError("Invalid floating point operation").
bool CoordinatesInRange(double latitude, double longitude);

// The 8-character latitude field DDMM.hh plus "N" or "S", truncating at every step.
// The value must lie within -90..90 (std::out_of_range otherwise).
std::string FormatAprsLatitude(double latitude);

// The 9-character longitude field DDDMM.hh plus "E" or "W", truncating at every step.
// The value must lie within -180..180 (std::out_of_range otherwise).
std::string FormatAprsLongitude(double longitude);
