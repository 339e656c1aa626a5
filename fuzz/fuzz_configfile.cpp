// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for opening a configuration file: the file's bytes are decoded leniently from
// base64, trimmed, parsed as a configuration record and applied to the main window's controls,
// as the open handler does. Whatever the bytes, the window must take the whole settings value
// or none of it, and settings it took must make a record of exactly 404 bytes that gives the
// same settings back, directly, through the window and through a saved file. The window keeps
// the bytes of every field the user does not touch, even those that are no UTF-8.
#include "app/core/apperror.h"
#include "app/core/textfuncs.h"
#include "app/gui/frmprincipal.h"
#include "config/core/configfiletext.h"
#include "config/core/configrecord.h"
#include "config/gui/settingsform.h"
#include "fuzz/fuzzsupport.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/settingsdifferences.h"
#include "tests/support/settingseverywheredifferent.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void broken(const char *property, std::string_view record, const std::string &detail)
{
    brokenProperty("configuration file", property, "record", record, detail);
}

// The start values and SettingsDifferingEverywhere() differ in every setting, so that a setting
// the parse failed to take from the record shows up as a difference between the two results.
DeviceSettings startValues()
{
    return DeviceSettings {};
}

bool isPath(std::string_view record)
{
    const RecordField &path = RecordLayout()[3];
    return record.size() >= path.position && record[path.position - 1] >= '0'
        && record[path.position - 1] <= '3';
}

