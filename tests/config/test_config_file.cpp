// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and opening configuration files through the main window's two image buttons, with the
// file dialogs, messages and error dialog answered by the scripted prompts.
#include "app/core/base64.h"
#include "app/gui/frmprincipal.h"
#include "config/gui/settingsform.h"
#include "tests/support/goldenfiles.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/settingsdifferences.h"
#include "tests/support/settingseverywheredifferent.h"
#include "tests/support/typing.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using FileAnswer = std::optional<QString>;
// Registers the optional file answer for data tables. No value stands for a cancelled dialog, and
// an empty QString for an empty name chosen.
Q_DECLARE_METATYPE(FileAnswer)

namespace {

// The information message texts that the tests expect the prompts to record after a successful
// save or open.
const QString saved = QStringLiteral("Settings saved successfully!");
const QString loaded = QStringLiteral("Settings loaded successfully!");

// QVERIFY and QCOMPARE return only from this helper on failure. The failure is recorded, but the
// calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Cuts text into pieces of columns bytes, each followed by lineBreak, with a shorter last piece.
// For example, 540 bytes at 76 columns give seven full lines and one of 8 bytes, all eight ending
// in lineBreak.
QByteArray wrapped(const QByteArray &text, int columns, const QByteArray &lineBreak)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); i += columns)
        out += text.mid(i, columns) + lineBreak;
    return out;
}

} // namespace

// init builds a new main-window fixture for each test function and data row. Its scripted prompts
// answer file dialogs from nextFileNames and record the messages, errors and dialogs shown.
class TestConfigFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveStartValues();
    void secondSaveReplacesFile();
    void saveNameRules_data();
    void saveNameRules();
    void openRestores_data();
    void openRestores();
    void saveChangeOpenRestores();
    void openRefusedChangesNothing_data();
    void openRefusedChangesNothing();
    void noFileChosen_data();
    void noFileChosen();
    void openWithoutFileIsSilent_data();
    void openWithoutFileIsSilent();
    void saveIntoReadOnlyFolderWritesInPlace();
    void saveWhereNoFileCanBe();

private:
    // Hidden and system files are listed too, so a leftover temporary file from a save would show.
    // Names are sorted for stable comparison.
    QStringList filesInDir(const QString &folder) const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    // Replaced in init and destroyed in cleanup, so no window state carries over from one row to
    // the next.
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestConfigFile::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    // Without a valid fixture the test stops here, before any click.
    QVERIFY(m_fixture->isValid());
}

void TestConfigFile::cleanup()
{
    m_fixture.reset();
}

void TestConfigFile::saveStartValues()
{
    ScriptedPrompts &prompts = m_fixture->prompts();
    // The answer carries no extension, and the save adds ".cfg".
    prompts.nextFileNames.push_back(m_fixture->path(QStringLiteral("station")));
    m_fixture->clickSave();

    const std::string bytes
        = ReadFileBytes(m_fixture->path(QStringLiteral("station.cfg")).toStdString());
    QCOMPARE(bytes, GoldenFile("start-values.cfg"));
    QCOMPARE(bytes.size(), size_t(540));
    // 540 bytes of base64 with exactly one '=' of padding: byte 538 is not '='.
    QVERIFY(bytes.back() == '=' && bytes[538] != '=');
    // Memo1 shows the same text that was written to the file.
    QCOMPARE(
        QByteArray::fromStdString(frmPrincipal->Memo1.text()), QByteArray::fromStdString(bytes));
    QCOMPARE(prompts.messages, QStringList { saved });
    QVERIFY(prompts.errors.isEmpty());

    QCOMPARE(prompts.dialogsShown.size(), 1);
    const FileDialog &shown = prompts.dialogsShown.first();
    QCOMPARE(shown.mode, FileDialog::Mode::Save);
    QCOMPARE(shown.title, QStringLiteral("Save config in file"));
    QCOMPARE(shown.filter, QStringLiteral("*.cfg"));
    // The dialog starts with an empty name rather than one set beforehand.
    QCOMPARE(shown.fileName, QString()); // the design name is cleared before use
    // The dialog keeps the full name that was saved, with the extension added.
    QCOMPARE(frmPrincipal->SaveDialog1.fileName, m_fixture->path(QStringLiteral("station.cfg")));
    QCOMPARE(filesInDir(m_fixture->folder()), QStringList { QStringLiteral("station.cfg") });
}

