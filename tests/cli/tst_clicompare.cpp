// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli's diff and check, and upload with --verify and --backup, run as a user runs them:
// arguments in, standard output, standard error and exit status out, against files and a virtual
// device on a pseudo-terminal.
#include "config/core/configfiletext.h"
#include "config/core/configrecord.h"
#include "seriallink/device/deviceprotocol.h"
#include "seriallink/devsim/virtualdevice.h"
#include "tests/cli/clirun.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// Registers std::string with Qt's meta-type system, which QTest::addColumn and QFETCH need before
// a data table can hold raw records in std::string columns.
Q_DECLARE_METATYPE(std::string)

namespace {

// The start values with some settings changed.
std::string startRecordWith(const std::function<void(DeviceSettings &)> &change)
{
    // A default-constructed DeviceSettings holds the same start values that startRecord is built
    // from. So only the change callback decides how the returned record differs from startRecord.
    DeviceSettings settings;
    change(settings);
    return BuildRecord(settings);
}

// Built once and shared as the baseline record. The virtual devices start from it, and an upload
// of start-values.cfg is expected to leave exactly these bytes on the device.
const std::string startRecord = BuildRecord(DeviceSettings {});

QString portOf(const VirtualDevice &device)
{
    // The pseudo-terminal path that the virtual device listens on, given to the CLI as its --port
    // value.
    return QString::fromStdString(device.portPath());
}

QByteArray lastLine(const QByteArray &text)
{
    // Trims first so that a trailing newline does not make the last element empty. For example,
    // "uploaded\nerror!\n" gives "error!", the final error line that the upload tests check.
    return text.trimmed().split('\n').last();
}

} // namespace

// Each slot runs the CLI through runCli with real arguments, then checks stdout, stderr and the
// exit status. Tests that need a device start a VirtualDevice and afterwards inspect what it
// received, what it holds and how often it was opened.
class TestCliCompare : public QObject
{
    Q_OBJECT

private slots:
    void diffFiles_data();
    void diffFiles();
    void diffWithTheDevice();
    void checkFiles_data();
    void checkFiles();
    void checkTheDevice();

    void verifiedUpload();
    void verifyFindsWhatTheDeviceStoredWrongly();
    void backupKeepsTheDevicesBytes();
    void failedBackupUploadsNothing_data();
    void failedBackupUploadsNothing();
    void uploadSendsWhatTheFileHolds_data();
    void uploadSendsWhatTheFileHolds();
    void uploadRefusesBadOptions_data();
    void uploadRefusesBadOptions();
};

