// SPDX-License-Identifier: GPL-3.0-or-later
// The APRS beacon texts of the generator windows, with their checks in the order the windows
// report them.
#include "beacons/core/beacontexts.h"

#include "app/core/textfuncs.h"
#include "beacons/core/coordinates.h"

#include <algorithm>

namespace {

constexpr size_t symbolLength = 2;
constexpr size_t minObjectNameLength = 3;
constexpr size_t objectNameWidth = 9;
constexpr size_t bulletinIdentifierWidth = 9;
// Live object ("*") with a fixed timestamp: day 11, 11:11 UTC.
constexpr std::string_view objectLiveAndTimestamp = "*111111z";

struct Coordinates
{
    double latitude;
    double longitude;
};

// Both texts are read before anything else is looked at; the latitude first, so that a bad
// latitude is the one reported.
Coordinates readCoordinates(std::string_view latitudeText, std::string_view longitudeText)
{
    const double latitude = ParseCoordinate(NormaliseCoordinateText(latitudeText));
    const double longitude = ParseCoordinate(NormaliseCoordinateText(longitudeText));
    return { latitude, longitude };
}

// latitude field, symbol table character, longitude field, symbol code character
std::string positionFields(const Coordinates &at, std::string_view symbol)
{
    return FormatAprsLatitude(at.latitude) + symbol[0] + FormatAprsLongitude(at.longitude)
        + symbol[1];
}

// The two characters go to two places of the text, so each must be a single byte; and APRS
// symbols are printable ASCII. A letter such as "é" is two bytes in UTF-8: split, it would leave
// two halves of a character that no receiver could read.
bool isSymbol(std::string_view symbol)
{
    return symbol.size() == symbolLength
        && std::all_of(symbol.begin(), symbol.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

} // namespace

BeaconResult BuildPositionBeacon(const PositionBeaconInput &input)
{
    const Coordinates at = readCoordinates(input.latitude, input.longitude);
    if (!CoordinatesInRange(at.latitude, at.longitude))
        return BeaconResult::refused(invalidLatLongMessage);
    if (!isSymbol(input.symbol))
        return BeaconResult::refused(invalidSymbolMessage);
    return BeaconResult::generated("!" + positionFields(at, input.symbol) + input.comment);
}

BeaconResult BuildObjectBeacon(const ObjectBeaconInput &input)
{
    const Coordinates at = readCoordinates(input.latitude, input.longitude);
    if (input.name.size() < minObjectNameLength || input.name.size() > objectNameWidth)
        return BeaconResult::refused(invalidObjectNameMessage);
    if (!CoordinatesInRange(at.latitude, at.longitude))
        return BeaconResult::refused(invalidLatLongMessage);
    if (!isSymbol(input.symbol))
        return BeaconResult::refused(invalidSymbolMessage);
    return BeaconResult::generated(";"
        + PadRight(UpperAsciiLetters(input.name), objectNameWidth, ' ')
        + std::string(objectLiveAndTimestamp) + positionFields(at, input.symbol) + input.comment);
}

std::string BuildStatusBeacon(std::string_view comment)
{
    return ">" + std::string(comment);
}

std::string BuildBulletin(std::string_view identifier, std::string_view message)
{
    return ":" + PadRight(UpperAsciiLetters(identifier), bulletinIdentifierWidth, ' ') + ":"
        + std::string(message);
}

std::string GeneratorInputProblem(std::string_view label, std::string_view text, size_t maxLength)
{
    if (HasControlBytes(text))
        return std::string(label) + " takes no control characters";
    // One unit per character, two for one beyond the BMP; a stray byte shows as one character.
    size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1;
    }
    if (units > maxLength)
        return std::string(label) + " takes at most " + std::to_string(maxLength) + " characters";
    return {};
}

bool IsBulletinIdentifier(std::string_view identifier)
{
    return identifier.size() == 4 && UpperAsciiLetters(identifier.substr(0, 3)) == "BLN"
        && identifier[3] >= '0' && identifier[3] <= '9';
}