void TestConfigFile::secondSaveReplacesFile()
{
    ScriptedPrompts &prompts = m_fixture->prompts();
    const QString name = m_fixture->path(QStringLiteral("station.cfg"));
    // Three queued answers, one for each clickSave below.
    prompts.nextFileNames = { name, name, name };
    m_fixture->clickSave();
    const std::string first = ReadFileBytes(name.toStdString());

    frmPrincipal->edtCallsign->setText(QStringLiteral("N0CALL"));
    m_fixture->clickSave();
    const std::string second = ReadFileBytes(name.toStdString());
    // The second save reflects the edited callsign. It equals the base64 of the record built from
    // the form as it now stands.
    QCOMPARE(second, EncodeBase64Text(BuildConfigRecord()));
    QVERIFY(second != first);
    QCOMPARE(second.size(), size_t(540));

    m_fixture->clickSave(); // nothing changed since: the same bytes again
    QCOMPARE(ReadFileBytes(name.toStdString()), second);

    QCOMPARE(prompts.messages, QStringList({ saved, saved, saved }));
    QVERIFY(prompts.errors.isEmpty());
    // Every dialog opened with an empty name, even after an earlier save had chosen one.
    for (const FileDialog &shown : prompts.dialogsShown)
        QCOMPARE(shown.fileName, QString());
    // Only the one file remains: no copy or temporary file is left beside it.
    QCOMPARE(filesInDir(m_fixture->folder()), QStringList { QStringLiteral("station.cfg") });
}

// As the rows show, ".cfg" is added only when the typed path holds no ".cfg" in any case, even
// inside a folder's name. "station.txt" therefore becomes "station.txt.cfg".
void TestConfigFile::saveNameRules_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("savedAs");
    QTest::newRow("no extension") << "station"
                                  << "station.cfg";
    QTest::newRow("extension in capitals") << "station.CFG"
                                           << "station.CFG";
    QTest::newRow("extension in mixed case") << "Station.Cfg"
                                             << "Station.Cfg";
    QTest::newRow(".cfg inside the name") << "station.cfg.old"
                                          << "station.cfg.old";
    QTest::newRow(".cfg in the folder's name") << "my.cfg.files/station"
                                               << "my.cfg.files/station";
    QTest::newRow("other extension") << "station.txt"
                                     << "station.txt.cfg";
}

void TestConfigFile::saveNameRules()
{
    QFETCH(QString, typed);
    QFETCH(QString, savedAs);
    // Created in every row so that the folder row has a place to save into.
    QVERIFY(QDir(m_fixture->folder()).mkpath(QStringLiteral("my.cfg.files")));
    ScriptedPrompts &prompts = m_fixture->prompts();
    prompts.nextFileNames.push_back(m_fixture->path(typed));
    m_fixture->clickSave();

    QCOMPARE(ReadFileBytes(m_fixture->path(savedAs).toStdString()), GoldenFile("start-values.cfg"));
    const QFileInfo info(m_fixture->path(savedAs));
    // The target folder holds the saved file and nothing else.
    QCOMPARE(filesInDir(info.absolutePath()), QStringList { info.fileName() });
    QCOMPARE(frmPrincipal->SaveDialog1.fileName, m_fixture->path(savedAs));
    QCOMPARE(prompts.messages, QStringList { saved });
}

