// SPDX-License-Identifier: GPL-3.0-or-later
// The widget side of the settings: every control is found by the name the record layout gives,
// and its value moved to or from the plain settings value. Texts cross the widget edge as UTF-8,
// through app/qtbytes.h. A text edit cannot hold bytes that are not UTF-8, nor show control
// characters, so each text edit remembers the bytes it was given and what it showed for them:
// while the user leaves it as it was, those bytes go out again unchanged.
#include "config/gui/settingsform.h"

#include "app/device/qtbytes.h"
#include "app/gui/frmprincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QValidator>
#include <stdexcept>

namespace {

// Dynamic properties of a text edit: the bytes last written into it, and its text just after.
constexpr const char *writtenBytesProperty = "vantrelWrittenBytes";
constexpr const char *writtenTextProperty = "vantrelWrittenText";

bool isControl(QChar c)
{
    return c.unicode() < 32 || c.unicode() == 127;
}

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

// Drops control characters from what is typed or pasted (a line break would end the device's
// reply line early), then refuses any edit after which the text would take more than a number
// of UTF-8 bytes. The edit's character limit counts UTF-16 units and may cut a pasted character
// in half; half a character is refused as well.
class Utf8ByteLimit : public QValidator
{
public:
    Utf8ByteLimit(qsizetype bytes, QObject *parent)
        : QValidator(parent)
        , m_bytes(bytes)
    {
    }

    State validate(QString &input, int &cursor) const override
    {
        for (qsizetype i = input.size(); i-- > 0;) {
            if (!isControl(input.at(i)))
                continue;
            input.remove(i, 1);
            if (i < cursor)
                --cursor;
        }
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

// The text's bytes: those it was given, while it still shows what it showed then.
std::string textBytes(const QLineEdit *edit)
{
    const QString text = edit->text();
    const QVariant written = edit->property(writtenTextProperty);
    if (written.isValid() && written.toString() == text)
        return edit->property(writtenBytesProperty).toByteArray().toStdString();
    return BytesFromQString(text);
}

void writeText(QLineEdit *edit, const std::string &bytes, size_t width)
{
    edit->setText(fitToBytes(QStringFromBytes(bytes), qsizetype(width)));
    edit->setCursorPosition(0); // a long beacon text shows its beginning
    edit->setProperty(writtenBytesProperty, QByteArray::fromStdString(bytes));
    edit->setProperty(writtenTextProperty, edit->text());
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
            *std::get<std::string *>(ref) = textBytes(controlOf<QLineEdit>(field));
            break;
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
        case FieldKind::Text:
            writeText(controlOf<QLineEdit>(field), *std::get<std::string *>(ref), field.width);
            break;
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
    frmPrincipal->heldRecord = HeldRecord {};
}

std::string BuildConfigRecord()
{
    return BuildRecord(ReadSettings(), frmPrincipal->heldRecord);
}

void ApplyConfigRecord(const std::string &record)
{
    // ParseRecord throws before anything is stored, so a bad record changes no control.
    WriteSettings(ParseRecord(record, ReadSettings()));
    // What the controls hold now, as the baseline: a setting still equal to it, whose control
    // nobody touched, keeps the record's bytes.
    frmPrincipal->heldRecord = HeldRecord { record, ReadSettings(), {} };
}

void TrackSettingChanges()
{
    TfrmPrincipal *window = frmPrincipal;
    for (const RecordField &field : RecordLayout()) {
        const auto release = [window, &field] { ReleaseField(window->heldRecord, field); };
        switch (field.kind) {
        case FieldKind::Text:
        case FieldKind::Number:
            QObject::connect(controlOf<QLineEdit>(field), &QLineEdit::textChanged, window, release);
            break;
        case FieldKind::Flag:
            QObject::connect(controlOf<QCheckBox>(field), &QCheckBox::toggled, window, release);
            break;
        case FieldKind::Index:
            QObject::connect(controlOf<QComboBox>(field), &QComboBox::activated, window, release);
            QObject::connect(
                controlOf<QComboBox>(field), &QComboBox::currentIndexChanged, window, release);
            break;
        case FieldKind::Constant:
            break;
        }
    }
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
