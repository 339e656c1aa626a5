// SPDX-License-Identifier: GPL-3.0-or-later
// The settings in the main window: moving them between controls and value, building and applying
// records through the controls, and the byte limits of the text edits.
#include "app/core/apperror.h"
#include "app/gui/frmprincipal.h"
#include "app/gui/updown.h"
#include "config/gui/settingsform.h"
#include "tests/support/goldenfiles.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/settingsdifferences.h"
#include "tests/support/settingsedit.h"
#include "tests/support/settingseverywheredifferent.h"
#include "tests/support/typing.h"

#include <QClipboard>
#include <QtTest>

class TestConfigSettingsForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startWindowGivesStartRecord();
    void writeThenRead();
    void applyShowsRecordInControls();
    void applyRefusedChangesNothing_data();
    void applyRefusedChangesNothing();
    void spinnerSeparatorLeavesRecord();
    void editsStayWithinBytes_data();
    void editsStayWithinBytes();
    void appliedTextsStayWithinBytes_data();
    void appliedTextsStayWithinBytes();
    void windowLimitsMatchLayout();

private:
    // Each test gets its own main-window fixture: init creates it, and cleanup destroys it before
    // the next one.
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestConfigSettingsForm::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    // A fixture that failed to set up fails the test in init, before the test body runs.
    QVERIFY(m_fixture->isValid());
}

void TestConfigSettingsForm::cleanup()
{
    m_fixture.reset();
}

void TestConfigSettingsForm::startWindowGivesStartRecord()
{
    // The controls read back as default settings, and the record built from them must match the
    // golden file byte for byte.
    COMPARE_SETTINGS(ReadSettings(), DeviceSettings {});
    QCOMPARE(BuildConfigRecord(), GoldenFile("start-values.record"));
}

void TestConfigSettingsForm::writeThenRead()
{
    DeviceSettings custom = SettingsDifferingEverywhere();
    // A mix of checked and unchecked boxes, so that one box cannot stand in for another.
    custom.repeatSsid[3] = true;
    custom.repeatMessages = true;
    // Writing to the controls and reading back must give the same settings, field by field.
    WriteSettings(custom);
    COMPARE_SETTINGS(ReadSettings(), custom);
    // Spot checks on the controls themselves, so a setting cannot merely round-trip through the
    // wrong control.
    QCOMPARE(frmPrincipal->edtCallsign->text(), QStringLiteral("N0CALL"));
    QCOMPARE(frmPrincipal->edtSSID->text(), QStringLiteral("7"));
    QCOMPARE(
        frmPrincipal->cmbWideBeacon1->currentText(), QStringLiteral("WIDE1-1,WIDE2-2,WIDE3-3"));
    QVERIFY(frmPrincipal->chkSSID3->isChecked());
    QVERIFY(!frmPrincipal->chkSSID4->isChecked());
    QVERIFY(!frmPrincipal->chkTT->isChecked());
    QVERIFY(frmPrincipal->chkMSG->isChecked());
    QVERIFY(!frmPrincipal->chkTelemetria->isChecked());
    QCOMPARE(frmPrincipal->edtBlackList4->text(), QStringLiteral("Q4DDD"));
    QVERIFY(frmPrincipal->cmbBeacon3->isChecked());
    QCOMPARE(frmPrincipal->edtBeacon3->text(), QStringLiteral(":BLN1     :Bulletin"));
    QCOMPARE(frmPrincipal->edtIntervalBeacon2->text(), QStringLiteral("99"));
}

void TestConfigSettingsForm::applyShowsRecordInControls()
{
    // The golden start record is the base, and a few byte ranges are overwritten below.
    std::string record = GoldenFile("start-values.record");
    // Bytes 0-12 are laid out as callsign "ab1cd " (6 bytes), SSID "05", preamble "2500" and path
    // digit "2"; the checks below show the trailing blank and the leading zero are dropped, while
    // the case is kept.
    record.replace(0, 13, "ab1cd 0525002");
    // Bytes 35-40 are blacklist entry 1; "  XY  " is shown trimmed on both sides as "XY".
    record.replace(35, 6, "  XY  ");
    record.replace(395, 3, "050"); // beacon 4 interval, telemetry off
    ApplyConfigRecord(record);
    QCOMPARE(frmPrincipal->edtCallsign->text(), QStringLiteral("ab1cd"));
    QCOMPARE(frmPrincipal->edtSSID->text(), QStringLiteral("5"));
    QCOMPARE(frmPrincipal->edtPreamble->text(), QStringLiteral("2500"));
    QCOMPARE(frmPrincipal->cmbWideBeacon1->currentText(), QStringLiteral("WIDE1-1,WIDE2-2"));
    QCOMPARE(frmPrincipal->edtBlackList1->text(), QStringLiteral("XY"));
    QCOMPARE(frmPrincipal->edtIntervalBeacon4->text(), QStringLiteral("5"));
    QVERIFY(!frmPrincipal->chkTelemetria->isChecked());

    // A path digit without a list entry leaves the selection alone.
    record.replace(12, 1, "7");
    ApplyConfigRecord(record);
    // Index 2 is the selection left by the first apply, where path digit 2 chose
    // "WIDE1-1,WIDE2-2".
    QCOMPARE(frmPrincipal->cmbWideBeacon1->currentIndex(), 2);

    // The spinner starts from what the record wrote.
    UpDown *ssidSpinner = frmPrincipal->UpDown1;
    ssidSpinner->stepUp();
    // The spinner steps from the applied 5 to 6, not from any earlier value.
    QCOMPARE(frmPrincipal->edtSSID->text(), QStringLiteral("6"));
}

