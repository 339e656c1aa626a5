// SPDX-License-Identifier: GPL-3.0-or-later
// Moves the device settings between the main window's controls and a DeviceSettings value, and
// the two record operations built on that: the record the controls describe, and a record
// applied to the controls. Also keeps the text edits within their record fields' byte widths.
#pragma once

#include "config/core/configrecord.h"

#include <string>

// The settings as the controls of frmPrincipal hold them. A text edit that still shows what
// WriteSettings put there gives the bytes it was given (which may be no UTF-8, or hold control
// characters the edit does not show); an edited one gives its text in UTF-8.
DeviceSettings ReadSettings();
// Shows the settings in the controls of frmPrincipal. A text is cut, at a character boundary, to
// its field's width in UTF-8 bytes; a path for which the list has no entry leaves the selection.
// No record is held afterwards: every setting is built from its control.
void WriteSettings(const DeviceSettings &settings);

// The configuration record of the current settings; always RecordLength bytes. A setting whose
// control the user has not changed since the last ApplyConfigRecord goes out as that record held
// it: a path digit the list has no entry for, a flag byte other than 0 or 1, a leading zero or
// blank. Callsign and blacklist letters are upper-cased all the same.
std::string BuildConfigRecord();
// Applies a configuration record to the controls and holds it (frmPrincipal->heldRecord). On a
// conversion error nothing changes and the error is raised again.
void ApplyConfigRecord(const std::string &record);

// Lets go of a setting's held bytes as soon as the user changes its control: an edit's text, a
// check box, a pick from the path list (even of the entry it showed).
void TrackSettingChanges();

// Limits the callsign, blacklist and beacon text edits to their fields' widths in UTF-8 bytes:
// an edit (typing, pasting) that would exceed the width is refused. Control characters typed or
// pasted are dropped. The character limits of the
// edits stay as designed.
void LimitSettingEdits();