void TestConfigFile::openRestores_data()
{
    QTest::addColumn<QByteArray>("content");
    const QByteArray cfg = QByteArray::fromStdString(GoldenFile("start-values.cfg"));
    QTest::newRow("as saved") << cfg;
    // Lines of 76 columns with CR LF, which the open still decodes.
    QTest::newRow("wrapped at 76 columns with CR LF") << wrapped(cfg, 76, "\r\n");
    QTest::newRow("blanks and line breaks around") << " \t\r\n  " + cfg + "\r\n\r\n   ";
    // Everything after the first "=" is ignored, junk included.
    QTest::newRow("\"=\" followed by junk") << cfg + "=QUJD!!\r\nnot base64 at all ==";
    // Blanks around the record inside the decoded text are accepted too.
    QTest::newRow("blanks around the record inside the base64") << QByteArray::fromStdString(
        EncodeBase64Text(" \r\n\t" + GoldenFile("start-values.record") + "\r\n  "));
}

void TestConfigFile::openRestores()
{
    QFETCH(QByteArray, content);
    ScriptedPrompts &prompts = m_fixture->prompts();
    writeFile(m_fixture->path(QStringLiteral("start.cfg")), content);
    // Every setting starts out different from the file's, so each one is shown to be restored.
    WriteSettings(SettingsDifferingEverywhere());
    prompts.nextFileNames.push_back(m_fixture->path(QStringLiteral("start.cfg")));
    m_fixture->clickOpen();

    QCOMPARE(prompts.lastErrorMessage(), QString());
    QCOMPARE(prompts.messages, QStringList { loaded });
    COMPARE_SETTINGS(ReadSettings(), DeviceSettings {});
    // Memo1 shows the decoded record, not the base64 text.
    QCOMPARE(frmPrincipal->Memo1.text(), GoldenFile("start-values.record"));

    QCOMPARE(prompts.dialogsShown.size(), 1);
    const FileDialog &shown = prompts.dialogsShown.first();
    QCOMPARE(shown.mode, FileDialog::Mode::Open);
    QCOMPARE(shown.title, QStringLiteral("Open config in file"));
    QCOMPARE(shown.filter, QStringLiteral("*.cfg"));
    QCOMPARE(shown.fileName, QString());
}

// As a user would: change settings by hand, save, change them again, open the file.
void TestConfigFile::saveChangeOpenRestores()
{
    ScriptedPrompts &prompts = m_fixture->prompts();
    const QString name = m_fixture->path(QStringLiteral("mine"));
    // The second answer is the name with ".cfg", as the save wrote it.
    prompts.nextFileNames = { name, name + QStringLiteral(".cfg") };

    // The callsign is typed in lower case. The settings read after opening hold "N0CALL".
    frmPrincipal->edtCallsign->clear();
    typeText(frmPrincipal->edtCallsign, QStringLiteral("n0call"));
    frmPrincipal->UpDown1->stepDown();
    for (int i = 0; i < 3; ++i)
        frmPrincipal->UpDown2->stepUp();
    frmPrincipal->cmbWideBeacon1->setCurrentIndex(3);
    frmPrincipal->chkSSID9->setChecked(false);
    frmPrincipal->chkTT->setChecked(false);
    typeText(frmPrincipal->edtBlackList2, QStringLiteral("bad1"));
    frmPrincipal->cmbBeacon2->setChecked(true);
    typeText(frmPrincipal->edtBeacon2, QStringLiteral(">Ol\u00E1 mundo"));
    frmPrincipal->UpDown4->stepUp();
    // Taken after the edits and before the save, as the baseline the open must bring back.
    const DeviceSettings before = ReadSettings();
    m_fixture->clickSave();

    // The start values are put back so that the open has to restore every edited setting.
    WriteSettings(DeviceSettings {});
    m_fixture->clickOpen();

    QCOMPARE(prompts.messages, QStringList({ saved, loaded }));
    // Both centred on the main window, although the file dialog was the last window active.
    QCOMPARE(prompts.messageOwners, QList<QWidget *>({ frmPrincipal, frmPrincipal }));
    QVERIFY(prompts.errors.isEmpty());
    // The opened settings match the baseline, except that the callsign and blacklist entry come
    // back in capitals.
    DeviceSettings expected = before;
    expected.callsign = "N0CALL";
    expected.blackList[1] = "BAD1";
    COMPARE_SETTINGS(ReadSettings(), expected);
    // Each field shows its value one or three steps away from where it started.
    QCOMPARE(frmPrincipal->edtSSID->text(), QStringLiteral("14"));
    QCOMPARE(frmPrincipal->edtPreamble->text(), QStringLiteral("353"));
    QCOMPARE(frmPrincipal->edtIntervalBeacon2->text(), QStringLiteral("16"));
    QCOMPARE(frmPrincipal->edtBeacon2->text(), QStringLiteral(">Ol\u00E1 mundo"));
}

