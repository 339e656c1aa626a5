// The widget side of the settings: every control is found by the name the record layout gives,
// and its value moved to or from the plain settings value. Texts cross the widget edge as UTF-8,
// through app/qtbytes.h.
#include "config/settingsform.h"

#include "app/frmprincipal.h"
#include "app/qtbytes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QValidator>
#include <stdexcept>

namespace {

// Drops whole characters from the end until the UTF-8 form fits width bytes. Bytes that are not
// UTF-8 arrive as replacement characters, which take three bytes each, so this is needed even
// for a text that was within its width in the record.
QString fitToBytes(QString text, qsizetype width)
{
    bool cut = false;
    while (qsizetype(BytesFromQString(text).size()) > width) {
        const qsizetype n = text.size();
        const bool pair
            = n >= 2 && text.at(n - 1).isLowSurrogate() && text.at(n - 2).isHighSurrogate();
        text.chop(pair ? 2 : 1);
        cut = true;
    }
    // A cut may leave blanks or control characters at the end, which the field drops when it is
    // read back; drop them now, so that saving and opening again gives the same window.
    while (cut && !text.isEmpty() && text.back().unicode() <= 32)
        text.chop(1);
    return text;
}

// Refuses any edit after which the text would take more than a number of UTF-8 bytes. The edit's
// character limit counts UTF-16 units and may cut a pasted character in half; half a character
// is refused as well.
class Utf8ByteLimit : public QValidator
{
public:
    Utf8ByteLimit(qsizetype bytes, QObject *parent)
        : QValidator(parent)
        , m_bytes(bytes)
    {
    }

    State validate(QString &input, int &) const override
    {
        const bool whole = QStringView(input).isValidUtf16();
        return whole && qsizetype(BytesFromQString(input).size()) <= m_bytes ? Acceptable : Invalid;
    }

private:
    qsizetype m_bytes;
};

template <typename Control> Control *controlOf(const RecordField &field)
{
    auto *control = frmPrincipal->findChild<Control *>(QStringFromBytes(field.control));
    if (!control)
        throw std::logic_error("the main window has no control " + std::string(field.control));
    return control;
}

} // namespace

DeviceSettings ReadSettings()
{
    DeviceSettings settings;
    for (const RecordField &field : RecordLayout()) {
        if (field.kind == FieldKind::Constant)
            continue;
        const SettingRef ref = field.ref(settings);
        switch (field.kind) {
        case FieldKind::Text:
        case FieldKind::Number:
            *std::get<std::string *>(ref) = BytesFromQString(controlOf<QLineEdit>(field)->text());
            break;
        case FieldKind::Flag:
            *std::get<bool *>(ref) = controlOf<QCheckBox>(field)->isChecked();
            break;
        case FieldKind::Index:
            *std::get<int *>(ref) = controlOf<QComboBox>(field)->currentIndex();
            break;
        case FieldKind::Constant:
            break;
        }
    }
    return settings;
}

void WriteSettings(const DeviceSettings &settings)
{
    DeviceSettings values = settings; // the accessors point into a value they may write
    for (const RecordField &field : RecordLayout()) {
        if (field.kind == FieldKind::Constant)
            continue;
        const SettingRef ref = field.ref(values);
        switch (field.kind) {
        case FieldKind::Text: {
            auto *edit = controlOf<QLineEdit>(field);
            edit->setText(fitToBytes(
                QStringFromBytes(*std::get<std::string *>(ref)), qsizetype(field.width)));
            edit->setCursorPosition(0); // a long beacon text shows its beginning
            break;
        }
        case FieldKind::Number:
            controlOf<QLineEdit>(field)->setText(QStringFromBytes(*std::get<std::string *>(ref)));
            break;
        case FieldKind::Flag:
            controlOf<QCheckBox>(field)->setChecked(*std::get<bool *>(ref));
            break;
        case FieldKind::Index: {
            auto *list = controlOf<QComboBox>(field);
            if (const int index = *std::get<int *>(ref); index >= 0 && index < list->count())
                list->setCurrentIndex(index);
            break;
        }
        case FieldKind::Constant:
            break;
        }
    }
}

std::string BuildConfigRecord()
{
    return BuildRecord(ReadSettings());
}

void ApplyConfigRecord(const std::string &record)
{
    // ParseRecord throws before anything is stored, so a bad record changes no control.
    WriteSettings(ParseRecord(record, ReadSettings()));
}

void LimitSettingEdits()
{
    for (const RecordField &field : RecordLayout()) {
        if (field.kind != FieldKind::Text)
            continue;
        auto *edit = controlOf<QLineEdit>(field);
        edit->setValidator(new Utf8ByteLimit(qsizetype(field.width), edit));
    }
}
