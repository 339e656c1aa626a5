// SPDX-License-Identifier: GPL-3.0-or-later
// Loading, saving and changing settings for the vantrel-cli file and device commands.
#include "cli/settingsfile.h"

#include "app/core/filestore.h"
#include "cli/clisupport.h"
#include "config/core/configfiletext.h"

#include <unistd.h>

// NothingAt is checked first so that a missing file gets a message naming it. Read errors and
// errors in pulling the record out of the text both become FailureError.
std::string loadRecordFile(const std::string &name)
{
    if (NothingAt(name))
        throw FailureError("No such file \"" + name + "\"");
    std::string text;
    try {
        text = LoadBytesFromFile(name);
    } catch (const AppError &e) {
        throw FailureError(e.what());
    }
    // RecordFromConfigFileText takes the record out of the file's text; that is the part
    // HoldRecord and ParseRecord then read.
    try {
        return RecordFromConfigFileText(text);
    } catch (const AppError &e) {
        // Nothing to decode: the reason alone would not say which file of several it was.
        throw FailureError(name + ": " + e.what());
    }
}

// Parses the record over the start values. A conversion error is reported as "name: key: reason",
// and any other AppError keeps its own message.
HeldRecord loadHeldFile(const std::string &name)
{
    const std::string record = loadRecordFile(name);
    try {
        return HoldRecord(record, DeviceSettings {});
    } catch (const SettingConversionError &e) {
        throw FailureError(name + ": " + e.key() + ": " + e.what());
    } catch (const AppError &e) {
        throw FailureError(e.what());
    }
}

DeviceSettings loadSettingsFile(const std::string &name)
{
    return loadHeldFile(name).settings;
}

void saveSettingsFile(const std::string &name, const DeviceSettings &settings,
    const HeldRecord &held, std::ostream &standardOutput)
{
    saveRecordFile(name, BuildRecord(settings, held), standardOutput);
}

// ConfigFileText wraps the record as file text. The name "-" writes to the given stream rather
// than to a file called "-".
void saveRecordFile(const std::string &name, std::string_view record, std::ostream &standardOutput)
{
    const std::string text = ConfigFileText(record);
    if (name == "-") {
        standardOutput << text;
        return;
    }
    try {
        SaveBytesToFile(name, text);
    } catch (const AppError &e) {
        throw FailureError(e.what());
    }
}

// A named file is read whole. Standard input is read through ReadBoundedInput, where TooLarge
// gives the size message and any other result that is not Ok is reported as unreadable.
std::string readInput(const std::string &name)
{
    if (name != "-") {
        try {
            return LoadBytesFromFile(name);
        } catch (const AppError &e) {
            throw FailureError(e.what());
        }
    }
    std::string bytes;
    const InputRead read = ReadBoundedInput(STDIN_FILENO, bytes);
    if (read == InputRead::TooLarge)
        throw FailureError("standard input: larger than 1 MiB");
    if (read != InputRead::Ok)
        throw FailureError("standard input: cannot be read");
    return bytes;
}

// Constant fields count as unknown here as well, so neither set nor applySetting can change them.
const RecordField &settingField(const std::string &key)
{
    const RecordField *field = FindSetting(key);
    if (!field || field->kind == FieldKind::Constant)
        throw AppError("unknown setting \"" + key + "\"");
    return *field;
}

void applySetting(
    DeviceSettings &settings, HeldRecord &held, const std::string &key, const std::string &value)
{
    const RecordField &field = settingField(key);
    // ReleaseField runs only after SetSetting succeeds, so a rejected value leaves the field's
    // held bytes in place.
    SetSetting(settings, field, value);
    ReleaseField(held, field);
}
