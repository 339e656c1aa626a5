// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the windows are laid out for. Their geometry is fixed, in pixels, and designed around
// "Sans" (DejaVu Sans on Debian) at 11 pixels and Arial (Liberation Sans there, which has Arial's
// metrics) for the titles: every system must give the same text widths, or text is clipped.
// Linux takes them from the system (programfonts_linux.cpp); Windows has no DejaVu Sans, so the
// program carries it and loads it (programfonts_windows.cpp).
#pragma once

// Chooses how the platform draws text, so that it draws it as Linux does; on Linux, starts
// loading the system's font configuration. Call before the application object is made.
void PrepareTextRendering();
// Makes "Sans" and "Arial" resolve to those faces. Call once the application object exists.
void InstallProgramFonts();