void TestConfigFile::openRefusedChangesNothing_data()
{
    // The file's bytes and the error's message. The message quotes a field's text, and the dialog
    // shows it only up to a NUL byte: for such a file only its start is given (whole false).
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("whole");
    // The message for an integer field that is empty, as in cut or short records.
    const QString emptyField = QStringLiteral("\"\" is an invalid integer");
    const std::string record = GoldenFile("start-values.record");
    // The dialog text ends in a period that the message here lacks; the check adds it.
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("Invalid stream operation")
                                << true;
    QTest::newRow("only blanks and line breaks")
        << QByteArray(" \r\n\t \r\n") << QStringLiteral("Invalid stream operation") << true;
    QTest::newRow("base64 of six letters")
        << QByteArray::fromStdString(EncodeBase64Text("ABCDEF")) << emptyField << true;
    QTest::newRow("record of the start values cut after position 397")
        << QByteArray::fromStdString(EncodeBase64Text(record.substr(0, 397))) << emptyField << true;
    QTest::newRow("letter in the ssid") << QByteArray::fromStdString(
        EncodeBase64Text(record.substr(0, 6) + "1x" + record.substr(8)))
                                        << QStringLiteral("\"1x\" is an invalid integer") << true;
    // Found by fuzzing the file decoder.
    QTest::newRow("record breaks off after the callsign")
        << QByteArray("UFkF;W\x7fla") << emptyField << true;
    QTest::newRow("NUL byte in the preamble field") << QByteArray::fromStdString(
        EncodeBase64Text(std::string("PY0XYZ15\0"
                                     "35011111",
            17))) << QStringLiteral("\"") << false;
}

void TestConfigFile::openRefusedChangesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QFETCH(bool, whole);
    ScriptedPrompts &prompts = m_fixture->prompts();
    writeFile(m_fixture->path(QStringLiteral("bad.cfg")), content);
    WriteSettings(SettingsDifferingEverywhere());
    prompts.nextFileNames.push_back(m_fixture->path(QStringLiteral("bad.cfg")));
    m_fixture->clickOpen();

    QCOMPARE(prompts.errors.size(), 1);
    QCOMPARE(prompts.errors[0].owner, frmPrincipal);
    if (whole)
        QCOMPARE(prompts.lastErrorMessage(), message + (message.endsWith('.') ? "" : "."));
    else
        QVERIFY2(
            prompts.lastErrorMessage().startsWith(message), qPrintable(prompts.lastErrorMessage()));
    QVERIFY(prompts.messages.isEmpty());
    // A refused open leaves every setting as it was before.
    COMPARE_SETTINGS(ReadSettings(), SettingsDifferingEverywhere());
}

void TestConfigFile::noFileChosen_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<FileAnswer>("answer");
    QTest::newRow("save cancelled") << true << FileAnswer();
    QTest::newRow("save with an empty name") << true << FileAnswer(QString());
    QTest::newRow("open cancelled") << false << FileAnswer();
    QTest::newRow("open with an empty name") << false << FileAnswer(QString());
}

void TestConfigFile::noFileChosen()
{
    QFETCH(bool, save);
    QFETCH(FileAnswer, answer);
    ScriptedPrompts &prompts = m_fixture->prompts();
    // An empty name might be resolved against the current folder. Making the temporary folder
    // current lets the check below catch such a file.
    QVERIFY(QDir::setCurrent(m_fixture->folder())); // an empty name must not land here either
    WriteSettings(SettingsDifferingEverywhere());
    frmPrincipal->Memo1.setText("left alone");
    prompts.nextFileNames.push_back(answer);
    save ? m_fixture->clickSave() : m_fixture->clickOpen();

    QCOMPARE(prompts.dialogsShown.size(), 1);
    QVERIFY(prompts.messages.isEmpty());
    QVERIFY(prompts.errors.isEmpty());
    // Memo1 keeps its text when no file is chosen.
    QCOMPARE(frmPrincipal->Memo1.text(), std::string("left alone"));
    COMPARE_SETTINGS(ReadSettings(), SettingsDifferingEverywhere());
    // No file was created, not even from an empty name.
    QCOMPARE(filesInDir(m_fixture->folder()), QStringList());
}

