// SPDX-License-Identifier: GPL-3.0-or-later
// Byte-string helpers.
#include "app/core/textfuncs.h"

#include <algorithm>

std::vector<std::string> SplitByDelimiter(
    std::string_view text, std::string_view delimiter, int limit)
{
    std::vector<std::string> pieces;
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos)
        text = text.substr(0, nul);
    if (text.empty() || limit < 0)
        return pieces;
    if (delimiter.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    size_t pos = 0;
    while (pos < text.size()) {
        const bool lastAllowed = limit > 0 && int(pieces.size()) + 1 == limit;
        const size_t next = lastAllowed ? std::string_view::npos : text.find(delimiter, pos);
        if (next == std::string_view::npos) {
            pieces.emplace_back(text.substr(pos));
            pos = text.size();
        } else {
            pieces.emplace_back(text.substr(pos, next - pos));
            pos = next + delimiter.size();
        }
    }
    // A text that is only the delimiter ends the loop at once after the first cut; the piece
    // before it is the one empty piece.
    return pieces;
}

std::string TrimControl(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (end > begin && (unsigned char)text[end - 1] <= 32)
        --end;
    while (begin < end && (unsigned char)text[begin] <= 32)
        ++begin;
    return std::string(text.substr(begin, end - begin));
}

namespace {

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

char upperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

} // namespace

std::string UpperAsciiLetters(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), upperAscii);
    return out;
}

std::string LowerAsciiLetters(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
    return out;
}

std::string PadLeft(std::string_view text, size_t width, char fill)
{
    if (text.size() >= width)
        return std::string(text);
    return std::string(width - text.size(), fill) + std::string(text);
}

std::string PadRight(std::string_view text, size_t width, char fill)
{
    std::string out(text);
    if (out.size() < width)
        out.append(width - out.size(), fill);
    return out;
}

bool ContainsIgnoringCase(std::string_view haystack, std::string_view needle)
{
    auto it = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
        [](char a, char b) { return lowerAscii(a) == lowerAscii(b); });
    return needle.empty() || it != haystack.end();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

bool IsControlByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 32 || byte == 127;
}

bool HasControlBytes(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), IsControlByte);
}

std::string EscapeControlBytes(std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (!IsControlByte(c)) {
            out += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += hex[byte >> 4];
        out += hex[byte & 15];
    }
    return out;
}