// Each row writes up to two files and runs diff on them. As the rows show, exit 0 means the
// settings are equal, 1 means they differ, and 2 means a file is missing or damaged.
void TestCliCompare::diffFiles_data()
{
    QTest::addColumn<std::string>("a"); // records written as .cfg files; "" for no file at all
    QTest::addColumn<std::string>("b");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("errContains");

    // padded differs from startRecord in its bytes but not in its settings, so diff must compare
    // parsed values rather than raw text.
    std::string padded = startRecord;
    padded.replace(8, 4, " 350"); // preamble read as 350 all the same
    // Keeps the first 398 bytes and replaces what follows with another trailer. Because the
    // trailer is no setting, diff still reports nothing and exits 0.
    std::string otherTrailer = startRecord.substr(0, 398) + "1kvelm-";

    QTest::newRow("same file") << startRecord << startRecord << 0 << QByteArray() << QByteArray();
    QTest::newRow("same settings, other bytes")
        << startRecord << padded << 0 << QByteArray() << QByteArray();
    QTest::newRow("trailer is no setting")
        << startRecord << otherTrailer << 0 << QByteArray() << QByteArray();
    // Each output line gives the key, A's value and B's value, in layout order rather than the
    // order of the changes. Telemetry is changed first in the lambda but listed last.
    QTest::newRow("several, in layout order, A before B")
        << startRecord << startRecordWith([](DeviceSettings &s) {
               s.telemetry = false;
               s.callsign = "PY1ABC";
               s.beacons[2] = { true, "> net", "30" };
           })
        << 1
        << QByteArray("callsign \"PY0XYZ\" \"PY1ABC\"\n"
                      "beacon3.enabled \"0\" \"1\"\n"
                      "beacon3.text \"\" \"> net\"\n"
                      "beacon3.interval \"15\" \"30\"\n"
                      "telemetry \"1\" \"0\"\n")
        << QByteArray();
    // Control bytes, DEL and invalid UTF-8 go out as \xNN, and a quote or backslash as \" or \\. A
    // valid UTF-8 letter is kept as is, and a tab becomes \x09 rather than \t.
    QTest::newRow("odd bytes escaped")
        << startRecordWith([](DeviceSettings &s) { s.beacons[0].text = "a\x01\"b\\c\x7f\xff"; })
        << startRecordWith([](DeviceSettings &s) { s.beacons[0].text = "caf\xc3\xa9\tx"; }) << 1
        << QByteArray("beacon1.text \"a\\x01\\\"b\\\\c\\x7f\\xff\" \"caf\xc3\xa9\\x09x\"\n")
        << QByteArray();
    // The valid two-byte sequence \xc2\x9b is still escaped byte by byte, like C0 controls, and so
    // are \xc2\x85 and a lone \x9b. \xc2\xa0 and \xc3\xa9 pass through unescaped.
    QTest::newRow("C1 controls escaped as C0 ones are, beside a UTF-8 letter")
        << startRecordWith([](DeviceSettings &s) {
               s.beacons[0].text = "a\xc2\x9b"
                                   "2Jb\x9b";
           })
        << startRecordWith(
               [](DeviceSettings &s) { s.beacons[0].text = "\xc2\x85\xc2\xa0\xc3\xa9"; })
        << 1 << QByteArray("beacon1.text \"a\\xc2\\x9b2Jb\\x9b\" \"\\xc2\\x85\xc2\xa0\xc3\xa9\"\n")
        << QByteArray();
    // An empty b means no b.cfg is written. diff then exits 2, with the system's reason on stderr
    // and nothing on stdout.
    QTest::newRow("missing file") << startRecord << std::string() << 2 << QByteArray()
                                  << QByteArray("No such file");
    // A record cut to 100 bytes fails to parse. The message starts with the file name, so the user
    // learns which operand is damaged, and then names the field that failed.
    QTest::newRow("damaged file names its side")
        << startRecord << startRecord.substr(0, 100) << 2 << QByteArray()
        << QByteArray("b.cfg: beacon1.interval: \"\" is an invalid integer");
}

void TestCliCompare::diffFiles()
{
    QFETCH(std::string, a);
    QFETCH(std::string, b);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, errContains);
    QTemporaryDir dir;
    // An empty record skips the write, so that path stays absent while both paths are still passed
    // to diff.
    for (const auto &[name, record] : { std::pair { "a.cfg", a }, std::pair { "b.cfg", b } })
        if (!record.empty())
            writeAll(dir.filePath(name), QByteArray::fromStdString(ConfigFileText(record)));
    const Run run = runCli({ "diff", dir.filePath("a.cfg"), dir.filePath("b.cfg") });
    QCOMPARE(run.out, out);
    // An empty errContains demands a stderr with no text at all, not just any stderr. On failure,
    // stderr is printed.
    QVERIFY2(errContains.isEmpty() ? run.err.isEmpty() : run.err.contains(errContains),
        run.err.constData());
    QCOMPARE(run.exitCode, exitCode);
}