void TestConfigSettingsForm::applyRefusedChangesNothing_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("message");
    const std::string start = GoldenFile("start-values.record");
    // A short or empty record fails on the first numeric field that has no digits, which gives
    // this message.
    const QString emptyField = QStringLiteral("\"\" is an invalid integer");
    QTest::newRow("empty text") << QByteArray() << emptyField;
    QTest::newRow("six letters, not even the callsign taken") << QByteArray("ABCDEF") << emptyField;
    // Without byte 397, the telemetry flag is empty.
    QTest::newRow("record cut after position 397")
        << QByteArray::fromStdString(start.substr(0, 397)) << emptyField;
    // The record is long enough, but the telemetry byte is 'x'; the bytes after it do not matter.
    QTest::newRow("bad telemetry flag at the very end") << QByteArray::fromStdString(
        start.substr(0, 397) + "xKVELM-") << QStringLiteral("\"x\" is an invalid integer");
    // Bytes 8-11 are the preamble, and one letter makes the whole field invalid.
    QTest::newRow("letter in the preamble")
        << QByteArray::fromStdString(start.substr(0, 8) + "03a0" + start.substr(12))
        << QStringLiteral("\"03a0\" is an invalid integer");
}

void TestConfigSettingsForm::applyRefusedChangesNothing()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, message);
    // The controls are first filled with values unlike the start ones, so any partial apply would
    // show up in the comparison below.
    WriteSettings(SettingsDifferingEverywhere());
    QString thrown;
    // If nothing is thrown, thrown stays empty and the message comparison fails.
    try {
        ApplyConfigRecord(record.toStdString());
    } catch (const AppError &e) {
        thrown = QString::fromUtf8(e.what());
    }
    QCOMPARE(thrown, message);
    // A refused record leaves every control as it was, so the whole record is checked before any
    // control is changed.
    COMPARE_SETTINGS(ReadSettings(), SettingsDifferingEverywhere());
}

void TestConfigSettingsForm::spinnerSeparatorLeavesRecord()
{
    // 999 stepped up to 1000 is shown through formatValue, possibly with a group separator, yet
    // the record's preamble bytes 8-11 must hold the plain digits "1000".
    frmPrincipal->edtPreamble->setText(QStringLiteral("999"));
    frmPrincipal->UpDown2->stepUp();
    QCOMPARE(frmPrincipal->edtPreamble->text(), UpDown::formatValue(1000));
    QCOMPARE(BuildConfigRecord().substr(8, 4), std::string("1000"));
}

