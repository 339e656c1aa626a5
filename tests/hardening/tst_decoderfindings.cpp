// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets found in the file and device decoders, kept as table rows through the
// real handlers: a configuration saved and opened again comes back as it was. (The files they
// found to be refused whole are rows of the configuration file tests' table of refused files.)
#include "app/core/base64.h"
#include "app/gui/frmprincipal.h"
#include "config/core/configrecord.h"
#include "config/gui/settingsform.h"
#include "tests/support/goldenfiles.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/settingsedit.h"
#include "tests/support/settingseverywheredifferent.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

const QString loaded = QStringLiteral("Settings loaded successfully!");
const QString saved = QStringLiteral("Settings saved successfully!");

} // namespace

class TestDecoderFindings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savedSettingsOpenAgain_data();
    void savedSettingsOpenAgain();

private:
    QString writeFile(const QByteArray &bytes)
    {
        const QString name = m_fixture->path(QStringLiteral("found.cfg"));
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(bytes) != bytes.size())
            return QString();
        return name;
    }
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestDecoderFindings::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(m_fixture->isValid());
}

void TestDecoderFindings::cleanup()
{
    m_fixture.reset();
}

void TestDecoderFindings::savedSettingsOpenAgain_data()
{
    // A setting as the window holds it, after typing or after opening a file; saving it and
    // opening the file again must give the same window back, every field in its place. Opening
    // trims the texts of their blanks, as reading any record does (reopenedAs).
    QTest::addColumn<SettingsEdit>("edit");
    QTest::addColumn<QByteArray>("openedFirst");
    QTest::addColumn<SettingsEdit>("reopenedAs");
    QTest::newRow("start values") << SettingsEdit() << QByteArray() << SettingsEdit();
    QTest::newRow("empty callsign") << SettingsEdit([](DeviceSettings &s) { s.callsign.clear(); })
                                    << QByteArray() << SettingsEdit();
    QTest::newRow("callsign typed with a leading space")
        << SettingsEdit([](DeviceSettings &s) { s.callsign = " AB1CD"; }) << QByteArray()
        << SettingsEdit([](DeviceSettings &s) { s.callsign = "AB1CD"; });
    // Bytes that are no UTF-8 become replacement characters of three bytes each; cut to the
    // field's 80 bytes, the text ends on the control byte 0x18, which the next open trims.
    std::string record = GoldenFile("start-values.record");
    const std::string odd = std::string(26, '\x80') + '\x18' + std::string(9, '\x80');
    record.replace(149, odd.size(), odd);
    QTest::newRow("beacon text of bytes that are no UTF-8")
        << SettingsEdit() << QByteArray::fromStdString(EncodeBase64Text(record)) << SettingsEdit();
}

void TestDecoderFindings::savedSettingsOpenAgain()
{
    QFETCH(SettingsEdit, edit);
    QFETCH(QByteArray, openedFirst);
    QFETCH(SettingsEdit, reopenedAs);
    ScriptedPrompts &prompts = m_fixture->prompts();
    if (!openedFirst.isEmpty()) {
        m_fixture->open(writeFile(openedFirst));
        QCOMPARE(prompts.messages, QStringList { loaded });
    } else {
        DeviceSettings settings;
        if (edit)
            edit(settings);
        WriteSettings(settings);
    }
    DeviceSettings expected = ReadSettings();
    if (reopenedAs)
        reopenedAs(expected);

    const QString name = m_fixture->path(QStringLiteral("again.cfg"));
    m_fixture->save(name);
    WriteSettings(SettingsDifferingEverywhere());
    m_fixture->open(name);

    const bool reopened = prompts.errors.isEmpty()
        && prompts.messages.mid(prompts.messages.size() - 2) == QStringList({ saved, loaded })
        && ReadSettings() == expected;
    QVERIFY2(reopened,
        qPrintable(
            QStringLiteral("messages: %1; error: %2")
                .arg(prompts.messages.join(QStringLiteral(" | ")), prompts.lastErrorMessage())));
}

QTEST_MAIN(TestDecoderFindings)
#include "tst_decoderfindings.moc"
