// SPDX-License-Identifier: GPL-3.0-or-later
// Byte-string helpers.
#include "app/core/textfuncs.h"

#include <algorithm>

std::vector<std::string> SplitByDelimiter(
    std::string_view text, std::string_view delimiter, int limit)
{
    std::vector<std::string> pieces;
    // Cutting at the first NUL also shortens text for the empty test below, so "\0a" counts as
    // empty and gives no pieces.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos)
        text = text.substr(0, nul);
    if (text.empty() || limit < 0)
        return pieces;
    // An empty delimiter would be found at every position and pos would never advance, so the
    // whole text becomes the one piece.
    if (delimiter.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    size_t pos = 0;
    while (pos < text.size()) {
        // True when this piece is the last one limit allows. With limit 2, "a,b,c" first gives
        // "a"; then 1 + 1 == 2, so the rest, "b,c", is taken whole.
        const bool lastAllowed = limit > 0 && int(pieces.size()) + 1 == limit;
        const size_t next = lastAllowed ? std::string_view::npos : text.find(delimiter, pos);
        if (next == std::string_view::npos) {
            pieces.emplace_back(text.substr(pos));
            pos = text.size();
        } else {
            pieces.emplace_back(text.substr(pos, next - pos));
            // A delimiter at the very end leaves pos equal to text.size(), so the loop stops
            // without an empty last piece: "a," gives only "a".
            pos = next + delimiter.size();
        }
    }
    // A text that is only the delimiter ends the loop at once after the first cut; the piece
    // before it is the one empty piece.
    return pieces;
}

std::string TrimSpacesAndControls(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    // The end is trimmed first, so a text made only of such bytes gives "". The cast keeps bytes
    // 0x80 and above, which a signed char would make negative, out of the trim. DEL (127) is kept
    // as well.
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
    // Example: "7" with width 3 and fill '0' gives "007".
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
    // std::search finds an empty needle at begin(), and begin() is end() for an empty haystack.
    // The first test therefore makes an empty needle match every haystack, the empty one included.
    return needle.empty() || it != haystack.end();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The four-iterator std::equal also compares the lengths, so "ab" and "ABC" differ.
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

size_t Utf8CharacterAt(std::string_view text, size_t i)
{
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    // i must lie inside text, because text[i] is read without a check.
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    // The first continuation byte's range depends on the lead; it rules out overlong forms,
    // surrogates and code points above U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    size_t length = 0;
    // Leads 0x80 to 0xC1 and 0xF5 to 0xFF fall to the last branch. These are stray continuation
    // bytes, overlong two-byte forms and leads above the range, and each gives 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is checked before any following byte is read. Example: for E2 82 AC the lead
    // gives 3, 82 lies in 0x80 to 0xBF and AC is a continuation byte, so 3 is returned.
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return length;
}

bool IsUtf8C1ControlAt(std::string_view text, size_t i)
{
    return i + 1 < text.size() && static_cast<unsigned char>(text[i]) == 0xC2
        && static_cast<unsigned char>(text[i + 1]) <= 0x9F
        && static_cast<unsigned char>(text[i + 1]) >= 0x80;
}

std::string EscapeControlBytes(std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    const auto escape = [&](char c) {
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += hex[byte >> 4];
        out += hex[byte & 15];
    };
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // This is tested before the character length, because C2 85 is a valid two-byte character
        // that would otherwise be copied whole.
        if (IsUtf8C1ControlAt(text, i)) {
            escape(text[i]);
            escape(text[i + 1]);
            i += 2;
            continue;
        }
        const size_t length = Utf8CharacterAt(text, i);
        // A byte 0x80 to 0x9F inside a valid character is a continuation byte and is copied with
        // it below; only a stray one is escaped. Example: 0x1B gives hex[1] and hex[11], which is
        // "\x1b".
        if (IsControlByte(text[i]) || (length == 0 && byte >= 0x80 && byte <= 0x9F)) {
            escape(text[i++]);
            continue;
        }
        // A byte 0xA0 or above that starts no valid character is copied alone and unescaped.
        const size_t keep = length == 0 ? 1 : length;
        out.append(text.substr(i, keep));
        i += keep;
    }
    return out;
}

std::string ShellQuoted(std::string_view word)
{
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || std::string_view("_@%+=:,./-").find(c) != std::string_view::npos;
    };
    if (!word.empty() && std::all_of(word.begin(), word.end(), plain))
        return std::string(word);
    const std::string escaped = EscapeControlBytes(word);
    // Each escape turns one byte into four, so a longer result means a control byte was found.
    // After that, any byte that starts no valid character also selects the $'...' form.
    bool raw = escaped.size() != word.size();
    for (size_t i = 0; i < word.size() && !raw;) {
        const size_t length = Utf8CharacterAt(word, i);
        raw = length == 0;
        i += length;
    }
    if (!raw) {
        // Inside single quotes only the quote itself is special. It is closed, written as \' and
        // reopened, so "it's" becomes 'it'\''s'. An empty word is not plain and becomes ''.
        std::string quoted = "'";
        for (const char c : word)
            quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return quoted + "'";
    }
    // In $'...' a backslash starts an escape: those of the word itself and its quotes are
    // escaped, then every byte a terminal must not see is written as \xNN.
    std::string quoted = "$'";
    for (size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '\'') {
            quoted += '\\';
            quoted += c;
        } else if (IsControlByte(c) || byte >= 0x80) {
            static constexpr char hex[] = "0123456789abcdef";
            const size_t length = byte >= 0x80 ? Utf8CharacterAt(word, i) : 0;
            // Utf8CharacterAt gives 1 only below 0x80, so here length is 0, 2, 3 or 4. A C1
            // control's C2 is written as \xc2 here. Its second byte then starts no character and
            // is written as \xNN on the next pass. Example: a, tab, b gives $'a\x09b'.
            if (length > 1 && !IsUtf8C1ControlAt(word, i)) {
                quoted.append(word.substr(i, length)); // a UTF-8 character: kept
                // This adds one less than the length, because the loop's ++i adds the last byte.
                i += length - 1;
                continue;
            }
            quoted += "\\x";
            quoted += hex[byte >> 4];
            quoted += hex[byte & 15];
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}
