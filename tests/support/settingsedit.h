// SPDX-License-Identifier: GPL-3.0-or-later
// A change to a settings value, as a column of a data table: a row says how its settings differ
// from a base instead of spelling out all of them.
#pragma once

#include "config/core/configrecord.h"

#include <QMetaType>
#include <functional>

using SettingsEdit = std::function<void(DeviceSettings &)>;
Q_DECLARE_METATYPE(SettingsEdit)

// settings with the edit made (unchanged for an empty edit).
inline DeviceSettings Edited(const SettingsEdit &edit, DeviceSettings settings = {})
{
    if (edit)
        edit(settings);
    return settings;
}
