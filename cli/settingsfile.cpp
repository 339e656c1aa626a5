// Loading, saving and changing settings for the vantrel-cli file and device commands.
#include "cli/settingsfile.h"

#include "app/qtbytes.h"
#include "app/receivebuffer.h"
#include "cli/clisupport.h"
#include "config/configfiletext.h"

#include <QFile>
#include <QFileInfo>

namespace {

std::string fileSystemName(const QString &name)
{
    return QFile::encodeName(name).toStdString();
}

} // namespace

DeviceSettings loadSettingsFile(const QString &name)
{
    if (!QFileInfo(name).isFile())
        throw FailureError("No such file \"" + BytesFromQString(name) + "\"");
    try {
        ReceiveBuffer buffer;
        buffer.loadFromFile(fileSystemName(name));
        return ParseRecord(RecordFromConfigFileText(buffer.text()), DeviceSettings {});
    } catch (const AppError &e) {
        throw FailureError(e.what());
    }
}

void saveSettingsFile(const QString &name, const DeviceSettings &settings)
{
    ReceiveBuffer buffer;
    buffer.setText(ConfigFileText(BuildRecord(settings)));
    try {
        buffer.saveToFile(fileSystemName(name));
    } catch (const AppError &e) {
        throw FailureError(e.what());
    }
}

void applySetting(DeviceSettings &settings, const std::string &key, const std::string &value)
{
    const RecordField *field = FindSetting(key);
    if (!field || field->kind == FieldKind::Constant)
        throw AppError("unknown setting \"" + key + "\"");
    SetSetting(settings, *field, value);
}