void TestCliCompare::diffWithTheDevice()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("station.cfg");
    writeAll(file, QByteArray::fromStdString(ConfigFileText(startRecord)));
    // The device differs from the file only in ssid, holding "3" against the start value "15".
    VirtualDevice device(startRecordWith([](DeviceSettings &s) { s.ssid = "3"; }));

    // The operands keep their order whether the device comes first or second.
    const Run deviceFirst = runCli({ "diff", "--port", portOf(device), file });
    QCOMPARE(deviceFirst.out, QByteArray("ssid \"3\" \"15\"\n"));
    QCOMPARE(deviceFirst.exitCode, 1);
    // The --port=PATH form, given after the file, makes the device operand B.
    const Run fileFirst = runCli({ "diff", file, "--port=" + portOf(device) });
    QCOMPARE(fileFirst.out, QByteArray("ssid \"15\" \"3\"\n"));
    QCOMPARE(fileFirst.exitCode, 1);
    // An empty receivedText shows that diff only read from the device and never sent anything.
    QCOMPARE(device.receivedText(), std::string()); // a read sends nothing

    // With a single operand, diff reports a usage error instead of comparing.
    const Run usage = runCli({ "diff", file });
    QCOMPARE(usage.exitCode, 2); // 1 would read as "different"
    QVERIFY(usage.err.contains("give two configurations"));

    // A silent device never answers. A failed device read is reported on stderr with exit 2, the
    // same status as an unreadable file.
    VirtualDevice::Behaviour silent;
    silent.silent = true;
    device.setBehaviour(silent);
    const Run failed = runCli({ "diff", file, "--port", portOf(device) });
    QCOMPARE(failed.exitCode, 2);
    QCOMPARE(failed.err, QByteArray("Serial communications failed!\n"));
}

// check prints one finding per line on stdout. It exits 1 when there is any finding, 0 when there
// is none, and 2 when the file cannot be read.
void TestCliCompare::checkFiles_data()
{
    QTest::addColumn<std::string>("record"); // "" for no file at all
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");

    QTest::newRow("start values are clean") << startRecord << 0 << QByteArray();
    // These enabled beacons hold well-formed texts of several APRS data types, and none of them
    // produces a finding.
    QTest::newRow("generated beacons are clean") << startRecordWith([](DeviceSettings &s) {
        s.beacons[1] = { true, ";OBJTEST  *111111z2307.40S/05007.40WEdigipeater", "20" };
        s.beacons[2] = { true, ":BLN3     :club meeting", "60" };
        s.beacons[3] = { true, ">digipeater beacon example", "99" };
    }) << 0 << QByteArray();
    // Findings come in layout order as "key: level: reason". Errors and a warning can share the
    // output, and the run exits 1.
    QTest::newRow("findings, one a line, in layout order")
        << startRecordWith([](DeviceSettings &s) {
               s.callsign = "PY-1";
               s.blackList[1] = "NO*";
               s.beacons[0].text = "!2399.00S/05100.19W#";
               s.beacons[3] = { true, "hello", "15" };
               s.telemetry = false;
           })
        << 1
        << QByteArray("callsign: error: not an AX.25 callsign: 1 to 6 letters and digits\n"
                      "blacklist2: error: cannot match any callsign: letters and digits, "
                      "optionally -SSID\n"
                      "beacon1.text: error: latitude minutes must be below 60\n"
                      "beacon4.text: warning: unknown APRS data type 'h'\n"
                      "telemetry: error: 0 leaves the reply marker out of the device's reply: "
                      "reads load nothing\n");
    QTest::newRow("texts that receivers misread")
        << startRecordWith([](DeviceSettings &s) {
               s.beacons[1] = { true, ":BLN3     :net{tonight", "20" };
               s.beacons[2] = { true, "`(_fn\"Oj/", "60" };
           })
        << 1
        << QByteArray("beacon2.text: error: '{' in a bulletin text: receivers read what follows "
                      "as a message number\n"
                      "beacon3.text: error: Mic-E keeps its latitude in the destination address, "
                      "which the device sets: receivers misplace it\n");
    // The same "hello" text that gives a warning on an enabled beacon yields nothing when its
    // beacon is disabled.
    QTest::newRow("a disabled beacon is not checked") << startRecordWith([](DeviceSettings &s) {
        s.beacons[2] = { false, "hello", "15" };
    }) << 0 << QByteArray();
    QTest::newRow("missing file") << std::string() << 2 << QByteArray();
    // A record cut to 200 bytes cannot be parsed, so the run exits 2 with nothing on stdout.
    QTest::newRow("damaged file") << startRecord.substr(0, 200) << 2 << QByteArray();
}