void TestConfigSettingsForm::editsStayWithinBytes_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("after");

    // In UTF-8 each umlaut and each é is 2 bytes, while the face is a single 4-byte character.
    const QString umlauts = QStringLiteral("\u00C4\u00D6\u00DC");
    const QString e80 = QString(80, QChar(0x00E9));
    const QString face = QStringLiteral("\U0001F600");
    // Three umlauts fill the six bytes, and the fourth is refused.
    QTest::newRow("typing umlauts into the callsign stops at six bytes")
        << "edtCallsign"
        << "" << false << umlauts + QChar(0x00C4) << umlauts;
    // "AB" (2 bytes) plus two umlauts (4 bytes) makes 6, so the third umlaut is dropped.
    QTest::newRow("typing into a blacklist entry after two letters")
        << "edtBlackList3"
        << "AB" << false << umlauts << QStringLiteral("AB\u00C4\u00D6");
    // Eighty é would be 160 bytes, so typing stops at 40 characters, which is 80 bytes.
    QTest::newRow("typing 80 accented letters into a beacon text")
        << "edtBeacon2"
        << "" << false << e80 << QString(40, QChar(0x00E9));
    // Plain ASCII is stopped by the edit's character limit of 80.
    QTest::newRow("typing ASCII stops at the character limit")
        << "edtBeacon4"
        << "" << false << QString(85, QLatin1Char('x')) << QString(80, QLatin1Char('x'));
    // "AB" plus three umlauts would be 8 bytes; a paste is refused whole, whereas typing keeps
    // what fits.
    QTest::newRow("pasting past six bytes is refused") << "edtCallsign"
                                                       << "AB" << true << umlauts << "AB";
    QTest::newRow("pasting what fits")
        << "edtCallsign"
        << "AB" << true << QStringLiteral("\u00C4\u00D6") << QStringLiteral("AB\u00C4\u00D6");
    // 79 + 4 = 83 bytes, which is over the 80-byte limit, so the paste is refused.
    QTest::newRow("pasting a four-byte character at a beacon's last byte is refused")
        << "edtBeacon1" << QString(79, QLatin1Char('x')) << true << face
        << QString(79, QLatin1Char('x'));
    // 76 + 4 = 80 bytes, which exactly fills the field.
    QTest::newRow("pasting a four-byte character that fits")
        << "edtBeacon1" << QString(76, QLatin1Char('x')) << true << face
        << QString(76, QLatin1Char('x')) + face;
    // Only the CR and LF are dropped, and the text around them is kept.
    QTest::newRow("pasting a line break drops it")
        << "edtBeacon1"
        << ">up" << true << QStringLiteral(" and\r\nrunning") << QStringLiteral(">up andrunning");
    // NUL, ESC and DEL are dropped, while the printable "[1m" that followed the escape stays.
    QTest::newRow("pasting NUL, escape and delete drops them")
        << "edtBeacon3"
        << "" << true << QStringLiteral(">N0") + QChar(0) + QStringLiteral("\x1b[1mCA\x7fLL")
        << QStringLiteral(">N0[1mCALL");
}

void TestConfigSettingsForm::editsStayWithinBytes()
{
    QFETCH(QString, edit);
    QFETCH(QString, before);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, after);
    // The edit is found by its object name, and an unknown name fails the row.
    auto *lineEdit = frmPrincipal->findChild<QLineEdit *>(edit);
    QVERIFY(lineEdit);
    lineEdit->setText(before);
    // The cursor moves to the end with nothing selected, so the input is appended to the text
    // already set.
    lineEdit->end(false);
    if (paste) {
        // Going through the clipboard and paste() tests the paste path rather than keystrokes.
        QApplication::clipboard()->setText(input);
        lineEdit->paste();
    } else {
        typeText(lineEdit, input);
    }
    QCOMPARE(lineEdit->text(), after);
    // Whatever the edits hold, the built record keeps its fixed length.
    QCOMPARE(BuildConfigRecord().size(), RecordLength);
}

void TestConfigSettingsForm::appliedTextsStayWithinBytes_data()
{
    QTest::addColumn<SettingsEdit>("settings");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("retyped"); // typed over the edit's text afterwards; empty: none

    // Forty C3 A9 pairs make exactly 80 bytes, so all 40 é fit and are shown.
    QTest::newRow("80 bytes of accented letters shown whole") << SettingsEdit([](auto &s) {
        s.beacons[0].text.clear();
        for (int i = 0; i < 40; ++i)
            s.beacons[0].text += "\xC3\xA9";
    }) << "edtBeacon1" << QString(40, QChar(0x00E9)) << QString();
    // Each invalid byte becomes U+FFFD, which is 3 bytes in UTF-8, so the six-byte field shows
    // only two of them.
    QTest::newRow("bytes that are not UTF-8 cut to the field")
        << SettingsEdit([](auto &s) { s.callsign = "\xC4\xC4\xC4\xC4\xC4\xC4"; }) << "edtCallsign"
        << QString(2, QChar(0xFFFD)) << QString();
    // 79 + 2 = 81 bytes, so the é is cut whole, never leaving half a character.
    QTest::newRow("over-long beacon text cut at a character")
        << SettingsEdit([](auto &s) { s.beacons[2].text = std::string(79, 'a') + "\xC3\xA9"; })
        << "edtBeacon3" << QString(79, QLatin1Char('a')) << QString();
    // "AB" plus a 4-byte character is 6 bytes, which fits the field exactly.
    QTest::newRow("blacklist entry with a four-byte character cut whole")
        << SettingsEdit([](auto &s) { s.blackList[4] = "AB\xF0\x9F\x98\x80"; }) << "edtBlackList5"
        << QStringLiteral("AB\U0001F600") << QString();
    // "ABC" plus the 4-byte character is 7 bytes, so the character is dropped whole.
    QTest::newRow("blacklist entry one byte over")
        << SettingsEdit([](auto &s) { s.blackList[4] = "ABC\xF0\x9F\x98\x80"; }) << "edtBlackList5"
        << QStringLiteral("ABC") << QString();
    // A lone 0xE9 is not valid UTF-8, so it is shown as U+FFFD.
    const auto latin1 = SettingsEdit([](auto &s) { s.beacons[0].text = ">Caf\xE9 ouvert"; });
    QTest::newRow("Latin-1 byte goes out as it came")
        << latin1 << "edtBeacon1" << QStringLiteral(">Caf\uFFFD ouvert") << QString();
    // Once retyped, é goes out as its two UTF-8 bytes rather than the original single byte.
    QTest::newRow("Latin-1 text edited goes out as UTF-8")
        << latin1 << "edtBeacon1" << QStringLiteral(">Caf\uFFFD ouvert")
        << QStringLiteral(">Caf\u00E9 ouvert");
    QTest::newRow("control byte held by the record passes through, unseen") << SettingsEdit(
        [](auto &s) {
            // The literal is split because \x would otherwise swallow the hex digits C and D into
            // one escape.
            s.blackList[0] = "AB\x01"
                             "CD";
        }) << "edtBlackList1" << QStringLiteral("ABCD") << QString();
}

