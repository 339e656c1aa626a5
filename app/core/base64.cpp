// SPDX-License-Identifier: GPL-3.0-or-later
// Base64 text functions. QByteArray's decoder is lenient in other ways than the files we read
// were written for, so both directions are done here by hand.
#include "app/core/base64.h"

#include "app/core/apperror.h"

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

std::string EncodeBase64Text(std::string_view text)
{
    std::string out;
    out.reserve((text.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= text.size(); i += 3) {
        const unsigned v = (unsigned char)text[i] << 16 | (unsigned char)text[i + 1] << 8
            | (unsigned char)text[i + 2];
        out += alphabet[v >> 18 & 63];
        out += alphabet[v >> 12 & 63];
        out += alphabet[v >> 6 & 63];
        out += alphabet[v & 63];
    }
    const size_t rest = text.size() - i;
    if (rest == 1) {
        const unsigned v = (unsigned char)text[i] << 16;
        out += alphabet[v >> 18 & 63];
        out += alphabet[v >> 12 & 63];
        out += "==";
    } else if (rest == 2) {
        const unsigned v = (unsigned char)text[i] << 16 | (unsigned char)text[i + 1] << 8;
        out += alphabet[v >> 18 & 63];
        out += alphabet[v >> 12 & 63];
        out += alphabet[v >> 6 & 63];
        out += '=';
    }
    return out;
}

std::string DecodeBase64Text(std::string_view text)
{
    std::string out;
    unsigned group = 0; // sextets collected, most significant first
    int count = 0; // characters in the current group
    for (unsigned char c : text) {
        if (c == '=') {
            // Padding in the third place leaves one byte, in the fourth two; earlier, nothing.
            if (count == 2)
                out += char(group >> 4 & 0xFF);
            else if (count == 3) {
                out += char(group >> 10 & 0xFF);
                out += char(group >> 2 & 0xFF);
            }
            break;
        }
        const int v = sextet(c);
        if (v < 0)
            continue;
        group = group << 6 | unsigned(v);
        if (++count == 4) {
            out += char(group >> 16 & 0xFF);
            out += char(group >> 8 & 0xFF);
            out += char(group & 0xFF);
            group = 0;
            count = 0;
        }
    }
    if (out.empty())
        throw AppError("Invalid stream operation");
    return out;
}