void TestCliCompare::checkFiles()
{
    QFETCH(std::string, record);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QTemporaryDir dir;
    const QString file = dir.filePath("station.cfg");
    if (!record.empty())
        writeAll(file, QByteArray::fromStdString(ConfigFileText(record)));
    const Run run = runCli({ "check", file });
    QCOMPARE(run.out, out);
    // stderr stays empty exactly when the file could be read, because findings go to stdout only.
    QCOMPARE(run.err.isEmpty(), exitCode != 2);
    QCOMPARE(run.exitCode, exitCode);
}

void TestCliCompare::checkTheDevice()
{
    // The callsign "AB1" is under 4 characters. check reads the device's settings and reports it
    // on stdout with exit 1.
    VirtualDevice device(startRecordWith([](DeviceSettings &s) { s.callsign = "AB1"; }));
    const Run run = runCli({ "check", "--port", portOf(device) });
    QCOMPARE(
        run.out, QByteArray("callsign: error: shorter than 4 characters: the upload refuses it\n"));
    QCOMPARE(run.exitCode, 1);

    // Giving both a port and a file is a usage error with exit 2, not a check of either one.
    const Run both = runCli({ "check", "--port", portOf(device), VANTREL_TEST_DATA "/x.cfg" });
    QCOMPARE(both.exitCode, 2);
    QVERIFY(both.err.contains("give one configuration file or --port PATH"));
}

void TestCliCompare::verifiedUpload()
{
    QTemporaryDir dir;
    const std::string record = startRecordWith([](DeviceSettings &s) {
        s.callsign = "PY4VER";
        s.beacons[1] = { true, ">verified", "20" };
    });
    writeAll(dir.filePath("station.cfg"), QByteArray::fromStdString(ConfigFileText(record)));
    VirtualDevice device(startRecord);
    const Run run
        = runCli({ "upload", "--verify", "--port", portOf(device), dir.filePath("station.cfg") });
    QCOMPARE(run.err,
        QByteArray("Configuration uploaded!\n"
                   "Verified: the device holds every setting as sent.\n"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(device.record(), record);
    // Two opens show that the read back uses a fresh connection after the upload's own.
    QCOMPARE(device.openCount(), 2); // the upload, then the read back
}

void TestCliCompare::verifyFindsWhatTheDeviceStoredWrongly()
{
    VirtualDevice::Behaviour faulty;
    // The Behaviour makes the device store this span of the record differently from what it
    // received. The verify names only that setting, with the value sent first and the value stored
    // second.
    faulty.dropFieldStart = 67; // beacon 1's text
    faulty.dropFieldWidth = 80;
    VirtualDevice device(BuildRecord(DeviceSettings {}), faulty);
    const Run run = runCli(
        { "upload", "--port", portOf(device), "--verify", VANTREL_TEST_DATA "/start-values.cfg" });
    // A failed verify exits 2 even though the upload itself went through.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("\nbeacon1.text \"!2300.93S/05100.19W#PHG7190Digipeater Comment\" "
                              "\"2300.93S/05100.19W#PHG7190Digipeater Comment\"\n"),
        run.err.constData());
    QCOMPARE(lastLine(run.err), QByteArray("Configuration upload error!"));
    // Exactly four stderr lines: the upload message, the heading, the differing setting, and the
    // final error.
    QCOMPARE(run.err.count('\n'), 4); // uploaded, heading, the one setting, the error
    QVERIFY(run.out.isEmpty());
}

void TestCliCompare::backupKeepsTheDevicesBytes()
{
    // Bytes that reading and writing the settings again would not give back: a flag "2" and a
    // trailer in lower case (the marker is found regardless of case).
    std::string held = startRecord;
    // Both edits change bytes without changing how the record parses. A backup built by
    // re-encoding parsed settings would lose them.
    held[16] = '2';
    held.replace(398, 6, "kvelm-");
    VirtualDevice device(held);
    QTemporaryDir dir;
    const QString backup = dir.filePath("before.cfg");
    const Run run = runCli({ "upload", "--port", portOf(device), "--backup", backup,
        VANTREL_TEST_DATA "/start-values.cfg" });
    QCOMPARE(run.exitCode, 0);
    // The backup must hold the device's exact bytes, flag "2" and lower-case trailer included.
    QCOMPARE(readAll(backup).toStdString(), ConfigFileText(held));
    QCOMPARE(device.record(), startRecord);
    // The backup message comes before the upload message, so the backup is written before anything
    // is sent.
    QCOMPARE(
        run.err, "Device settings saved to " + backup.toUtf8() + "\nConfiguration uploaded!\n");
}