std::string digitsOf(std::string_view text)
{
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

// What a round trip through a built record may change, and nothing else: the callsign and the
// blacklist are written in capitals, and the preamble keeps only its digits.
void checkRoundTrip(const DeviceSettings &before, const DeviceSettings &after,
    std::string_view record, const char *how)
{
    for (const RecordField &field : RecordLayout()) {
        if (field.kind == FieldKind::Constant)
            continue;
        const std::string a = GetSetting(before, field);
        const std::string b = GetSetting(after, field);
        const bool same = field.prep == FieldPrep::UpperCase ? EqualsIgnoringCase(a, b)
            : field.prep == FieldPrep::DigitsOnly
            ? std::stoll("0" + digitsOf(a)) == std::stoll("0" + digitsOf(b))
            : a == b;
        if (!same)
            broken(how, record,
                std::string(field.key) + " \"" + PrintableBytes(a) + "\" came back as \""
                    + PrintableBytes(b) + "\"");
    }
}

// The record of accepted settings: 404 bytes, parsed back to the same settings, and a fixed
// point from then on.
void checkRecordOf(const DeviceSettings &settings, std::string_view record)
{
    const std::string built = BuildRecord(settings);
    if (built.size() != RecordLength || !built.ends_with(RecordTrailer))
        broken("built record size", record, "built \"" + PrintableBytes(built) + "\"");
    const DeviceSettings again = ParseRecord(built, SettingsDifferingEverywhere());
    checkRoundTrip(settings, again, record, "parse of the built record");
    if (BuildRecord(again) != built)
        broken("built record is no fixed point", record, "built \"" + PrintableBytes(built) + "\"");
    // A saved file is the built record in base64; opening it must give that record back.
    const std::string reopened = RecordFromConfigFileText(ConfigFileText(built));
    if (reopened != built)
        broken("saved file does not reopen to its record", record,
            "saved \"" + PrintableBytes(built) + "\", reopened \"" + PrintableBytes(reopened)
                + "\"");
}

// The window: one main window for the whole run, showing the start values between inputs.
DeviceSettings windowStart;

void checkWindow(const std::string &record, const DeviceSettings *parsed, const std::string &error)
{
    try {
        ApplyConfigRecord(record);
    } catch (const AppError &e) {
        if (parsed)
            broken("window refused a record the parse took", record, e.what());
        if (e.what() != error)
            broken("window error text", record, e.what() + std::string(" / ") + error);
        if (ReadSettings() != windowStart)
            broken("refused record changed the window", record,
                SettingsDifferences(ReadSettings(), windowStart));
        return;
    }
    if (!parsed)
        broken("window took a record the parse refused", record, error);

    const DeviceSettings shown = ReadSettings();
    // What the window shows must be what the record holds; a text that was no UTF-8 is shown
    // with replacement characters, cut to its width.
    for (const RecordField &field : RecordLayout()) {
        if (field.kind == FieldKind::Constant)
            continue;
        const std::string want = GetSetting(*parsed, field);
        const std::string got = GetSetting(shown, field);
        // A text edit holds Unicode: bytes that are no UTF-8 cannot stay as they were, but what
        // it shows must still fit the field.
        const QByteArray wantBytes = QByteArray::fromStdString(want);
        const bool utf8 = QString::fromUtf8(wantBytes).toUtf8() == wantBytes;
        if (field.kind == FieldKind::Text && !utf8 ? got.size() > field.width : got != want)
            broken("window shows other settings than the record holds", record,
                std::string(field.key) + " \"" + PrintableBytes(got) + "\" instead of \""
                    + PrintableBytes(want) + "\"");
    }
    const std::string built = BuildConfigRecord();
    if (built.size() != RecordLength)
        broken("window's record size", record, "built \"" + PrintableBytes(built) + "\"");
    // Nothing was edited: the window's record is the record it was given, byte for byte, but
    // for callsign and blacklist letters, which any record built is given upper-cased.
    const std::string held = BuildRecord(*parsed, HeldRecord { record, *parsed, {} });
    if (built != held)
        broken("window changed the bytes of untouched fields", record,
            "built \"" + PrintableBytes(built) + "\", want \"" + PrintableBytes(held) + "\"");
    ApplyConfigRecord(built);
    checkRoundTrip(shown, ReadSettings(), record, "window round trip");
    const std::string again = BuildConfigRecord();
    if (again != built)
        broken("window's record changed on a round trip", record,
            "built \"" + PrintableBytes(built) + "\", then \"" + PrintableBytes(again) + "\"");
    ApplyConfigRecord(again);
    if (BuildConfigRecord() != again)
        broken(
            "window's record is no fixed point", record, "built \"" + PrintableBytes(again) + "\"");
    WriteSettings(startValues());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application and the window live for the whole run, as in the program, and go before
    // the leak check at exit, as they do when the program ends.
    static QApplication *application = new QApplication(*argc, *argv);
    static TfrmPrincipal *window = new TfrmPrincipal(NoSystemPorts());
    std::atexit([] {
        delete window;
        delete application;
    });
    WriteSettings(startValues());
    windowStart = ReadSettings();
    if (windowStart != startValues())
        broken("window cannot hold the start values", "",
            SettingsDifferences(windowStart, startValues()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string fileText(reinterpret_cast<const char *>(data), size);
    std::string record;
    try {
        record = RecordFromConfigFileText(fileText);
    } catch (const AppError &e) {
        if (std::string_view(e.what()) != "Invalid stream operation")
            broken("decoding error text", "", e.what());
        return 0;
    }
    // Trimmed at both ends, except that a whole record keeps the blanks it begins with.
    const bool wholeRecord = record.size() == RecordLength && record.ends_with(RecordTrailer);
    if (!record.empty()
        && ((!wholeRecord && (unsigned char)record.front() <= 32)
            || (unsigned char)record.back() <= 32))
        broken("decoded record not trimmed", record, "");

    // The same record over two different settings: all of it is taken, or none.
    const DeviceSettings first = startValues();
    const DeviceSettings second = SettingsDifferingEverywhere();
    std::string firstError, secondError;
    DeviceSettings fromFirst, fromSecond;
    try {
        fromFirst = ParseRecord(record, first);
    } catch (const AppError &e) {
        firstError = e.what();
    }
    try {
        fromSecond = ParseRecord(record, second);
    } catch (const AppError &e) {
        secondError = e.what();
    }
    if (firstError != secondError)
        broken("outcome depends on the settings before", record, firstError + " / " + secondError);
    if (!firstError.empty()) {
        // The message travels as a C string: control bytes of the cut text are escaped, so a NUL
        // cannot end it early and nothing raw reaches a dialog or a terminal.
        const bool controls = std::any_of(firstError.begin(), firstError.end(),
            [](char c) { return (unsigned char)c < 32 || c == 127; });
        if (firstError.front() != '"' || !firstError.ends_with("\" is an invalid integer")
            || controls)
            broken("conversion error text", record, firstError);
    } else {
        // A path digit without a list entry keeps the selection; nothing else may stay behind.
        if (!isPath(record)) {
            if (fromFirst.path != first.path || fromSecond.path != second.path)
                broken("unknown path digit changed the path", record, "");
            fromSecond.path = fromFirst.path;
        }
        if (fromFirst != fromSecond)
            broken("settings before showed through", record,
                SettingsDifferences(fromFirst, fromSecond));
        checkRecordOf(fromFirst, record);
    }

    checkWindow(record, firstError.empty() ? &fromFirst : nullptr, firstError);
    return 0;
}
