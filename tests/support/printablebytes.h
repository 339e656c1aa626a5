// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes shown readably in a failure message, whatever they are.
#pragma once

#include <string>
#include <string_view>

// Bytes as a C-like literal: printable ASCII as it is, everything else as \xhh.
std::string PrintableBytes(std::string_view bytes);