void TestCliCompare::failedBackupUploadsNothing_data()
{
    // Each row makes the backup fail in one way. The run must then refuse to upload unless --force
    // is given.
    QTest::addColumn<bool>("unreadable"); // the device sends no readable settings
    QTest::addColumn<bool>("intoPipe"); // the backup is a FIFO that no program reads
    QTest::addColumn<QByteArray>("why");
    QTest::newRow("device sends no readable settings")
        << true << false << QByteArray("No settings found in the device reply!");
    QTest::newRow("backup into a pipe that no program reads")
        << false << true << QByteArray("it is a pipe that no program reads");
}

void TestCliCompare::failedBackupUploadsNothing()
{
    QFETCH(bool, unreadable);
    QFETCH(bool, intoPipe);
    QFETCH(QByteArray, why);
    VirtualDevice::Behaviour behaviour;
    if (unreadable)
        behaviour.beforeRecord = "\r\n";
    const std::string held = startRecordWith([](DeviceSettings &s) { s.callsign = "PY5OLD"; });
    VirtualDevice device(held, behaviour);
    QTemporaryDir dir;
    const QString backup = dir.filePath("before.cfg");
    if (intoPipe)
        QCOMPARE(::mkfifo(QFile::encodeName(backup).constData(), 0600), 0);
    const QStringList upload = { "upload", "--port", portOf(device), "--backup", backup,
        VANTREL_TEST_DATA "/start-values.cfg" };

    const Run refused = runCli(upload);
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(refused.err.contains(why), refused.err.constData());
    QCOMPARE(lastLine(refused.err),
        QByteArray("No backup, so nothing was uploaded (--force uploads anyway)."));
    // The refusal sends nothing: the device still holds its old record. A FIFO is not a regular
    // file, so isFile stays false.
    QCOMPARE(device.receivedText(), std::string());
    QCOMPARE(device.record(), held);
    QCOMPARE(QFileInfo(backup).isFile(), false);

    // --force uploads the start values without a backup. No backup file appears.
    const Run forced = runCli(upload + QStringList { "--force" });
    QCOMPARE(forced.exitCode, 0);
    QVERIFY(forced.err.contains("No backup; uploading anyway (--force).\n"));
    QCOMPARE(device.record(), startRecord);
    QCOMPARE(QFileInfo(backup).isFile(), false);
}

// The file's bytes go out as the file holds them, however they came into it, and --verify
// compares the device's with them byte for byte.
void TestCliCompare::uploadSendsWhatTheFileHolds_data()
{
    // fileRecord is the raw record that the file must hold, whether it was written directly or
    // saved by read -o.
    QTest::addColumn<std::string>("fileRecord");
    QTest::addColumn<bool>("readFromDevice"); // the file made by read -o from a device holding it
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("errContains");

    std::string path5 = startRecord;
    // Changes one byte at position 12 so the record holds path 5, as the row name gives it.
    path5[12] = '5';
    QTest::newRow("backup holding path 5 restored and verified")
        << path5 << false << QStringList { "--verify" } << 0
        << QByteArray("Verified: the device holds every setting as sent.\n");
    std::string unusual = startRecord;
    // Several fields get unusual spellings, among them a control byte inside a text. read -o must
    // store them unchanged, and the upload must send them unchanged.
    unusual.replace(6, 2, " 7").replace(12, 2, "92").replace(66, 9, "  spaced\x01");
    unusual.replace(146, 2, "-1");
    QTest::newRow("unusual bytes read with -o, uploaded back and verified")
        << unusual << true << QStringList { "--verify" } << 0
        << QByteArray("Verified: the device holds every setting as sent.\n");
    std::string cleared = startRecord;
    // Clears the telemetry flag at position 397. --force overrides the refusal, the read back then
    // finds no settings, and the message names the flag as the likely reason.
    cleared[397] = '0';
    QTest::newRow("telemetry flag cleared, forced: the verify names the flag")
        << cleared << false << QStringList { "--force", "--verify" } << 2
        << QByteArray("No settings found in the device reply!\nThe settings could not be read "
                      "back: the telemetry flag was sent cleared, and a device whose telemetry "
                      "flag is cleared leaves the marker out of its reply");
}

