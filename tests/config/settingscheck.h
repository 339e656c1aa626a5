// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the configuration tests: the golden files, readable comparison of two settings
// values, and (from tests/support) a settings value that differs from the start values
// everywhere.
#pragma once

#include "config/core/configrecord.h"
#include "tests/support/settingseverywheredifferent.h"

#include <QFile>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

// A change to a settings value, as a column of a data table.
using SettingsEdit = std::function<void(DeviceSettings &)>;
Q_DECLARE_METATYPE(SettingsEdit)

inline std::string readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<cannot read " + path.toStdString() + ">";
    return file.readAll().toStdString();
}

inline std::string goldenFile(const char *name)
{
    return readBytes(QStringLiteral(VANTREL_TEST_DATA "/") + QString::fromLatin1(name));
}

inline DeviceSettings edited(const SettingsEdit &edit, DeviceSettings settings = {})
{
    if (edit)
        edit(settings);
    return settings;
}

// Names every setting whose value differs, with both values; empty when none does.
inline QString settingsDiff(const DeviceSettings &actual, const DeviceSettings &expected)
{
    QStringList lines;
    for (const RecordField &field : RecordLayout()) {
        if (field.kind == FieldKind::Constant)
            continue;
        const std::string a = GetSetting(actual, field);
        const std::string e = GetSetting(expected, field);
        if (a != e)
            lines << QStringLiteral("%1: \"%2\" instead of \"%3\"")
                         .arg(QString::fromUtf8(field.key.data(), field.key.size()),
                             QString::fromStdString(a), QString::fromStdString(e));
    }
    return lines.join(QLatin1Char('\n'));
}

#define COMPARE_SETTINGS(actual, expected)                                                         \
    do {                                                                                           \
        const DeviceSettings actualValue_ = (actual);                                              \
        const DeviceSettings expectedValue_ = (expected);                                          \
        QCOMPARE(settingsDiff(actualValue_, expectedValue_), QString());                           \
        QVERIFY(actualValue_ == expectedValue_);                                                   \
    } while (false)