void TestConfigFile::openWithoutFileIsSilent_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << "missing.cfg";
    QTest::newRow("folder of that name") << "folder.cfg";
}

void TestConfigFile::openWithoutFileIsSilent()
{
    QFETCH(QString, name);
    ScriptedPrompts &prompts = m_fixture->prompts();
    // Created in both rows; in the second it is the name that gets opened.
    QVERIFY(QDir(m_fixture->folder()).mkdir(QStringLiteral("folder.cfg")));
    WriteSettings(SettingsDifferingEverywhere());
    frmPrincipal->Memo1.setText("left alone");
    prompts.nextFileNames.push_back(m_fixture->path(name));
    m_fixture->clickOpen();

    QVERIFY(prompts.messages.isEmpty());
    QVERIFY(prompts.errors.isEmpty());
    // A missing file or a folder gives no message, no error and no change.
    QCOMPARE(frmPrincipal->Memo1.text(), std::string("left alone"));
    COMPARE_SETTINGS(ReadSettings(), SettingsDifferingEverywhere());
}

// The folder takes no temporary file, but the file itself is writable: it is written in place,
// as an editor would.
void TestConfigFile::saveIntoReadOnlyFolderWritesInPlace()
{
    if (::geteuid() == 0)
        QSKIP("running as root, which may write into a read-only folder");
    ScriptedPrompts &prompts = m_fixture->prompts();
    const QString folder = m_fixture->path(QStringLiteral("locked"));
    QVERIFY(QDir(m_fixture->folder()).mkdir(QStringLiteral("locked")));
    const QString name = folder + QStringLiteral("/station.cfg");
    writeFile(name, "old contents");
    // Read and execute only: no new entry can be made in the folder, but the existing file stays
    // writable.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    prompts.nextFileNames.push_back(name);
    m_fixture->clickSave();
    // Gives write permission back before the checks, because a failing QCOMPARE returns early and
    // QTemporaryDir must still be able to remove the folder.
    QFile::setPermissions(
        folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QVERIFY(prompts.errors.isEmpty());
    QCOMPARE(prompts.messages, QStringList { saved });
    QCOMPARE(ReadFileBytes(name.toStdString()), GoldenFile("start-values.cfg"));
    // Writing in place leaves no temporary file in the folder.
    QCOMPARE(filesInDir(folder), QStringList { QStringLiteral("station.cfg") });
}

// Creation fails even for root when the folder is a regular file.
void TestConfigFile::saveWhereNoFileCanBe()
{
    ScriptedPrompts &prompts = m_fixture->prompts();
    writeFile(m_fixture->path(QStringLiteral("notafolder")), "a file");
    prompts.nextFileNames.push_back(m_fixture->path(QStringLiteral("notafolder/station")));
    m_fixture->clickSave();

    // The error names the path with ".cfg" added, beneath a regular file.
    QCOMPARE(prompts.lastErrorMessage(),
        QStringLiteral("Unable to create file \"%1\".")
            .arg(m_fixture->path(QStringLiteral("notafolder/station.cfg"))));
    QVERIFY(prompts.messages.isEmpty());
    // The regular file in the way is left unchanged.
    QCOMPARE(ReadFileBytes(m_fixture->path(QStringLiteral("notafolder")).toStdString()),
        std::string("a file"));
    QCOMPARE(filesInDir(m_fixture->folder()), QStringList { QStringLiteral("notafolder") });
}

// QTEST_MAIN gives the widgets a full application.
QTEST_MAIN(TestConfigFile)
#include "test_config_file.moc"