void TestCliCompare::uploadSendsWhatTheFileHolds()
{
    QFETCH(std::string, fileRecord);
    QFETCH(bool, readFromDevice);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, errContains);
    QTemporaryDir dir;
    const QString file = dir.filePath("station.cfg");
    // When the file comes from read -o, the device starts out holding fileRecord so that the read
    // copies it. Otherwise the device starts from startRecord.
    VirtualDevice device(readFromDevice ? fileRecord : startRecord);
    if (readFromDevice)
        QCOMPARE(runCli({ "read", "--port", portOf(device), "-o", file }).exitCode, 0);
    else
        writeAll(file, QByteArray::fromStdString(ConfigFileText(fileRecord)));
    // Either way, the file must hold exactly the text form of fileRecord before the upload begins.
    QCOMPARE(readAll(file).toStdString(), ConfigFileText(fileRecord));

    const Run run = runCli(QStringList { "upload", "--port", portOf(device), file } + options);
    QVERIFY2(run.err.contains(errContains), run.err.constData());
    QCOMPARE(run.exitCode, exitCode);
    // The device received "^" followed by the wire form of the file's own record. This shows the
    // bytes were sent as the file holds them, not rebuilt from parsed settings.
    QCOMPARE(device.receivedText(), "^" + DeviceProtocol::UploadWireText(fileRecord));
    // The device ends up holding fileRecord even in the forced row that exits 2.
    QCOMPARE(device.record(), fileRecord);
}

// Each row is refused with exit 1 before the port is ever opened, and the file is left as it was.
void TestCliCompare::uploadRefusesBadOptions_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<std::string>("fileRecord");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("backup over the file to upload") << QStringList { "--backup",
        "STATION" } << startRecord << QByteArray("the backup would overwrite the file to upload");
    std::string cleared = startRecord;
    cleared[397] = '0';
    QTest::newRow("telemetry flag cleared, refused before anything is sent")
        << QStringList { "--verify" } << cleared
        << QByteArray("/station.cfg: the telemetry flag is cleared, and a device whose telemetry "
                      "flag is cleared leaves the marker out of its reply, so that no read finds "
                      "its settings again. Nothing was uploaded (--force uploads anyway).\n");
    std::string flag2 = cleared;
    // A byte "2" at the flag counts as cleared too, so the upload is refused even without
    // --verify.
    flag2[397] = '2';
    QTest::newRow("telemetry flag byte 2 is as cleared")
        << QStringList {} << flag2 << QByteArray("the telemetry flag is cleared");
}

void TestCliCompare::uploadRefusesBadOptions()
{
    QFETCH(QStringList, options);
    QFETCH(std::string, fileRecord);
    QFETCH(QByteArray, message);
    QTemporaryDir dir;
    const QString file = dir.filePath("station.cfg");
    writeAll(file, QByteArray::fromStdString(ConfigFileText(fileRecord)));
    // Makes --backup point at the very file given for upload. Its path exists only once the
    // temporary folder does.
    options.replaceInStrings(QStringLiteral("STATION"), file);
    VirtualDevice device(startRecord);
    const Run run = runCli(QStringList { "upload", "--port", portOf(device), file } + options);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), run.err.constData());
    // Zero opens shows the refusal came before any contact with the device.
    QCOMPARE(device.openCount(), 0);
    // The file to upload is left intact, including in the row whose backup would have overwritten
    // it.
    QCOMPARE(readAll(file).toStdString(), ConfigFileText(fileRecord));
}

// Runs without a GUI application, since the tests only start CLI processes and a virtual device.
QTEST_GUILESS_MAIN(TestCliCompare)
#include "tst_clicompare.moc"