void TestConfigSettingsForm::appliedTextsStayWithinBytes()
{
    QFETCH(SettingsEdit, settings);
    QFETCH(QString, edit);
    QFETCH(QString, shown);
    QFETCH(QString, retyped);
    WriteSettings(Edited(settings));
    auto *lineEdit = frmPrincipal->findChild<QLineEdit *>(edit);
    QCOMPARE(lineEdit->text(), shown);
    // Untouched, the field goes out with the bytes it came with; edited, as the text typed.
    DeviceSettings expected = Edited(settings);
    // selectAll makes the typing replace the whole text; the layout field whose control name
    // matches the edit then gets the UTF-8 bytes of the typed text as expected.
    if (!retyped.isEmpty()) {
        lineEdit->selectAll();
        typeText(lineEdit, retyped);
        for (const RecordField &field : RecordLayout())
            if (QLatin1String(field.control.data(), field.control.size()) == edit)
                *std::get<std::string *>(field.ref(expected)) = retyped.toUtf8().toStdString();
    }
    const std::string record = BuildConfigRecord();
    QCOMPARE(record.size(), RecordLength);
    // The built record must equal the record built straight from the expected settings, byte for
    // byte.
    QCOMPARE(QByteArray::fromStdString(record), QByteArray::fromStdString(BuildRecord(expected)));
    // And the record goes back in unchanged.
    ApplyConfigRecord(record);
    // Applying the record and building again must give the same bytes, so the raw bytes held for
    // untouched fields survive an apply.
    QCOMPARE(BuildConfigRecord(), record);
}

// The record's table also tells other tools what the window allows; it must agree with the window.
void TestConfigSettingsForm::windowLimitsMatchLayout()
{
    // A number field is matched to the spinner whose associated control has the field's control
    // name.
    const QList<UpDown *> spinners = frmPrincipal->findChildren<UpDown *>();
    for (const RecordField &field : RecordLayout()) {
        const QString control = QString::fromLatin1(field.control.data(), field.control.size());
        if (field.kind == FieldKind::Number) {
            auto it = std::find_if(spinners.begin(), spinners.end(), [&](UpDown *s) {
                return s->associate() && s->associate()->objectName() == control;
            });
            // A number field with no spinner fails and names the control.
            QVERIFY2(it != spinners.end(), qPrintable(control));
            QCOMPARE((*it)->minimum(), field.minimum);
            QCOMPARE((*it)->maximum(), field.maximum);
        } else if (field.kind == FieldKind::Text) {
            // A text edit's character limit must equal the field's width; the byte limit is tested
            // separately above.
            QCOMPARE(frmPrincipal->findChild<QLineEdit *>(control)->maxLength(), int(field.width));
        } else if (field.kind == FieldKind::Index) {
            // A combo's entries run from index 0 to the field's maximum, so the count is maximum +
            // 1.
            QCOMPARE(frmPrincipal->findChild<QComboBox *>(control)->count() - 1, field.maximum);
        }
    }
}

QTEST_MAIN(TestConfigSettingsForm)
#include "test_config_settingsform.moc"
