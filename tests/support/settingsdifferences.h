// SPDX-License-Identifier: GPL-3.0-or-later
// Two settings values compared setting by setting and the differences printed, for the failure
// messages of the tests, the fuzz targets and the soak. Values are compared through the record
// layout's keys, so a new setting is compared without a change here.
#pragma once

#include "config/core/configrecord.h"

#include <string>

// One line per setting whose value differs, in the order of the record:
// key: "actual" instead of "expected". Empty when every setting is the same.
std::string SettingsDifferences(const DeviceSettings &actual, const DeviceSettings &expected);

// Fails the Qt test naming every setting that differs.
#define COMPARE_SETTINGS(actual, expected)                                                         \
    do {                                                                                           \
        const DeviceSettings actualValue_ = (actual);                                              \
        const DeviceSettings expectedValue_ = (expected);                                          \
        const std::string differences_ = SettingsDifferences(actualValue_, expectedValue_);        \
        QVERIFY2(differences_.empty(), ("\n" + differences_).c_str());                             \
        QVERIFY(actualValue_ == expectedValue_);                                                   \
    } while (false)
