// SPDX-License-Identifier: GPL-3.0-or-later
// Base64 for texts: strict writing, lenient reading. Used for the configuration file and for the
// fixed texts (title, credits, web addresses) that the program keeps encoded.
#pragma once

#include <string>
#include <string_view>

// Standard base64 (RFC 4648 alphabet, "=" padding, no line breaks).
std::string EncodeBase64Text(std::string_view text);

// Lenient base64: every byte outside the alphabet and "=" is skipped, the first "=" ends the data,
// an incomplete last group without "=" gives nothing. Throws AppError("Invalid stream operation")
// when no byte at all results.
std::string DecodeBase64Text(std::string_view text);
