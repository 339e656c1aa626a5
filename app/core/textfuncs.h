// SPDX-License-Identifier: GPL-3.0-or-later
// Small byte-string helpers shared by the record, the port list, the beacon texts, the
// coordinates and the device exchange.
// Texts are UTF-8 byte strings; every width and length here counts bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits text at every delimiter. A leading delimiter gives an empty first piece, two in a row an
// empty piece between them, a trailing one no empty last piece. limit > 0 caps the number of
// pieces (the last takes the rest), limit < 0 gives nothing. Only the text before its first NUL
// is scanned.
std::vector<std::string> SplitByDelimiter(
    std::string_view text, std::string_view delimiter, int limit);

// Removes the spaces and control characters (every byte with a code of 32 or less) from both
// ends.
std::string TrimSpacesAndControls(std::string_view text);

// Upper-cases the letters a to z only; every other byte stays as it is. Letter case is ASCII
// case everywhere in the program: bytes of other UTF-8 characters are never touched.
std::string UpperAsciiLetters(std::string_view text);
// Lower-cases the letters A to Z only; every other byte stays as it is.
std::string LowerAsciiLetters(std::string_view text);

// Pads to width with fill, on the left or on the right. Never shortens.
std::string PadLeft(std::string_view text, size_t width, char fill);
std::string PadRight(std::string_view text, size_t width, char fill);

// Case-insensitive (a-z/A-Z only) search for needle in haystack.
bool ContainsIgnoringCase(std::string_view haystack, std::string_view needle);
// Case-insensitive (a-z/A-Z only) comparison of two whole texts.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// True for the control characters: bytes below 32, and 127.
bool IsControlByte(char c);
bool HasControlBytes(std::string_view text);

// The length of the UTF-8 character that starts at text[i] (1 to 4), or 0 when none does: a
// stray continuation byte, an overlong form, a surrogate or a character cut short.
size_t Utf8CharacterAt(std::string_view text, size_t i);

// The text with every control character written as \xNN (two lower-case hex digits), so that a
// message can show it whole: nothing is cut at a NUL and nothing reaches a terminal raw. The C1
// controls U+0080 to U+009F count as much as the C0 ones: their two UTF-8 bytes are written as
// \xc2\xNN, and a byte 0x80 to 0x9F that is no part of a UTF-8 character (a C1 control in a
// Latin-1 text) as \xNN. Other bytes stay as they are.
std::string EscapeControlBytes(std::string_view text);
// True for the UTF-8 form of a C1 control (U+0080 to U+009F) at text[i].
bool IsUtf8C1ControlAt(std::string_view text, size_t i);

// The word as a POSIX shell reads it back unchanged, for a command that a message suggests: a
// word of letters, digits and _@%+=:,./- stays as it is; any other in single quotes; one that
// holds control characters, C1 ones included, or bytes that are not UTF-8, in $'...' with those
// written as \xNN, so that neither the terminal nor the shell acts on them.
std::string ShellQuoted(std::string_view word);
