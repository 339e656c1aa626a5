// SPDX-License-Identifier: GPL-3.0-or-later
// The program's fixed texts, kept base64-encoded and decoded with DecodeBase64Text when used.
#pragma once

namespace FixedTexts {

// "Digipeater APRS Vantrel v2.0"
inline constexpr const char *title = "RGlnaXBlYXRlciBBUFJTIFZhbnRyZWwgdjIuMA==";

// Two lines joined by CR LF: where to look for updates, and who wrote the program.
inline constexpr const char *credits
    = "VklTSVQgV1dXLkVYQU1QTEUuT1JHL1ZBTlRSRUwgRk9SIFVQREFURVMNCkRldmVsb3BlcjogSi4gVmFudHJlbCwg"
      "S1ZFTE0gLSB3d3cuZXhhbXBsZS5vcmcva3ZlbG0=";

// The maker's web site: "https://www.example.org/vantrel"
inline constexpr const char *makerWebAddress = "aHR0cHM6Ly93d3cuZXhhbXBsZS5vcmcvdmFudHJlbA==";

// The APRS protocol reference document: "https://www.example.org/aprs/APRS101.pdf"
inline constexpr const char *aprsReferenceAddress
    = "aHR0cHM6Ly93d3cuZXhhbXBsZS5vcmcvYXBycy9BUFJTMTAxLnBkZg==";

} // namespace FixedTexts
